<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka" sourcelanguage="el">
<context>
    <name>BrenvikForm</name>
    <message>
        <source>Ηλεκτρική αγωγιμότητα</source>
        <translatorcomment>Who may review this translation: a teacher of a Georgian-speaking class, or a Georgian-speaking parent; drafted by the developers, not yet reviewed.</translatorcomment>
        <translation>ელექტროგამტარობა</translation>
    </message>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation>მაგიდის გასუფთავება</translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation>მასალები</translation>
    </message>
    <message>
        <source>Δοκιμαστικό κύκλωμα</source>
        <translation>საცდელი წრედი</translation>
    </message>
    <message>
        <source>Έλασμα αργιλίου</source>
        <translation>ალუმინის ფირფიტა</translation>
    </message>
    <message>
        <source>Έλασμα σιδήρου</source>
        <translation>რკინის ფირფიტა</translation>
    </message>
    <message>
        <source>Έλασμα χαλκού</source>
        <translation>სპილენძის ფირფიტა</translation>
    </message>
    <message>
        <source>Χαρτόνι</source>
        <translation>მუყაო</translation>
    </message>
    <message>
        <source>Έλασμα ψευδαργύρου</source>
        <translation>თუთიის ფირფიტა</translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation>მინის ღერო</translation>
    </message>
    <message>
        <source>Ράβδος γραφίτη</source>
        <translation>გრაფიტის ღერო</translation>
    </message>
    <message>
        <source>Ξύλινη ράβδος</source>
        <translation>ხის ღერო</translation>
    </message>
    <message>
        <source>Πάγκος εργαστηρίου</source>
        <translation>ლაბორატორიის მაგიდა</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Δείχνει αυτή τη βοήθεια και τελειώνει.</source>
        <translation>აჩვენებს ამ დახმარებას და ამთავრებს მუშაობას.</translation>
    </message>
    <message>
        <source>Δείχνει την έκδοση του προγράμματος και τελειώνει.</source>
        <translation>აჩვენებს პროგრამის ვერსიას და ამთავრებს მუშაობას.</translation>
    </message>
    <message>
        <source>Για πίνακες που στέλνουν μόνο το αριστερό κουμπί: ένα αριστερό πάτημα που μένει ακίνητο πάνω σε έλασμα ή κύκλωμα γίνεται σύρσιμο με το δεξί κουμπί.</source>
        <translation>დაფებისთვის, რომლებიც მხოლოდ მარცხენა ღილაკს აგზავნიან: მარცხენა ღილაკის დაჭერა, რომელიც უძრავად რჩება ფირფიტაზე ან წრედზე, მარჯვენა ღილაკით გადათრევად იქცევა.</translation>
    </message>
    <message>
        <source>Ανοίγει το φύλλο εργασίας του μαθητή δίπλα στο εργαστήριο: προβλέψεις, τι έδειξε η λάμπα, συμπεράσματα· φυλάγεται από τη μια εκκίνηση στην άλλη, αποθηκεύεται ως PDF, τυπώνεται.</source>
        <translation>ლაბორატორიის გვერდით ხსნის მოსწავლის სამუშაო ფურცელს: ვარაუდები, რა აჩვენა ნათურამ, დასკვნები; ფურცელი რჩება ერთი გაშვებიდან მეორემდე, ინახება PDF ფაილად და იბეჭდება.</translation>
    </message>
    <message>
        <source>Δείχνει το παράθυρο N φορές το μέγεθός του (1 έως 4, και κλάσματα όπως 1.5) ή όσο μεγάλο χωράει στην οθόνη.</source>
        <translation>აჩვენებს ფანჯარას N-ჯერ გადიდებულს (1-დან 4-მდე, წილადიც შეიძლება, მაგალითად 1.5), ან იმხელას, რამხელაც ეკრანზე ეტევა.</translation>
    </message>
    <message>
        <source>Δείχνει το πρόγραμμα στη γλώσσα με αυτόν τον κωδικό: %1. Χωρίς αυτή την επιλογή, στη γλώσσα της επιφάνειας εργασίας, ή στα ελληνικά.</source>
        <translation>აჩვენებს პროგრამას ამ კოდის მქონე ენაზე: %1. ამ პარამეტრის გარეშე — კომპიუტერის ენაზე, ან ბერძნულად.</translation>
    </message>
    <message>
        <source>ΚΩΔΙΚΟΣ</source>
        <extracomment>The value of --lang in the help, as in &quot;--lang &lt;CODE&gt;&quot;; capitals, no spaces.</extracomment>
        <translation>კოდი</translation>
    </message>
    <message>
        <source>Χρήση: %1 [επιλογές]</source>
        <translation>გამოყენება: %1 [პარამეტრები]</translation>
    </message>
    <message>
        <source>Ηλεκτρική αγωγιμότητα: το σχολικό πείραμα της ηλεκτρικής αγωγιμότητας.</source>
        <translation>ელექტროგამტარობა: სასკოლო ცდა ელექტროგამტარობაზე.</translation>
    </message>
    <message>
        <source>Επιλογές:</source>
        <translation>პარამეტრები:</translation>
    </message>
    <message>
        <source>Οι επιλογές του ίδιου του Qt (-platform, -display, -style ...) περνούν στο Qt.</source>
        <translation>Qt-ის საკუთარი პარამეტრები (-platform, -display, -style ...) Qt-ს გადაეცემა.</translation>
    </message>
    <message>
        <source>Άγνωστη επιλογή «%1».</source>
        <translation>უცნობი პარამეტრი „%1“.</translation>
    </message>
    <message>
        <source>Άγνωστες επιλογές: %1.</source>
        <translation>უცნობი პარამეტრები: %1.</translation>
    </message>
    <message>
        <source>Λείπει η τιμή μετά το «%1».</source>
        <translation>„%1“-ის შემდეგ მნიშვნელობა აკლია.</translation>
    </message>
    <message>
        <source>Απρόσμενη τιμή μετά το «%1».</source>
        <translation>მოულოდნელი მნიშვნელობა „%1“-ის შემდეგ.</translation>
    </message>
    <message>
        <source>Άγνωστη γλώσσα «%1». Διαθέσιμες: %2.</source>
        <translation>უცნობი ენა „%1“. არის ეს ენები: %2.</translation>
    </message>
    <message>
        <source>Απρόσμενο όρισμα «%1».</source>
        <translation>მოულოდნელი არგუმენტი „%1“.</translation>
    </message>
    <message>
        <source>Λάθος τιμή «%1» για το --zoom: ένας αριθμός από 1 έως 4, ή fit.</source>
        <translation>არასწორი მნიშვნელობა „%1“ --zoom-ისთვის: რიცხვი 1-დან 4-მდე, ან fit.</translation>
    </message>
    <message>
        <source>Οδηγός για τον εκπαιδευτικό: %1</source>
        <translation>მასწავლებლის სახელმძღვანელო: %1</translation>
    </message>
    <message>
        <source>Ξεκινά με τη φωνή του προγράμματος ανοιχτή: λέει ό,τι αγγίζει ο μαθητής και ό,τι γίνεται στον πάγκο, στη γλώσσα του προγράμματος. Μένει κλειστή όσο μιλά αναγνώστης οθόνης.</source>
        <translation>იწყებს მუშაობას ჩართული ხმით: პროგრამის ენაზე ამბობს, რას ეხება მოსწავლე და რა ხდება მაგიდაზე. ხმა გამორთული რჩება, სანამ ეკრანის წამკითხველი ლაპარაკობს.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>უცნობი შეცდომა</translation>
    </message>
