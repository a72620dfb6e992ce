<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="el">
<context>
    <name>BrenvikForm</name>
    <message>
        <source>Ηλεκτρική αγωγιμότητα</source>
        <translatorcomment>Who may review this translation: a teacher of an Albanian-speaking reception class, or an Albanian-speaking parent; drafted by the developers, not yet reviewed.</translatorcomment>
        <translation>Përçueshmëria elektrike</translation>
    </message>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation>Pastro tavolinën e punës</translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation>Materialet</translation>
    </message>
    <message>
        <source>Δοκιμαστικό κύκλωμα</source>
        <translation>Qark prove</translation>
    </message>
    <message>
        <source>Έλασμα αργιλίου</source>
        <translation>Pllakë alumini</translation>
    </message>
    <message>
        <source>Έλασμα σιδήρου</source>
        <translation>Pllakë hekuri</translation>
    </message>
    <message>
        <source>Έλασμα χαλκού</source>
        <translation>Pllakë bakri</translation>
    </message>
    <message>
        <source>Χαρτόνι</source>
        <translation>Karton</translation>
    </message>
    <message>
        <source>Έλασμα ψευδαργύρου</source>
        <translation>Pllakë zinku</translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation>Shufër xhami</translation>
    </message>
    <message>
        <source>Ράβδος γραφίτη</source>
        <translation>Shufër grafiti</translation>
    </message>
    <message>
        <source>Ξύλινη ράβδος</source>
        <translation>Shufër druri</translation>
    </message>
    <message>
        <source>Πάγκος εργαστηρίου</source>
        <translation>Tavolinë pune</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Δείχνει αυτή τη βοήθεια και τελειώνει.</source>
        <translation>Shfaq këtë ndihmë dhe mbyll programin.</translation>
    </message>
    <message>
        <source>Δείχνει την έκδοση του προγράμματος και τελειώνει.</source>
        <translation>Shfaq versionin e programit dhe mbyll programin.</translation>
    </message>
    <message>
        <source>Για πίνακες που στέλνουν μόνο το αριστερό κουμπί: ένα αριστερό πάτημα που μένει ακίνητο πάνω σε έλασμα ή κύκλωμα γίνεται σύρσιμο με το δεξί κουμπί.</source>
        <translation>Për tabelat interaktive që dërgojnë vetëm butonin e majtë: një shtypje me butonin e majtë, e mbajtur pa lëvizur mbi një pllakë ose një qark, bëhet tërheqje me butonin e djathtë.</translation>
    </message>
    <message>
        <source>Ανοίγει το φύλλο εργασίας του μαθητή δίπλα στο εργαστήριο: προβλέψεις, τι έδειξε η λάμπα, συμπεράσματα· φυλάγεται από τη μια εκκίνηση στην άλλη, αποθηκεύεται ως PDF, τυπώνεται.</source>
        <translation>Hap fletën e punës së nxënësit pranë laboratorit: parashikimet, çfarë tregoi llamba, përfundimet; nuk humbet nga një nisje e programit te tjetra, mund të ruhet si PDF dhe të printohet.</translation>
    </message>
    <message>
        <source>Δείχνει το παράθυρο N φορές το μέγεθός του (1 έως 4, και κλάσματα όπως 1.5) ή όσο μεγάλο χωράει στην οθόνη.</source>
        <translation>Shfaq dritaren N herë më të madhe (1 deri në 4, edhe me thyesa si 1.5) ose aq të madhe sa nxë ekrani.</translation>
    </message>
    <message>
        <source>Δείχνει το πρόγραμμα στη γλώσσα με αυτόν τον κωδικό: %1. Χωρίς αυτή την επιλογή, στη γλώσσα της επιφάνειας εργασίας, ή στα ελληνικά.</source>
        <translation>Shfaq programin në gjuhën me këtë kod: %1. Pa këtë opsion, në gjuhën e sistemit ose në greqisht.</translation>
    </message>
    <message>
        <source>ΚΩΔΙΚΟΣ</source>
        <extracomment>The value of --lang in the help, as in &quot;--lang &lt;CODE&gt;&quot;; capitals, no spaces.</extracomment>
        <translation>KODI</translation>
    </message>
    <message>
        <source>Χρήση: %1 [επιλογές]</source>
        <translation>Përdorimi: %1 [opsione]</translation>
    </message>
    <message>
        <source>Ηλεκτρική αγωγιμότητα: το σχολικό πείραμα της ηλεκτρικής αγωγιμότητας.</source>
        <translation>Përçueshmëria elektrike: eksperimenti shkollor për përçueshmërinë elektrike.</translation>
    </message>
    <message>
        <source>Επιλογές:</source>
        <translation>Opsionet:</translation>
    </message>
    <message>
        <source>Οι επιλογές του ίδιου του Qt (-platform, -display, -style ...) περνούν στο Qt.</source>
        <translation>Opsionet e vetë Qt (-platform, -display, -style ...) i kalohen Qt.</translation>
    </message>
    <message>
        <source>Άγνωστη επιλογή «%1».</source>
        <translation>Opsion i panjohur «%1».</translation>
    </message>
    <message>
        <source>Άγνωστες επιλογές: %1.</source>
        <translation>Opsione të panjohura: %1.</translation>
    </message>
    <message>
        <source>Λείπει η τιμή μετά το «%1».</source>
        <translation>Mungon vlera pas «%1».</translation>
    </message>
    <message>
        <source>Απρόσμενη τιμή μετά το «%1».</source>
        <translation>Vlerë e papritur pas «%1».</translation>
    </message>
    <message>
        <source>Άγνωστη γλώσσα «%1». Διαθέσιμες: %2.</source>
        <translation>Gjuhë e panjohur «%1». Gjuhët që ka: %2.</translation>
    </message>
    <message>
        <source>Απρόσμενο όρισμα «%1».</source>
        <translation>Argument i papritur «%1».</translation>
    </message>
    <message>
        <source>Λάθος τιμή «%1» για το --zoom: ένας αριθμός από 1 έως 4, ή fit.</source>
        <translation>Vlerë e gabuar «%1» për --zoom: një numër nga 1 deri në 4, ose fit.</translation>
    </message>
    <message>
        <source>Οδηγός για τον εκπαιδευτικό: %1</source>
        <translation>Udhëzuesi për mësuesin: %1</translation>
    </message>
    <message>
        <source>Ξεκινά με τη φωνή του προγράμματος ανοιχτή: λέει ό,τι αγγίζει ο μαθητής και ό,τι γίνεται στον πάγκο, στη γλώσσα του προγράμματος. Μένει κλειστή όσο μιλά αναγνώστης οθόνης.</source>
        <translation>Nis programin me zërin e ndezur: thotë çfarë prek nxënësi dhe çfarë ndodh mbi tavolinë, në gjuhën e programit. Zëri mbetet i fikur sa kohë flet një lexues ekrani.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Gabim i panjohur</translation>
    </message>
