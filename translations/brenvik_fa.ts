<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="el">
<context>
    <name>BrenvikForm</name>
    <message>
        <source>Ηλεκτρική αγωγιμότητα</source>
        <translatorcomment>Who may review this translation: a teacher of a Farsi- or Dari-speaking class (Iran, Afghanistan), or a Farsi-speaking parent; drafted by the developers, not yet reviewed.</translatorcomment>
        <translation>رسانایی الکتریکی</translation>
    </message>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation>پاک کردن میز آزمایشگاه</translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation>مواد</translation>
    </message>
    <message>
        <source>Δοκιμαστικό κύκλωμα</source>
        <translation>مدار آزمایش</translation>
    </message>
    <message>
        <source>Έλασμα αργιλίου</source>
        <translation>ورقهٔ آلومینیوم</translation>
    </message>
    <message>
        <source>Έλασμα σιδήρου</source>
        <translation>ورقهٔ آهن</translation>
    </message>
    <message>
        <source>Έλασμα χαλκού</source>
        <translation>ورقهٔ مس</translation>
    </message>
    <message>
        <source>Χαρτόνι</source>
        <translation>مقوا</translation>
    </message>
    <message>
        <source>Έλασμα ψευδαργύρου</source>
        <translation>ورقهٔ روی</translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation>میلهٔ شیشه‌ای</translation>
    </message>
    <message>
        <source>Ράβδος γραφίτη</source>
        <translation>میلهٔ گرافیت</translation>
    </message>
    <message>
        <source>Ξύλινη ράβδος</source>
        <translation>میلهٔ چوبی</translation>
    </message>
    <message>
        <source>Πάγκος εργαστηρίου</source>
        <translation>میز آزمایشگاه</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Δείχνει αυτή τη βοήθεια και τελειώνει.</source>
        <translation>این راهنما را نشان می‌دهد و بسته می‌شود.</translation>
    </message>
    <message>
        <source>Δείχνει την έκδοση του προγράμματος και τελειώνει.</source>
        <translation>نسخهٔ برنامه را نشان می‌دهد و بسته می‌شود.</translation>
    </message>
    <message>
        <source>Για πίνακες που στέλνουν μόνο το αριστερό κουμπί: ένα αριστερό πάτημα που μένει ακίνητο πάνω σε έλασμα ή κύκλωμα γίνεται σύρσιμο με το δεξί κουμπί.</source>
        <translation>برای تخته‌های هوشمندی که فقط دکمهٔ چپ را می‌فرستند: فشار دادن دکمهٔ چپ، اگر بی‌حرکت روی یک ورقه یا یک مدار بماند، مثل کشیدن با دکمهٔ راست می‌شود.</translation>
    </message>
    <message>
        <source>Ανοίγει το φύλλο εργασίας του μαθητή δίπλα στο εργαστήριο: προβλέψεις, τι έδειξε η λάμπα, συμπεράσματα· φυλάγεται από τη μια εκκίνηση στην άλλη, αποθηκεύεται ως PDF, τυπώνεται.</source>
        <translation>کاربرگ دانش‌آموز را کنار آزمایشگاه باز می‌کند: پیش‌بینی‌ها، آنچه لامپ نشان داد، نتیجه‌ها؛ از یک بار اجرا تا بار بعد نگه داشته می‌شود، به صورت PDF ذخیره و چاپ می‌شود.</translation>
    </message>
    <message>
        <source>Δείχνει το παράθυρο N φορές το μέγεθός του (1 έως 4, και κλάσματα όπως 1.5) ή όσο μεγάλο χωράει στην οθόνη.</source>
        <translation>پنجره را N برابر اندازهٔ خودش نشان می‌دهد (از 1 تا 4، عددهای اعشاری مانند ⁨1.5⁩ هم پذیرفته می‌شوند)، یا به بزرگ‌ترین اندازه‌ای که در صفحه جا شود.</translation>
    </message>
    <message>
        <source>Δείχνει το πρόγραμμα στη γλώσσα με αυτόν τον κωδικό: %1. Χωρίς αυτή την επιλογή, στη γλώσσα της επιφάνειας εργασίας, ή στα ελληνικά.</source>
        <translation>برنامه را به زبانی که این کد را دارد نشان می‌دهد: ⁨%1⁩. بدون این گزینه، به زبان دسکتاپ، یا به یونانی.</translation>
    </message>
    <message>
        <source>ΚΩΔΙΚΟΣ</source>
        <extracomment>The value of --lang in the help, as in &quot;--lang &lt;CODE&gt;&quot;; capitals, no spaces.</extracomment>
        <translation>کد</translation>
    </message>
    <message>
        <source>Χρήση: %1 [επιλογές]</source>
        <translation>طرز استفاده: ⁨%1⁩ [گزینه‌ها]</translation>
    </message>
    <message>
        <source>Ηλεκτρική αγωγιμότητα: το σχολικό πείραμα της ηλεκτρικής αγωγιμότητας.</source>
        <translation>رسانایی الکتریکی: آزمایش مدرسه‌ای دربارهٔ رسانایی الکتریکی.</translation>
    </message>
    <message>
        <source>Επιλογές:</source>
        <translation>گزینه‌ها:</translation>
    </message>
    <message>
        <source>Οι επιλογές του ίδιου του Qt (-platform, -display, -style ...) περνούν στο Qt.</source>
        <translation>گزینه‌های خود Qt (⁨-platform, -display, -style ...⁩) به Qt داده می‌شوند.</translation>
    </message>
    <message>
        <source>Άγνωστη επιλογή «%1».</source>
        <translation>گزینهٔ ناشناخته «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Άγνωστες επιλογές: %1.</source>
        <translation>گزینه‌های ناشناخته: ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Λείπει η τιμή μετά το «%1».</source>
        <translation>بعد از «⁨%1⁩» مقداری نیامده است.</translation>
    </message>
    <message>
        <source>Απρόσμενη τιμή μετά το «%1».</source>
        <translation>مقدار نابه‌جا بعد از «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Άγνωστη γλώσσα «%1». Διαθέσιμες: %2.</source>
        <translation>زبان ناشناخته «⁨%1⁩». زبان‌های موجود: ⁨%2⁩.</translation>
    </message>
    <message>
        <source>Απρόσμενο όρισμα «%1».</source>
        <translation>آرگومان نابه‌جا «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Λάθος τιμή «%1» για το --zoom: ένας αριθμός από 1 έως 4, ή fit.</source>
        <translation>مقدار نادرست «⁨%1⁩» برای ⁨--zoom⁩: عددی از 1 تا 4، یا fit.</translation>
    </message>
    <message>
        <source>Οδηγός για τον εκπαιδευτικό: %1</source>
        <translation>راهنمای معلم: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Ξεκινά με τη φωνή του προγράμματος ανοιχτή: λέει ό,τι αγγίζει ο μαθητής και ό,τι γίνεται στον πάγκο, στη γλώσσα του προγράμματος. Μένει κλειστή όσο μιλά αναγνώστης οθόνης.</source>
        <translation>برنامه را با صدای روشن شروع می‌کند: به زبان برنامه می‌گوید دانش‌آموز به چه چیزی دست می‌زند و روی میز آزمایشگاه چه اتفاقی می‌افتد. تا وقتی صفحه‌خوان حرف می‌زند، صدا خاموش می‌ماند.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>خطای ناشناخته</translation>
    </message>
