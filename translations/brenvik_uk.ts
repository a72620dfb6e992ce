<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="el">
<context>
    <name>BrenvikForm</name>
    <message>
        <source>Ηλεκτρική αγωγιμότητα</source>
        <translatorcomment>Who may review this translation: a teacher of a Ukrainian-speaking reception class, or a Ukrainian-speaking parent; drafted by the developers, not yet reviewed.</translatorcomment>
        <translation>Електропровідність</translation>
    </message>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation>Очистити лабораторний стіл</translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation>Матеріали</translation>
    </message>
    <message>
        <source>Δοκιμαστικό κύκλωμα</source>
        <translation>Електричне коло для перевірки</translation>
    </message>
    <message>
        <source>Έλασμα αργιλίου</source>
        <translation>Алюмінієва пластина</translation>
    </message>
    <message>
        <source>Έλασμα σιδήρου</source>
        <translation>Залізна пластина</translation>
    </message>
    <message>
        <source>Έλασμα χαλκού</source>
        <translation>Мідна пластина</translation>
    </message>
    <message>
        <source>Χαρτόνι</source>
        <translation>Картон</translation>
    </message>
    <message>
        <source>Έλασμα ψευδαργύρου</source>
        <translation>Цинкова пластина</translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation>Скляна паличка</translation>
    </message>
    <message>
        <source>Ράβδος γραφίτη</source>
        <translation>Графітова паличка</translation>
    </message>
    <message>
        <source>Ξύλινη ράβδος</source>
        <translation>Дерев’яна паличка</translation>
    </message>
    <message>
        <source>Πάγκος εργαστηρίου</source>
        <translation>Лабораторний стіл</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Δείχνει αυτή τη βοήθεια και τελειώνει.</source>
        <translation>Показує цю довідку і завершує роботу.</translation>
    </message>
    <message>
        <source>Δείχνει την έκδοση του προγράμματος και τελειώνει.</source>
        <translation>Показує версію програми і завершує роботу.</translation>
    </message>
    <message>
        <source>Για πίνακες που στέλνουν μόνο το αριστερό κουμπί: ένα αριστερό πάτημα που μένει ακίνητο πάνω σε έλασμα ή κύκλωμα γίνεται σύρσιμο με το δεξί κουμπί.</source>
        <translation>Для інтерактивних дошок, які надсилають лише ліву кнопку: натискання лівою кнопкою, яке нерухомо утримують на пластині чи на електричному колі, стає перетягуванням правою кнопкою.</translation>
    </message>
    <message>
        <source>Ανοίγει το φύλλο εργασίας του μαθητή δίπλα στο εργαστήριο: προβλέψεις, τι έδειξε η λάμπα, συμπεράσματα· φυλάγεται από τη μια εκκίνηση στην άλλη, αποθηκεύεται ως PDF, τυπώνεται.</source>
        <translation>Відкриває робочий аркуш учня поруч із лабораторією: передбачення, що показала лампочка, висновки; аркуш не зникає між запусками, його можна зберегти як PDF і надрукувати.</translation>
    </message>
    <message>
        <source>Δείχνει το παράθυρο N φορές το μέγεθός του (1 έως 4, και κλάσματα όπως 1.5) ή όσο μεγάλο χωράει στην οθόνη.</source>
        <translation>Показує вікно, збільшене в N разів (від 1 до 4, можна й дроби, як-от 1.5), або найбільшим, яке вміщується на екрані.</translation>
    </message>
    <message>
        <source>Δείχνει το πρόγραμμα στη γλώσσα με αυτόν τον κωδικό: %1. Χωρίς αυτή την επιλογή, στη γλώσσα της επιφάνειας εργασίας, ή στα ελληνικά.</source>
        <translation>Показує програму мовою з цим кодом: %1. Без цього параметра — мовою системи або грецькою.</translation>
    </message>
    <message>
        <source>ΚΩΔΙΚΟΣ</source>
        <extracomment>The value of --lang in the help, as in &quot;--lang &lt;CODE&gt;&quot;; capitals, no spaces.</extracomment>
        <translation>КОД</translation>
    </message>
    <message>
        <source>Χρήση: %1 [επιλογές]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Ηλεκτρική αγωγιμότητα: το σχολικό πείραμα της ηλεκτρικής αγωγιμότητας.</source>
        <translation>Електропровідність: шкільний дослід з електропровідності.</translation>
    </message>
    <message>
        <source>Επιλογές:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Οι επιλογές του ίδιου του Qt (-platform, -display, -style ...) περνούν στο Qt.</source>
        <translation>Власні параметри Qt (-platform, -display, -style ...) передаються до Qt.</translation>
    </message>
    <message>
        <source>Άγνωστη επιλογή «%1».</source>
        <translation>Невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>Άγνωστες επιλογές: %1.</source>
        <translation>Невідомі параметри: %1.</translation>
    </message>
    <message>
        <source>Λείπει η τιμή μετά το «%1».</source>
        <translation>Бракує значення після «%1».</translation>
    </message>
    <message>
        <source>Απρόσμενη τιμή μετά το «%1».</source>
        <translation>Неочікуване значення після «%1».</translation>
    </message>
    <message>
        <source>Άγνωστη γλώσσα «%1». Διαθέσιμες: %2.</source>
        <translation>Невідома мова «%1». Доступні: %2.</translation>
    </message>
    <message>
        <source>Απρόσμενο όρισμα «%1».</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>Λάθος τιμή «%1» για το --zoom: ένας αριθμός από 1 έως 4, ή fit.</source>
        <translation>Неправильне значення «%1» для --zoom: потрібне число від 1 до 4 або fit.</translation>
    </message>
    <message>
        <source>Οδηγός για τον εκπαιδευτικό: %1</source>
        <translation>Посібник для вчителя: %1</translation>
    </message>
    <message>
        <source>Ξεκινά με τη φωνή του προγράμματος ανοιχτή: λέει ό,τι αγγίζει ο μαθητής και ό,τι γίνεται στον πάγκο, στη γλώσσα του προγράμματος. Μένει κλειστή όσο μιλά αναγνώστης οθόνης.</source>
        <translation>Запускає програму з увімкненим голосом: голос називає мовою програми те, чого торкається учень, і те, що відбувається на лабораторному столі. Голос вимкнений, поки говорить програма зчитування з екрана.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>PlatformAttempts</name>
    <message>
        <source>X, αλλά η DISPLAY δεν έχει τιμή</source>
        <translation>X, але змінна DISPLAY не має значення</translation>
    </message>
    <message>
        <source>X, αλλά δεν γίνεται σύνδεση με την οθόνη %1</source>
        <translation>X, але не вдається під’єднатися до дисплея %1</translation>
    </message>
    <message>
        <source>Wayland, αλλά η WAYLAND_DISPLAY δεν έχει τιμή και κανένας συνθέτης δεν απαντά στο &quot;wayland-0&quot;</source>
        <translation>Wayland, але змінна WAYLAND_DISPLAY не має значення і жоден композитор не відповідає на «wayland-0»</translation>
    </message>
    <message>
        <source>Wayland, αλλά δεν γίνεται σύνδεση με τον συνθέτη %1</source>
        <translation>Wayland, але не вдається під’єднатися до композитора %1</translation>
    </message>
    <message>
        <source>Wayland, αλλά η υποστήριξη Wayland του Qt (το πακέτο qt6-wayland) δεν είναι εγκατεστημένη</source>
        <translation>Wayland, але підтримку Wayland для Qt (пакет qt6-wayland) не встановлено</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που το Qt δεν το έχει</source>
        <translation>«%1», якого немає в Qt</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που δεν μπόρεσε να ξεκινήσει</source>
        <translation>«%1», який не вдалося запустити</translation>
    </message>
    <message>
        <source>· δοκιμάστηκε </source>
        <extracomment>Between two of the desktops tried, in &quot;tried X ...; tried Wayland ...&quot;.</extracomment>
        <translation>; спробувано </translation>
    </message>
    <message>
        <source>δεν υπάρχει οθόνη για να φανεί το παράθυρο: δοκιμάστηκε %1. Το πρόγραμμα χρειάζεται γραφικό περιβάλλον: οθόνη X ή συνθέτη Wayland.</source>
        <translation>немає дисплея, щоб показати вікно: спробувано %1. Програмі потрібне графічне середовище: дисплей X або композитор Wayland.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Ναι</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Όχι</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>χωρίς όνομα</source>
        <translation>без імені</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο έμεινε όπως ήταν.</source>
        <translation>Не вдалося записати PDF у теку «%1». Аркуш залишився таким, як був.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF «%1»: %2. Το φύλλο έμεινε όπως ήταν.</source>
        <translation>Не вдалося записати PDF «%1»: %2. Аркуш залишився таким, як був.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Θα ανάψει</source>
        <translation>Засвітиться</translation>
    </message>
    <message>
        <source>Δεν θα ανάψει</source>
        <translation>Не засвітиться</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>Лампочка засвітилася</translation>
    </message>
    <message>
        <source>Η λάμπα δεν άναψε</source>
        <translation>Лампочка не засвітилася</translation>
    </message>
    <message>
        <source>Αγωγός</source>
        <translation>Провідник</translation>
    </message>
    <message>
        <source>Μονωτής</source>
        <translation>Ізолятор</translation>
    </message>
    <message>
        <source>Η πρόβλεψη δεν επιβεβαιώθηκε</source>
        <translation>Передбачення не справдилося</translation>
    </message>
    <message>
        <source>Φύλλο εργασίας</source>
        <translation>Робочий аркуш</translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Τάξη</source>
        <extracomment>The pupil&apos;s class at school, such as &quot;E2&quot;.</extracomment>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Υλικό</source>
        <translation>Матеріал</translation>
    </message>
    <message>
        <source>Η πρόβλεψή μου</source>
        <translation>Моє передбачення</translation>
    </message>
    <message>
        <source>Τι παρατήρησα</source>
        <translation>Мої спостереження</translation>
    </message>
    <message>
        <source>Το υλικό είναι</source>
        <extracomment>A column heading, followed in each row by &quot;Conductor&quot; or &quot;Insulator&quot;.</extracomment>
        <translation>Матеріал — це</translation>
    </message>
    <message>
        <source>Τι έμαθα;</source>
        <translation>Що я тепер знаю?</translation>
    </message>
