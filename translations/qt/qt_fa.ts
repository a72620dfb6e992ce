<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translatorcomment>Who may review this translation: a teacher of a Farsi- or Dari-speaking class (Iran, Afghanistan), or a Farsi-speaking parent; drafted by the developers, not yet reviewed.</translatorcomment>
        <translation>&amp;واگرد</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;انجام دوباره</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;برش</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;کپی</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;چسباندن</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;واگرد</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;انجام دوباره</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;برش</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;کپی</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;چسباندن</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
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
        <translation>پیمایش به اینجا</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>لبهٔ چپ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>لبهٔ راست</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>یک صفحه به چپ</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>یک صفحه به بالا</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>یک صفحه به راست</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>یک صفحه به پایین</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>پیمایش به چپ</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>پیمایش به بالا</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>پیمایش به راست</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>پیمایش به پایین</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;خیر</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;چاپ</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;گزینه‌ها &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;گزینه‌ها &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>چاپ در فایل (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>چاپ در فایل ...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>فایل محلی</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>نوشتن فایل PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>همهٔ صفحه‌ها</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>صفحه‌های فرد</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>صفحه‌های زوج</translation>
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
        <translation>چپ به راست، بالا به پایین</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>چپ به راست، پایین به بالا</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>راست به چپ، پایین به بالا</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>راست به چپ، بالا به پایین</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>پایین به بالا، چپ به راست</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>پایین به بالا، راست به چپ</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>بالا به پایین، چپ به راست</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>بالا به پایین، راست به چپ</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>تعیین نادرست صفحه‌ها</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>⁨%1⁩ نگارش درستی ندارد. صفحه‌ها و بازه‌ها را با «,» از هم جدا کنید، بازه‌ها را با «-» مشخص کنید و مطمئن شوید بازه‌ها روی هم نمی‌افتند.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>مقدار «از» نمی‌تواند بزرگ‌تر از مقدار «تا» باشد.</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>گزینه‌های «صفحه در هر برگ» و «مجموعهٔ صفحه‌ها» را نمی‌توان با هم به کار برد.
لطفاً یکی از آن‌ها را خاموش کنید.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>ناسازگاری تنظیمات چاپ دورو</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>تنظیمات چاپ دورو با هم ناسازگارند. می‌خواهید آن‌ها را درست کنید؟</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>⁨%1⁩ از قبل وجود دارد.
می‌خواهید آن را جایگزین کنید؟</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>⁨%1⁩ یک پوشه است.
لطفاً نام فایل دیگری برگزینید.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>نمی‌توان در فایل ⁨%1⁩ نوشت.
لطفاً نام فایل دیگری برگزینید.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>چاپگر</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;نام:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;ویژگی‌ها</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>مکان:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;فایل خروجی:</translation>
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
        <translation>نسخه‌ها</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>محدودهٔ چاپ</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>صفحه‌ها از</translation>
    </message>
    <message>
        <source>to</source>
        <translation>تا</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>صفحه‌ها</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>صفحه‌ها یا بازه‌ها را با ویرگول از هم جدا کنید. هر بازه دو عدد است با خط تیره میان آن‌ها. برای نمونه ⁨3,5-7,9⁩ صفحه‌های 3، 5، 6، 7 و 9 را چاپ می‌کند.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>صفحهٔ کنونی</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>بخش برگزیده</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>مجموعهٔ صفحه‌ها:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>تنظیمات خروجی</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>تعداد نسخه‌ها:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>مرتب کردن نسخه‌ها</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>ترتیب وارونه</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>رنگ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگی</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>سیاه و سفید</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>چاپ دورو</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>صحافی از لبهٔ بلند</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>صحافی از لبهٔ کوتاه</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>ان&amp;تخاب همه</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>اف&amp;زایش</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>کا&amp;هش</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>پیمایش به چپ</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>پیمایش به راست</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>ویژگی‌های چاپگر</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>گزینه‌های کار چاپ</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>ناسازگاری گزینه‌های پیشرفته</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>برخی گزینه‌های پیشرفته با هم ناسازگارند. می‌خواهید آن‌ها را درست کنید؟</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>ناسازگاری تنظیمات صفحه</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>تنظیمات صفحه با هم ناسازگارند. می‌خواهید آن‌ها را درست کنید؟</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>صفحه</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>پیشرفته</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>برخی گزینه‌ها با هم ناسازگارند. لطفاً آن‌ها را درست کنید.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>کاغذ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>اندازهٔ صفحه:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>سفارشی</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>پهنا:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ارتفاع:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>منبع کاغذ:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>جهت</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودی</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>افقی وارونه</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>عمودی وارونه</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>حاشیه‌ها</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>حاشیهٔ بالا</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>حاشیهٔ چپ</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>حاشیهٔ راست</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>حاشیهٔ پایین</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>میلی‌متر (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>پوینت (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>اینچ (in)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>پیکا (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>دیدو (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>سیسرو (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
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
        <translation>چیدمان صفحه</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>صفحه در هر برگ:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>ترتیب صفحه‌ها:</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>کار چاپ</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>کنترل کار چاپ</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>چاپ زمان‌بندی‌شده:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>چاپ فوری</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>نگه‌داشتن تا اطلاع بعدی</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>روز (06:00 تا 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>شب (18:00 تا 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>شیفت دوم (16:00 تا 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>شیفت سوم (00:00 تا 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>آخر هفته (شنبه تا یکشنبه)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>زمان مشخص</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>اطلاعات صورت‌حساب:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>اولویت کار چاپ:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>صفحه‌های جداکننده</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>آغاز:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>پایان:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>استاندارد</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>طبقه‌بندی‌نشده</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>محرمانه</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>طبقه‌بندی‌شده</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>سری</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>بسیار سری</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>احراز هویت لازم است</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>برای استفاده از ⁨%1⁩ احراز هویت لازم است.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>برای استفاده از ⁨%1⁩ روی ⁨%2⁩ احراز هویت لازم است.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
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
        <translation>Executive (7.5 × 10 اینچ)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7.25 × 10.5 اینچ)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 × 13 اینچ)</translation>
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
        <translation>کارت پستال</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>کارت پستال دوتایی</translation>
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
        <translation>PRC 32K بزرگ</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>کاغذ پیوستهٔ آمریکایی (14.875 × 11 اینچ)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>کاغذ پیوستهٔ آلمانی (8.5 × 12 اینچ)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>کاغذ پیوستهٔ آلمانی Legal (8.5 × 13 اینچ)</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 Plus</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 کوچک</translation>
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
        <translation>Letter کوچک</translation>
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
        <translation>پاکت B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>پاکت B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>پاکت B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>پاکت C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>پاکت C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>پاکت C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>پاکت C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>پاکت C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>پاکت C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>پاکت C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>پاکت C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>پاکت C7</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>پاکت DL</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>پاکت US 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>پاکت US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>پاکت US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>پاکت US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>پاکت US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>پاکت Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>پاکت شخصی</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>پاکت Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>پاکت Chou 4</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>پاکت دعوت‌نامه</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>پاکت ایتالیایی</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>پاکت Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>پاکت Kaku 3</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>پاکت You 4</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>پاکت PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>پاکت PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>پاکت PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>پاکت PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>پاکت PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>پاکت PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>پاکت PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>پاکت PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>پاکت PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>پاکت PRC 10</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>سفارشی</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>سفارشی (⁨%1⁩ میلی‌متر × ⁨%2⁩ میلی‌متر)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>سفارشی (⁨%1⁩ پوینت × ⁨%2⁩ پوینت)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>سفارشی (⁨%1⁩ × ⁨%2⁩ اینچ)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>سفارشی (⁨%1⁩ pc × ⁨%2⁩ pc)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>سفارشی (⁨%1⁩ DD × ⁨%2⁩ DD)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>سفارشی (⁨%1⁩ CC × ⁨%2⁩ CC)</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>⁨%1⁩ × ⁨%2⁩ اینچ</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>جستجو در:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>عقب</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>رفتن به عقب</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>جلو</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>رفتن به جلو</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>پوشهٔ بالاتر</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>رفتن به پوشهٔ بالاتر</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>ساختن پوشهٔ جدید</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ساختن یک پوشهٔ جدید</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>نمای فهرست</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>رفتن به نمای فهرست</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>نمای جزئیات</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>رفتن به نمای جزئیات</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>نوار کناری</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>فهرست مکان‌ها و نشانک‌ها</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فایل‌ها</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;نام فایل:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>نوع فایل‌ها:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;باز کردن</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>مکان‌های اخیر</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>برداشتن</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;تغییر نام</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>نمایش فایل‌های پن&amp;هان</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;پوشهٔ جدید</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>نمایش ستون </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>پوشهٔ جدید</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>آیا مطمئنید که می‌خواهید «⁨%1⁩» را حذف کنید؟</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>«⁨%1⁩» در برابر نوشتن محافظت شده است.
آیا با این حال می‌خواهید آن را حذف کنید؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>پوشه حذف نشد.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>⁨%1⁩
پوشه پیدا نشد.
لطفاً درستی نام پوشه را بررسی کنید.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاریخ تغییر</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>درایو</translation>
    </message>
</context>
</TS>