</context>
<context>
    <name>PlatformAttempts</name>
    <message>
        <source>X, αλλά η DISPLAY δεν έχει τιμή</source>
        <translation>با X امتحان شد، اما متغیر DISPLAY مقدار ندارد</translation>
    </message>
    <message>
        <source>X, αλλά δεν γίνεται σύνδεση με την οθόνη %1</source>
        <translation>با X امتحان شد، اما وصل شدن به نمایشگر ⁨%1⁩ ممکن نیست</translation>
    </message>
    <message>
        <source>Wayland, αλλά η WAYLAND_DISPLAY δεν έχει τιμή και κανένας συνθέτης δεν απαντά στο &quot;wayland-0&quot;</source>
        <translation>با Wayland امتحان شد، اما متغیر ⁨WAYLAND_DISPLAY⁩ مقدار ندارد و هیچ کامپوزیتوری در «⁨wayland-0⁩» پاسخ نمی‌دهد</translation>
    </message>
    <message>
        <source>Wayland, αλλά δεν γίνεται σύνδεση με τον συνθέτη %1</source>
        <translation>با Wayland امتحان شد، اما وصل شدن به کامپوزیتور ⁨%1⁩ ممکن نیست</translation>
    </message>
    <message>
        <source>Wayland, αλλά η υποστήριξη Wayland του Qt (το πακέτο qt6-wayland) δεν είναι εγκατεστημένη</source>
        <translation>با Wayland امتحان شد، اما پشتیبانی Qt از Wayland (بستهٔ ⁨qt6-wayland⁩) نصب نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που το Qt δεν το έχει</source>
        <translation>با «⁨%1⁩» امتحان شد، اما Qt آن را ندارد</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που δεν μπόρεσε να ξεκινήσει</source>
        <translation>با «⁨%1⁩» امتحان شد، اما اجرا نشد</translation>
    </message>
    <message>
        <source>· δοκιμάστηκε </source>
        <extracomment>Between two of the desktops tried, in &quot;tried X ...; tried Wayland ...&quot;.</extracomment>
        <translation>؛ سپس </translation>
    </message>
    <message>
        <source>δεν υπάρχει οθόνη για να φανεί το παράθυρο: δοκιμάστηκε %1. Το πρόγραμμα χρειάζεται γραφικό περιβάλλον: οθόνη X ή συνθέτη Wayland.</source>
        <translation>هیچ نمایشگری برای نشان دادن پنجره نیست: ⁨%1⁩. برنامه به محیط گرافیکی نیاز دارد: نمایشگر X یا کامپوزیتور Wayland.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Ναι</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>Όχι</source>
        <translation>نه</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>χωρίς όνομα</source>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο έμεινε όπως ήταν.</source>
        <translation>نوشتن فایل PDF در پوشهٔ «⁨%1⁩» ممکن نشد. کاربرگ همان‌طور که بود ماند.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF «%1»: %2. Το φύλλο έμεινε όπως ήταν.</source>
        <translation>نوشتن فایل PDF «⁨%1⁩» ممکن نشد: ⁨%2⁩. کاربرگ همان‌طور که بود ماند.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Θα ανάψει</source>
        <translation>روشن می‌شود</translation>
    </message>
    <message>
        <source>Δεν θα ανάψει</source>
        <translation>روشن نمی‌شود</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>لامپ روشن شد</translation>
    </message>
    <message>
        <source>Η λάμπα δεν άναψε</source>
        <translation>لامپ روشن نشد</translation>
    </message>
    <message>
        <source>Αγωγός</source>
        <translation>رسانا</translation>
    </message>
    <message>
        <source>Μονωτής</source>
        <translation>نارسانا</translation>
    </message>
    <message>
        <source>Η πρόβλεψη δεν επιβεβαιώθηκε</source>
        <translation>پیش‌بینی درست نبود</translation>
    </message>
    <message>
        <source>Φύλλο εργασίας</source>
        <translation>کاربرگ</translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Τάξη</source>
        <extracomment>The pupil&apos;s class at school, such as &quot;E2&quot;.</extracomment>
        <translation>کلاس</translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Υλικό</source>
        <translation>ماده</translation>
    </message>
    <message>
        <source>Η πρόβλεψή μου</source>
        <translation>پیش‌بینی من</translation>
    </message>
    <message>
        <source>Τι παρατήρησα</source>
        <translation>آنچه مشاهده کردم</translation>
    </message>
    <message>
        <source>Το υλικό είναι</source>
        <extracomment>A column heading, followed in each row by &quot;Conductor&quot; or &quot;Insulator&quot;.</extracomment>
        <translation>نوع ماده</translation>
    </message>
    <message>
        <source>Τι έμαθα;</source>
        <translation>چه یاد گرفتم؟</translation>
    </message>
