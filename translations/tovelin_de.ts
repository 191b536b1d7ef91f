<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DataFile</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>CSV spreadsheet (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
</context>
<context>
    <name>EventFile</name>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a Tovelin event or plans file.</source>
        <translation>Die Datei %1 ist zu groß, um eine Tovelin-Veranstaltungs- oder Plandatei zu sein.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tovelin event or plans file.</source>
        <translation>Die Datei %1 ist keine Tovelin-Veranstaltungs- oder Plandatei.</translation>
    </message>
    <message>
        <source>The file %1 holds no event.</source>
        <translation>Die Datei %1 enthält keine Veranstaltung.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>Not given</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Coming</source>
        <translation>Kommt</translation>
    </message>
    <message>
        <source>Not coming</source>
        <translation>Kommt nicht</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Keine Antwort</translation>
    </message>
</context>
<context>
    <name>Floor</name>
    <message>
        <source>Floor plan</source>
        <translation>Raumplan</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source> more</source>
        <translation> weitere</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>, keep-apart clash</source>
        <translation>, Trennungskonflikt</translation>
    </message>
    <message>
        <source>, reserved</source>
        <translation>, reserviert</translation>
    </message>
    <message>
        <source>%1, seat %2, empty</source>
        <translation>%1, Platz %2, frei</translation>
    </message>
    <message>
        <source>%1, seat %2, %3</source>
        <translation>%1, Platz %2, %3</translation>
    </message>
</context>
<context>
    <name>GuestCSV</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>That file is too large to import (more than %1 MB).</source>
        <translation>Diese Datei ist zu groß zum Importieren (mehr als %1 MB).</translation>
    </message>
    <message>
        <source>That file lists more than %1 guests; one import can add at most %1.</source>
        <translation>Diese Datei enthält mehr als %1 Gäste; ein Import kann höchstens %1 hinzufügen.</translation>
    </message>
    <message>
        <source>No names were found in that file.</source>
        <translation>In dieser Datei wurden keine Namen gefunden.</translation>
    </message>
    <message>
        <source>Added 1 guest</source>
        <translation>1 Gast hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>Added %n guests</source>
        <translation>
            <numerusform>%n Gast hinzugefügt</numerusform>
            <numerusform>%n Gäste hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, skipped %n already on the list.</source>
        <translation>
            <numerusform>%1; %n stand schon auf der Liste und wurde übersprungen.</numerusform>
            <numerusform>%1; %n standen schon auf der Liste und wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (seat %2 at %3 is taken)</source>
        <translation>%1 (Platz %2 an %3 ist schon besetzt)</translation>
    </message>
    <message>
        <source>%1 (%2 has no seat %3)</source>
        <translation>%1 (%2 hat keinen Platz %3)</translation>
    </message>
    <message>
        <source>%1 (%2 is full)</source>
        <translation>%1 (%2 ist voll)</translation>
    </message>
    <message>
        <source>%1 (kept apart from %2 at %3)</source>
        <translation>%1 (getrennt von %2 an %3)</translation>
    </message>
    <message>
        <source>%1 (not coming)</source>
        <translation>%1 (kommt nicht)</translation>
    </message>
    <message>
        <source>Seated 1 of them where the file says.</source>
        <translation>Davon 1 so platziert, wie es die Datei angibt.</translation>
    </message>
    <message numerus="yes">
        <source>Seated %n of them where the file says.</source>
        <translation>
            <numerusform>Davon %n so platziert, wie es die Datei angibt.</numerusform>
            <numerusform>Davon %n so platziert, wie es die Datei angibt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 table the plan did not have.</source>
        <translation>1 Tisch hinzugefügt, den der Plan noch nicht hatte.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n tables the plan did not have.</source>
        <translation>
            <numerusform>%n Tisch hinzugefügt, den der Plan noch nicht hatte.</numerusform>
            <numerusform>%n Tische hinzugefügt, die der Plan noch nicht hatte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left unseated: %1.</source>
        <translation>
            <numerusform>%n bleibt ohne Platz: %1.</numerusform>
            <numerusform>%n bleiben ohne Platz: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockRefusal</name>
    <message>
        <source>Tovelin is already open.</source>
        <translation>Tovelin ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>Your plans are locked by %1, but no open Tovelin window answered. If Tovelin is not open with these plans anywhere, on this computer or another, you can open them anyway. If it is, the window opened first stops saving, and changes made there from then on are lost.</source>
        <translation>Ihre Pläne sind von %1 gesperrt, aber kein geöffnetes Tovelin-Fenster hat geantwortet. Wenn Tovelin nirgends mit diesen Plänen geöffnet ist, weder auf diesem noch auf einem anderen Computer, können Sie sie trotzdem öffnen. Ist es doch geöffnet, speichert das zuerst geöffnete Fenster nicht mehr, und alle Änderungen, die dort danach gemacht werden, gehen verloren.</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>PlanActions</name>
    <message>
        <source> plan</source>
        <translation> Sitzplan</translation>
    </message>
    <message>
        <source>Dance floor</source>
        <translation>Tanzfläche</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Bühne</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Buffet</source>
        <translation>Buffet</translation>
    </message>
    <message>
        <source>DJ</source>
        <translation>DJ</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Torte</translation>
    </message>
    <message>
        <source>Gift table</source>
        <translation>Geschenketisch</translation>
    </message>
    <message>
        <source>Photo booth</source>
        <translation>Fotobox</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Seating chart (PDF)</source>
        <translation>Sitzplan (PDF)</translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation>Sitzplan</translation>
    </message>
    <message>
        <source>List by table (PDF)</source>
        <translation>Liste nach Tischen (PDF)</translation>
    </message>
    <message>
        <source>List by table</source>
        <translation>Liste nach Tischen</translation>
    </message>
    <message>
        <source>Guests A to Z with table (PDF)</source>
        <translation>Gäste von A bis Z mit Tisch (PDF)</translation>
    </message>
    <message>
        <source>Guests A to Z</source>
        <translation>Gäste von A bis Z</translation>
    </message>
    <message>
        <source>Guests A to Z with table</source>
        <translation>Gäste von A bis Z mit Tisch</translation>
    </message>
    <message>
        <source>Place cards to fold (PDF)</source>
        <translation>Tischkarten zum Falten (PDF)</translation>
    </message>
    <message>
        <source>Place cards</source>
        <translation>Tischkarten</translation>
    </message>
    <message>
        <source>Place cards to fold</source>
        <translation>Tischkarten zum Falten</translation>
    </message>
    <message>
        <source>Table number cards (PDF)</source>
        <translation>Tischnummernkarten (PDF)</translation>
    </message>
    <message>
        <source>Table cards</source>
        <translation>Tischnummern</translation>
    </message>
    <message>
        <source>Table number cards</source>
        <translation>Tischnummernkarten</translation>
    </message>
    <message>
        <source>Catering: meals and dietary needs (PDF)</source>
        <translation>Catering: Menüs und Ernährungswünsche (PDF)</translation>
    </message>
    <message>
        <source>Catering</source>
        <translation>Catering</translation>
    </message>
    <message>
        <source>Catering: meals and dietary needs</source>
        <translation>Catering: Menüs und Ernährungswünsche</translation>
    </message>
    <message>
        <source>Replies and who to chase (PDF)</source>
        <translation>Zusagen und wer noch nachzufragen ist (PDF)</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Zusagen</translation>
    </message>
    <message>
        <source>Replies and who to chase</source>
        <translation>Zusagen und wer noch nachzufragen ist</translation>
    </message>
    <message>
        <source>The plan as a spreadsheet (CSV)</source>
        <translation>Der Plan als Tabelle (CSV)</translation>
    </message>
    <message>
        <source>Seating plan</source>
        <translation>Sitzordnung</translation>
    </message>
</context>
<context>
    <name>Printouts</name>
    <message>
        <source>Fold each card along the middle line</source>
        <translation>Jede Karte an der Mittellinie falten</translation>
    </message>
    <message>
        <source>No tables yet</source>
        <translation>Noch keine Tische</translation>
    </message>
    <message>
        <source>, continued</source>
        <translation>, Fortsetzung</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Not seated (%1)</source>
        <translation>Ohne Platz (%1)</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Ohne Platz</translation>
    </message>
    <message>
        <source>Meals (%1 guests, %2 children)</source>
        <translation>Menüs (%1 Gäste, %2 Kinder)</translation>
    </message>
    <message>
        <source>Dietary needs and allergies (%1)</source>
        <translation>Ernährungswünsche und Allergien (%1)</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>ohne Platz</translation>
    </message>
    <message>
        <source>Not given</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>No reply yet (%1)</source>
        <translation>Noch keine Antwort (%1)</translation>
    </message>
    <message>
        <source>Maybe (%1)</source>
        <translation>Vielleicht (%1)</translation>
    </message>
    <message>
        <source>Coming (%1)</source>
        <translation>Kommen (%1)</translation>
    </message>
    <message>
        <source>Not coming (%1)</source>
        <translation>Kommen nicht (%1)</translation>
    </message>
    <message>
        <source>No guests yet</source>
        <translation>Noch keine Gäste</translation>
    </message>
    <message>
        <source>: tables</source>
        <translation>: Tische</translation>
    </message>
    <message>
        <source>: find your table</source>
        <translation>: Finden Sie Ihren Tisch</translation>
    </message>
    <message>
        <source>: catering</source>
        <translation>: Catering</translation>
    </message>
    <message>
        <source>: replies</source>
        <translation>: Zusagen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 guests seated</source>
        <translation>%1 von %2 Gästen haben einen Platz</translation>
    </message>
    <message>
        <source>%1 · seat %2</source>
        <translation>%1 · Platz %2</translation>
    </message>
    <message>
        <source>Seat %1: </source>
        <translation>Platz %1: </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opens the table editor</source>
        <translation>Öffnet die Tischbearbeitung</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Funktion wünschen</translation>
    </message>
    <message>
        <source>No mail program is set up on this computer. Please write your request to %1.</source>
        <translation>Auf diesem Computer ist kein E-Mail-Programm eingerichtet. Bitte schreiben Sie Ihren Wunsch an %1.</translation>
    </message>
</context>
<context>
    <name>SeatMoves</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiterer Gast</numerusform>
            <numerusform>%1 und %n weitere Gäste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No free seat for %n guest(s): %1.</source>
        <translation>
            <numerusform>Kein freier Platz für %n Gast: %1.</numerusform>
            <numerusform>Kein freier Platz für %n Gäste: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Locked to their seat, so not moved: %1.</source>
        <translation>
            <numerusform>Fest auf dem Platz, daher nicht umgesetzt: %1.</numerusform>
            <numerusform>Fest auf ihren Plätzen, daher nicht umgesetzt: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept apart from someone at that table: %1.</source>
        <translation>
            <numerusform>Soll nicht mit jemandem an diesem Tisch sitzen: %1.</numerusform>
            <numerusform>Sollen nicht mit jemandem an diesem Tisch sitzen: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Everyone is seated.</source>
        <translation>Alle haben einen Platz.</translation>
    </message>
    <message>
        <source>1 guest could not be seated: add seats or tables.</source>
        <translation>1 Gast hat keinen Platz bekommen: Fügen Sie Plätze oder Tische hinzu.</translation>
    </message>
    <message numerus="yes">
        <source>%n guests could not be seated: add seats or tables.</source>
        <translation>
            <numerusform>%n Gast hat keinen Platz bekommen: Fügen Sie Plätze oder Tische hinzu.</numerusform>
            <numerusform>%n Gäste haben keinen Platz bekommen: Fügen Sie Plätze oder Tische hinzu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is smaller now: </source>
        <translation>%1 ist jetzt kleiner: </translation>
    </message>
    <message>
        <source>1 guest was moved out and is not seated.</source>
        <translation>1 Gast wurde umgesetzt und hat keinen Platz.</translation>
    </message>
    <message numerus="yes">
        <source>%n guests were moved out and are not seated.</source>
        <translation>
            <numerusform>%n Gast wurde umgesetzt und hat keinen Platz.</numerusform>
            <numerusform>%n Gäste wurden umgesetzt und haben keinen Platz.</numerusform>
        </translation>
    </message>
    <message>
        <source> That guest was locked.</source>
        <translation> Dieser Gast war fest gesetzt.</translation>
    </message>
    <message>
        <source> All of them were locked.</source>
        <translation> Alle waren fest gesetzt.</translation>
    </message>
    <message>
        <source> 1 of them was locked.</source>
        <translation> 1 davon war fest gesetzt.</translation>
    </message>
    <message numerus="yes">
        <source> %n of them were locked.</source>
        <translation>
            <numerusform> %n davon war fest gesetzt.</numerusform>
            <numerusform> %n davon waren fest gesetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved 1 guest; score %1 → %2</source>
        <translation>1 Gast umgesetzt; Bewertung %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n guests; score %1 → %2</source>
        <translation>
            <numerusform>%n Gast umgesetzt; Bewertung %1 → %2</numerusform>
            <numerusform>%n Gäste umgesetzt; Bewertung %1 → %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeatingScore</name>
    <message>
        <source>not seated</source>
        <translation>nicht platziert</translation>
    </message>
    <message>
        <source>%1, seat %2</source>
        <translation>%1, Platz %2</translation>
    </message>
    <message>
        <source>%1 and %2 at %3</source>
        <translation>%1 und %2 an %3</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4)</source>
        <translation>%1 (%2) und %3 (%4)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2 at %3 (rather not together)</source>
        <translation>%1 und %2 an %3 (lieber nicht zusammen)</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) would like to sit together</source>
        <translation>%1 (%2) und %3 (%4) möchten zusammensitzen</translation>
    </message>
    <message>
        <source>Keep-apart pairs at one table</source>
        <translation>Zu trennende Paare an einem Tisch</translation>
    </message>
    <message>
        <source>&quot;Must&quot; pairs at different tables</source>
        <translation>„Muss“-Paare an verschiedenen Tischen</translation>
    </message>
    <message>
        <source>Partners not side by side</source>
        <translation>Partner nicht nebeneinander</translation>
    </message>
    <message>
        <source>Guests not seated</source>
        <translation>Nicht platzierte Gäste</translation>
    </message>
    <message>
        <source>Guests who know nobody at their table</source>
        <translation>Gäste, die an ihrem Tisch niemanden kennen</translation>
    </message>
    <message>
        <source>Households split over tables</source>
        <translation>Auf mehrere Tische verteilte Haushalte</translation>
    </message>
    <message>
        <source>Unmet wishes</source>
        <translation>Unerfüllte Wünsche</translation>
    </message>
    <message>
        <source>%1: %2 × %3 = %4</source>
        <translation>%1: %2 × %3 = %4</translation>
    </message>
    <message>
        <source>Score %1 of 100 (penalty %2)</source>
        <translation>Bewertung %1 von 100 (Abzug %2)</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>add %1 tables</source>
        <translation>%1 Tische hinzufügen</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>remove %1 tables</source>
        <translation>%1 Tische entfernen</translation>
    </message>
    <message>
        <source>add %1 guests</source>
        <translation>%1 Gäste hinzufügen</translation>
    </message>
    <message>
        <source>remove %1 guests</source>
        <translation>%1 Gäste entfernen</translation>
    </message>
    <message>
        <source>seat %1</source>
        <translation>%1 platzieren</translation>
    </message>
    <message>
        <source>unseat %1</source>
        <translation>Platz von %1 freigeben</translation>
    </message>
    <message>
        <source>seat %1 guests</source>
        <translation>%1 Gäste platzieren</translation>
    </message>
    <message>
        <source>unseat %1 guests</source>
        <translation>Plätze von %1 Gästen freigeben</translation>
    </message>
    <message>
        <source>change the seats of %1 guests</source>
        <translation>Plätze von %1 Gästen ändern</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>move %1 tables</source>
        <translation>%1 Tische verschieben</translation>
    </message>
    <message>
        <source>edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>edit %1 guests</source>
        <translation>%1 Gäste bearbeiten</translation>
    </message>
    <message>
        <source>plan change</source>
        <translation>Planänderung</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 tables added</source>
        <translation>%1 Tische hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 added, not seated</source>
        <translation>%1 hinzugefügt, ohne Platz</translation>
    </message>
    <message>
        <source>%1 added, seated at %2</source>
        <translation>%1 hinzugefügt, sitzt an %2</translation>
    </message>
    <message>
        <source>%1 guests added</source>
        <translation>%1 Gäste hinzugefügt</translation>
    </message>
    <message>
        <source>%1 no longer seated</source>
        <translation>%1 hat keinen Platz mehr</translation>
    </message>
    <message>
        <source>%1 seated at %2, seat %3</source>
        <translation>%1 sitzt an %2, Platz %3</translation>
    </message>
    <message>
        <source>%1 seated at %2</source>
        <translation>%1 sitzt an %2</translation>
    </message>
    <message>
        <source>%1 guests seated</source>
        <translation>%1 Gäste platziert</translation>
    </message>
    <message>
        <source>%1 guests no longer seated</source>
        <translation>%1 Gäste haben keinen Platz mehr</translation>
    </message>
    <message>
        <source>Seats of %1 guests changed</source>
        <translation>Plätze von %1 Gästen geändert</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 verschoben</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved plans could not be read just now. They were left as they are, and changes will not be saved until the app is opened again.</source>
        <translation>Ihre gespeicherten Pläne konnten gerade nicht gelesen werden. Sie bleiben, wie sie sind, und Änderungen werden erst gespeichert, wenn die App wieder geöffnet wird.</translation>
    </message>
    <message>
        <source>Your saved plans could not be opened. They were left as they are, and changes will not be saved until the app is opened again.</source>
        <translation>Ihre gespeicherten Pläne konnten nicht geöffnet werden. Sie bleiben, wie sie sind, und Änderungen werden erst gespeichert, wenn die App wieder geöffnet wird.</translation>
    </message>
    <message>
        <source>Your saved plans could not be opened; a copy was kept as %1.</source>
        <translation>Ihre gespeicherten Pläne konnten nicht geöffnet werden; eine Kopie wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>WriteOutcome</name>
    <message>
        <source>no space left on the disk</source>
        <translation>auf dem Datenträger ist kein Platz mehr</translation>
    </message>
    <message>
        <source>no permission to write to %1</source>
        <translation>keine Berechtigung, in %1 zu schreiben</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists</source>
        <translation>der Ordner %1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>the plans have grown larger than a plans file may be (1 GiB)</source>
        <translation>die Pläne sind größer geworden, als eine Plandatei sein darf (1 GiB)</translation>
    </message>
    <message>
        <source>the plans could not be put into the file&apos;s format</source>
        <translation>die Pläne konnten nicht in das Dateiformat gebracht werden</translation>
    </message>
    <message>
        <source>the disk reported a problem (%1)</source>
        <translation>der Datenträger hat einen Fehler gemeldet (%1)</translation>
    </message>
    <message>
        <source>another program is working on the plans</source>
        <translation>ein anderes Programm arbeitet gerade mit den Plänen</translation>
    </message>
    <message>
        <source>another program changed the plans file while Tovelin could not save</source>
        <translation>ein anderes Programm hat die Plandatei geändert, während Tovelin nicht speichern konnte</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A tovelin-cli command is working on your plans; open Tovelin again when it has finished.</source>
        <translation>Ein tovelin-cli-Befehl arbeitet gerade mit Ihren Plänen; öffnen Sie Tovelin erneut, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>Tovelin is open already and refused what this start asked for as too long. Open the files from its File menu instead.</source>
        <translation>Tovelin ist bereits geöffnet und hat die Anfrage dieses Starts als zu lang abgelehnt. Öffnen Sie die Dateien stattdessen über sein Menü „Datei“.</translation>
    </message>