</context>
<context>
    <name>PlatformAttempts</name>
    <message>
        <source>X, αλλά η DISPLAY δεν έχει τιμή</source>
        <translation>X, por DISPLAY nuk ka vlerë</translation>
    </message>
    <message>
        <source>X, αλλά δεν γίνεται σύνδεση με την οθόνη %1</source>
        <translation>X, por nuk lidhet dot me ekranin %1</translation>
    </message>
    <message>
        <source>Wayland, αλλά η WAYLAND_DISPLAY δεν έχει τιμή και κανένας συνθέτης δεν απαντά στο &quot;wayland-0&quot;</source>
        <translation>Wayland, por WAYLAND_DISPLAY nuk ka vlerë dhe asnjë kompozitor nuk përgjigjet te «wayland-0»</translation>
    </message>
    <message>
        <source>Wayland, αλλά δεν γίνεται σύνδεση με τον συνθέτη %1</source>
        <translation>Wayland, por nuk lidhet dot me kompozitorin %1</translation>
    </message>
    <message>
        <source>Wayland, αλλά η υποστήριξη Wayland του Qt (το πακέτο qt6-wayland) δεν είναι εγκατεστημένη</source>
        <translation>Wayland, por mbështetja e Qt për Wayland (paketa qt6-wayland) nuk është e instaluar</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που το Qt δεν το έχει</source>
        <translation>«%1», që Qt nuk e ka</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που δεν μπόρεσε να ξεκινήσει</source>
        <translation>«%1», që nuk u nis dot</translation>
    </message>
    <message>
        <source>· δοκιμάστηκε </source>
        <extracomment>Between two of the desktops tried, in &quot;tried X ...; tried Wayland ...&quot;.</extracomment>
        <translation>; u provua </translation>
    </message>
    <message>
        <source>δεν υπάρχει οθόνη για να φανεί το παράθυρο: δοκιμάστηκε %1. Το πρόγραμμα χρειάζεται γραφικό περιβάλλον: οθόνη X ή συνθέτη Wayland.</source>
        <translation>nuk ka ekran ku të shfaqet dritarja: u provua %1. Programi ka nevojë për një mjedis grafik: një ekran X ose një kompozitor Wayland.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Ναι</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Όχι</source>
        <translation>Jo</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>χωρίς όνομα</source>
        <translation>pa emër</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο έμεινε όπως ήταν.</source>
        <translation>Skedari PDF nuk u shkrua dot në dosjen «%1». Fleta mbeti siç ishte.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF «%1»: %2. Το φύλλο έμεινε όπως ήταν.</source>
        <translation>PDF-ja «%1» nuk u shkrua dot: %2. Fleta mbeti siç ishte.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Θα ανάψει</source>
        <translation>Do të ndizet</translation>
    </message>
    <message>
        <source>Δεν θα ανάψει</source>
        <translation>Nuk do të ndizet</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>Llamba u ndez</translation>
    </message>
    <message>
        <source>Η λάμπα δεν άναψε</source>
        <translation>Llamba nuk u ndez</translation>
    </message>
    <message>
        <source>Αγωγός</source>
        <translation>Përçues</translation>
    </message>
    <message>
        <source>Μονωτής</source>
        <translation>Izolues</translation>
    </message>
    <message>
        <source>Η πρόβλεψη δεν επιβεβαιώθηκε</source>
        <translation>Parashikimi nuk doli i saktë</translation>
    </message>
    <message>
        <source>Φύλλο εργασίας</source>
        <translation>Fletë pune</translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Τάξη</source>
        <extracomment>The pupil&apos;s class at school, such as &quot;E2&quot;.</extracomment>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Υλικό</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Η πρόβλεψή μου</source>
        <translation>Parashikimi im</translation>
    </message>
    <message>
        <source>Τι παρατήρησα</source>
        <translation>Çfarë vura re</translation>
    </message>
    <message>
        <source>Το υλικό είναι</source>
        <extracomment>A column heading, followed in each row by &quot;Conductor&quot; or &quot;Insulator&quot;.</extracomment>
        <translation>Materiali është</translation>
    </message>
    <message>
        <source>Τι έμαθα;</source>
        <translation>Çfarë mësova?</translation>
    </message>
