<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>BrenvikForm</name>
    <message>
        <source>Ηλεκτρική αγωγιμότητα</source>
        <translatorcomment>Who may review this translation: any teacher of English at the school; drafted by the developers.</translatorcomment>
        <translation>Electrical conductivity</translation>
    </message>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation>Clear the workbench</translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Δοκιμαστικό κύκλωμα</source>
        <translation>Test circuit</translation>
    </message>
    <message>
        <source>Έλασμα αργιλίου</source>
        <translation>Aluminium strip</translation>
    </message>
    <message>
        <source>Έλασμα σιδήρου</source>
        <translation>Iron strip</translation>
    </message>
    <message>
        <source>Έλασμα χαλκού</source>
        <translation>Copper strip</translation>
    </message>
    <message>
        <source>Χαρτόνι</source>
        <translation>Cardboard</translation>
    </message>
    <message>
        <source>Έλασμα ψευδαργύρου</source>
        <translation>Zinc strip</translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation>Glass rod</translation>
    </message>
    <message>
        <source>Ράβδος γραφίτη</source>
        <translation>Graphite rod</translation>
    </message>
    <message>
        <source>Ξύλινη ράβδος</source>
        <translation>Wooden rod</translation>
    </message>
    <message>
        <source>Πάγκος εργαστηρίου</source>
        <translation>Workbench</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Δείχνει αυτή τη βοήθεια και τελειώνει.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Δείχνει την έκδοση του προγράμματος και τελειώνει.</source>
        <translation>Show the program&apos;s version and exit.</translation>
    </message>
    <message>
        <source>Για πίνακες που στέλνουν μόνο το αριστερό κουμπί: ένα αριστερό πάτημα που μένει ακίνητο πάνω σε έλασμα ή κύκλωμα γίνεται σύρσιμο με το δεξί κουμπί.</source>
        <translation>For boards that send only a left button: a left press held still on a strip or a circuit turns into the right-button drag.</translation>
    </message>
    <message>
        <source>Ανοίγει το φύλλο εργασίας του μαθητή δίπλα στο εργαστήριο: προβλέψεις, τι έδειξε η λάμπα, συμπεράσματα· φυλάγεται από τη μια εκκίνηση στην άλλη, αποθηκεύεται ως PDF, τυπώνεται.</source>
        <translation>Open the pupil&apos;s worksheet beside the laboratory: predictions, what the lamp showed, conclusions; kept between starts, saved as PDF, printed.</translation>
    </message>
    <message>
        <source>Δείχνει το παράθυρο N φορές το μέγεθός του (1 έως 4, και κλάσματα όπως 1.5) ή όσο μεγάλο χωράει στην οθόνη.</source>
        <translation>Show the window N times its size (1 to 4, fractions such as 1.5 allowed), or as large as fits the screen.</translation>
    </message>
    <message>
        <source>Δείχνει το πρόγραμμα στη γλώσσα με αυτόν τον κωδικό: %1. Χωρίς αυτή την επιλογή, στη γλώσσα της επιφάνειας εργασίας, ή στα ελληνικά.</source>
        <translation>Show the program in the language with this code: %1. Without this option, in the desktop&apos;s language, or in Greek.</translation>
    </message>
    <message>
        <source>ΚΩΔΙΚΟΣ</source>
        <extracomment>The value of --lang in the help, as in &quot;--lang &lt;CODE&gt;&quot;; capitals, no spaces.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Χρήση: %1 [επιλογές]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Ηλεκτρική αγωγιμότητα: το σχολικό πείραμα της ηλεκτρικής αγωγιμότητας.</source>
        <translation>Electrical conductivity: the school experiment on electrical conductivity.</translation>
    </message>
    <message>
        <source>Επιλογές:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Οι επιλογές του ίδιου του Qt (-platform, -display, -style ...) περνούν στο Qt.</source>
        <translation>Qt&apos;s own options (-platform, -display, -style ...) are passed on to Qt.</translation>
    </message>
    <message>
        <source>Άγνωστη επιλογή «%1».</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Άγνωστες επιλογές: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Λείπει η τιμή μετά το «%1».</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Απρόσμενη τιμή μετά το «%1».</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Άγνωστη γλώσσα «%1». Διαθέσιμες: %2.</source>
        <translation>Unknown language &apos;%1&apos;. Available: %2.</translation>
    </message>
    <message>
        <source>Απρόσμενο όρισμα «%1».</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Λάθος τιμή «%1» για το --zoom: ένας αριθμός από 1 έως 4, ή fit.</source>
        <translation>Bad value &apos;%1&apos; for --zoom: a number from 1 to 4, or fit.</translation>
    </message>
    <message>
        <source>Οδηγός για τον εκπαιδευτικό: %1</source>
        <translation>Teacher&apos;s guide: %1</translation>
    </message>
    <message>
        <source>Ξεκινά με τη φωνή του προγράμματος ανοιχτή: λέει ό,τι αγγίζει ο μαθητής και ό,τι γίνεται στον πάγκο, στη γλώσσα του προγράμματος. Μένει κλειστή όσο μιλά αναγνώστης οθόνης.</source>
        <translation>Start with the program&apos;s voice on: it says what the pupil touches and what happens on the workbench, in the program&apos;s language. It stays off while a screen reader is speaking.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>PlatformAttempts</name>
    <message>
        <source>X, αλλά η DISPLAY δεν έχει τιμή</source>
        <translation>X, but DISPLAY is not set</translation>
    </message>
    <message>
        <source>X, αλλά δεν γίνεται σύνδεση με την οθόνη %1</source>
        <translation>X, but cannot connect to display %1</translation>
    </message>
    <message>
        <source>Wayland, αλλά η WAYLAND_DISPLAY δεν έχει τιμή και κανένας συνθέτης δεν απαντά στο &quot;wayland-0&quot;</source>
        <translation>Wayland, but WAYLAND_DISPLAY is not set and no compositor answers at &apos;wayland-0&apos;</translation>
    </message>
    <message>
        <source>Wayland, αλλά δεν γίνεται σύνδεση με τον συνθέτη %1</source>
        <translation>Wayland, but cannot connect to the compositor %1</translation>
    </message>
    <message>
        <source>Wayland, αλλά η υποστήριξη Wayland του Qt (το πακέτο qt6-wayland) δεν είναι εγκατεστημένη</source>
        <translation>Wayland, but Qt&apos;s Wayland support (the package qt6-wayland) is not installed</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που το Qt δεν το έχει</source>
        <translation>&apos;%1&apos;, which Qt does not have</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, που δεν μπόρεσε να ξεκινήσει</source>
        <translation>&apos;%1&apos;, which could not start</translation>
    </message>
    <message>
        <source>· δοκιμάστηκε </source>
        <extracomment>Between two of the desktops tried, in &quot;tried X ...; tried Wayland ...&quot;.</extracomment>
        <translation>; tried </translation>
    </message>
    <message>
        <source>δεν υπάρχει οθόνη για να φανεί το παράθυρο: δοκιμάστηκε %1. Το πρόγραμμα χρειάζεται γραφικό περιβάλλον: οθόνη X ή συνθέτη Wayland.</source>
        <translation>no display to show the window on: tried %1. The program needs a graphical desktop: an X display or a Wayland compositor.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Ναι</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Όχι</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>χωρίς όνομα</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο έμεινε όπως ήταν.</source>
        <translation>The PDF could not be written to the folder &apos;%1&apos;. The sheet stayed as it was.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να γραφτεί το PDF «%1»: %2. Το φύλλο έμεινε όπως ήταν.</source>
        <translation>The PDF &apos;%1&apos; could not be written: %2. The sheet stayed as it was.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Θα ανάψει</source>
        <translation>It will light</translation>
    </message>
    <message>
        <source>Δεν θα ανάψει</source>
        <translation>It will not light</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>The lamp lit</translation>
    </message>
    <message>
        <source>Η λάμπα δεν άναψε</source>
        <translation>The lamp did not light</translation>
    </message>
    <message>
        <source>Αγωγός</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Μονωτής</source>
        <translation>Insulator</translation>
    </message>
    <message>
        <source>Η πρόβλεψη δεν επιβεβαιώθηκε</source>
        <translation>The prediction was not right</translation>
    </message>
    <message>
        <source>Φύλλο εργασίας</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Τάξη</source>
        <extracomment>The pupil&apos;s class at school, such as &quot;E2&quot;.</extracomment>
        <translation>Class</translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Υλικό</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Η πρόβλεψή μου</source>
        <translation>My prediction</translation>
    </message>
    <message>
        <source>Τι παρατήρησα</source>
        <translation>What I saw</translation>
    </message>
    <message>
        <source>Το υλικό είναι</source>
        <extracomment>A column heading, followed in each row by &quot;Conductor&quot; or &quot;Insulator&quot;.</extracomment>
        <translation>The material is</translation>
    </message>
    <message>
        <source>Τι έμαθα;</source>
        <translation>What did I learn?</translation>
    </message>