</context>
<context>
    <name>tovelin::AboutDialog</name>
    <message>
        <source>About Tovelin</source>
        <translation>Über Tovelin</translation>
    </message>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Plan who sits where at a wedding or a dinner.</source>
        <translation>Planen Sie, wer bei einer Hochzeit oder einem Essen wo sitzt.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later (GPL-3.0-or-later). There is no warranty.</source>
        <translation>GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Es besteht keine Gewährleistung.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Nowhere: this run keeps no plans file.</source>
        <translation>Nirgends: Diese Sitzung führt keine Plandatei.</translation>
    </message>
    <message>
        <source>Plans file</source>
        <translation>Plandatei</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Support-Adresse</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the folder of the plans file</source>
        <translation>Ordner der Plandatei öffnen</translation>
    </message>
    <message>
        <source>Show the folder of the plans file in the file manager</source>
        <translation>Den Ordner der Plandatei in der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Lizenz:</translation>
    </message>
    <message>
        <source>Plans file:</source>
        <translation>Plandatei:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No file manager could open the folder. The plans are kept in %1.</source>
        <translation>Keine Dateiverwaltung konnte den Ordner öffnen. Die Pläne liegen in %1.</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
</context>
<context>
    <name>tovelin::BackgroundJob</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen …</translation>
    </message>