</context>
<context>
    <name>TBenchNarrator</name>
    <message>
        <source>Ο πάγκος καθάρισε</source>
        <extracomment>Said by the program&apos;s voice when the bench has been cleared.</extracomment>
        <translation>میز آزمایشگاه پاک شد</translation>
    </message>
    <message>
        <source>Στον κάδο: %1</source>
        <extracomment>Said by the program&apos;s voice when an object has been thrown into the bin: &quot;Into the bin: Copper strip&quot;.</extracomment>
        <translation>به سطل زباله رفت: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Από τις επαφές βγήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Taken out of the contacts: Copper strip&quot;.</extracomment>
        <translation>از میان اتصال‌ها برداشته شد: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Στις επαφές μπήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Into the contacts: Copper strip&quot;.</extracomment>
        <translation>میان اتصال‌ها گذاشته شد: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Ο διακόπτης έκλεισε</source>
        <translation>کلید بسته شد</translation>
    </message>
    <message>
        <source>Ο διακόπτης άνοιξε</source>
        <translation>کلید باز شد</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>لامپ روشن شد</translation>
    </message>
    <message>
        <source>Η λάμπα έσβησε</source>
        <translation>لامپ خاموش شد</translation>
    </message>
</context>
<context>
    <name>TBenchObject</name>
    <message>
        <source>Images not loaded</source>
        <translation>تصویرها بارگذاری نشدند</translation>
    </message>
    <message>
        <source>Matterial image not loaded</source>
        <translation>تصویر ماده بارگذاری نشد</translation>
    </message>
    <message>
        <source>WasteBox image not loaded</source>
        <translation>تصویر سطل زباله بارگذاری نشد</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Γλώσσα</source>
        <extracomment>The tool panel&apos;s button that opens the menu of the program&apos;s languages.</extracomment>
        <translation>زبان</translation>
    </message>