</context>
<context>
    <name>TBenchNarrator</name>
    <message>
        <source>Ο πάγκος καθάρισε</source>
        <extracomment>Said by the program&apos;s voice when the bench has been cleared.</extracomment>
        <translation>Лабораторний стіл очищено</translation>
    </message>
    <message>
        <source>Στον κάδο: %1</source>
        <extracomment>Said by the program&apos;s voice when an object has been thrown into the bin: &quot;Into the bin: Copper strip&quot;.</extracomment>
        <translation>Викинуто в кошик: %1</translation>
    </message>
    <message>
        <source>Από τις επαφές βγήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Taken out of the contacts: Copper strip&quot;.</extracomment>
        <translation>Знято з контактів: %1</translation>
    </message>
    <message>
        <source>Στις επαφές μπήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Into the contacts: Copper strip&quot;.</extracomment>
        <translation>Покладено на контакти: %1</translation>
    </message>
    <message>
        <source>Ο διακόπτης έκλεισε</source>
        <translation>Вимикач замкнено</translation>
    </message>
    <message>
        <source>Ο διακόπτης άνοιξε</source>
        <translation>Вимикач розімкнено</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>Лампочка засвітилася</translation>
    </message>
    <message>
        <source>Η λάμπα έσβησε</source>
        <translation>Лампочка згасла</translation>
    </message>