</context>
<context>
    <name>tovelin::CopiesFolderBanner</name>
    <message>
        <source>No daily copies of your plans can be kept: %1 is not a folder of yours. Your plans are still saved; once it is moved away, the next change keeps a copy.</source>
        <translation>Es können keine täglichen Kopien Ihrer Pläne aufbewahrt werden: %1 ist kein Ordner von Ihnen. Ihre Pläne werden weiterhin gespeichert; sobald es dort entfernt ist, bewahrt die nächste Änderung eine Kopie auf.</translation>
    </message>
</context>
<context>
    <name>tovelin::DialogPresenter</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The print system does not answer. Try again in a moment, or print to a PDF file.</source>
        <translation>Das Drucksystem antwortet nicht. Versuchen Sie es gleich noch einmal, oder drucken Sie in eine PDF-Datei.</translation>
    </message>
</context>
<context>
    <name>tovelin::EventFileActions</name>
    <message>
        <source>Tovelin event (*.tovelin)</source>
        <translation>Tovelin-Veranstaltung (*.tovelin)</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Veranstaltung exportieren</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Veranstaltung importieren</translation>
    </message>
    <message>
        <source>Tovelin plans (*.json)</source>
        <translation>Tovelin-Pläne (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add the event “%1” from %2 to your plans?</source>
        <translation>Die Veranstaltung „%1“ aus %2 zu Ihren Plänen hinzufügen?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export Event...</source>
        <translation>Veranstaltung exportieren...</translation>
    </message>
    <message>
        <source>Import Event...</source>
        <translation>Veranstaltung importieren...</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Veranstaltung</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Add the event of this file to your plans?</source>
        <translation>Die Veranstaltung dieser Datei zu Ihren Plänen hinzufügen?</translation>
    </message>
    <message numerus="yes">
        <source>Add the events of these %n files to your plans?</source>
        <translation>
            <numerusform>Die Veranstaltungen dieser %n Datei zu Ihren Plänen hinzufügen?</numerusform>
            <numerusform>Die Veranstaltungen dieser %n Dateien zu Ihren Plänen hinzufügen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>„%1“ aus %2</translation>
    </message>
    <message numerus="yes">
        <source>One of %n events from %1</source>
        <translation>
            <numerusform>Eine von %n Veranstaltungen aus %1</numerusform>
            <numerusform>Eine von %n Veranstaltungen aus %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file could not be handed over: open it from the File menu.</source>
        <translation>1 weitere Datei konnte nicht übergeben werden: Öffnen Sie sie über das Menü „Datei“.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files could not be handed over: open them from the File menu.</source>
        <translation>
            <numerusform>%n weitere Datei konnte nicht übergeben werden: Öffnen Sie sie über das Menü „Datei“.</numerusform>
            <numerusform>%n weitere Dateien konnten nicht übergeben werden: Öffnen Sie sie über das Menü „Datei“.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovelin::EventPicker</name>
    <message>
        <source>Import Event</source>
        <translation>Veranstaltung importieren</translation>
    </message>
    <message>
        <source>%1 holds %2 events. Which one do you want to import?</source>
        <translation>%1 enthält %2 Veranstaltungen. Welche möchten Sie importieren?</translation>
    </message>
    <message>
        <source>Events in the file</source>
        <translation>Veranstaltungen in der Datei</translation>
    </message>
    <message>
        <source>%1 (1 guest)</source>
        <translation>%1 (1 Gast)</translation>
    </message>
    <message>
        <source>%1 (%2 guests)</source>
        <translation>%1 (%2 Gäste)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>tovelin::EventsList</name>
    <message>
        <source>Events</source>
        <translation>Veranstaltungen</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Neue Veranstaltung</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open the sample wedding</source>
        <translation>Beispielhochzeit öffnen</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 Gast</translation>
    </message>
    <message>
        <source>%1 guests</source>
        <translation>%1 Gäste</translation>
    </message>
    <message>
        <source>1 table</source>
        <translation>1 Tisch</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 Tische</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename the event</source>
        <translation>Veranstaltung umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keep Groups Together</source>
        <translation>Gruppen zusammensetzen</translation>
    </message>
</context>
<context>
    <name>tovelin::ExportNotice</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>„%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Export saved</source>
        <translation>Export gespeichert</translation>
    </message>
    <message>
        <source>Saved “%1”. Open, or Show in Folder.</source>
        <translation>„%1“ gespeichert. Öffnen oder Im Ordner zeigen.</translation>
    </message>
</context>
<context>
    <name>tovelin::FittingToolBar</name>
    <message>
        <source>More toolbar buttons</source>
        <translation>Weitere Werkzeugleistenknöpfe</translation>
    </message>
</context>
<context>
    <name>tovelin::FloorCanvas</name>
    <message>
        <source>Floor plan</source>
        <translation>Raumplan</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Seat here</source>
        <translation>Hier setzen</translation>
    </message>
    <message>
        <source>Search guests</source>
        <translation>Gäste suchen</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gäste</translation>
    </message>
    <message>
        <source>%1 (%2, seat %3)</source>
        <translation>%1 (%2, Platz %3)</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 verschoben</translation>
    </message>
</context>
<context>
    <name>tovelin::FloorPlan</name>
    <message>
        <source>Floor plan</source>
        <translation>Raumplan</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit Floor Plan</source>
        <translation>Raumplan einpassen</translation>
    </message>
    <message>
        <source>Show Seats</source>
        <translation>Plätze anzeigen</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestChooser</name>
    <message>
        <source>Search guests</source>
        <translation>Gäste suchen</translation>
    </message>
    <message>
        <source>%1, list</source>
        <translation>%1, Liste</translation>
    </message>
    <message>
        <source>%1, search field</source>
        <translation>%1, Suchfeld</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>kein Treffer</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestEditor</name>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group or household</source>
        <translation>Gruppe oder Haushalt</translation>
    </message>
    <message>
        <source>Meal choice</source>
        <translation>Menüwahl</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>No reply yet</source>
        <translation>Noch keine Antwort</translation>
    </message>
    <message>
        <source>Side (for example Bride, Groom, Company)</source>
        <translation>Seite (zum Beispiel Braut, Bräutigam, Firma)</translation>
    </message>
    <message>
        <source>Dietary needs or allergies</source>
        <translation>Ernährungswünsche oder Allergien</translation>
    </message>
    <message>
        <source>Phone or e-mail</source>
        <translation>Telefon oder E-Mail</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Arrived (check-in)</source>
        <translation>Angekommen (Einlass)</translation>
    </message>
    <message>
        <source>Locked to this seat (Seat everyone leaves it)</source>
        <translation>Fest auf diesem Platz („Alle setzen“ lässt ihn dort)</translation>
    </message>
    <message>
        <source>Keep apart from</source>
        <translation>Getrennt setzen von</translation>
    </message>
    <message>
        <source>Add someone to keep apart from</source>
        <translation>Jemanden hinzufügen, der getrennt sitzen soll</translation>
    </message>
    <message>
        <source>Sit together with</source>
        <translation>Zusammen setzen mit</translation>
    </message>
    <message>
        <source>Add someone to sit with</source>
        <translation>Jemanden hinzufügen, der daneben sitzen soll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Sits at the same table</source>
        <translation>Sitzt am selben Tisch</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Ohne Platz</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Sit next to</source>
        <translation>Sitzt neben</translation>
    </message>
    <message>
        <source>Rather not together with</source>
        <translation>Lieber nicht zusammen mit</translation>
    </message>
    <message>
        <source>Add someone to sit next to</source>
        <translation>Sitznachbarn hinzufügen</translation>
    </message>
    <message>
        <source>Add someone to rather not sit with</source>
        <translation>Jemanden hinzufügen, mit dem lieber nicht</translation>
    </message>
    <message>
        <source>Must</source>
        <translation>Muss</translation>
    </message>
    <message>
        <source>Would like</source>
        <translation>Wunsch</translation>
    </message>
    <message>
        <source>How much it matters</source>
        <translation>Wie wichtig</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestListModel</name>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Coming</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>Not coming</source>
        <translation>Kommen nicht</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Dietary needs</source>
        <translation>Ernährungswünsche</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Angekommen</translation>
    </message>
    <message>
        <source>Not seated (%1)</source>
        <translation>Ohne Platz (%1)</translation>
    </message>
    <message>
        <source>Seated (%1)</source>
        <translation>Mit Platz (%1)</translation>
    </message>
    <message>
        <source>Not coming (%1)</source>
        <translation>Kommen nicht (%1)</translation>
    </message>
    <message>
        <source>Keep-apart clash</source>
        <translation>Trennungskonflikt</translation>
    </message>
    <message>
        <source>child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>angekommen</translation>
    </message>
    <message>
        <source>not arrived</source>
        <translation>nicht angekommen</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>fest gesetzt</translation>
    </message>
    <message>
        <source>%1 · seat %2</source>
        <translation>%1 · Platz %2</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestListView</name>
    <message>
        <source>Guests</source>
        <translation>Gäste</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestPanel</name>
    <message>
        <source>Import (CSV)</source>
        <translation>Importieren (CSV)</translation>
    </message>
    <message>
        <source>Guest lists (*.csv *.txt *.tsv *.tab);;CSV files (*.csv);;Text files (*.txt);;Tab-separated files (*.tsv *.tab)</source>
        <translation>Gästelisten (*.csv *.txt *.tsv *.tab);;CSV-Dateien (*.csv);;Textdateien (*.txt);;Tabulatorgetrennte Dateien (*.tsv *.tab)</translation>
    </message>
    <message>
        <source>Guest list</source>
        <translation>Gästeliste</translation>
    </message>
    <message>
        <source>New guest&apos;s name</source>
        <translation>Name des neuen Gastes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Search guests</source>
        <translation>Gäste suchen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Einlass</translation>
    </message>
    <message>
        <source>At the door: tap a guest to mark them as arrived</source>
        <translation>Am Eingang: Tippen Sie auf einen Gast, um ihn als angekommen zu markieren</translation>
    </message>
    <message>
        <source>Drag a guest onto a table, or right-click a guest for &quot;Seat at&quot; and more. CSV columns: name, group, meal, note.</source>
        <translation>Ziehen Sie einen Gast auf einen Tisch, oder klicken Sie mit der rechten Maustaste auf einen Gast für „Platz an“ und mehr. CSV-Spalten: name, group, meal, note.</translation>
    </message>
    <message>
        <source>Check-in: tap a guest to mark them as arrived (tap again to undo). %1 of %2 here.</source>
        <translation>Einlass: Tippen Sie auf einen Gast, um ihn als angekommen zu markieren (erneut tippen macht es rückgängig). %1 von %2 sind da.</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>No reply yet</source>
        <translation>Noch keine Antwort</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Nicht angekommen</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Angekommen</translation>
    </message>
    <message>
        <source>Seat at</source>
        <translation>Platz an</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Ohne Platz</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Lock to this seat</source>
        <translation>Auf diesem Platz festsetzen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1 (%2 free, keep-apart clash)</source>
        <translation>%1 (%2 frei, Trennungskonflikt)</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 frei)</translation>
    </message>
    <message>
        <source>Search tables</source>
        <translation>Tische suchen</translation>
    </message>
    <message>
        <source>Lowest free seat</source>
        <translation>Erster freier Platz</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>No other seat free</source>
        <translation>Kein anderer Platz frei</translation>
    </message>
    <message>
        <source>Keep Apart From</source>
        <translation>Trennen von</translation>
    </message>
    <message>
        <source>Sit Together With</source>
        <translation>Zusammensitzen mit</translation>
    </message>
    <message>
        <source>Sit Next To</source>
        <translation>Sitzt neben</translation>
    </message>
    <message>
        <source>Rather Not Together With</source>
        <translation>Lieber nicht zusammen mit</translation>
    </message>
    <message>
        <source>Must</source>
        <translation>Muss</translation>
    </message>
    <message>
        <source>Would like</source>
        <translation>Wunsch</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Nobody else</source>
        <translation>Sonst niemand</translation>
    </message>
    <message>
        <source>%1 added, not seated</source>
        <translation>%1 hinzugefügt, noch ohne Platz</translation>
    </message>
    <message>
        <source>%1, arrived</source>
        <translation>%1, angekommen</translation>
    </message>
    <message>
        <source>%1, not arrived</source>
        <translation>%1, nicht angekommen</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestRowDelegate</name>
    <message>
        <source>Sits at the same table as someone to keep apart from</source>
        <translation>Sitzt am selben Tisch wie jemand, von dem er getrennt sitzen soll</translation>
    </message>