</context>
<context>
    <name>TBenchNarrator</name>
    <message>
        <source>Ο πάγκος καθάρισε</source>
        <extracomment>Said by the program&apos;s voice when the bench has been cleared.</extracomment>
        <translation>The workbench is clear</translation>
    </message>
    <message>
        <source>Στον κάδο: %1</source>
        <extracomment>Said by the program&apos;s voice when an object has been thrown into the bin: &quot;Into the bin: Copper strip&quot;.</extracomment>
        <translation>Into the bin: %1</translation>
    </message>
    <message>
        <source>Από τις επαφές βγήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Taken out of the contacts: Copper strip&quot;.</extracomment>
        <translation>Taken out of the contacts: %1</translation>
    </message>
    <message>
        <source>Στις επαφές μπήκε: %1</source>
        <extracomment>Said by the program&apos;s voice: &quot;Into the contacts: Copper strip&quot;.</extracomment>
        <translation>Into the contacts: %1</translation>
    </message>
    <message>
        <source>Ο διακόπτης έκλεισε</source>
        <translation>The switch closed</translation>
    </message>
    <message>
        <source>Ο διακόπτης άνοιξε</source>
        <translation>The switch opened</translation>
    </message>
    <message>
        <source>Η λάμπα άναψε</source>
        <translation>The lamp lit</translation>
    </message>
    <message>
        <source>Η λάμπα έσβησε</source>
        <translation>The lamp went out</translation>
    </message>
