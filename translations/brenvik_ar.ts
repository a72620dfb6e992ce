<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="el">
<context>
    <name>BrenvikForm</name>
    <message>
        <source>Ηλεκτρική αγωγιμότητα</source>
        <translatorcomment>Who may review this translation: a teacher of an Arabic-speaking reception class, or an Arabic-speaking parent; drafted by the developers, not yet reviewed.</translatorcomment>
        <translation>التوصيل الكهربائي</translation>
    </message>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation>تنظيف طاولة العمل</translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation>المواد</translation>
    </message>
    <message>
        <source>Δοκιμαστικό κύκλωμα</source>
        <translation>دارة الاختبار</translation>
    </message>
    <message>
        <source>Έλασμα αργιλίου</source>
        <translation>صفيحة ألومنيوم</translation>
    </message>
    <message>
        <source>Έλασμα σιδήρου</source>
        <translation>صفيحة حديد</translation>
    </message>
    <message>
        <source>Έλασμα χαλκού</source>
        <translation>صفيحة نحاس</translation>
    </message>
    <message>
        <source>Χαρτόνι</source>
        <translation>كرتون</translation>
    </message>
    <message>
        <source>Έλασμα ψευδαργύρου</source>
        <translation>صفيحة زنك</translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation>قضيب من الزجاج</translation>
    </message>
    <message>
        <source>Ράβδος γραφίτη</source>
        <translation>قضيب من الغرافيت</translation>
    </message>
    <message>
        <source>Ξύλινη ράβδος</source>
        <translation>قضيب من الخشب</translation>
    </message>
    <message>
        <source>Πάγκος εργαστηρίου</source>
        <translation>طاولة العمل</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Δείχνει αυτή τη βοήθεια και τελειώνει.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Δείχνει την έκδοση του προγράμματος και τελειώνει.</source>
        <translation>يعرض إصدار البرنامج ثم يخرج.</translation>
    </message>
    <message>
        <source>Για πίνακες που στέλνουν μόνο το αριστερό κουμπί: ένα αριστερό πάτημα που μένει ακίνητο πάνω σε έλασμα ή κύκλωμα γίνεται σύρσιμο με το δεξί κουμπί.</source>
        <translation>للسبورات التفاعلية التي ترسل الزر الأيسر فقط: الضغط بالزر الأيسر مع إبقائه ثابتا فوق صفيحة أو دارة يتحول إلى سحب بالزر الأيمن.</translation>
    </message>
    <message>
        <source>Ανοίγει το φύλλο εργασίας του μαθητή δίπλα στο εργαστήριο: προβλέψεις, τι έδειξε η λάμπα, συμπεράσματα· φυλάγεται από τη μια εκκίνηση στην άλλη, αποθηκεύεται ως PDF, τυπώνεται.</source>
        <translation>يفتح ورقة عمل التلميذ بجانب المختبر: التوقعات، وماذا أظهر المصباح، والاستنتاجات؛ تبقى محفوظة من تشغيل إلى آخر، ويمكن حفظها بصيغة PDF وطباعتها.</translation>
    </message>
    <message>
        <source>Δείχνει το παράθυρο N φορές το μέγεθός του (1 έως 4, και κλάσματα όπως 1.5) ή όσο μεγάλο χωράει στην οθόνη.</source>
        <translation>يعرض النافذة أكبر بـ N مرات (من 1 إلى 4، ويمكن استعمال الكسور مثل 1.5)، أو بأكبر حجم تتسع له الشاشة.</translation>
    </message>
    <message>
        <source>Δείχνει το πρόγραμμα στη γλώσσα με αυτόν τον κωδικό: %1. Χωρίς αυτή την επιλογή, στη γλώσσα της επιφάνειας εργασίας, ή στα ελληνικά.</source>
        <translation>يعرض البرنامج باللغة التي لها هذا الرمز: ⁨%1⁩. ومن دون هذا الخيار، يعرضه بلغة سطح المكتب، أو باليونانية.</translation>
    </message>
    <message>
        <source>ΚΩΔΙΚΟΣ</source>
        <extracomment>The value of --lang in the help, as in &quot;--lang &lt;CODE&gt;&quot;; capitals, no spaces.</extracomment>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Χρήση: %1 [επιλογές]</source>
        <translation>الاستخدام: ⁨%1⁩ [خيارات]</translation>
    </message>
    <message>
        <source>Ηλεκτρική αγωγιμότητα: το σχολικό πείραμα της ηλεκτρικής αγωγιμότητας.</source>
        <translation>التوصيل الكهربائي: التجربة المدرسية عن التوصيل الكهربائي.</translation>
    </message>
    <message>
        <source>Επιλογές:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Οι επιλογές του ίδιου του Qt (-platform, -display, -style ...) περνούν στο Qt.</source>
        <translation>خيارات Qt نفسها (⁨-platform, -display, -style ...⁩) تُمرَّر إلى Qt.</translation>
    </message>
    <message>
        <source>Άγνωστη επιλογή «%1».</source>
        <translation>خيار غير معروف «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Άγνωστες επιλογές: %1.</source>
        <translation>خيارات غير معروفة: ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Λείπει η τιμή μετά το «%1».</source>
        <translation>القيمة ناقصة بعد «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Απρόσμενη τιμή μετά το «%1».</source>
        <translation>قيمة غير متوقعة بعد «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Άγνωστη γλώσσα «%1». Διαθέσιμες: %2.</source>
        <translation>لغة غير معروفة «⁨%1⁩». اللغات المتاحة: ⁨%2⁩.</translation>
    </message>
    <message>
        <source>Απρόσμενο όρισμα «%1».</source>
        <translation>وسيط غير متوقع «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Λάθος τιμή «%1» για το --zoom: ένας αριθμός από 1 έως 4, ή fit.</source>
        <translation>قيمة خاطئة «⁨%1⁩» للخيار ⁨--zoom⁩: المطلوب رقم من 1 إلى 4، أو fit.</translation>
    </message>
    <message>
        <source>Οδηγός για τον εκπαιδευτικό: %1</source>
        <translation>دليل المعلّم: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Ξεκινά με τη φωνή του προγράμματος ανοιχτή: λέει ό,τι αγγίζει ο μαθητής και ό,τι γίνεται στον πάγκο, στη γλώσσα του προγράμματος. Μένει κλειστή όσο μιλά αναγνώστης οθόνης.</source>
        <translation>يبدأ وصوت البرنامج مُشغَّل: يقول ما يلمسه التلميذ وما يحدث على طاولة العمل، بلغة البرنامج. ويبقى الصوت مُطفأً ما دام قارئ الشاشة يتكلم.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>PlatformAttempts</name>
    <message>
        <source>X, αλλά η DISPLAY δεν έχει τιμή</source>
        <translation>X، لكن المتغير DISPLAY بلا قيمة</translation>
    </message>
    <message>
        <source>X, αλλά δεν γίνεται σύνδεση με την οθόνη %1</source>
        <translation>X، لكن لا يمكن الاتصال بالشاشة ⁨%1⁩</translation>
    </message>
    <message>
        <source>Wayland, αλλά η WAYLAND_DISPLAY δεν έχει τιμή και κανένας συνθέτης δεν απαντά στο &quot;wayland-0&quot;</source>
        <translation>Wayland، لكن المتغير ⁨WAYLAND_DISPLAY⁩ بلا قيمة ولا يجيب أي مُركِّب (compositor) على «⁨wayland-0⁩»</translation>
    </message>
    <message>
        <source>Wayland, αλλά δεν γίνεται σύνδεση με τον συνθέτη %1</source>
        <translation>Wayland، لكن لا يمكن الاتصال بالمُركِّب ⁨%1⁩</translation>
    </message>
    <message>
        <source>Wayland, αλλά η υποστήριξη Wayland του Qt (το πακέτο qt6-wayland) δεν είναι εγκατεστημένη</source>
        <translation>Wayland، لكن دعم Wayland في Qt (الحزمة qt6-wayland) غير مُثبَّت</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που το Qt δεν το έχει</source>
        <translation>«⁨%1⁩»، وهو غير موجود في Qt</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που δεν μπόρεσε να ξεκινήσει</source>
        <translation>«⁨%1⁩»، وقد تعذّر تشغيله</translation>
    </message>
    <message>
        <source>· δοκιμάστηκε </source>
        <extracomment>Between two of the desktops tried, in &quot;tried X ...; tried Wayland ...&quot;.</extracomment>
        <translation>؛ وتمت تجربة </translation>
    </message>
    <message>
        <source>δεν υπάρχει οθόνη για να φανεί το παράθυρο: δοκιμάστηκε %1. Το πρόγραμμα χρειάζεται γραφικό περιβάλλον: οθόνη X ή συνθέτη Wayland.</source>
        <translation>لا توجد شاشة لعرض النافذة: تمت تجربة ⁧%1⁩. يحتاج البرنامج إلى واجهة رسومية: شاشة X أو مُركِّب Wayland.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Ναι</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Όχι</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>χωρίς όνομα</source>
        <translation>بلا اسم</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο έμεινε όπως ήταν.</source>
        <translation>تعذّرت كتابة ملف PDF في المجلد «⁨%1⁩». بقيت الورقة كما كانت.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF «%1»: %2. Το φύλλο έμεινε όπως ήταν.</source>
        <translation>تعذّرت كتابة ملف ⁨PDF⁩ «⁨%1⁩»: ⁨%2⁩. بقيت الورقة كما كانت.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Θα ανάψει</source>
        <translation>سيضيء</translation>
    </message>
    <message>
        <source>Δεν θα ανάψει</source>
        <translation>لن يضيء</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>أضاء المصباح</translation>
    </message>
    <message>
        <source>Η λάμπα δεν άναψε</source>
        <translation>لم يضئ المصباح</translation>
    </message>
    <message>
        <source>Αγωγός</source>
        <translation>موصلة</translation>
    </message>
    <message>
        <source>Μονωτής</source>
        <translation>عازلة</translation>
    </message>
    <message>
        <source>Η πρόβλεψη δεν επιβεβαιώθηκε</source>
        <translation>لم يتحقق التوقع</translation>
    </message>
    <message>
        <source>Φύλλο εργασίας</source>
        <translation>ورقة العمل</translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Τάξη</source>
        <extracomment>The pupil&apos;s class at school, such as &quot;E2&quot;.</extracomment>
        <translation>الصف</translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Υλικό</source>
        <translation>المادة</translation>
    </message>
    <message>
        <source>Η πρόβλεψή μου</source>
        <translation>توقعي</translation>
    </message>
    <message>
        <source>Τι παρατήρησα</source>
        <translation>ماذا لاحظتُ</translation>
    </message>
    <message>
        <source>Το υλικό είναι</source>
        <extracomment>A column heading, followed in each row by &quot;Conductor&quot; or &quot;Insulator&quot;.</extracomment>
        <translation>المادة هي</translation>
    </message>
    <message>
        <source>Τι έμαθα;</source>
        <translation>ماذا تعلّمتُ؟</translation>
    </message>