</context>
<context>
    <name>tovelin::ImproveSeatingDialog</name>
    <message>
        <source>Improve Seating</source>
        <translation>Sitzordnung verbessern</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Fortschritt der Suche</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Ends the search and keeps the best seating found so far</source>
        <translation>Beendet die Suche und behält die beste bisher gefundene Sitzordnung</translation>
    </message>
    <message>
        <source>Search Longer</source>
        <translation>Länger suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <source>Looking for a better seating…</source>
        <translation>Eine bessere Sitzordnung wird gesucht…</translation>
    </message>
</context>
<context>
    <name>tovelin::ImproveSeatingFlow</name>
    <message>
        <source>Improve Seating</source>
        <translation>Sitzordnung verbessern</translation>
    </message>
    <message>
        <source>Looks for a better seating, starting from the plan as it is</source>
        <translation>Sucht eine bessere Sitzordnung, ausgehend vom Plan, wie er ist</translation>
    </message>
    <message>
        <source>No better seating was found; the plan is as it was (score %1).</source>
        <translation>Es wurde keine bessere Sitzordnung gefunden; der Plan bleibt, wie er war (Bewertung %1).</translation>
    </message>
    <message>
        <source>The plan was changed while the search ran, so its result was not used. Your changes are kept.</source>
        <translation>Der Plan wurde während der Suche geändert, daher wurde ihr Ergebnis nicht übernommen. Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Another event was selected while the search ran, so its result was not used.</source>
        <translation>Während der Suche wurde eine andere Veranstaltung ausgewählt, daher wurde ihr Ergebnis nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>tovelin::LoadProblemAlert</name>
    <message>
        <source>Saved plans</source>
        <translation>Gespeicherte Pläne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tovelin::MessageBanner</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tovelin::NewcomersReport</name>
    <message>
        <source>Seat Newcomers</source>
        <translation>Neue Gäste setzen</translation>
    </message>
    <message>
        <source>1 guest seated or moved:</source>
        <translation>1 Gast gesetzt oder umgesetzt:</translation>
    </message>
    <message numerus="yes">
        <source>%n guests seated or moved:</source>
        <translation>
            <numerusform>%n Gast gesetzt oder umgesetzt:</numerusform>
            <numerusform>%n Gäste gesetzt oder umgesetzt:</numerusform>
        </translation>
    </message>
    <message>
        <source>Guests seated or moved</source>
        <translation>Gesetzte oder umgesetzte Gäste</translation>
    </message>
    <message>
        <source>Print place cards for these guests</source>
        <translation>Tischkarten für diese Gäste drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tovelin::NoEventView</name>
    <message>
        <source>No event yet</source>
        <translation>Noch keine Veranstaltung</translation>
    </message>
    <message>
        <source>Create an event for your guest list and tables, or open the sample wedding to see how it works.</source>
        <translation>Legen Sie eine Veranstaltung für Ihre Gästeliste und Tische an, oder öffnen Sie die Beispielhochzeit, um zu sehen, wie es funktioniert.</translation>
    </message>
    <message>
        <source>Create an event</source>
        <translation>Veranstaltung anlegen</translation>
    </message>
    <message>
        <source>Open the sample wedding</source>
        <translation>Beispielhochzeit öffnen</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActionSheets</name>
    <message>
        <source>The file could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActionState</name>
    <message>
        <source>Seating chart</source>
        <translation>Sitzplan</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActions</name>
    <message>
        <source>Add table</source>
        <translation>Tisch hinzufügen</translation>
    </message>
    <message>
        <source>Add to floor plan</source>
        <translation>Zum Raumplan hinzufügen</translation>
    </message>
    <message>
        <source>Seat everyone</source>
        <translation>Alle setzen</translation>
    </message>
    <message>
        <source>Tidy tables</source>
        <translation>Tische ordnen</translation>
    </message>
    <message>
        <source>Undo plan change</source>
        <translation>Planänderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo plan change</source>
        <translation>Planänderung wiederholen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Preparing “%1”…</source>
        <translation>„%1“ wird vorbereitet …</translation>
    </message>
    <message>
        <source>Print “%1”</source>
        <translation>„%1“ drucken</translation>
    </message>
    <message>
        <source>Printing “%1”…</source>
        <translation>„%1“ wird gedruckt …</translation>
    </message>
    <message>
        <source>Show seat numbers</source>
        <translation>Platznummern zeigen</translation>
    </message>
    <message>
        <source>Place cards, the list by table and guests A to Z say each guest&apos;s seat</source>
        <translation>Tischkarten, die Liste nach Tischen und die Gäste von A bis Z nennen den Platz jedes Gastes</translation>
    </message>
    <message>
        <source>The print system does not answer, so nothing was printed. Your plans are as they were; you can export the document as a PDF file instead.</source>
        <translation>Das Drucksystem antwortet nicht, daher wurde nichts gedruckt. Ihre Pläne sind unverändert; Sie können das Dokument stattdessen als PDF-Datei exportieren.</translation>
    </message>
    <message>
        <source>The print system did not take the document: it does not answer. It may still print it once it answers again. Your plans are as they were.</source>
        <translation>Das Drucksystem hat das Dokument nicht angenommen: Es antwortet nicht. Vielleicht druckt es das Dokument noch, sobald es wieder antwortet. Ihre Pläne sind unverändert.</translation>
    </message>