</context>
<context>
    <name>PlatformAttempts</name>
    <message>
        <source>X, αλλά η DISPLAY δεν έχει τιμή</source>
        <translation>X, მაგრამ DISPLAY-ს მნიშვნელობა არ აქვს</translation>
    </message>
    <message>
        <source>X, αλλά δεν γίνεται σύνδεση με την οθόνη %1</source>
        <translation>X, მაგრამ ეკრანთან %1 დაკავშირება ვერ ხერხდება</translation>
    </message>
    <message>
        <source>Wayland, αλλά η WAYLAND_DISPLAY δεν έχει τιμή και κανένας συνθέτης δεν απαντά στο &quot;wayland-0&quot;</source>
        <translation>Wayland, მაგრამ WAYLAND_DISPLAY-ს მნიშვნელობა არ აქვს და „wayland-0“-ზე არც ერთი კომპოზიტორი არ პასუხობს</translation>
    </message>
    <message>
        <source>Wayland, αλλά δεν γίνεται σύνδεση με τον συνθέτη %1</source>
        <translation>Wayland, მაგრამ კომპოზიტორთან %1 დაკავშირება ვერ ხერხდება</translation>
    </message>
    <message>
        <source>Wayland, αλλά η υποστήριξη Wayland του Qt (το πακέτο qt6-wayland) δεν είναι εγκατεστημένη</source>
        <translation>Wayland, მაგრამ Qt-ის Wayland-ის მხარდაჭერა (პაკეტი qt6-wayland) დაყენებული არ არის</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που το Qt δεν το έχει</source>
        <translation>„%1“, რომელიც Qt-ს არ აქვს</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που δεν μπόρεσε να ξεκινήσει</source>
        <translation>„%1“, რომელიც ვერ გაეშვა</translation>
    </message>
    <message>
        <source>· δοκιμάστηκε </source>
        <extracomment>Between two of the desktops tried, in &quot;tried X ...; tried Wayland ...&quot;.</extracomment>
        <translation>; ვცადეთ </translation>
    </message>
    <message>
        <source>δεν υπάρχει οθόνη για να φανεί το παράθυρο: δοκιμάστηκε %1. Το πρόγραμμα χρειάζεται γραφικό περιβάλλον: οθόνη X ή συνθέτη Wayland.</source>
        <translation>ფანჯრის საჩვენებლად ეკრანი არ არის: ვცადეთ %1. პროგრამას გრაფიკული გარემო სჭირდება: X-ის ეკრანი ან Wayland-ის კომპოზიტორი.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Ναι</source>
        <translation>დიახ</translation>
    </message>
    <message>
        <source>Όχι</source>
        <translation>არა</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>χωρίς όνομα</source>
        <translation>უსახელო</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο έμεινε όπως ήταν.</source>
        <translation>PDF ვერ ჩაიწერა საქაღალდეში „%1“. ფურცელი ისე დარჩა, როგორც იყო.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF «%1»: %2. Το φύλλο έμεινε όπως ήταν.</source>
        <translation>PDF „%1“ ვერ ჩაიწერა: %2. ფურცელი ისე დარჩა, როგორც იყო.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Θα ανάψει</source>
        <translation>აინთება</translation>
    </message>
    <message>
        <source>Δεν θα ανάψει</source>
        <translation>არ აინთება</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>ნათურა აინთო</translation>
    </message>
    <message>
        <source>Η λάμπα δεν άναψε</source>
        <translation>ნათურა არ აინთო</translation>
    </message>
    <message>
        <source>Αγωγός</source>
        <translation>გამტარი</translation>
    </message>
    <message>
        <source>Μονωτής</source>
        <translation>იზოლატორი</translation>
    </message>
    <message>
        <source>Η πρόβλεψη δεν επιβεβαιώθηκε</source>
        <translation>ვარაუდი არ გამართლდა</translation>
    </message>
    <message>
        <source>Φύλλο εργασίας</source>
        <translation>სამუშაო ფურცელი</translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation>სახელი</translation>
    </message>
    <message>
        <source>Τάξη</source>
        <extracomment>The pupil&apos;s class at school, such as &quot;E2&quot;.</extracomment>
        <translation>კლასი</translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation>თარიღი</translation>
    </message>
    <message>
        <source>Υλικό</source>
        <translation>მასალა</translation>
    </message>
    <message>
        <source>Η πρόβλεψή μου</source>
        <translation>ჩემი ვარაუდი</translation>
    </message>
    <message>
        <source>Τι παρατήρησα</source>
        <translation>რას დავაკვირდი</translation>
    </message>
    <message>
        <source>Το υλικό είναι</source>
        <extracomment>A column heading, followed in each row by &quot;Conductor&quot; or &quot;Insulator&quot;.</extracomment>
        <translation>მასალა არის</translation>
    </message>
    <message>
        <source>Τι έμαθα;</source>
        <translation>რა ვისწავლე?</translation>
    </message>
