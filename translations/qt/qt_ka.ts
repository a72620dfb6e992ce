<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka" sourcelanguage="en">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translatorcomment>Who may review this translation: a teacher of a Georgian-speaking class, or a Georgian-speaking parent; drafted by the developers, not yet reviewed.</translatorcomment>
        <translation>&amp;დაბრუნება</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;გამეორება</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ამო&amp;ჭრა</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;კოპირება</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ჩ&amp;სმა</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>წაშლა</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ყველაფრის მონიშვნა</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;დაბრუნება</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;გამეორება</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ამო&amp;ჭრა</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;კოპირება</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ჩ&amp;სმა</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>წაშლა</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ყველაფრის მონიშვნა</translation>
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
        <translation>აქ გადახვევა</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>მარცხენა კიდე</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>თავში</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>მარჯვენა კიდე</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>ბოლოში</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>ერთი გვერდით მარცხნივ</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>ერთი გვერდით ზემოთ</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>ერთი გვერდით მარჯვნივ</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>ერთი გვერდით ქვემოთ</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>მარცხნივ გადახვევა</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>ზემოთ გადახვევა</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>მარჯვნივ გადახვევა</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>ქვემოთ გადახვევა</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>გახსნა</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>შენახვა</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;დიახ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;არა</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;კარგი</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;გაუქმება</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;შენახვა</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>ბეჭდვა</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;ბეჭდვა</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;პარამეტრები &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;პარამეტრები &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ფაილში ბეჭდვა (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ფაილში ბეჭდვა ...</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>ლოკალური ფაილი</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ფაილის ჩაწერა</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>ყველა გვერდი</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>კენტი გვერდები</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>ლუწი გვერდები</translation>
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
        <translation>მარცხნიდან მარჯვნივ, ზემოდან ქვემოთ</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>მარცხნიდან მარჯვნივ, ქვემოდან ზემოთ</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>მარჯვნიდან მარცხნივ, ქვემოდან ზემოთ</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>მარჯვნიდან მარცხნივ, ზემოდან ქვემოთ</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>ქვემოდან ზემოთ, მარცხნიდან მარჯვნივ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>ქვემოდან ზემოთ, მარჯვნიდან მარცხნივ</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>ზემოდან ქვემოთ, მარცხნიდან მარჯვნივ</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>ზემოდან ქვემოთ, მარჯვნიდან მარცხნივ</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>გვერდები არასწორადაა მითითებული</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 არასწორადაა ჩაწერილი. გვერდები და დიაპაზონები გამოყავით „,“-ით, დიაპაზონი მიუთითეთ „-“-ით და დარწმუნდით, რომ დიაპაზონები ერთმანეთს არ კვეთს.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>საწყისი გვერდი ვერ იქნება ბოლო გვერდზე მეტი.</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>პარამეტრებს „გვერდი ფურცელზე“ და „გვერდების ნაკრები“ ერთად ვერ გამოიყენებთ.
გთხოვთ, ერთ-ერთი გამორთოთ.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>ორმხრივი ბეჭდვის პარამეტრების კონფლიქტი</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>ორმხრივი ბეჭდვის პარამეტრები ერთმანეთს ეწინააღმდეგება. გსურთ მათი გასწორება?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 უკვე არსებობს.
გსურთ მისი გადაწერა?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 საქაღალდეა.
გთხოვთ, აირჩიოთ ფაილის სხვა სახელი.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ფაილში %1 ჩაწერა შეუძლებელია.
გთხოვთ, აირჩიოთ ფაილის სხვა სახელი.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>პრინტერი</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;სახელი:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;თვისებები</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>მდებარეობა:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ტიპი:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>გამომავალი &amp;ფაილი:</translation>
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
        <translation>ასლები</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>საბეჭდი გვერდები</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>ყველა</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>დიაპაზონი</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>გვერდები</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>მიუთითეთ გვერდები ან დიაპაზონები მძიმით გამოყოფილი. დიაპაზონი არის ორი რიცხვი, გამოყოფილი დეფისით. მაგ.: 3,5-7,9 ბეჭდავს გვერდებს 3, 5, 6, 7 და 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>მიმდინარე გვერდი</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>მონიშნული</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>გვერდების ნაკრები:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>გამოტანის პარამეტრები</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>ასლები:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ასლებად დალაგება</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>უკუ თანმიმდევრობით</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>პარამეტრები</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>ფერი</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ფერადი</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>შავ-თეთრი</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>ორმხრივი ბეჭდვა</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>გამორთული</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>აკინძვა გრძელ მხარეს</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>აკინძვა მოკლე მხარეს</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>ყველაფრის &amp;მონიშვნა</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;ზრდა</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;შემცირება</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>მარცხნივ გადახვევა</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>მარჯვნივ გადახვევა</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>პრინტერის თვისებები</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>დავალების პარამეტრები</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>დამატებითი პარამეტრების კონფლიქტი</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>ზოგიერთი დამატებითი პარამეტრი ერთმანეთს ეწინააღმდეგება. გსურთ მათი გასწორება?</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>გვერდის პარამეტრების კონფლიქტი</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>გვერდის პარამეტრები ერთმანეთს ეწინააღმდეგება. გსურთ მათი გასწორება?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>გვერდი</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>დამატებითი</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>ზოგიერთი პარამეტრი ერთმანეთს ეწინააღმდეგება. გთხოვთ, გაასწოროთ.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>ქაღალდი</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>გვერდის ზომა:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>საკუთარი</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>სიგანე:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>სიმაღლე:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>ქაღალდის წყარო:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>ორიენტაცია</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>წიგნური</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ალბომური</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>შებრუნებული ალბომური</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>შებრუნებული წიგნური</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>ველები</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>ზედა ველი</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>მარცხენა ველი</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>მარჯვენა ველი</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>ქვედა ველი</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>მილიმეტრები (მმ)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>პუნქტები (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>დუიმები (დუიმი)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>პიკა (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>დიდო (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>ციცერო (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>მმ</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>in</source>
        <translation>დუიმი</translation>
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
        <translation>გვერდის განლაგება</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>გვერდი ფურცელზე:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>გვერდების რიგი:</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>ავტომატურად</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>ავტომატურად</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>დავალება</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>დავალების მართვა</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>დაგეგმილი ბეჭდვა:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>დაუყოვნებლივ ბეჭდვა</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>განუსაზღვრელი ვადით შეჩერება</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>დღისით (06:00–17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>ღამით (18:00–05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>მეორე ცვლა (16:00–23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>მესამე ცვლა (00:00–07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>შაბათ-კვირას</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>მითითებულ დროს</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>ანგარიშსწორების ინფორმაცია:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>დავალების პრიორიტეტი:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>სატიტულო გვერდები</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>დასაწყისში:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>ბოლოს:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>არცერთი</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>სტანდარტული</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>არაკლასიფიცირებული</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>კონფიდენციალური</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>კლასიფიცირებული</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>საიდუმლო</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>უმკაცრესად საიდუმლო</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>საჭიროა ავთენტიფიკაცია</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>%1-ის გამოსაყენებლად საჭიროა ავთენტიფიკაცია.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>%2-ზე %1-ის გამოსაყენებლად საჭიროა ავთენტიფიკაცია.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>მომხმარებლის სახელი:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>პაროლი:</translation>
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
        <translation>Executive (7,5 x 10 დუიმი)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 დუიმი)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 x 13 დუიმი)</translation>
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
        <translation>ღია ბარათი</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>ორმაგი ღია ბარათი</translation>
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
        <translation>დიდი PRC 32K</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>ამერიკული უწყვეტი ქაღალდი (14,875 x 11 დუიმი)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>გერმანული უწყვეტი ქაღალდი (8,5 x 12 დუიმი)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>გერმანული უწყვეტი ქაღალდი Legal (8,5 x 13 დუიმი)</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 Plus</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>პატარა A4</translation>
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
        <translation>პატარა Letter</translation>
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
        <translation>კონვერტი B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>კონვერტი B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>კონვერტი B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>კონვერტი C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>კონვერტი C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>კონვერტი C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>კონვერტი C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>კონვერტი C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>კონვერტი C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>კონვერტი C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>კონვერტი C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>კონვერტი C7</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>კონვერტი DL</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>კონვერტი US 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>კონვერტი US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>კონვერტი US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>კონვერტი US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>კონვერტი US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>კონვერტი Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>პირადი კონვერტი</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>კონვერტი Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>კონვერტი Chou 4</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>მოსაწვევის კონვერტი</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>იტალიური კონვერტი</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>კონვერტი Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>კონვერტი Kaku 3</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>კონვერტი You 4</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>კონვერტი PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>კონვერტი PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>კონვერტი PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>კონვერტი PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>კონვერტი PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>კონვერტი PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>კონვერტი PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>კონვერტი PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>კონვერტი PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>კონვერტი PRC 10</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>საკუთარი</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>საკუთარი (%1 მმ x %2 მმ)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>საკუთარი (%1 pt x %2 pt)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>საკუთარი (%1 x %2 დუიმი)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>საკუთარი (%1 pc x %2 pc)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>საკუთარი (%1 DD x %2 DD)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>საკუთარი (%1 CC x %2 CC)</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 დუიმი</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>საქაღალდე:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>უკან</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>უკან დაბრუნება</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>წინ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>წინ გადასვლა</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ზედა საქაღალდე</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ზედა საქაღალდეში გადასვლა</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>ახალი საქაღალდის შექმნა</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ახალი საქაღალდის შექმნა</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>სია</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>სიის ხედზე გადართვა</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>დეტალური ხედი</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>დეტალურ ხედზე გადართვა</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>გვერდითი პანელი</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>ადგილებისა და სანიშნეების სია</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ფაილები</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ფაილის &amp;სახელი:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ფაილის ტიპი:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ყველა ფაილი (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;შენახვა</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;გახსნა</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>ბოლო ადგილები</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>მოცილება</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;გადარქმევა</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;წაშლა</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>ფარული ფაილების &amp;ჩვენება</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;ახალი საქაღალდე</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>სვეტის ჩვენება: </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>ახალი საქაღალდე</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>წაშლა</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>ნამდვილად გსურთ „%1“-ის წაშლა?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ დაცულია ჩაწერისგან.
მაინც გსურთ მისი წაშლა?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>საქაღალდის წაშლა ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
საქაღალდე ვერ მოიძებნა.
გთხოვთ, შეამოწმოთ საქაღალდის სახელი.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>სახელი</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ზომა</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>ტიპი</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>შეცვლის თარიღი</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>კომპიუტერი</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>საქაღალდე</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>დისკი</translation>
    </message>
</context>
</TS>