</context>
<context>
    <name>tovelin::QuitQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved: %1.</source>
        <translation>Ihre letzten Änderungen konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>If you quit now, they are lost.</source>
        <translation>Wenn Sie jetzt beenden, gehen sie verloren.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Beenden ohne zu speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tovelin::RestoreCopyDialog</name>
    <message>
        <source>1 guest</source>
        <translation>1 Gast</translation>
    </message>
    <message>
        <source>%1 guests</source>
        <translation>%1 Gäste</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (heute)</translation>
    </message>
    <message>
        <source> (yesterday)</source>
        <translation> (gestern)</translation>
    </message>
    <message>
        <source>, before a restore</source>
        <translation>, vor einer Wiederherstellung</translation>
    </message>
    <message>
        <source>This copy cannot be read.</source>
        <translation>Diese Kopie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading the copy...</source>
        <translation>Die Kopie wird gelesen …</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Keine Veranstaltungen</translation>
    </message>
    <message>
        <source>1 event, %1</source>
        <translation>1 Veranstaltung, %1</translation>
    </message>
    <message>
        <source>%1 events, %2</source>
        <translation>%1 Veranstaltungen, %2</translation>
    </message>
    <message>
        <source>Restore a Copy</source>
        <translation>Kopie wiederherstellen</translation>
    </message>
    <message>
        <source>Each day, before the first change, Tovelin keeps a copy of your plans. Choose the plans to go back to.</source>
        <translation>Jeden Tag bewahrt Tovelin vor der ersten Änderung eine Kopie Ihrer Pläne auf. Wählen Sie die Pläne, zu denen Sie zurückkehren möchten.</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>No copies yet: the first is kept with the first change of a day on which your plans were already saved.</source>
        <translation>Noch keine Kopien: Die erste wird bei der ersten Änderung an einem Tag aufbewahrt, an dem Ihre Pläne bereits gespeichert waren.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore the plans of %1?</source>
        <translation>Die Pläne vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>The plans in the window are replaced by this copy (%1). The plans as they are now are kept as a copy first, and “Undo plan change” takes the restore back.</source>
        <translation>Die Pläne im Fenster werden durch diese Kopie ersetzt (%1). Die Pläne, wie sie jetzt sind, werden zuerst als Kopie aufbewahrt, und „Planänderung rückgängig machen“ nimmt die Wiederherstellung zurück.</translation>
    </message>