</context>
<context>
    <name>TMatterial</name>
    <message>
        <source>Αργίλιο</source>
        <translation>آلومینیوم</translation>
    </message>
    <message>
        <source>Σίδηρος</source>
        <translation>آهن</translation>
    </message>
    <message>
        <source>Χαλκός</source>
        <translation>مس</translation>
    </message>
    <message>
        <source>Χαρτί</source>
        <translation>کاغذ</translation>
    </message>
    <message>
        <source>Ψευδάργυρος</source>
        <translation>روی</translation>
    </message>
    <message>
        <source>Γυαλί</source>
        <translation>شیشه</translation>
    </message>
    <message>
        <source>Γραφίτης</source>
        <translation>گرافیت</translation>
    </message>
    <message>
        <source>Ξύλο</source>
        <translation>چوب</translation>
    </message>
    <message>
        <source>Δείγμα: %1, %2</source>
        <extracomment>What a screen reader says of a strip: &quot;Sample: Copper, lying on the bench&quot;.</extracomment>
        <translation>نمونه: ⁨%1⁩، ⁨%2⁩</translation>
    </message>
    <message>
        <source>στις επαφές ενός κυκλώματος</source>
        <translation>میان اتصال‌های یک مدار</translation>
    </message>
    <message>
        <source>ελεύθερο στον πάγκο</source>
        <translation>آزاد بر میز آزمایشگاه</translation>
    </message>
</context>
<context>
    <name>TSheetChooser</name>
    <message>
        <source>Ξεκίνα νέο φύλλο ή διάλεξε το φύλλο σου για να το συνεχίσεις.</source>
        <translation>یک کاربرگ تازه شروع کن، یا کاربرگ خودت را انتخاب کن تا ادامه‌اش بدهی.</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>کاربرگ تازه</translation>
    </message>
    <message>
        <source>χωρίς όνομα</source>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>υλικά που δοκιμάστηκαν: %1</source>
        <extracomment>How many materials the pupil has tested on a sheet, such as &quot;υλικά που δοκιμάστηκαν: 3&quot;.</extracomment>
        <translation>مواد آزمایش‌شده: ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>TSheetCompanion</name>
    <message>
        <source>Το φύλλο εργασίας άλλαξε από το τελευταίο PDF. Να αποθηκευτεί τώρα ως PDF;</source>
        <translation>کاربرگ از آخرین PDF تا حالا تغییر کرده است. الان به صورت PDF ذخیره شود؟</translation>
    </message>