</context>
<context>
    <name>TBenchObject</name>
    <message>
        <source>Images not loaded</source>
        <translation>Не вдалося завантажити зображення</translation>
    </message>
    <message>
        <source>Matterial image not loaded</source>
        <translation>Не вдалося завантажити зображення матеріалу</translation>
    </message>
    <message>
        <source>WasteBox image not loaded</source>
        <translation>Не вдалося завантажити зображення кошика для сміття</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Γλώσσα</source>
        <extracomment>The tool panel&apos;s button that opens the menu of the program&apos;s languages.</extracomment>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>TMatterial</name>
    <message>
        <source>Αργίλιο</source>
        <translation>Алюміній</translation>
    </message>
    <message>
        <source>Σίδηρος</source>
        <translation>Залізо</translation>
    </message>
    <message>
        <source>Χαλκός</source>
        <translation>Мідь</translation>
    </message>
    <message>
        <source>Χαρτί</source>
        <translation>Папір</translation>
    </message>
    <message>
        <source>Ψευδάργυρος</source>
        <translation>Цинк</translation>
    </message>
    <message>
        <source>Γυαλί</source>
        <translation>Скло</translation>
    </message>
    <message>
        <source>Γραφίτης</source>
        <translation>Графіт</translation>
    </message>
    <message>
        <source>Ξύλο</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Δείγμα: %1, %2</source>
        <extracomment>What a screen reader says of a strip: &quot;Sample: Copper, lying on the bench&quot;.</extracomment>
        <translation>Зразок: %1, %2</translation>
    </message>
    <message>
        <source>στις επαφές ενός κυκλώματος</source>
        <translation>на контактах електричного кола</translation>
    </message>
    <message>
        <source>ελεύθερο στον πάγκο</source>
        <translation>лежить на столі</translation>
    </message>
