<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translatorcomment>Who may review this translation: a teacher of an Arabic-speaking reception class, or an Arabic-speaking parent; drafted by the developers, not yet reviewed.</translatorcomment>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>التمرير إلى هنا</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>الحافة اليسرى</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>الحافة اليمنى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>صفحة لليسار</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>صفحة للأعلى</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>صفحة لليمين</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>صفحة للأسفل</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>تمرير لليسار</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>تمرير للأعلى</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>تمرير لليمين</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>تمرير للأسفل</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;خيارات &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;خيارات &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>طباعة إلى ملف (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>طباعة إلى ملف ...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>ملف محلي</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>كتابة ملف PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>كل الصفحات</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>الصفحات الفردية</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>الصفحات الزوجية</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>من اليسار إلى اليمين، من الأعلى إلى الأسفل</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>من اليسار إلى اليمين، من الأسفل إلى الأعلى</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>من اليمين إلى اليسار، من الأسفل إلى الأعلى</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>من اليمين إلى اليسار، من الأعلى إلى الأسفل</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>من الأسفل إلى الأعلى، من اليسار إلى اليمين</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>من الأسفل إلى الأعلى، من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>من الأعلى إلى الأسفل، من اليسار إلى اليمين</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>من الأعلى إلى الأسفل، من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>تحديد غير صالح للصفحات</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>⁨%1⁩ لا يتبع الصيغة الصحيحة. افصل بين الصفحات والنطاقات بـ«,» وحدّد النطاقات بـ«-» وتأكد من عدم تداخل النطاقات.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>لا يمكن أن تكون قيمة «من» أكبر من قيمة «إلى».</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>لا يمكن استخدام الخيارين «صفحات لكل ورقة» و«مجموعة الصفحات» معًا.
يُرجى إيقاف أحدهما.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>تعارض إعدادات الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>توجد تعارضات في إعدادات الطباعة على الوجهين. هل تريد إصلاحها؟</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>الملف ⁨%1⁩ موجود مسبقًا.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>⁨%1⁩ مجلد.
يُرجى اختيار اسم ملف آخر.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>لا يمكن الكتابة في الملف ⁨%1⁩.
يُرجى اختيار اسم ملف آخر.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>الطابعة</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>الا&amp;سم:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>خ&amp;صائص</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;ملف الإخراج:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>النسخ</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>نطاق الطباعة</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>الصفحات من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>حدّد الصفحات أو النطاقات مفصولة بفواصل. النطاق رقمان بينهما شَرطة. مثال: ⁨3,5-7,9⁩ يطبع الصفحات 3 و5 و6 و7 و9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>الصفحة الحالية</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>مجموعة الصفحات:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>إعدادات الإخراج</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>عدد النسخ:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ترتيب النسخ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>ترتيب معكوس</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ملوّن</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>تدرج رمادي</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>التجليد على الحافة الطويلة</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>التجليد على الحافة القصيرة</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;زيادة</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>إنقا&amp;ص</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>تمرير لليسار</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>تمرير لليمين</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>خصائص الطابعة</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>خيارات المهمة</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>تعارض الخيارات المتقدمة</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>توجد تعارضات في بعض الخيارات المتقدمة. هل تريد إصلاحها؟</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>تعارض إعداد الصفحة</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>توجد تعارضات في خيارات إعداد الصفحة. هل تريد إصلاحها؟</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>توجد تعارضات في بعض الخيارات. يُرجى إصلاحها.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>الورق</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>حجم الصفحة:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>مصدر الورق:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>أفقي معكوس</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>عمودي معكوس</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>الهامش العلوي</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>الهامش الأيسر</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>الهامش الأيمن</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>الهامش السفلي</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>ملليمتر (مم)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>نقاط (نقطة)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>بوصات (بوصة)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>بيكا (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ديدو (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>شيشرو (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>in</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>تخطيط الصفحة</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>صفحات لكل ورقة:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>ترتيب الصفحات:</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>المهمة</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>التحكم في المهمة</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>الطباعة المجدولة:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>طباعة فورية</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>تعليق لأجل غير مسمى</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>نهارًا (06:00 إلى 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>ليلًا (18:00 إلى 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>الوردية الثانية (16:00 إلى 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>الوردية الثالثة (00:00 إلى 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>عطلة نهاية الأسبوع (السبت إلى الأحد)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>وقت محدد</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>معلومات الفوترة:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>أولوية المهمة:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>صفحات الفواصل</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>البداية:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>النهاية:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>بدون</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>غير مصنّف</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>سري</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>مصنّف</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>سري جدًا</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>سري للغاية</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>يلزم التحقق من الهوية</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>يلزم التحقق من الهوية لاستخدام ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>يلزم التحقق من الهوية لاستخدام ⁨%1⁩ على ⁨%2⁩.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Letter / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7.5 × 10 بوصة)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7.25 × 10.5 بوصة)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 × 13 بوصة)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Ledger / ANSI B</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>ANSI C</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>ANSI D</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>ANSI E</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Architect A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Architect B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Architect C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Architect D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Architect E</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>بطاقة بريدية</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>بطاقة بريدية مزدوجة</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K كبير</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>ورق متصل أمريكي (14.875 × 11 بوصة)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>ورق متصل ألماني (8.5 × 12 بوصة)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>ورق متصل ألماني Legal (8.5 × 13 بوصة)</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 Plus</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 صغير</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 Extra</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 Extra</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 Extra</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 Extra</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter صغير</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Letter Extra</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Letter Plus</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal Extra</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid Extra</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>JIS B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>JIS B1</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>JIS B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>JIS B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>JIS B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>JIS B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>JIS B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>JIS B9</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>JIS B10</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>ظرف B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>ظرف B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>ظرف B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>ظرف C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>ظرف C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>ظرف C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>ظرف C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>ظرف C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>ظرف C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>ظرف C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>ظرف C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>ظرف C7</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>ظرف DL</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>ظرف US 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>ظرف US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>ظرف US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>ظرف US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>ظرف US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>ظرف Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>ظرف شخصي</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>ظرف Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>ظرف Chou 4</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>ظرف دعوة</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>ظرف إيطالي</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>ظرف Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>ظرف Kaku 3</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>ظرف You 4</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>ظرف PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>ظرف PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>ظرف PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>ظرف PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>ظرف PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>ظرف PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>ظرف PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>ظرف PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>ظرف PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>ظرف PRC 10</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>مخصص (⁨%1⁩ مم × ⁨%2⁩ مم)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>مخصص (⁨%1⁩ نقطة × ⁨%2⁩ نقطة)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>مخصص (⁨%1⁩ × ⁨%2⁩ بوصة)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>مخصص (⁨%1⁩ pc × ⁨%2⁩ pc)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>مخصص (⁨%1⁩ DD × ⁨%2⁩ DD)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>مخصص (⁨%1⁩ CC × ⁨%2⁩ CC)</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>⁨%1⁩ × ⁨%2⁩ بوصة</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>البحث في:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>الرجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>المجلد الأعلى</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>الانتقال إلى المجلد الأعلى</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>عرض القائمة</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>التبديل إلى عرض القائمة</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>التبديل إلى عرض التفاصيل</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>قائمة الأماكن والعلامات</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ا&amp;سم الملف:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>نوع الملفات:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>الأماكن الأخيرة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة &amp;تسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>إظهار الملفات ال&amp;مخفية</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلد &amp;جديد</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>إظهار عمود </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>هل تريد بالتأكيد حذف «⁨%1⁩»؟</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>«⁨%1⁩» محمي من الكتابة.
هل تريد حذفه على أي حال؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>تعذّر حذف المجلد.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>⁨%1⁩
لم يُعثر على المجلد.
يُرجى التحقق من صحة اسم المجلد.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك أقراص</translation>
    </message>
</context>
</TS>