</context>
<context>
    <name>TBenchObject</name>
    <message>
        <source>Images not loaded</source>
        <translation>Images not loaded</translation>
    </message>
    <message>
        <source>Matterial image not loaded</source>
        <translation>Material image not loaded</translation>
    </message>
    <message>
        <source>WasteBox image not loaded</source>
        <translation>Waste bin image not loaded</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Γλώσσα</source>
        <extracomment>The tool panel&apos;s button that opens the menu of the program&apos;s languages.</extracomment>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>TMatterial</name>
    <message>
        <source>Αργίλιο</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Σίδηρος</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>Χαλκός</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Χαρτί</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Ψευδάργυρος</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Γυαλί</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Γραφίτης</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Ξύλο</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Δείγμα: %1, %2</source>
        <extracomment>What a screen reader says of a strip: &quot;Sample: Copper, lying on the bench&quot;.</extracomment>
        <translation>Sample: %1, %2</translation>
    </message>
    <message>
        <source>στις επαφές ενός κυκλώματος</source>
        <translation>on the contacts of a circuit</translation>
    </message>
    <message>
        <source>ελεύθερο στον πάγκο</source>
        <translation>lying on the bench</translation>
    </message>
</context>
<context>
    <name>TSheetChooser</name>
    <message>
        <source>Ξεκίνα νέο φύλλο ή διάλεξε το φύλλο σου για να το συνεχίσεις.</source>
        <translation>Start a new sheet, or choose your sheet to go on with it.</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>New sheet</translation>
    </message>
    <message>
        <source>χωρίς όνομα</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>υλικά που δοκιμάστηκαν: %1</source>
        <extracomment>How many materials the pupil has tested on a sheet, such as &quot;υλικά που δοκιμάστηκαν: 3&quot;.</extracomment>
        <translation>materials tested: %1</translation>
    </message>
</context>
<context>
    <name>TSheetCompanion</name>
    <message>
        <source>Το φύλλο εργασίας άλλαξε από το τελευταίο PDF. Να αποθηκευτεί τώρα ως PDF;</source>
        <translation>The worksheet has changed since the last PDF. Save it as PDF now?</translation>
    </message>
</context>
<context>
    <name>TSheetSession</name>
    <message>
        <source>Το φύλλο αυτό άνοιξε μόλις σε άλλο παράθυρο του προγράμματος· ξεκινά νέο φύλλο.</source>
        <translation>That sheet has just been opened in another window of the program; a new sheet starts.</translation>
    </message>
    <message>
        <source>Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1» (%2)· μην κλείσετε το πρόγραμμα πριν το αποθηκεύσετε ως PDF.</source>
        <translation>The sheet was not saved in the folder &apos;%1&apos; (%2); do not close the program before you save it as PDF.</translation>
    </message>
</context>
<context>
    <name>TSheetState</name>
    <message>
        <source>δεν είναι ολόκληρο ή είναι χαλασμένο</source>
        <translation>it is not whole, or it is damaged</translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος</source>
        <translation>it was written by a newer version of the program</translation>
    </message>
    <message>
        <source>δεν έχει έκδοση που γνωρίζει το πρόγραμμα</source>
        <translation>it has no version the program knows</translation>
    </message>
    <message>
        <source>λείπει ή είναι λάθος ένα πεδίο</source>
        <translation>a field is missing or wrong</translation>
    </message>
    <message>
        <source>μια γραμμή είναι χαλασμένη</source>
        <translation>a row is damaged</translation>
    </message>
    <message>
        <source>συμπέρασμα χωρίς παρατήρηση</source>
        <translation>a conclusion without an observation</translation>
    </message>