</context>
<context>
    <name>TBenchNarrator</name>
    <message>
        <source>Ο πάγκος καθάρισε</source>
        <extracomment>Said by the program&apos;s voice when the bench has been cleared.</extracomment>
        <translation>Tavolina e punës u pastrua</translation>
    </message>
    <message>
        <source>Στον κάδο: %1</source>
        <extracomment>Said by the program&apos;s voice when an object has been thrown into the bin: &quot;Into the bin: Copper strip&quot;.</extracomment>
        <translation>Në koshin e plehrave: %1</translation>
    </message>
    <message>
        <source>Από τις επαφές βγήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Taken out of the contacts: Copper strip&quot;.</extracomment>
        <translation>U hoq nga kontaktet: %1</translation>
    </message>
    <message>
        <source>Στις επαφές μπήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Into the contacts: Copper strip&quot;.</extracomment>
        <translation>U vendos në kontakte: %1</translation>
    </message>
    <message>
        <source>Ο διακόπτης έκλεισε</source>
        <translation>Çelësi u mbyll</translation>
    </message>
    <message>
        <source>Ο διακόπτης άνοιξε</source>
        <translation>Çelësi u hap</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>Llamba u ndez</translation>
    </message>
    <message>
        <source>Η λάμπα έσβησε</source>
        <translation>Llamba u fik</translation>
    </message>
</context>
<context>
    <name>TBenchObject</name>
    <message>
        <source>Images not loaded</source>
        <translation>Figurat nuk u ngarkuan</translation>
    </message>
    <message>
        <source>Matterial image not loaded</source>
        <translation>Figura e materialit nuk u ngarkua</translation>
    </message>
    <message>
        <source>WasteBox image not loaded</source>
        <translation>Figura e koshit të plehrave nuk u ngarkua</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Γλώσσα</source>
        <extracomment>The tool panel&apos;s button that opens the menu of the program&apos;s languages.</extracomment>
        <translation>Gjuha</translation>
    </message>