</context>
<context>
    <name>TSheetChooser</name>
    <message>
        <source>Ξεκίνα νέο φύλλο ή διάλεξε το φύλλο σου για να το συνεχίσεις.</source>
        <translation>Почни новий аркуш або вибери свій аркуш, щоб продовжити його.</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>Новий аркуш</translation>
    </message>
    <message>
        <source>χωρίς όνομα</source>
        <translation>без імені</translation>
    </message>
    <message>
        <source>υλικά που δοκιμάστηκαν: %1</source>
        <extracomment>How many materials the pupil has tested on a sheet, such as &quot;υλικά που δοκιμάστηκαν: 3&quot;.</extracomment>
        <translation>перевірено матеріалів: %1</translation>
    </message>
</context>
<context>
    <name>TSheetCompanion</name>
    <message>
        <source>Το φύλλο εργασίας άλλαξε από το τελευταίο PDF. Να αποθηκευτεί τώρα ως PDF;</source>
        <translation>Робочий аркуш змінився після останнього PDF. Зберегти його як PDF зараз?</translation>
    </message>
</context>
<context>
    <name>TSheetSession</name>
    <message>
        <source>Το φύλλο αυτό άνοιξε μόλις σε άλλο παράθυρο του προγράμματος· ξεκινά νέο φύλλο.</source>
        <translation>Цей аркуш щойно відкрито в іншому вікні програми; починається новий аркуш.</translation>
    </message>
    <message>
        <source>Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1» (%2)· μην κλείσετε το πρόγραμμα πριν το αποθηκεύσετε ως PDF.</source>
        <translation>Аркуш не збережено в теці «%1» (%2); не закривайте програму, поки не збережете його як PDF.</translation>
    </message>
</context>
<context>
    <name>TSheetState</name>
    <message>
        <source>δεν είναι ολόκληρο ή είναι χαλασμένο</source>
        <translation>він неповний або пошкоджений</translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος</source>
        <translation>його записала новіша версія програми</translation>
    </message>
    <message>
        <source>δεν έχει έκδοση που γνωρίζει το πρόγραμμα</source>
        <translation>у нього немає версії, яку знає програма</translation>
    </message>
    <message>
        <source>λείπει ή είναι λάθος ένα πεδίο</source>
        <translation>бракує поля або воно неправильне</translation>
    </message>
    <message>
        <source>μια γραμμή είναι χαλασμένη</source>
        <translation>один рядок пошкоджений</translation>
    </message>
    <message>
        <source>συμπέρασμα χωρίς παρατήρηση</source>
        <translation>є висновок без спостереження</translation>
    </message>
</context>
<context>
    <name>TSheetStore</name>
    <message>
        <source>είναι πολύ μεγάλο</source>
        <translation>він завеликий</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1) και μένει όπως είναι, στο «%2»· το πρόγραμμα δεν γράφει πάνω του.</source>
        <translation>Збережений аркуш не читається (%1) і залишається як є, у «%2»; програма не записує поверх нього.</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε ως «%2».</source>
        <translation>Збережений аркуш не читається (%1); його збережено як «%2».</translation>
    </message>
    <message>
        <source>ο φάκελος δεν φτιάχνεται</source>
        <translation>теку не вдається створити</translation>
    </message>