</context>
<context>
    <name>tovelin::RootWindow</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
</context>
<context>
    <name>tovelin::SaveProblemBanner</name>
    <message>
        <source>Your latest changes could not be saved: %1. Tovelin tries again with every change.</source>
        <translation>Ihre letzten Änderungen konnten nicht gespeichert werden: %1. Tovelin versucht es bei jeder Änderung erneut.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved: %1. Tovelin leaves the file as it is and saves nothing more; open Tovelin again to see what is in it.</source>
        <translation>Ihre letzten Änderungen konnten nicht gespeichert werden: %1. Tovelin lässt die Datei, wie sie ist, und speichert nichts mehr; öffnen Sie Tovelin erneut, um zu sehen, was darin steht.</translation>
    </message>
</context>
<context>
    <name>tovelin::SavingOffBanner</name>
    <message>
        <source>Changes are not being saved: your saved plans could not be opened. Quit and open the app again to try again; your saved plans are left as they are.</source>
        <translation>Änderungen werden nicht gespeichert: Ihre gespeicherten Pläne konnten nicht geöffnet werden. Beenden Sie die App und öffnen Sie sie erneut, um es noch einmal zu versuchen; Ihre gespeicherten Pläne bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>tovelin::ScoreView</name>
    <message>
        <source>Seating Score</source>
        <translation>Sitzplan-Bewertung</translation>
    </message>
    <message>
        <source>Each fault costs its weight in points; 100 means nothing is wrong, 0 that every rule, wish and guest goes unmet.</source>
        <translation>Jeder Mangel kostet sein Gewicht in Punkten; 100 heißt, nichts ist falsch, 0, dass keine Regel, kein Wunsch und kein Gast erfüllt ist.</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Mängel</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Mangel</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Keep groups together</source>
        <translation>Gruppen zusammensetzen</translation>
    </message>
    <message>
        <source>Guests of one group or household would like to sit at one table</source>
        <translation>Gäste einer Gruppe oder eines Haushalts möchten an einem Tisch sitzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No event selected</source>
        <translation>Keine Veranstaltung ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weiterer</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovelin::SeatNewcomersFlow</name>
    <message>
        <source>Seat Newcomers</source>
        <translation>Neue Gäste setzen</translation>
    </message>
    <message>
        <source>Seats the guests without a seat and leaves the others where they are</source>
        <translation>Setzt die Gäste ohne Platz und lässt die anderen, wo sie sind</translation>
    </message>
    <message>
        <source>%1, seat %2</source>
        <translation>%1, Platz %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Everyone who is coming has a seat already: there is nobody new to seat.</source>
        <translation>Alle, die kommen, haben schon einen Platz: Es gibt niemanden neu zu setzen.</translation>
    </message>
    <message>
        <source>Seating newcomers…</source>
        <translation>Neue Gäste werden gesetzt…</translation>
    </message>
    <message>
        <source>The plan was changed while the newcomers were being seated, so nobody was seated. Try again.</source>
        <translation>Der Plan wurde geändert, während die neuen Gäste gesetzt wurden, daher wurde niemand gesetzt. Versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>tovelin::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Funktion wünschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>tovelin::SummaryBar</name>
    <message>
        <source>%1 seated</source>
        <translation>%1 mit Platz</translation>
    </message>
    <message>
        <source>%1 not seated</source>
        <translation>%1 ohne Platz</translation>
    </message>
    <message>
        <source>%1 keep-apart clash</source>
        <translation>%1 Trennungskonflikt</translation>
    </message>
    <message>
        <source>%1 keep-apart clashes</source>
        <translation>%1 Trennungskonflikte</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>%1 seat</source>
        <translation>%1 Platz</translation>
    </message>
    <message>
        <source>%1 seats</source>
        <translation>%1 Plätze</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1 Tisch</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 Tische</translation>
    </message>
    <message>
        <source>%1 coming</source>
        <translation>%1 kommen</translation>
    </message>
    <message>
        <source>%1 maybe</source>
        <translation>%1 vielleicht</translation>
    </message>
    <message>
        <source>%1 not</source>
        <translation>%1 nicht</translation>
    </message>
    <message>
        <source>%1 no reply</source>
        <translation>%1 ohne Antwort</translation>
    </message>
    <message>
        <source>%1 child</source>
        <translation>%1 Kind</translation>
    </message>
    <message>
        <source>%1 children</source>
        <translation>%1 Kinder</translation>
    </message>
    <message>
        <source>%1 arrived</source>
        <translation>%1 angekommen</translation>
    </message>
    <message>
        <source>%1 sit-together pair apart</source>
        <translation>%1 Paar sitzt getrennt</translation>
    </message>
    <message>
        <source>%1 sit-together pairs apart</source>
        <translation>%1 Paare sitzen getrennt</translation>
    </message>
    <message>
        <source>Show the seating score</source>
        <translation>Sitzplan-Bewertung zeigen</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Bewertung %1</translation>
    </message>
    <message>
        <source>Seating score: %1 of 100</source>
        <translation>Sitzplan-Bewertung: %1 von 100</translation>
    </message>