</context>
<context>
    <name>TMatterial</name>
    <message>
        <source>Αργίλιο</source>
        <translation>Alumin</translation>
    </message>
    <message>
        <source>Σίδηρος</source>
        <translation>Hekur</translation>
    </message>
    <message>
        <source>Χαλκός</source>
        <translation>Bakër</translation>
    </message>
    <message>
        <source>Χαρτί</source>
        <translation>Letër</translation>
    </message>
    <message>
        <source>Ψευδάργυρος</source>
        <translation>Zink</translation>
    </message>
    <message>
        <source>Γυαλί</source>
        <translation>Xham</translation>
    </message>
    <message>
        <source>Γραφίτης</source>
        <translation>Grafit</translation>
    </message>
    <message>
        <source>Ξύλο</source>
        <translation>Dru</translation>
    </message>
    <message>
        <source>Δείγμα: %1, %2</source>
        <extracomment>What a screen reader says of a strip: &quot;Sample: Copper, lying on the bench&quot;.</extracomment>
        <translation>Mostër: %1, %2</translation>
    </message>
    <message>
        <source>στις επαφές ενός κυκλώματος</source>
        <translation>në kontaktet e një qarku</translation>
    </message>
    <message>
        <source>ελεύθερο στον πάγκο</source>
        <translation>e shtrirë mbi tavolinë</translation>
    </message>
</context>
<context>
    <name>TSheetChooser</name>
    <message>
        <source>Ξεκίνα νέο φύλλο ή διάλεξε το φύλλο σου για να το συνεχίσεις.</source>
        <translation>Fillo një fletë të re ose zgjidh fletën tënde për ta vazhduar.</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>Fletë e re</translation>
    </message>
    <message>
        <source>χωρίς όνομα</source>
        <translation>pa emër</translation>
    </message>
    <message>
        <source>υλικά που δοκιμάστηκαν: %1</source>
        <extracomment>How many materials the pupil has tested on a sheet, such as &quot;υλικά που δοκιμάστηκαν: 3&quot;.</extracomment>
        <translation>materiale të provuara: %1</translation>
    </message>
</context>
<context>
    <name>TSheetCompanion</name>
    <message>
        <source>Το φύλλο εργασίας άλλαξε από το τελευταίο PDF. Να αποθηκευτεί τώρα ως PDF;</source>
        <translation>Fleta e punës ka ndryshuar që nga PDF-ja e fundit. Ta ruaj tani si PDF?</translation>
    </message>
</context>
<context>
    <name>TSheetSession</name>
    <message>
        <source>Το φύλλο αυτό άνοιξε μόλις σε άλλο παράθυρο του προγράμματος· ξεκινά νέο φύλλο.</source>
        <translation>Kjo fletë sapo u hap në një dritare tjetër të programit; po fillon një fletë e re.</translation>
    </message>
    <message>
        <source>Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1» (%2)· μην κλείσετε το πρόγραμμα πριν το αποθηκεύσετε ως PDF.</source>
        <translation>Fleta nuk u ruajt në dosjen «%1» (%2); mos e mbyllni programin para se ta ruani si PDF.</translation>
    </message>
</context>
<context>
    <name>TSheetState</name>
    <message>
        <source>δεν είναι ολόκληρο ή είναι χαλασμένο</source>
        <translation>nuk është e plotë ose është e dëmtuar</translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος</source>
        <translation>është shkruar nga një version më i ri i programit</translation>
    </message>
    <message>
        <source>δεν έχει έκδοση που γνωρίζει το πρόγραμμα</source>
        <translation>nuk ka një version që programi e njeh</translation>
    </message>
    <message>
        <source>λείπει ή είναι λάθος ένα πεδίο</source>
        <translation>një fushë mungon ose është e gabuar</translation>
    </message>
    <message>
        <source>μια γραμμή είναι χαλασμένη</source>
        <translation>një rresht është i dëmtuar</translation>
    </message>
    <message>
        <source>συμπέρασμα χωρίς παρατήρηση</source>
        <translation>një përfundim pa vëzhgim</translation>
    </message>
</context>
<context>
    <name>TSheetStore</name>
    <message>
        <source>είναι πολύ μεγάλο</source>
        <translation>është shumë e madhe</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1) και μένει όπως είναι, στο «%2»· το πρόγραμμα δεν γράφει πάνω του.</source>
        <translation>Një fletë e ruajtur nuk lexohet (%1) dhe mbetet siç është, në «%2»; programi nuk shkruan mbi të.</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε ως «%2».</source>
        <translation>Një fletë e ruajtur nuk lexohet (%1); u ruajt si «%2».</translation>
    </message>
    <message>
        <source>ο φάκελος δεν φτιάχνεται</source>
        <translation>dosja nuk mund të krijohet</translation>
    </message>