</context>
<context>
    <name>TBenchNarrator</name>
    <message>
        <source>Ο πάγκος καθάρισε</source>
        <extracomment>Said by the program&apos;s voice when the bench has been cleared.</extracomment>
        <translation>تم تنظيف طاولة العمل</translation>
    </message>
    <message>
        <source>Στον κάδο: %1</source>
        <extracomment>Said by the program&apos;s voice when an object has been thrown into the bin: &quot;Into the bin: Copper strip&quot;.</extracomment>
        <translation>إلى سلة المهملات: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Από τις επαφές βγήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Taken out of the contacts: Copper strip&quot;.</extracomment>
        <translation>رُفِع عن طرفَي التوصيل: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Στις επαφές μπήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Into the contacts: Copper strip&quot;.</extracomment>
        <translation>وُضِع على طرفَي التوصيل: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Ο διακόπτης έκλεισε</source>
        <translation>تم إغلاق المفتاح</translation>
    </message>
    <message>
        <source>Ο διακόπτης άνοιξε</source>
        <translation>تم فتح المفتاح</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>أضاء المصباح</translation>
    </message>
    <message>
        <source>Η λάμπα έσβησε</source>
        <translation>انطفأ المصباح</translation>
    </message>
</context>
<context>
    <name>TBenchObject</name>
    <message>
        <source>Images not loaded</source>
        <translation>تعذّر تحميل الصور</translation>
    </message>
    <message>
        <source>Matterial image not loaded</source>
        <translation>تعذّر تحميل صورة المادة</translation>
    </message>
    <message>
        <source>WasteBox image not loaded</source>
        <translation>تعذّر تحميل صورة سلة المهملات</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Γλώσσα</source>
        <extracomment>The tool panel&apos;s button that opens the menu of the program&apos;s languages.</extracomment>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>TMatterial</name>
    <message>
        <source>Αργίλιο</source>
        <translation>ألومنيوم</translation>
    </message>
    <message>
        <source>Σίδηρος</source>
        <translation>حديد</translation>
    </message>
    <message>
        <source>Χαλκός</source>
        <translation>نحاس</translation>
    </message>
    <message>
        <source>Χαρτί</source>
        <translation>ورق</translation>
    </message>
    <message>
        <source>Ψευδάργυρος</source>
        <translation>زنك</translation>
    </message>
    <message>
        <source>Γυαλί</source>
        <translation>زجاج</translation>
    </message>
    <message>
        <source>Γραφίτης</source>
        <translation>غرافيت</translation>
    </message>
    <message>
        <source>Ξύλο</source>
        <translation>خشب</translation>
    </message>
    <message>
        <source>Δείγμα: %1, %2</source>
        <extracomment>What a screen reader says of a strip: &quot;Sample: Copper, lying on the bench&quot;.</extracomment>
        <translation>عينة: ⁨%1⁩، ⁨%2⁩</translation>
    </message>
    <message>
        <source>στις επαφές ενός κυκλώματος</source>
        <translation>على طرفَي التوصيل في دارة</translation>
    </message>
    <message>
        <source>ελεύθερο στον πάγκο</source>
        <translation>موضوعة على طاولة العمل</translation>
    </message>