</context>
<context>
    <name>TBenchNarrator</name>
    <message>
        <source>Ο πάγκος καθάρισε</source>
        <extracomment>Said by the program&apos;s voice when the bench has been cleared.</extracomment>
        <translation>მაგიდა გასუფთავდა</translation>
    </message>
    <message>
        <source>Στον κάδο: %1</source>
        <extracomment>Said by the program&apos;s voice when an object has been thrown into the bin: &quot;Into the bin: Copper strip&quot;.</extracomment>
        <translation>ნაგვის ურნაში: %1</translation>
    </message>
    <message>
        <source>Από τις επαφές βγήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Taken out of the contacts: Copper strip&quot;.</extracomment>
        <translation>კონტაქტებიდან ამოიღეს: %1</translation>
    </message>
    <message>
        <source>Στις επαφές μπήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Into the contacts: Copper strip&quot;.</extracomment>
        <translation>კონტაქტებზე დადეს: %1</translation>
    </message>
    <message>
        <source>Ο διακόπτης έκλεισε</source>
        <translation>ჩამრთველი ჩაირთო</translation>
    </message>
    <message>
        <source>Ο διακόπτης άνοιξε</source>
        <translation>ჩამრთველი გამოირთო</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>ნათურა აინთო</translation>
    </message>
    <message>
        <source>Η λάμπα έσβησε</source>
        <translation>ნათურა ჩაქრა</translation>
    </message>