</context>
<context>
    <name>TSheetStore</name>
    <message>
        <source>είναι πολύ μεγάλο</source>
        <translation>it is too large</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1) και μένει όπως είναι, στο «%2»· το πρόγραμμα δεν γράφει πάνω του.</source>
        <translation>A saved sheet cannot be read (%1) and stays as it is, in &apos;%2&apos;; the program does not write over it.</translation>
    </message>
    <message>
        <source>Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε ως «%2».</source>
        <translation>A saved sheet cannot be read (%1); it was kept as &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>ο φάκελος δεν φτιάχνεται</source>
        <translation>the folder cannot be made</translation>
    </message>
</context>
<context>
    <name>TSheetWindow</name>
    <message>
        <source>Αποθήκευση PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Εκτύπωση</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Νέο φύλλο</source>
        <translation>New sheet</translation>
    </message>
    <message>
        <source>Μήνυμα</source>
        <extracomment>The name a screen reader gives the line where the sheet says what happened.</extracomment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Το φύλλο αποθηκεύτηκε ως PDF: %1</source>
        <translation>The sheet was saved as PDF: %1</translation>
    </message>
    <message>
        <source>Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.</source>
        <translation>Printing is not available on this computer.</translation>
    </message>
    <message>
        <source>Το φύλλο στάλθηκε στον εκτυπωτή.</source>
        <translation>The sheet was sent to the printer.</translation>
    </message>
    <message>
        <source>Η εκτύπωση ακυρώθηκε· το φύλλο δεν τυπώθηκε.</source>
        <translation>Printing was cancelled; the sheet was not printed.</translation>
    </message>
    <message>
        <source>Η εκτύπωση απέτυχε· το φύλλο δεν τυπώθηκε. Δοκιμάστε ξανά ή αποθηκεύστε το ως PDF.</source>
        <translation>Printing failed; the sheet was not printed. Try again, or save it as PDF.</translation>
    </message>
    <message>
        <source>Να ξεκινήσει νέο φύλλο; Το τωρινό φύλλο φυλάγεται και μπορεί να συνεχιστεί αργότερα.</source>
        <translation>Start a new sheet? This sheet is kept and can be continued later.</translation>
    </message>
    <message>
        <source>Ανάγνωση: %1</source>
        <extracomment>The name of the small speaker button at a worksheet row&apos;s end: &quot;Read aloud: Copper strip&quot;.</extracomment>
        <translation>Read aloud: %1</translation>
    </message>
    <message>
        <source>κενό</source>
        <extracomment>What the voice says of a worksheet field with nothing in it yet.</extracomment>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>TTestCircuit</name>
    <message>
        <source>Κύκλωμα δοκιμών</source>
        <translation>Test circuit</translation>
    </message>
    <message>
        <source>Διακόπτης %1, λάμπα %2, στις επαφές: %3</source>
        <extracomment>What a screen reader says of the circuit: &quot;Switch closed, lamp lit, on the contacts: Copper&quot;.</extracomment>
        <translation>Switch %1, lamp %2, on the contacts: %3</translation>
    </message>
    <message>
        <source>κλειστός</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>ανοιχτός</source>
        <translation>open</translation>
    </message>
    <message>
        <source>αναμμένη</source>
        <translation>lit</translation>
    </message>
    <message>
        <source>σβηστή</source>
        <translation>off</translation>
    </message>
    <message>
        <source>τίποτα</source>
        <translation>nothing</translation>
    </message>
</context>
<context>
    <name>TVoiceChoice</name>
    <message>
        <source>Δεν ακούγεται: δεν υπάρχει υπηρεσία ομιλίας σε αυτόν τον υπολογιστή.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the computer has no speech service.</extracomment>
        <translation>Silent: this computer has no speech service.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν έχει φωνή για αυτή τη γλώσσα.</source>
        <translation>Silent: the speech service has no voice for this language.</translation>
    </message>
    <message>
        <source>Δεν ακούγεται: η υπηρεσία ομιλίας δεν απαντά.</source>
        <translation>Silent: the speech service does not answer.</translation>
    </message>
    <message>
        <source>Η φωνή είναι ανοιχτή</source>
        <extracomment>Said by the program&apos;s voice once the pupil has turned it on.</extracomment>
        <translation>The voice is on</translation>
    </message>
    <message>
        <source>Φωνή</source>
        <extracomment>The tool panel&apos;s button that turns the program&apos;s voice on and off.</extracomment>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Κλειστή, γιατί μιλά ήδη ένας αναγνώστης οθόνης. Πατήστε για να ακούγεται και η φωνή του προγράμματος.</source>
        <extracomment>The voice button&apos;s hint, after &quot;Φωνή&quot;, when the program started with its voice on.</extracomment>
        <translation>Off, because a screen reader is already speaking. Press to hear the program&apos;s voice too.</translation>
    </message>
</context>
<context>
    <name>TWastesBox</name>
    <message>
        <source>Κάδος απορριμμάτων</source>
        <translation>Waste bin</translation>
    </message>
</context>
</TS>