</context>
<context>
    <name>TSheetChooser</name>
    <message>
        <source>Ξεκίνα νέο φύλλο ή διάλεξε το φύλλο σου για να το συνεχίσεις.</source>
        <translation>ابدأ ورقة جديدة أو اختر ورقتك لتكملها.</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>ورقة جديدة</translation>
    </message>
    <message>
        <source>χωρίς όνομα</source>
        <translation>بلا اسم</translation>
    </message>
    <message>
        <source>υλικά που δοκιμάστηκαν: %1</source>
        <extracomment>How many materials the pupil has tested on a sheet, such as &quot;υλικά που δοκιμάστηκαν: 3&quot;.</extracomment>
        <translation>المواد المجرَّبة: ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>TSheetCompanion</name>
    <message>
        <source>Το φύλλο εργασίας άλλαξε από το τελευταίο PDF. Να αποθηκευτεί τώρα ως PDF;</source>
        <translation>تغيرت ورقة العمل منذ آخر ملف PDF. هل تريد حفظها الآن بصيغة PDF؟</translation>
    </message>
</context>
<context>
    <name>TSheetSession</name>
    <message>
        <source>Το φύλλο αυτό άνοιξε μόλις σε άλλο παράθυρο του προγράμματος· ξεκινά νέο φύλλο.</source>
        <translation>فُتحت هذه الورقة للتوّ في نافذة أخرى من البرنامج؛ تبدأ ورقة جديدة.</translation>
    </message>
    <message>
        <source>Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1» (%2)· μην κλείσετε το πρόγραμμα πριν το αποθηκεύσετε ως PDF.</source>
        <translation>لم تُحفَظ الورقة في المجلد «⁨%1⁩» (⁨%2⁩)؛ لا تغلق البرنامج قبل أن تحفظها بصيغة PDF.</translation>
    </message>