</context>
<context>
    <name>TBenchObject</name>
    <message>
        <source>Images not loaded</source>
        <translation>სურათები ვერ ჩაიტვირთა</translation>
    </message>
    <message>
        <source>Matterial image not loaded</source>
        <translation>მასალის სურათი ვერ ჩაიტვირთა</translation>
    </message>
    <message>
        <source>WasteBox image not loaded</source>
        <translation>ნაგვის ურნის სურათი ვერ ჩაიტვირთა</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Γλώσσα</source>
        <extracomment>The tool panel&apos;s button that opens the menu of the program&apos;s languages.</extracomment>
        <translation>ენა</translation>
    </message>
</context>
<context>
    <name>TMatterial</name>
    <message>
        <source>Αργίλιο</source>
        <translation>ალუმინი</translation>
    </message>
    <message>
        <source>Σίδηρος</source>
        <translation>რკინა</translation>
    </message>
    <message>
        <source>Χαλκός</source>
        <translation>სპილენძი</translation>
    </message>
    <message>
        <source>Χαρτί</source>
        <translation>ქაღალდი</translation>
    </message>
    <message>
        <source>Ψευδάργυρος</source>
        <translation>თუთია</translation>
    </message>
    <message>
        <source>Γυαλί</source>
        <translation>მინა</translation>
    </message>
    <message>
        <source>Γραφίτης</source>
        <translation>გრაფიტი</translation>
    </message>
    <message>
        <source>Ξύλο</source>
        <translation>ხე</translation>
    </message>
    <message>
        <source>Δείγμα: %1, %2</source>
        <extracomment>What a screen reader says of a strip: &quot;Sample: Copper, lying on the bench&quot;.</extracomment>
        <translation>ნიმუში: %1, %2</translation>
    </message>
    <message>
        <source>στις επαφές ενός κυκλώματος</source>
        <translation>წრედის კონტაქტებზე</translation>
    </message>
    <message>
        <source>ελεύθερο στον πάγκο</source>
        <translation>დევს მაგიდაზე</translation>
    </message>
</context>
<context>
    <name>TSheetChooser</name>
    <message>
        <source>Ξεκίνα νέο φύλλο ή διάλεξε το φύλλο σου για να το συνεχίσεις.</source>
        <translation>დაიწყე ახალი ფურცელი ან აირჩიე შენი ფურცელი, რომ გააგრძელო.</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>ახალი ფურცელი</translation>
    </message>
    <message>
        <source>χωρίς όνομα</source>
        <translation>უსახელო</translation>
    </message>
    <message>
        <source>υλικά που δοκιμάστηκαν: %1</source>
        <extracomment>How many materials the pupil has tested on a sheet, such as &quot;υλικά που δοκιμάστηκαν: 3&quot;.</extracomment>
        <translation>გამოცდილი მასალები: %1</translation>
    </message>
