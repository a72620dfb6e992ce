<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="el">
<context>
    <name>BrenvikForm</name>
    <message>
        <source>Ηλεκτρική αγωγιμότητα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δοκιμαστικό κύκλωμα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Έλασμα αργιλίου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Έλασμα σιδήρου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Έλασμα χαλκού</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Χαρτόνι</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Έλασμα ψευδαργύρου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ράβδος γραφίτη</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ξύλινη ράβδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πάγκος εργαστηρίου</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Δείχνει αυτή τη βοήθεια και τελειώνει.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δείχνει την έκδοση του προγράμματος και τελειώνει.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Για πίνακες που στέλνουν μόνο το αριστερό κουμπί: ένα αριστερό πάτημα που μένει ακίνητο πάνω σε έλασμα ή κύκλωμα γίνεται σύρσιμο με το δεξί κουμπί.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ανοίγει το φύλλο εργασίας του μαθητή δίπλα στο εργαστήριο: προβλέψεις, τι έδειξε η λάμπα, συμπεράσματα· φυλάγεται από τη μια εκκίνηση στην άλλη, αποθηκεύεται ως PDF, τυπώνεται.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δείχνει το παράθυρο N φορές το μέγεθός του (1 έως 4, και κλάσματα όπως 1.5) ή όσο μεγάλο χωράει στην οθόνη.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δείχνει το πρόγραμμα στη γλώσσα με αυτόν τον κωδικό: %1. Χωρίς αυτή την επιλογή, στη γλώσσα της επιφάνειας εργασίας, ή στα ελληνικά.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΚΩΔΙΚΟΣ</source>
        <extracomment>The value of --lang in the help, as in &quot;--lang &lt;CODE&gt;&quot;; capitals, no spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Χρήση: %1 [επιλογές]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ηλεκτρική αγωγιμότητα: το σχολικό πείραμα της ηλεκτρικής αγωγιμότητας.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Επιλογές:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Οι επιλογές του ίδιου του Qt (-platform, -display, -style ...) περνούν στο Qt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Άγνωστη επιλογή «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Άγνωστες επιλογές: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Λείπει η τιμή μετά το «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απρόσμενη τιμή μετά το «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Άγνωστη γλώσσα «%1». Διαθέσιμες: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απρόσμενο όρισμα «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Λάθος τιμή «%1» για το --zoom: ένας αριθμός από 1 έως 4, ή fit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformAttempts</name>
    <message>
        <source>X, αλλά η DISPLAY δεν έχει τιμή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X, αλλά δεν γίνεται σύνδεση με την οθόνη %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wayland, αλλά η WAYLAND_DISPLAY δεν έχει τιμή και κανένας συνθέτης δεν απαντά στο &quot;wayland-0&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wayland, αλλά δεν γίνεται σύνδεση με τον συνθέτη %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wayland, αλλά η υποστήριξη Wayland του Qt (το πακέτο qt6-wayland) δεν είναι εγκατεστημένη</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που το Qt δεν το έχει</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που δεν μπόρεσε να ξεκινήσει</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· δοκιμάστηκε </source>
        <extracomment>Between two of the desktops tried, in &quot;tried X ...; tried Wayland ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δεν υπάρχει οθόνη για να φανεί το παράθυρο: δοκιμάστηκε %1. Το πρόγραμμα χρειάζεται γραφικό περιβάλλον: οθόνη X ή συνθέτη Wayland.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Ναι</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Όχι</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>χωρίς όνομα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο έμεινε όπως ήταν.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Θα ανάψει</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δεν θα ανάψει</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Η λάμπα δεν άναψε</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αγωγός</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Μονωτής</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Η πρόβλεψη δεν επιβεβαιώθηκε</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Φύλλο εργασίας</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τάξη</source>
        <extracomment>The pupil&apos;s class at school, such as &quot;E2&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υλικό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Η πρόβλεψή μου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τι παρατήρησα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το υλικό είναι</source>
        <extracomment>A column heading, followed in each row by &quot;Conductor&quot; or &quot;Insulator&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τι έμαθα;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBenchObject</name>
    <message>
        <source>Images not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matterial image not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WasteBox image not loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMatterial</name>
    <message>
        <source>Αργίλιο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σίδηρος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Χαλκός</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Χαρτί</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ψευδάργυρος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γυαλί</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γραφίτης</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ξύλο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δείγμα: %1, %2</source>
        <extracomment>What a screen reader says of a strip: &quot;Sample: Copper, free on the bench&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>στις επαφές ενός κυκλώματος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ελεύθερο στον πάγκο</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSheetCompanion</name>
    <message>
        <source>Το φύλλο εργασίας άλλαξε από το τελευταίο PDF. Να αποθηκευτεί τώρα ως PDF;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSheetState</name>
    <message>
        <source>δεν είναι ολόκληρο ή είναι χαλασμένο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δεν έχει έκδοση που γνωρίζει το πρόγραμμα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λείπει ή είναι λάθος ένα πεδίο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>μια γραμμή είναι χαλασμένη</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>συμπέρασμα χωρίς παρατήρηση</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSheetStore</name>
    <message>
        <source>είναι πολύ μεγάλο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αποθηκευμένο φύλλο δεν διαβάζεται (%1)· ξεκινά νέο φύλλο.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε ως «%2» και ξεκινά νέο φύλλο.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSheetWindow</name>
    <message>
        <source>Αποθήκευση PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Εκτύπωση</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Μήνυμα</source>
        <extracomment>The name a screen reader gives the line where the sheet says what happened.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1»· μην κλείσετε το πρόγραμμα πριν το αποθηκεύσετε ως PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το φύλλο αποθηκεύτηκε ως PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Να ξεκινήσει νέο φύλλο; Ό,τι γράφει το τωρινό θα σβηστεί.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTestCircuit</name>
    <message>
        <source>Κύκλωμα δοκιμών</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Διακόπτης %1, λάμπα %2, στις επαφές: %3</source>
        <extracomment>What a screen reader says of the circuit: &quot;Switch closed, lamp lit, on the contacts: Copper&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>κλειστός</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ανοιχτός</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>αναμμένη</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>σβηστή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>τίποτα</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWastesBox</name>
    <message>
        <source>Κάδος απορριμάτων</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