</context>
<context>
    <name>TSheetState</name>
    <message>
        <source>δεν είναι ολόκληρο ή είναι χαλασμένο</source>
        <translation>غير كاملة أو تالفة</translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος</source>
        <translation>كتبها إصدار أحدث من البرنامج</translation>
    </message>
    <message>
        <source>δεν έχει έκδοση που γνωρίζει το πρόγραμμα</source>
        <translation>ليس لها إصدار يعرفه البرنامج</translation>
    </message>
    <message>
        <source>λείπει ή είναι λάθος ένα πεδίο</source>
        <translation>أحد الحقول ناقص أو خاطئ</translation>
    </message>
    <message>
        <source>μια γραμμή είναι χαλασμένη</source>
        <translation>أحد الأسطر تالف</translation>
    </message>
    <message>
        <source>συμπέρασμα χωρίς παρατήρηση</source>
        <translation>فيها استنتاج بلا ملاحظة</translation>
    </message>
</context>
<context>
    <name>TSheetStore</name>
    <message>
        <source>είναι πολύ μεγάλο</source>
        <translation>حجمها كبير جدا</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1) και μένει όπως είναι, στο «%2»· το πρόγραμμα δεν γράφει πάνω του.</source>
        <translation>لا يمكن قراءة ورقة محفوظة (⁨%1⁩) وتبقى كما هي في «⁨%2⁩»؛ لا يكتب البرنامج فوقها.</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε ως «%2».</source>
        <translation>لا يمكن قراءة ورقة محفوظة (⁨%1⁩)؛ حُفِظت باسم «⁨%2⁩».</translation>
    </message>
    <message>
        <source>ο φάκελος δεν φτιάχνεται</source>
        <translation>لا يمكن إنشاء المجلد</translation>
    </message>