</context>
<context>
    <name>TSheetSession</name>
    <message>
        <source>Το φύλλο αυτό άνοιξε μόλις σε άλλο παράθυρο του προγράμματος· ξεκινά νέο φύλλο.</source>
        <translation>این کاربرگ همین حالا در پنجرهٔ دیگری از برنامه باز شد؛ یک کاربرگ تازه شروع می‌شود.</translation>
    </message>
    <message>
        <source>Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1» (%2)· μην κλείσετε το πρόγραμμα πριν το αποθηκεύσετε ως PDF.</source>
        <translation>کاربرگ در پوشهٔ «⁨%1⁩» ذخیره نشد (⁨%2⁩)؛ پیش از آنکه آن را به صورت PDF ذخیره کنید، برنامه را نبندید.</translation>
    </message>
</context>
<context>
    <name>TSheetState</name>
    <message>
        <source>δεν είναι ολόκληρο ή είναι χαλασμένο</source>
        <translation>کامل نیست یا خراب است</translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος</source>
        <translation>با نسخهٔ تازه‌تری از برنامه نوشته شده است</translation>
    </message>
    <message>
        <source>δεν έχει έκδοση που γνωρίζει το πρόγραμμα</source>
        <translation>نسخه‌ای ندارد که برنامه آن را بشناسد</translation>
    </message>
    <message>
        <source>λείπει ή είναι λάθος ένα πεδίο</source>
        <translation>یکی از بخش‌ها نیست یا نادرست است</translation>
    </message>
    <message>
        <source>μια γραμμή είναι χαλασμένη</source>
        <translation>یکی از ردیف‌ها خراب است</translation>
    </message>
    <message>
        <source>συμπέρασμα χωρίς παρατήρηση</source>
        <translation>نتیجه‌ای بدون مشاهده</translation>
    </message>
</context>
<context>
    <name>TSheetStore</name>
    <message>
        <source>είναι πολύ μεγάλο</source>
        <translation>خیلی بزرگ است</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1) και μένει όπως είναι, στο «%2»· το πρόγραμμα δεν γράφει πάνω του.</source>
        <translation>یک کاربرگ ذخیره‌شده خوانده نمی‌شود (⁨%1⁩) و همان‌طور که هست در «⁨%2⁩» می‌ماند؛ برنامه چیزی روی آن نمی‌نویسد.</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε ως «%2».</source>
        <translation>یک کاربرگ ذخیره‌شده خوانده نمی‌شود (⁨%1⁩)؛ با نام «⁨%2⁩» نگه داشته شد.</translation>
    </message>
    <message>
        <source>ο φάκελος δεν φτιάχνεται</source>
        <translation>پوشه ساخته نمی‌شود</translation>
    </message>