</context>
<context>
    <name>TSheetWindow</name>
    <message>
        <source>Αποθήκευση PDF</source>
        <translation>Зберегти PDF</translation>
    </message>
    <message>
        <source>Εκτύπωση</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>Новий аркуш</translation>
    </message>
    <message>
        <source>Μήνυμα</source>
        <extracomment>The name a screen reader gives the line where the sheet says what happened.</extracomment>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Το φύλλο αποθηκεύτηκε ως PDF: %1</source>
        <translation>Аркуш збережено як PDF: %1</translation>
    </message>
    <message>
        <source>Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.</source>
        <translation>Друк недоступний на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Το φύλλο στάλθηκε στον εκτυπωτή.</source>
        <translation>Аркуш надіслано на принтер.</translation>
    </message>
    <message>
        <source>Η εκτύπωση ακυρώθηκε· το φύλλο δεν τυπώθηκε.</source>
        <translation>Друк скасовано; аркуш не надруковано.</translation>
    </message>
    <message>
        <source>Η εκτύπωση απέτυχε· το φύλλο δεν τυπώθηκε. Δοκιμάστε ξανά ή αποθηκεύστε το ως PDF.</source>
        <translation>Друк не вдався; аркуш не надруковано. Спробуйте ще раз або збережіть його як PDF.</translation>
    </message>
    <message>
        <source>Να ξεκινήσει νέο φύλλο; Το τωρινό φύλλο φυλάγεται και μπορεί να συνεχιστεί αργότερα.</source>
        <translation>Почати новий аркуш? Цей аркуш збережено, його можна продовжити пізніше.</translation>
    </message>
    <message>
        <source>Ανάγνωση: %1</source>
        <extracomment>The name of the small speaker button at a worksheet row&apos;s end: &quot;Read aloud: Copper strip&quot;.</extracomment>
        <translation>Прочитати вголос: %1</translation>
    </message>
    <message>
        <source>κενό</source>
        <extracomment>What the voice says of a worksheet field with nothing in it yet.</extracomment>
        <translation>порожньо</translation>
    </message>
</context>
<context>
    <name>TTestCircuit</name>
    <message>
        <source>Κύκλωμα δοκιμών</source>
        <translation>Електричне коло для перевірки</translation>
    </message>
    <message>
        <source>Διακόπτης %1, λάμπα %2, στις επαφές: %3</source>
        <extracomment>What a screen reader says of the circuit: &quot;Switch closed, lamp lit, on the contacts: Copper&quot;.</extracomment>
        <translation>Вимикач %1, лампочка %2, на контактах: %3</translation>
    </message>
    <message>
        <source>κλειστός</source>
        <translation>замкнений</translation>
    </message>
    <message>
        <source>ανοιχτός</source>
        <translation>розімкнений</translation>
    </message>
    <message>
        <source>αναμμένη</source>
        <translation>світиться</translation>
    </message>
    <message>
        <source>σβηστή</source>
        <translation>не світиться</translation>
    </message>
    <message>
        <source>τίποτα</source>
        <translation>нічого</translation>
    </message>
</context>
<context>
    <name>TVoiceChoice</name>
    <message>
        <source>Δεν ακούγεται: δεν υπάρχει υπηρεσία ομιλίας σε αυτόν τον υπολογιστή.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the computer has no speech service.</extracomment>
        <translation>Не чути: на цьому комп’ютері немає служби мовлення.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν έχει φωνή για αυτή τη γλώσσα.</source>
        <translation>Не чути: служба мовлення не має голосу для цієї мови.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν απαντά.</source>
        <translation>Не чути: служба мовлення не відповідає.</translation>
    </message>
    <message>
        <source>Η φωνή είναι ανοιχτή</source>
        <extracomment>Said by the program&apos;s voice once the pupil has turned it on.</extracomment>
        <translation>Голос увімкнено</translation>
    </message>
    <message>
        <source>Φωνή</source>
        <extracomment>The tool panel&apos;s button that turns the program&apos;s voice on and off.</extracomment>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Κλειστή, γιατί μιλά ήδη ένας αναγνώστης οθόνης. Πατήστε για να ακούγεται και η φωνή του προγράμματος.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the program started with its voice on.</extracomment>
        <translation>Вимкнено, бо вже говорить програма зчитування з екрана. Натисніть, щоб чути й голос програми.</translation>
    </message>
</context>
<context>
    <name>TWastesBox</name>
    <message>
        <source>Κάδος απορριμμάτων</source>
        <translation>Кошик для сміття</translation>
    </message>
</context>
</TS>