</context>
<context>
    <name>TSheetWindow</name>
    <message>
        <source>Αποθήκευση PDF</source>
        <translation>حفظ PDF</translation>
    </message>
    <message>
        <source>Εκτύπωση</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>ورقة جديدة</translation>
    </message>
    <message>
        <source>Μήνυμα</source>
        <extracomment>The name a screen reader gives the line where the sheet says what happened.</extracomment>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>Το φύλλο αποθηκεύτηκε ως PDF: %1</source>
        <translation>تم حفظ الورقة بصيغة ⁨PDF⁩: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.</source>
        <translation>الطباعة غير متاحة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Το φύλλο στάλθηκε στον εκτυπωτή.</source>
        <translation>أُرسِلت الورقة إلى الطابعة.</translation>
    </message>
    <message>
        <source>Η εκτύπωση ακυρώθηκε· το φύλλο δεν τυπώθηκε.</source>
        <translation>أُلغيت الطباعة؛ لم تُطبَع الورقة.</translation>
    </message>
    <message>
        <source>Η εκτύπωση απέτυχε· το φύλλο δεν τυπώθηκε. Δοκιμάστε ξανά ή αποθηκεύστε το ως PDF.</source>
        <translation>فشلت الطباعة؛ لم تُطبَع الورقة. حاول مرة أخرى أو احفظها بصيغة PDF.</translation>
    </message>
    <message>
        <source>Να ξεκινήσει νέο φύλλο; Το τωρινό φύλλο φυλάγεται και μπορεί να συνεχιστεί αργότερα.</source>
        <translation>هل تبدأ ورقة جديدة؟ تُحفَظ هذه الورقة ويمكن إكمالها لاحقًا.</translation>
    </message>
    <message>
        <source>Ανάγνωση: %1</source>
        <extracomment>The name of the small speaker button at a worksheet row&apos;s end: &quot;Read aloud: Copper strip&quot;.</extracomment>
        <translation>قراءة بصوت عالٍ: ⁨%1⁩</translation>
    </message>
    <message>
        <source>κενό</source>
        <extracomment>What the voice says of a worksheet field with nothing in it yet.</extracomment>
        <translation>فارغ</translation>
    </message>
</context>
<context>
    <name>TTestCircuit</name>
    <message>
        <source>Κύκλωμα δοκιμών</source>
        <translation>دارة الاختبار</translation>
    </message>
    <message>
        <source>Διακόπτης %1, λάμπα %2, στις επαφές: %3</source>
        <extracomment>What a screen reader says of the circuit: &quot;Switch closed, lamp lit, on the contacts: Copper&quot;.</extracomment>
        <translation>المفتاح ⁨%1⁩، المصباح ⁨%2⁩، على طرفَي التوصيل: ⁨%3⁩</translation>
    </message>
    <message>
        <source>κλειστός</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>ανοιχτός</source>
        <translation>مفتوح</translation>
    </message>
    <message>
        <source>αναμμένη</source>
        <translation>مضاء</translation>
    </message>
    <message>
        <source>σβηστή</source>
        <translation>مطفأ</translation>
    </message>
    <message>
        <source>τίποτα</source>
        <translation>لا شيء</translation>
    </message>
</context>
<context>
    <name>TVoiceChoice</name>
    <message>
        <source>Δεν ακούγεται: δεν υπάρχει υπηρεσία ομιλίας σε αυτόν τον υπολογιστή.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the computer has no speech service.</extracomment>
        <translation>لا يُسمَع صوت: لا توجد خدمة نطق على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν έχει φωνή για αυτή τη γλώσσα.</source>
        <translation>لا يُسمَع صوت: ليس لدى خدمة النطق صوت لهذه اللغة.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν απαντά.</source>
        <translation>لا يُسمَع صوت: خدمة النطق لا تستجيب.</translation>
    </message>
    <message>
        <source>Η φωνή είναι ανοιχτή</source>
        <extracomment>Said by the program&apos;s voice once the pupil has turned it on.</extracomment>
        <translation>تم تشغيل الصوت</translation>
    </message>
    <message>
        <source>Φωνή</source>
        <extracomment>The tool panel&apos;s button that turns the program&apos;s voice on and off.</extracomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Κλειστή, γιατί μιλά ήδη ένας αναγνώστης οθόνης. Πατήστε για να ακούγεται και η φωνή του προγράμματος.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the program started with its voice on.</extracomment>
        <translation>مُطفأ، لأن قارئ شاشة يتكلم الآن. اضغط لتسمع صوت البرنامج أيضًا.</translation>
    </message>
</context>
<context>
    <name>TWastesBox</name>
    <message>
        <source>Κάδος απορριμμάτων</source>
        <translation>سلة المهملات</translation>
    </message>
</context>
</TS>