</context>
<context>
    <name>TSheetWindow</name>
    <message>
        <source>Αποθήκευση PDF</source>
        <translation>Ruaj PDF</translation>
    </message>
    <message>
        <source>Εκτύπωση</source>
        <translation>Printo</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>Fletë e re</translation>
    </message>
    <message>
        <source>Μήνυμα</source>
        <extracomment>The name a screen reader gives the line where the sheet says what happened.</extracomment>
        <translation>Mesazh</translation>
    </message>
    <message>
        <source>Το φύλλο αποθηκεύτηκε ως PDF: %1</source>
        <translation>Fleta u ruajt si PDF: %1</translation>
    </message>
    <message>
        <source>Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.</source>
        <translation>Printimi nuk është i mundur në këtë kompjuter.</translation>
    </message>
    <message>
        <source>Το φύλλο στάλθηκε στον εκτυπωτή.</source>
        <translation>Fleta u dërgua te printeri.</translation>
    </message>
    <message>
        <source>Η εκτύπωση ακυρώθηκε· το φύλλο δεν τυπώθηκε.</source>
        <translation>Printimi u anulua; fleta nuk u printua.</translation>
    </message>
    <message>
        <source>Η εκτύπωση απέτυχε· το φύλλο δεν τυπώθηκε. Δοκιμάστε ξανά ή αποθηκεύστε το ως PDF.</source>
        <translation>Printimi dështoi; fleta nuk u printua. Provoni përsëri ose ruajeni si PDF.</translation>
    </message>
    <message>
        <source>Να ξεκινήσει νέο φύλλο; Το τωρινό φύλλο φυλάγεται και μπορεί να συνεχιστεί αργότερα.</source>
        <translation>Të fillojmë një fletë të re? Kjo fletë ruhet dhe mund të vazhdohet më vonë.</translation>
    </message>
    <message>
        <source>Ανάγνωση: %1</source>
        <extracomment>The name of the small speaker button at a worksheet row&apos;s end: &quot;Read aloud: Copper strip&quot;.</extracomment>
        <translation>Lexo me zë: %1</translation>
    </message>
    <message>
        <source>κενό</source>
        <extracomment>What the voice says of a worksheet field with nothing in it yet.</extracomment>
        <translation>bosh</translation>
    </message>
</context>
<context>
    <name>TTestCircuit</name>
    <message>
        <source>Κύκλωμα δοκιμών</source>
        <translation>Qark prove</translation>
    </message>
    <message>
        <source>Διακόπτης %1, λάμπα %2, στις επαφές: %3</source>
        <extracomment>What a screen reader says of the circuit: &quot;Switch closed, lamp lit, on the contacts: Copper&quot;.</extracomment>
        <translation>Çelësi %1, llamba %2, në kontakte: %3</translation>
    </message>
    <message>
        <source>κλειστός</source>
        <translation>i mbyllur</translation>
    </message>
    <message>
        <source>ανοιχτός</source>
        <translation>i hapur</translation>
    </message>
    <message>
        <source>αναμμένη</source>
        <translation>e ndezur</translation>
    </message>
    <message>
        <source>σβηστή</source>
        <translation>e fikur</translation>
    </message>
    <message>
        <source>τίποτα</source>
        <translation>asgjë</translation>
    </message>
</context>
<context>
    <name>TVoiceChoice</name>
    <message>
        <source>Δεν ακούγεται: δεν υπάρχει υπηρεσία ομιλίας σε αυτόν τον υπολογιστή.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the computer has no speech service.</extracomment>
        <translation>Nuk dëgjohet: ky kompjuter nuk ka shërbim të të folurit.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν έχει φωνή για αυτή τη γλώσσα.</source>
        <translation>Nuk dëgjohet: shërbimi i të folurit nuk ka zë për këtë gjuhë.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν απαντά.</source>
        <translation>Nuk dëgjohet: shërbimi i të folurit nuk përgjigjet.</translation>
    </message>
    <message>
        <source>Η φωνή είναι ανοιχτή</source>
        <extracomment>Said by the program&apos;s voice once the pupil has turned it on.</extracomment>
        <translation>Zëri është i ndezur</translation>
    </message>
    <message>
        <source>Φωνή</source>
        <extracomment>The tool panel&apos;s button that turns the program&apos;s voice on and off.</extracomment>
        <translation>Zëri</translation>
    </message>
    <message>
        <source>Κλειστή, γιατί μιλά ήδη ένας αναγνώστης οθόνης. Πατήστε για να ακούγεται και η φωνή του προγράμματος.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the program started with its voice on.</extracomment>
        <translation>I fikur, sepse po flet tashmë një lexues ekrani. Shtypni që të dëgjohet edhe zëri i programit.</translation>
    </message>
</context>
<context>
    <name>TWastesBox</name>
    <message>
        <source>Κάδος απορριμμάτων</source>
        <translation>Kosh plehrash</translation>
    </message>
</context>
</TS>