</context>
<context>
    <name>TSheetCompanion</name>
    <message>
        <source>Το φύλλο εργασίας άλλαξε από το τελευταίο PDF. Να αποθηκευτεί τώρα ως PDF;</source>
        <translation>სამუშაო ფურცელი შეიცვალა ბოლო PDF-ის შემდეგ. შევინახოთ ახლა PDF-ად?</translation>
    </message>
</context>
<context>
    <name>TSheetSession</name>
    <message>
        <source>Το φύλλο αυτό άνοιξε μόλις σε άλλο παράθυρο του προγράμματος· ξεκινά νέο φύλλο.</source>
        <translation>ეს ფურცელი ახლახან გაიხსნა პროგრამის სხვა ფანჯარაში; იწყება ახალი ფურცელი.</translation>
    </message>
    <message>
        <source>Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1» (%2)· μην κλείσετε το πρόγραμμα πριν το αποθηκεύσετε ως PDF.</source>
        <translation>ფურცელი ვერ შეინახა საქაღალდეში „%1“ (%2); არ დახუროთ პროგრამა, სანამ მას PDF-ად არ შეინახავთ.</translation>
    </message>
</context>
<context>
    <name>TSheetState</name>
    <message>
        <source>δεν είναι ολόκληρο ή είναι χαλασμένο</source>
        <translation>სრული არ არის ან დაზიანებულია</translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος</source>
        <translation>ჩაწერილია პროგრამის უფრო ახალი ვერსიით</translation>
    </message>
    <message>
        <source>δεν έχει έκδοση που γνωρίζει το πρόγραμμα</source>
        <translation>არ აქვს ვერსია, რომელსაც პროგრამა იცნობს</translation>
    </message>
    <message>
        <source>λείπει ή είναι λάθος ένα πεδίο</source>
        <translation>ერთი ველი აკლია ან არასწორია</translation>
    </message>
    <message>
        <source>μια γραμμή είναι χαλασμένη</source>
        <translation>ერთი სტრიქონი დაზიანებულია</translation>
    </message>
    <message>
        <source>συμπέρασμα χωρίς παρατήρηση</source>
        <translation>დასკვნა დაკვირვების გარეშე</translation>
    </message>
</context>
<context>
    <name>TSheetStore</name>
    <message>
        <source>είναι πολύ μεγάλο</source>
        <translation>ძალიან დიდია</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1) και μένει όπως είναι, στο «%2»· το πρόγραμμα δεν γράφει πάνω του.</source>
        <translation>შენახული ფურცელი ვერ იკითხება (%1) და ისე რჩება, როგორც არის, „%2“-ში; პროგრამა მას თავზე არ გადააწერს.</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε ως «%2».</source>
        <translation>შენახული ფურცელი ვერ იკითხება (%1); ის შენახულია სახელით „%2“.</translation>
    </message>
    <message>
        <source>ο φάκελος δεν φτιάχνεται</source>
        <translation>საქაღალდე ვერ იქმნება</translation>
    </message>