</context>
<context>
    <name>TSheetWindow</name>
    <message>
        <source>Αποθήκευση PDF</source>
        <translation>ذخیره به صورت PDF</translation>
    </message>
    <message>
        <source>Εκτύπωση</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>کاربرگ تازه</translation>
    </message>
    <message>
        <source>Μήνυμα</source>
        <extracomment>The name a screen reader gives the line where the sheet says what happened.</extracomment>
        <translation>پیام</translation>
    </message>
    <message>
        <source>Το φύλλο αποθηκεύτηκε ως PDF: %1</source>
        <translation>کاربرگ به صورت PDF ذخیره شد: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.</source>
        <translation>چاپ در این رایانه ممکن نیست.</translation>
    </message>
    <message>
        <source>Το φύλλο στάλθηκε στον εκτυπωτή.</source>
        <translation>کاربرگ به چاپگر فرستاده شد.</translation>
    </message>
    <message>
        <source>Η εκτύπωση ακυρώθηκε· το φύλλο δεν τυπώθηκε.</source>
        <translation>چاپ لغو شد؛ کاربرگ چاپ نشد.</translation>
    </message>
    <message>
        <source>Η εκτύπωση απέτυχε· το φύλλο δεν τυπώθηκε. Δοκιμάστε ξανά ή αποθηκεύστε το ως PDF.</source>
        <translation>چاپ انجام نشد؛ کاربرگ چاپ نشد. دوباره امتحان کنید یا آن را به صورت PDF ذخیره کنید.</translation>
    </message>
    <message>
        <source>Να ξεκινήσει νέο φύλλο; Το τωρινό φύλλο φυλάγεται και μπορεί να συνεχιστεί αργότερα.</source>
        <translation>کاربرگ تازه‌ای شروع شود؟ این کاربرگ نگه داشته می‌شود و می‌شود بعداً ادامه‌اش داد.</translation>
    </message>
    <message>
        <source>Ανάγνωση: %1</source>
        <extracomment>The name of the small speaker button at a worksheet row&apos;s end: &quot;Read aloud: Copper strip&quot;.</extracomment>
        <translation>خواندن با صدای بلند: ⁨%1⁩</translation>
    </message>
    <message>
        <source>κενό</source>
        <extracomment>What the voice says of a worksheet field with nothing in it yet.</extracomment>
        <translation>خالی</translation>
    </message>
</context>
<context>
    <name>TTestCircuit</name>
    <message>
        <source>Κύκλωμα δοκιμών</source>
        <translation>مدار آزمایش</translation>
    </message>
    <message>
        <source>Διακόπτης %1, λάμπα %2, στις επαφές: %3</source>
        <extracomment>What a screen reader says of the circuit: &quot;Switch closed, lamp lit, on the contacts: Copper&quot;.</extracomment>
        <translation>کلید ⁨%1⁩، لامپ ⁨%2⁩، میان اتصال‌ها: ⁨%3⁩</translation>
    </message>
    <message>
        <source>κλειστός</source>
        <translation>بسته</translation>
    </message>
    <message>
        <source>ανοιχτός</source>
        <translation>باز</translation>
    </message>
    <message>
        <source>αναμμένη</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>σβηστή</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>τίποτα</source>
        <translation>هیچ چیز</translation>
    </message>
</context>
<context>
    <name>TVoiceChoice</name>
    <message>
        <source>Δεν ακούγεται: δεν υπάρχει υπηρεσία ομιλίας σε αυτόν τον υπολογιστή.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the computer has no speech service.</extracomment>
        <translation>صدایی شنیده نمی‌شود: این رایانه سرویس گفتار ندارد.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν έχει φωνή για αυτή τη γλώσσα.</source>
        <translation>صدایی شنیده نمی‌شود: سرویس گفتار برای این زبان صدایی ندارد.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν απαντά.</source>
        <translation>صدایی شنیده نمی‌شود: سرویس گفتار پاسخ نمی‌دهد.</translation>
    </message>
    <message>
        <source>Η φωνή είναι ανοιχτή</source>
        <extracomment>Said by the program&apos;s voice once the pupil has turned it on.</extracomment>
        <translation>صدا روشن است</translation>
    </message>
    <message>
        <source>Φωνή</source>
        <extracomment>The tool panel&apos;s button that turns the program&apos;s voice on and off.</extracomment>
        <translation>صدا</translation>
    </message>
    <message>
        <source>Κλειστή, γιατί μιλά ήδη ένας αναγνώστης οθόνης. Πατήστε για να ακούγεται και η φωνή του προγράμματος.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the program started with its voice on.</extracomment>
        <translation>خاموش است، چون یک صفحه‌خوان همین حالا حرف می‌زند. دکمه را بزنید تا صدای برنامه هم شنیده شود.</translation>
    </message>
</context>
<context>
    <name>TWastesBox</name>
    <message>
        <source>Κάδος απορριμμάτων</source>
        <translation>سطل زباله</translation>
    </message>
</context>
</TS>