</context>
<context>
    <name>tovelin::TableEditor</name>
    <message>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Table editor</source>
        <translation>Tischbearbeitung</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Tischname</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Seats: %1</source>
        <translation>Plätze: %1</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Keep for guests I choose (Seat everyone skips it)</source>
        <translation>Für Gäste meiner Wahl freihalten („Alle setzen“ überspringt ihn)</translation>
    </message>
    <message>
        <source>Guests at this table</source>
        <translation>Gäste an diesem Tisch</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>Tisch löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Festsetzen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1. empty</source>
        <translation>%1. frei</translation>
    </message>
    <message>
        <source>Seat %1, %2</source>
        <translation>Platz %1, %2</translation>
    </message>
    <message>
        <source>Seat %1, empty</source>
        <translation>Platz %1, frei</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Umsetzen</translation>
    </message>
    <message>
        <source>Move %1 to another seat</source>
        <translation>%1 auf einen anderen Platz setzen</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Seat %1, swap with %2</source>
        <translation>Platz %1, mit %2 tauschen</translation>
    </message>
</context>
<context>
    <name>tovelin::TovelinApp</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>Undo Plan Change</source>
        <translation>Planänderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo Plan Change</source>
        <translation>Planänderung wiederholen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Funktion wünschen</translation>
    </message>
    <message>
        <source>&amp;Restore a Copy...</source>
        <translation>Kopie &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>About Tovelin</source>
        <translation>Über Tovelin</translation>
    </message>
    <message>
        <source>Seating Score...</source>
        <translation>Sitzplan-Bewertung...</translation>
    </message>
</context>
<context>
    <name>tovelin::WarningStrip</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
</TS>