</context>
<context>
    <name>TSheetWindow</name>
    <message>
        <source>Αποθήκευση PDF</source>
        <translation>PDF-ად შენახვა</translation>
    </message>
    <message>
        <source>Εκτύπωση</source>
        <translation>ბეჭდვა</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>ახალი ფურცელი</translation>
    </message>
    <message>
        <source>Μήνυμα</source>
        <extracomment>The name a screen reader gives the line where the sheet says what happened.</extracomment>
        <translation>შეტყობინება</translation>
    </message>
    <message>
        <source>Το φύλλο αποθηκεύτηκε ως PDF: %1</source>
        <translation>ფურცელი შეინახა PDF-ად: %1</translation>
    </message>
    <message>
        <source>Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.</source>
        <translation>ამ კომპიუტერზე ბეჭდვა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Το φύλλο στάλθηκε στον εκτυπωτή.</source>
        <translation>ფურცელი პრინტერს გაეგზავნა.</translation>
    </message>
    <message>
        <source>Η εκτύπωση ακυρώθηκε· το φύλλο δεν τυπώθηκε.</source>
        <translation>ბეჭდვა გაუქმდა; ფურცელი არ დაიბეჭდა.</translation>
    </message>
    <message>
        <source>Η εκτύπωση απέτυχε· το φύλλο δεν τυπώθηκε. Δοκιμάστε ξανά ή αποθηκεύστε το ως PDF.</source>
        <translation>ბეჭდვა ვერ მოხერხდა; ფურცელი არ დაიბეჭდა. სცადეთ ხელახლა ან შეინახეთ PDF-ად.</translation>
    </message>
    <message>
        <source>Να ξεκινήσει νέο φύλλο; Το τωρινό φύλλο φυλάγεται και μπορεί να συνεχιστεί αργότερα.</source>
        <translation>დავიწყოთ ახალი ფურცელი? ეს ფურცელი შეინახება და მისი გაგრძელება მოგვიანებით შეიძლება.</translation>
    </message>
    <message>
        <source>Ανάγνωση: %1</source>
        <extracomment>The name of the small speaker button at a worksheet row&apos;s end: &quot;Read aloud: Copper strip&quot;.</extracomment>
        <translation>ხმამაღლა წაკითხვა: %1</translation>
    </message>
    <message>
        <source>κενό</source>
        <extracomment>What the voice says of a worksheet field with nothing in it yet.</extracomment>
        <translation>ცარიელი</translation>
    </message>
</context>
<context>
    <name>TTestCircuit</name>
    <message>
        <source>Κύκλωμα δοκιμών</source>
        <translation>საცდელი წრედი</translation>
    </message>
    <message>
        <source>Διακόπτης %1, λάμπα %2, στις επαφές: %3</source>
        <extracomment>What a screen reader says of the circuit: &quot;Switch closed, lamp lit, on the contacts: Copper&quot;.</extracomment>
        <translation>ჩამრთველი %1, ნათურა %2, კონტაქტებზე: %3</translation>
    </message>
    <message>
        <source>κλειστός</source>
        <translation>ჩართულია</translation>
    </message>
    <message>
        <source>ανοιχτός</source>
        <translation>გამორთულია</translation>
    </message>
    <message>
        <source>αναμμένη</source>
        <translation>ანთია</translation>
    </message>
    <message>
        <source>σβηστή</source>
        <translation>ჩამქრალია</translation>
    </message>
    <message>
        <source>τίποτα</source>
        <translation>არაფერი</translation>
    </message>
</context>
<context>
    <name>TVoiceChoice</name>
    <message>
        <source>Δεν ακούγεται: δεν υπάρχει υπηρεσία ομιλίας σε αυτόν τον υπολογιστή.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the computer has no speech service.</extracomment>
        <translation>არ ისმის: ამ კომპიუტერზე მეტყველების სერვისი არ არის.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν έχει φωνή για αυτή τη γλώσσα.</source>
        <translation>არ ისმის: მეტყველების სერვისს ამ ენისთვის ხმა არ აქვს.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν απαντά.</source>
        <translation>არ ისმის: მეტყველების სერვისი არ პასუხობს.</translation>
    </message>
    <message>
        <source>Η φωνή είναι ανοιχτή</source>
        <extracomment>Said by the program&apos;s voice once the pupil has turned it on.</extracomment>
        <translation>ხმა ჩართულია</translation>
    </message>
    <message>
        <source>Φωνή</source>
        <extracomment>The tool panel&apos;s button that turns the program&apos;s voice on and off.</extracomment>
        <translation>ხმა</translation>
    </message>
    <message>
        <source>Κλειστή, γιατί μιλά ήδη ένας αναγνώστης οθόνης. Πατήστε για να ακούγεται και η φωνή του προγράμματος.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the program started with its voice on.</extracomment>
        <translation>გამორთულია, რადგან ეკრანის წამკითხველი უკვე ლაპარაკობს. დააჭირეთ, რომ პროგრამის ხმაც ისმოდეს.</translation>
    </message>
</context>
<context>
    <name>TWastesBox</name>
    <message>
        <source>Κάδος απορριμμάτων</source>
        <translation>ნაგვის ურნა</translation>
    </message>
</context>
</TS>
