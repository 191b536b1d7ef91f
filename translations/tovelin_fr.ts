<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DataFile</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV spreadsheet (*.csv)</source>
        <translation>Feuille de calcul CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>EventFile</name>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a Tovelin event or plans file.</source>
        <translation>Le fichier %1 est trop volumineux pour être un fichier d’événement ou de plans Tovelin.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tovelin event or plans file.</source>
        <translation>Le fichier %1 n’est pas un fichier d’événement ou de plans Tovelin.</translation>
    </message>
    <message>
        <source>The file %1 holds no event.</source>
        <translation>Le fichier %1 ne contient aucun événement.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>Not given</source>
        <translation>Non précisé</translation>
    </message>
    <message>
        <source>Coming</source>
        <translation>Vient</translation>
    </message>
    <message>
        <source>Not coming</source>
        <translation>Ne vient pas</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Pas de réponse</translation>
    </message>
</context>
<context>
    <name>Floor</name>
    <message>
        <source>Floor plan</source>
        <translation>Plan de salle</translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source> more</source>
        <translation> de plus</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>, keep-apart clash</source>
        <translation>, conflit de séparation</translation>
    </message>
    <message>
        <source>, reserved</source>
        <translation>, réservée</translation>
    </message>
    <message>
        <source>%1, seat %2, empty</source>
        <translation>%1, place %2, libre</translation>
    </message>
    <message>
        <source>%1, seat %2, %3</source>
        <translation>%1, place %2, %3</translation>
    </message>
</context>
<context>
    <name>GuestCSV</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Ce fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>That file is too large to import (more than %1 MB).</source>
        <translation>Ce fichier est trop volumineux pour être importé (plus de %1 Mo).</translation>
    </message>
    <message>
        <source>That file lists more than %1 guests; one import can add at most %1.</source>
        <translation>Ce fichier contient plus de %1 invités ; une importation peut en ajouter %1 au plus.</translation>
    </message>
    <message>
        <source>No names were found in that file.</source>
        <translation>Aucun nom n’a été trouvé dans ce fichier.</translation>
    </message>
    <message>
        <source>Added 1 guest</source>
        <translation>1 invité ajouté</translation>
    </message>
    <message numerus="yes">
        <source>Added %n guests</source>
        <translation>
            <numerusform>%n invité ajouté</numerusform>
            <numerusform>%n invités ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, skipped %n already on the list.</source>
        <translation>
            <numerusform>%1 ; %n déjà sur la liste, ignoré.</numerusform>
            <numerusform>%1 ; %n déjà sur la liste, ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (seat %2 at %3 is taken)</source>
        <translation>%1 (la place %2 à %3 est déjà prise)</translation>
    </message>
    <message>
        <source>%1 (%2 has no seat %3)</source>
        <translation>%1 (%2 n’a pas de place %3)</translation>
    </message>
    <message>
        <source>%1 (%2 is full)</source>
        <translation>%1 (%2 est complète)</translation>
    </message>
    <message>
        <source>%1 (kept apart from %2 at %3)</source>
        <translation>%1 (à séparer de %2, à %3)</translation>
    </message>
    <message>
        <source>%1 (not coming)</source>
        <translation>%1 (ne vient pas)</translation>
    </message>
    <message>
        <source>Seated 1 of them where the file says.</source>
        <translation>1 placé comme l’indique le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>Seated %n of them where the file says.</source>
        <translation>
            <numerusform>%n placé comme l’indique le fichier.</numerusform>
            <numerusform>%n placés comme l’indique le fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 table the plan did not have.</source>
        <translation>1 table ajoutée, absente du plan.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n tables the plan did not have.</source>
        <translation>
            <numerusform>%n table ajoutée, absente du plan.</numerusform>
            <numerusform>%n tables ajoutées, absentes du plan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left unseated: %1.</source>
        <translation>
            <numerusform>%n reste sans place : %1.</numerusform>
            <numerusform>%n restent sans place : %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockRefusal</name>
    <message>
        <source>Tovelin is already open.</source>
        <translation>Tovelin est déjà ouvert.</translation>
    </message>
    <message>
        <source>Your plans are locked by %1, but no open Tovelin window answered. If Tovelin is not open with these plans anywhere, on this computer or another, you can open them anyway. If it is, the window opened first stops saving, and changes made there from then on are lost.</source>
        <translation>Vos plans sont verrouillés par %1, mais aucune fenêtre Tovelin ouverte n’a répondu. Si Tovelin n’est ouvert nulle part avec ces plans, ni sur cet ordinateur ni sur un autre, vous pouvez quand même les ouvrir. S’il l’est, la fenêtre ouverte en premier cesse d’enregistrer, et les modifications faites ensuite dans celle-ci sont perdues.</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>PlanActions</name>
    <message>
        <source> plan</source>
        <translation> plan de table</translation>
    </message>
    <message>
        <source>Dance floor</source>
        <translation>Piste de danse</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scène</translation>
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
        <translation>Gâteau</translation>
    </message>
    <message>
        <source>Gift table</source>
        <translation>Table des cadeaux</translation>
    </message>
    <message>
        <source>Photo booth</source>
        <translation>Photobooth</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Allée</translation>
    </message>
    <message>
        <source>Seating chart (PDF)</source>
        <translation>Plan de table (PDF)</translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation>Plan de table</translation>
    </message>
    <message>
        <source>List by table (PDF)</source>
        <translation>Liste par table (PDF)</translation>
    </message>
    <message>
        <source>List by table</source>
        <translation>Liste par table</translation>
    </message>
    <message>
        <source>Guests A to Z with table (PDF)</source>
        <translation>Invités de A à Z avec leur table (PDF)</translation>
    </message>
    <message>
        <source>Guests A to Z</source>
        <translation>Invités de A à Z</translation>
    </message>
    <message>
        <source>Guests A to Z with table</source>
        <translation>Invités de A à Z avec leur table</translation>
    </message>
    <message>
        <source>Place cards to fold (PDF)</source>
        <translation>Marque-places à plier (PDF)</translation>
    </message>
    <message>
        <source>Place cards</source>
        <translation>Marque-places</translation>
    </message>
    <message>
        <source>Place cards to fold</source>
        <translation>Marque-places à plier</translation>
    </message>
    <message>
        <source>Table number cards (PDF)</source>
        <translation>Numéros de table (PDF)</translation>
    </message>
    <message>
        <source>Table cards</source>
        <translation>Numéros de table</translation>
    </message>
    <message>
        <source>Table number cards</source>
        <translation>Numéros de table</translation>
    </message>
    <message>
        <source>Catering: meals and dietary needs (PDF)</source>
        <translation>Traiteur : menus et régimes alimentaires (PDF)</translation>
    </message>
    <message>
        <source>Catering</source>
        <translation>Traiteur</translation>
    </message>
    <message>
        <source>Catering: meals and dietary needs</source>
        <translation>Traiteur : menus et régimes alimentaires</translation>
    </message>
    <message>
        <source>Replies and who to chase (PDF)</source>
        <translation>Réponses et qui relancer (PDF)</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Replies and who to chase</source>
        <translation>Réponses et qui relancer</translation>
    </message>
    <message>
        <source>The plan as a spreadsheet (CSV)</source>
        <translation>Le plan en feuille de calcul (CSV)</translation>
    </message>
    <message>
        <source>Seating plan</source>
        <translation>Plan de table</translation>
    </message>
</context>
<context>
    <name>Printouts</name>
    <message>
        <source>Fold each card along the middle line</source>
        <translation>Pliez chaque carte le long de la ligne du milieu</translation>
    </message>
    <message>
        <source>No tables yet</source>
        <translation>Pas encore de tables</translation>
    </message>
    <message>
        <source>, continued</source>
        <translation>, suite</translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>Not seated (%1)</source>
        <translation>Sans place (%1)</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Sans place</translation>
    </message>
    <message>
        <source>Meals (%1 guests, %2 children)</source>
        <translation>Menus (%1 invités, %2 enfants)</translation>
    </message>
    <message>
        <source>Dietary needs and allergies (%1)</source>
        <translation>Régimes alimentaires et allergies (%1)</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>sans place</translation>
    </message>
    <message>
        <source>Not given</source>
        <translation>Non précisé</translation>
    </message>
    <message>
        <source>No reply yet (%1)</source>
        <translation>Pas encore de réponse (%1)</translation>
    </message>
    <message>
        <source>Maybe (%1)</source>
        <translation>Peut-être (%1)</translation>
    </message>
    <message>
        <source>Coming (%1)</source>
        <translation>Viennent (%1)</translation>
    </message>
    <message>
        <source>Not coming (%1)</source>
        <translation>Ne viennent pas (%1)</translation>
    </message>
    <message>
        <source>No guests yet</source>
        <translation>Pas encore d’invités</translation>
    </message>
    <message>
        <source>: tables</source>
        <translation> : tables</translation>
    </message>
    <message>
        <source>: find your table</source>
        <translation> : trouvez votre table</translation>
    </message>
    <message>
        <source>: catering</source>
        <translation> : traiteur</translation>
    </message>
    <message>
        <source>: replies</source>
        <translation> : réponses</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 guests seated</source>
        <translation>%1 invités placés sur %2</translation>
    </message>
    <message>
        <source>%1 · seat %2</source>
        <translation>%1 · place %2</translation>
    </message>
    <message>
        <source>Seat %1: </source>
        <translation>Place %1 : </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opens the table editor</source>
        <translation>Ouvre l’éditeur de table</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Suggérer une fonction</translation>
    </message>
    <message>
        <source>No mail program is set up on this computer. Please write your request to %1.</source>
        <translation>Aucun logiciel de messagerie n’est configuré sur cet ordinateur. Écrivez votre demande à %1.</translation>
    </message>
</context>
<context>
    <name>SeatMoves</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No free seat for %n guest(s): %1.</source>
        <translation>
            <numerusform>Aucune place libre pour %n invité : %1.</numerusform>
            <numerusform>Aucune place libre pour %n invités : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Locked to their seat, so not moved: %1.</source>
        <translation>
            <numerusform>Verrouillé à sa place, donc pas déplacé : %1.</numerusform>
            <numerusform>Verrouillés à leur place, donc pas déplacés : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept apart from someone at that table: %1.</source>
        <translation>
            <numerusform>À tenir à l’écart de quelqu’un à cette table : %1.</numerusform>
            <numerusform>À tenir à l’écart de quelqu’un à cette table : %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Everyone is seated.</source>
        <translation>Tout le monde est placé.</translation>
    </message>
    <message>
        <source>1 guest could not be seated: add seats or tables.</source>
        <translation>1 invité n’a pas pu être placé : ajoutez des places ou des tables.</translation>
    </message>
    <message numerus="yes">
        <source>%n guests could not be seated: add seats or tables.</source>
        <translation>
            <numerusform>%n invité n’a pas pu être placé : ajoutez des places ou des tables.</numerusform>
            <numerusform>%n invités n’ont pas pu être placés : ajoutez des places ou des tables.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is smaller now: </source>
        <translation>%1 est plus petite maintenant : </translation>
    </message>
    <message>
        <source>1 guest was moved out and is not seated.</source>
        <translation>1 invité a été déplacé et n’a plus de place.</translation>
    </message>
    <message numerus="yes">
        <source>%n guests were moved out and are not seated.</source>
        <translation>
            <numerusform>%n invité a été déplacé et n’a plus de place.</numerusform>
            <numerusform>%n invités ont été déplacés et n’ont plus de place.</numerusform>
        </translation>
    </message>
    <message>
        <source> That guest was locked.</source>
        <translation> Cet invité était verrouillé.</translation>
    </message>
    <message>
        <source> All of them were locked.</source>
        <translation> Tous étaient verrouillés.</translation>
    </message>
    <message>
        <source> 1 of them was locked.</source>
        <translation> 1 d’entre eux était verrouillé.</translation>
    </message>
    <message numerus="yes">
        <source> %n of them were locked.</source>
        <translation>
            <numerusform> %n d’entre eux était verrouillé.</numerusform>
            <numerusform> %n d’entre eux étaient verrouillés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved 1 guest; score %1 → %2</source>
        <translation>1 invité déplacé ; note %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n guests; score %1 → %2</source>
        <translation>
            <numerusform>%n invité déplacé ; note %1 → %2</numerusform>
            <numerusform>%n invités déplacés ; note %1 → %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeatingScore</name>
    <message>
        <source>not seated</source>
        <translation>non placé</translation>
    </message>
    <message>
        <source>%1, seat %2</source>
        <translation>%1, place %2</translation>
    </message>
    <message>
        <source>%1 and %2 at %3</source>
        <translation>%1 et %2 à %3</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4)</source>
        <translation>%1 (%2) et %3 (%4)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 and %2 at %3 (rather not together)</source>
        <translation>%1 et %2 à %3 (plutôt pas ensemble)</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) would like to sit together</source>
        <translation>%1 (%2) et %3 (%4) aimeraient être ensemble</translation>
    </message>
    <message>
        <source>Keep-apart pairs at one table</source>
        <translation>Paires à séparer à une même table</translation>
    </message>
    <message>
        <source>&quot;Must&quot; pairs at different tables</source>
        <translation>Paires « obligatoires » à des tables différentes</translation>
    </message>
    <message>
        <source>Partners not side by side</source>
        <translation>Partenaires pas côte à côte</translation>
    </message>
    <message>
        <source>Guests not seated</source>
        <translation>Invités non placés</translation>
    </message>
    <message>
        <source>Guests who know nobody at their table</source>
        <translation>Invités qui ne connaissent personne à leur table</translation>
    </message>
    <message>
        <source>Households split over tables</source>
        <translation>Foyers répartis sur plusieurs tables</translation>
    </message>
    <message>
        <source>Unmet wishes</source>
        <translation>Souhaits non respectés</translation>
    </message>
    <message>
        <source>%1: %2 × %3 = %4</source>
        <translation>%1 : %2 × %3 = %4</translation>
    </message>
    <message>
        <source>Score %1 of 100 (penalty %2)</source>
        <translation>Note %1 sur 100 (pénalité %2)</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>add %1</source>
        <translation>ajouter %1</translation>
    </message>
    <message>
        <source>add %1 tables</source>
        <translation>ajouter %1 tables</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>retirer %1</translation>
    </message>
    <message>
        <source>remove %1 tables</source>
        <translation>retirer %1 tables</translation>
    </message>
    <message>
        <source>add %1 guests</source>
        <translation>ajouter %1 invités</translation>
    </message>
    <message>
        <source>remove %1 guests</source>
        <translation>retirer %1 invités</translation>
    </message>
    <message>
        <source>seat %1</source>
        <translation>placer %1</translation>
    </message>
    <message>
        <source>unseat %1</source>
        <translation>libérer la place de %1</translation>
    </message>
    <message>
        <source>seat %1 guests</source>
        <translation>placer %1 invités</translation>
    </message>
    <message>
        <source>unseat %1 guests</source>
        <translation>libérer les places de %1 invités</translation>
    </message>
    <message>
        <source>change the seats of %1 guests</source>
        <translation>changer les places de %1 invités</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>déplacer %1</translation>
    </message>
    <message>
        <source>move %1 tables</source>
        <translation>déplacer %1 tables</translation>
    </message>
    <message>
        <source>edit %1</source>
        <translation>modifier %1</translation>
    </message>
    <message>
        <source>edit %1 guests</source>
        <translation>modifier %1 invités</translation>
    </message>
    <message>
        <source>plan change</source>
        <translation>modification du plan</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>Ajouté : %1</translation>
    </message>
    <message>
        <source>%1 tables added</source>
        <translation>%1 tables ajoutées</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>Retiré : %1</translation>
    </message>
    <message>
        <source>%1 added, not seated</source>
        <translation>Ajouté : %1, sans place</translation>
    </message>
    <message>
        <source>%1 added, seated at %2</source>
        <translation>Ajouté : %1, à %2</translation>
    </message>
    <message>
        <source>%1 guests added</source>
        <translation>%1 invités ajoutés</translation>
    </message>
    <message>
        <source>%1 no longer seated</source>
        <translation>%1 n’a plus de place</translation>
    </message>
    <message>
        <source>%1 seated at %2, seat %3</source>
        <translation>%1 est à %2, place %3</translation>
    </message>
    <message>
        <source>%1 seated at %2</source>
        <translation>%1 est à %2</translation>
    </message>
    <message>
        <source>%1 guests seated</source>
        <translation>%1 invités placés</translation>
    </message>
    <message>
        <source>%1 guests no longer seated</source>
        <translation>%1 invités n’ont plus de place</translation>
    </message>
    <message>
        <source>Seats of %1 guests changed</source>
        <translation>Places de %1 invités changées</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>Déplacé : %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved plans could not be read just now. They were left as they are, and changes will not be saved until the app is opened again.</source>
        <translation>Vos plans enregistrés n’ont pas pu être lus pour le moment. Ils restent tels quels, et les modifications ne seront enregistrées qu’après la réouverture de l’application.</translation>
    </message>
    <message>
        <source>Your saved plans could not be opened. They were left as they are, and changes will not be saved until the app is opened again.</source>
        <translation>Vos plans enregistrés n’ont pas pu être ouverts. Ils restent tels quels, et les modifications ne seront enregistrées qu’après la réouverture de l’application.</translation>
    </message>
    <message>
        <source>Your saved plans could not be opened; a copy was kept as %1.</source>
        <translation>Vos plans enregistrés n’ont pas pu être ouverts ; une copie a été conservée sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>WriteOutcome</name>
    <message>
        <source>no space left on the disk</source>
        <translation>il n’y a plus de place sur le disque</translation>
    </message>
    <message>
        <source>no permission to write to %1</source>
        <translation>pas d’autorisation d’écrire dans %1</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists</source>
        <translation>le dossier %1 n’existe plus</translation>
    </message>
    <message>
        <source>the plans have grown larger than a plans file may be (1 GiB)</source>
        <translation>les plans sont devenus plus grands que ne peut l’être un fichier de plans (1 Gio)</translation>
    </message>
    <message>
        <source>the plans could not be put into the file&apos;s format</source>
        <translation>les plans n’ont pas pu être mis au format du fichier</translation>
    </message>
    <message>
        <source>the disk reported a problem (%1)</source>
        <translation>le disque a signalé un problème (%1)</translation>
    </message>
    <message>
        <source>another program is working on the plans</source>
        <translation>un autre programme travaille sur les plans</translation>
    </message>
    <message>
        <source>another program changed the plans file while Tovelin could not save</source>
        <translation>un autre programme a modifié le fichier de plans pendant que Tovelin ne pouvait pas enregistrer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A tovelin-cli command is working on your plans; open Tovelin again when it has finished.</source>
        <translation>Une commande tovelin-cli travaille sur vos plans ; rouvrez Tovelin quand elle aura terminé.</translation>
    </message>
    <message>
        <source>Tovelin is open already and refused what this start asked for as too long. Open the files from its File menu instead.</source>
        <translation>Tovelin est déjà ouvert et a refusé la demande de ce lancement, trop longue. Ouvrez plutôt les fichiers depuis son menu Fichier.</translation>
    </message>
</context>
<context>
    <name>tovelin::AboutDialog</name>
    <message>
        <source>About Tovelin</source>
        <translation>À propos de Tovelin</translation>
    </message>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Plan who sits where at a wedding or a dinner.</source>
        <translation>Décidez qui s’assoit où lors d’un mariage ou d’un dîner.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later (GPL-3.0-or-later). There is no warranty.</source>
        <translation>Licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later). Aucune garantie n’est fournie.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Nowhere: this run keeps no plans file.</source>
        <translation>Nulle part : cette session ne tient aucun fichier de plans.</translation>
    </message>
    <message>
        <source>Plans file</source>
        <translation>Fichier des plans</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Adresse d’assistance</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open the folder of the plans file</source>
        <translation>Ouvrir le dossier du fichier des plans</translation>
    </message>
    <message>
        <source>Show the folder of the plans file in the file manager</source>
        <translation>Afficher le dossier du fichier des plans dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licence :</translation>
    </message>
    <message>
        <source>Plans file:</source>
        <translation>Fichier des plans :</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Assistance :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No file manager could open the folder. The plans are kept in %1.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu ouvrir le dossier. Les plans sont conservés dans %1.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
</context>
<context>
    <name>tovelin::CopiesFolderBanner</name>
    <message>
        <source>No daily copies of your plans can be kept: %1 is not a folder of yours. Your plans are still saved; once it is moved away, the next change keeps a copy.</source>
        <translation>Aucune copie quotidienne de vos plans ne peut être conservée : %1 n’est pas l’un de vos dossiers. Vos plans sont toujours enregistrés ; une fois cet élément déplacé, la prochaine modification conservera une copie.</translation>
    </message>
</context>
<context>
    <name>tovelin::DialogPresenter</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The print system does not answer. Try again in a moment, or print to a PDF file.</source>
        <translation>Le système d’impression ne répond pas. Réessayez dans un instant, ou imprimez dans un fichier PDF.</translation>
    </message>
</context>
<context>
    <name>tovelin::EventFileActions</name>
    <message>
        <source>Tovelin event (*.tovelin)</source>
        <translation>Événement Tovelin (*.tovelin)</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Exporter l’événement</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Importer un événement</translation>
    </message>
    <message>
        <source>Tovelin plans (*.json)</source>
        <translation>Plans Tovelin (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add the event “%1” from %2 to your plans?</source>
        <translation>Ajouter l’événement « %1 » de %2 à vos plans ?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export Event...</source>
        <translation>Exporter l’événement...</translation>
    </message>
    <message>
        <source>Import Event...</source>
        <translation>Importer un événement...</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Le fichier n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Add the event of this file to your plans?</source>
        <translation>Ajouter à vos plans l’événement de ce fichier ?</translation>
    </message>
    <message numerus="yes">
        <source>Add the events of these %n files to your plans?</source>
        <translation>
            <numerusform>Ajouter à vos plans les événements de ce fichier ?</numerusform>
            <numerusform>Ajouter à vos plans les événements de ces %n fichiers ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>« %1 » de %2</translation>
    </message>
    <message numerus="yes">
        <source>One of %n events from %1</source>
        <translation>
            <numerusform>L’un des %n événements de %1</numerusform>
            <numerusform>L’un des %n événements de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file could not be handed over: open it from the File menu.</source>
        <translation>1 autre fichier n’a pas pu être transmis : ouvrez-le depuis le menu Fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files could not be handed over: open them from the File menu.</source>
        <translation>
            <numerusform>%n autre fichier n’a pas pu être transmis : ouvrez-le depuis le menu Fichier.</numerusform>
            <numerusform>%n autres fichiers n’ont pas pu être transmis : ouvrez-les depuis le menu Fichier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovelin::EventPicker</name>
    <message>
        <source>Import Event</source>
        <translation>Importer un événement</translation>
    </message>
    <message>
        <source>%1 holds %2 events. Which one do you want to import?</source>
        <translation>%1 contient %2 événements. Lequel voulez-vous importer ?</translation>
    </message>
    <message>
        <source>Events in the file</source>
        <translation>Événements du fichier</translation>
    </message>
    <message>
        <source>%1 (1 guest)</source>
        <translation>%1 (1 invité)</translation>
    </message>
    <message>
        <source>%1 (%2 guests)</source>
        <translation>%1 (%2 invités)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>tovelin::EventsList</name>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open the sample wedding</source>
        <translation>Ouvrir le mariage d’exemple</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 invité</translation>
    </message>
    <message>
        <source>%1 guests</source>
        <translation>%1 invités</translation>
    </message>
    <message>
        <source>1 table</source>
        <translation>1 table</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 tables</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename the event</source>
        <translation>Renommer l’événement</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keep Groups Together</source>
        <translation>Garder les groupes ensemble</translation>
    </message>
</context>
<context>
    <name>tovelin::ExportNotice</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>« %1 » enregistré.</translation>
    </message>
    <message>
        <source>Export saved</source>
        <translation>Export enregistré</translation>
    </message>
    <message>
        <source>Saved “%1”. Open, or Show in Folder.</source>
        <translation>« %1 » enregistré. Ouvrir, ou Afficher dans le dossier.</translation>
    </message>
</context>
<context>
    <name>tovelin::FittingToolBar</name>
    <message>
        <source>More toolbar buttons</source>
        <translation>Autres boutons de la barre d’outils</translation>
    </message>
</context>
<context>
    <name>tovelin::FloorCanvas</name>
    <message>
        <source>Floor plan</source>
        <translation>Plan de salle</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Seat here</source>
        <translation>Placer ici</translation>
    </message>
    <message>
        <source>Search guests</source>
        <translation>Rechercher des invités</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Invités</translation>
    </message>
    <message>
        <source>%1 (%2, seat %3)</source>
        <translation>%1 (%2, place %3)</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>Déplacé : %1</translation>
    </message>
</context>
<context>
    <name>tovelin::FloorPlan</name>
    <message>
        <source>Floor plan</source>
        <translation>Plan de salle</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit Floor Plan</source>
        <translation>Ajuster le plan de salle</translation>
    </message>
    <message>
        <source>Show Seats</source>
        <translation>Afficher les places</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestChooser</name>
    <message>
        <source>Search guests</source>
        <translation>Rechercher des invités</translation>
    </message>
    <message>
        <source>%1, list</source>
        <translation>%1, liste</translation>
    </message>
    <message>
        <source>%1, search field</source>
        <translation>%1, champ de recherche</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>aucun résultat</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestEditor</name>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group or household</source>
        <translation>Groupe ou foyer</translation>
    </message>
    <message>
        <source>Meal choice</source>
        <translation>Choix du menu</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>No reply yet</source>
        <translation>Pas encore de réponse</translation>
    </message>
    <message>
        <source>Side (for example Bride, Groom, Company)</source>
        <translation>Côté (par exemple mariée, marié, entreprise)</translation>
    </message>
    <message>
        <source>Dietary needs or allergies</source>
        <translation>Régime alimentaire ou allergies</translation>
    </message>
    <message>
        <source>Phone or e-mail</source>
        <translation>Téléphone ou e-mail</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Arrived (check-in)</source>
        <translation>Arrivé (accueil)</translation>
    </message>
    <message>
        <source>Locked to this seat (Seat everyone leaves it)</source>
        <translation>Verrouillé à cette place (« Placer tout le monde » ne le déplace pas)</translation>
    </message>
    <message>
        <source>Keep apart from</source>
        <translation>Séparer de</translation>
    </message>
    <message>
        <source>Add someone to keep apart from</source>
        <translation>Ajouter une personne à séparer</translation>
    </message>
    <message>
        <source>Sit together with</source>
        <translation>Placer avec</translation>
    </message>
    <message>
        <source>Add someone to sit with</source>
        <translation>Ajouter une personne à placer avec</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Sits at the same table</source>
        <translation>Est à la même table</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Sans place</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Sit next to</source>
        <translation>Assis à côté de</translation>
    </message>
    <message>
        <source>Rather not together with</source>
        <translation>Plutôt pas avec</translation>
    </message>
    <message>
        <source>Add someone to sit next to</source>
        <translation>Ajouter un voisin de place</translation>
    </message>
    <message>
        <source>Add someone to rather not sit with</source>
        <translation>Ajouter quelqu’un à éviter si possible</translation>
    </message>
    <message>
        <source>Must</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Would like</source>
        <translation>Souhaité</translation>
    </message>
    <message>
        <source>How much it matters</source>
        <translation>Importance</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestListModel</name>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>Coming</source>
        <translation>Viennent</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>Not coming</source>
        <translation>Ne viennent pas</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>Dietary needs</source>
        <translation>Régimes alimentaires</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivés</translation>
    </message>
    <message>
        <source>Not seated (%1)</source>
        <translation>Sans place (%1)</translation>
    </message>
    <message>
        <source>Seated (%1)</source>
        <translation>Placés (%1)</translation>
    </message>
    <message>
        <source>Not coming (%1)</source>
        <translation>Ne viennent pas (%1)</translation>
    </message>
    <message>
        <source>Keep-apart clash</source>
        <translation>Conflit de séparation</translation>
    </message>
    <message>
        <source>child</source>
        <translation>enfant</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>arrivé</translation>
    </message>
    <message>
        <source>not arrived</source>
        <translation>pas arrivé</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <source>%1 · seat %2</source>
        <translation>%1 · place %2</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestListView</name>
    <message>
        <source>Guests</source>
        <translation>Invités</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestPanel</name>
    <message>
        <source>Import (CSV)</source>
        <translation>Importer (CSV)</translation>
    </message>
    <message>
        <source>Guest lists (*.csv *.txt *.tsv *.tab);;CSV files (*.csv);;Text files (*.txt);;Tab-separated files (*.tsv *.tab)</source>
        <translation>Listes d’invités (*.csv *.txt *.tsv *.tab);;Fichiers CSV (*.csv);;Fichiers texte (*.txt);;Fichiers séparés par des tabulations (*.tsv *.tab)</translation>
    </message>
    <message>
        <source>Guest list</source>
        <translation>Liste des invités</translation>
    </message>
    <message>
        <source>New guest&apos;s name</source>
        <translation>Nom du nouvel invité</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Search guests</source>
        <translation>Rechercher des invités</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>At the door: tap a guest to mark them as arrived</source>
        <translation>À l’entrée : touchez un invité pour le marquer comme arrivé</translation>
    </message>
    <message>
        <source>Drag a guest onto a table, or right-click a guest for &quot;Seat at&quot; and more. CSV columns: name, group, meal, note.</source>
        <translation>Faites glisser un invité sur une table, ou cliquez-le du bouton droit pour « Placer à » et plus encore. Colonnes CSV : name, group, meal, note.</translation>
    </message>
    <message>
        <source>Check-in: tap a guest to mark them as arrived (tap again to undo). %1 of %2 here.</source>
        <translation>Accueil : touchez un invité pour le marquer comme arrivé (touchez à nouveau pour annuler). %1 sur %2 présents.</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>No reply yet</source>
        <translation>Pas encore de réponse</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Pas arrivé</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivé</translation>
    </message>
    <message>
        <source>Seat at</source>
        <translation>Placer à</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Sans place</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Lock to this seat</source>
        <translation>Verrouiller à cette place</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 (%2 free, keep-apart clash)</source>
        <translation>%1 (%2 libres, conflit de séparation)</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 libres)</translation>
    </message>
    <message>
        <source>Search tables</source>
        <translation>Rechercher des tables</translation>
    </message>
    <message>
        <source>Lowest free seat</source>
        <translation>Première place libre</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>No other seat free</source>
        <translation>Aucune autre place libre</translation>
    </message>
    <message>
        <source>Keep Apart From</source>
        <translation>Séparer de</translation>
    </message>
    <message>
        <source>Sit Together With</source>
        <translation>Assis avec</translation>
    </message>
    <message>
        <source>Sit Next To</source>
        <translation>Assis à côté de</translation>
    </message>
    <message>
        <source>Rather Not Together With</source>
        <translation>Plutôt pas avec</translation>
    </message>
    <message>
        <source>Must</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Would like</source>
        <translation>Souhaité</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Nobody else</source>
        <translation>Personne d’autre</translation>
    </message>
    <message>
        <source>%1 added, not seated</source>
        <translation>%1 ajouté à la liste, sans place</translation>
    </message>
    <message>
        <source>%1, arrived</source>
        <translation>%1, arrivé</translation>
    </message>
    <message>
        <source>%1, not arrived</source>
        <translation>%1, pas arrivé</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestRowDelegate</name>
    <message>
        <source>Sits at the same table as someone to keep apart from</source>
        <translation>Est à la même table qu’une personne dont il doit être séparé</translation>
    </message>
</context>
<context>
    <name>tovelin::ImproveSeatingDialog</name>
    <message>
        <source>Improve Seating</source>
        <translation>Améliorer le placement</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Avancement de la recherche</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ends the search and keeps the best seating found so far</source>
        <translation>Arrête la recherche et garde le meilleur placement trouvé jusqu’ici</translation>
    </message>
    <message>
        <source>Search Longer</source>
        <translation>Chercher plus longtemps</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Looking for a better seating…</source>
        <translation>Recherche d’un meilleur placement…</translation>
    </message>
</context>
<context>
    <name>tovelin::ImproveSeatingFlow</name>
    <message>
        <source>Improve Seating</source>
        <translation>Améliorer le placement</translation>
    </message>
    <message>
        <source>Looks for a better seating, starting from the plan as it is</source>
        <translation>Cherche un meilleur placement à partir du plan tel qu’il est</translation>
    </message>
    <message>
        <source>No better seating was found; the plan is as it was (score %1).</source>
        <translation>Aucun meilleur placement n’a été trouvé ; le plan reste tel qu’il était (note %1).</translation>
    </message>
    <message>
        <source>The plan was changed while the search ran, so its result was not used. Your changes are kept.</source>
        <translation>Le plan a été modifié pendant la recherche ; son résultat n’a donc pas été appliqué. Vos modifications sont conservées.</translation>
    </message>
    <message>
        <source>Another event was selected while the search ran, so its result was not used.</source>
        <translation>Un autre événement a été sélectionné pendant la recherche ; son résultat n’a donc pas été appliqué.</translation>
    </message>
</context>
<context>
    <name>tovelin::LoadProblemAlert</name>
    <message>
        <source>Saved plans</source>
        <translation>Plans enregistrés</translation>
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
        <translation>Placer les nouveaux venus</translation>
    </message>
    <message>
        <source>1 guest seated or moved:</source>
        <translation>1 invité placé ou déplacé :</translation>
    </message>
    <message numerus="yes">
        <source>%n guests seated or moved:</source>
        <translation>
            <numerusform>%n invité placé ou déplacé :</numerusform>
            <numerusform>%n invités placés ou déplacés :</numerusform>
        </translation>
    </message>
    <message>
        <source>Guests seated or moved</source>
        <translation>Invités placés ou déplacés</translation>
    </message>
    <message>
        <source>Print place cards for these guests</source>
        <translation>Imprimer les marque-places de ces invités</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tovelin::NoEventView</name>
    <message>
        <source>No event yet</source>
        <translation>Pas encore d’événement</translation>
    </message>
    <message>
        <source>Create an event for your guest list and tables, or open the sample wedding to see how it works.</source>
        <translation>Créez un événement pour votre liste d’invités et vos tables, ou ouvrez le mariage d’exemple pour voir comment cela fonctionne.</translation>
    </message>
    <message>
        <source>Create an event</source>
        <translation>Créer un événement</translation>
    </message>
    <message>
        <source>Open the sample wedding</source>
        <translation>Ouvrir le mariage d’exemple</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActionSheets</name>
    <message>
        <source>The file could not be saved.</source>
        <translation>Le fichier n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActionState</name>
    <message>
        <source>Seating chart</source>
        <translation>Plan de table</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActions</name>
    <message>
        <source>Add table</source>
        <translation>Ajouter une table</translation>
    </message>
    <message>
        <source>Add to floor plan</source>
        <translation>Ajouter au plan de salle</translation>
    </message>
    <message>
        <source>Seat everyone</source>
        <translation>Placer tout le monde</translation>
    </message>
    <message>
        <source>Tidy tables</source>
        <translation>Ranger les tables</translation>
    </message>
    <message>
        <source>Undo plan change</source>
        <translation>Annuler la modification du plan</translation>
    </message>
    <message>
        <source>Redo plan change</source>
        <translation>Rétablir la modification du plan</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Le document n’a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Preparing “%1”…</source>
        <translation>Préparation de « %1 »…</translation>
    </message>
    <message>
        <source>Print “%1”</source>
        <translation>Imprimer « %1 »</translation>
    </message>
    <message>
        <source>Printing “%1”…</source>
        <translation>Impression de « %1 »…</translation>
    </message>
    <message>
        <source>Show seat numbers</source>
        <translation>Afficher les numéros de place</translation>
    </message>
    <message>
        <source>Place cards, the list by table and guests A to Z say each guest&apos;s seat</source>
        <translation>Les marque-places, la liste par table et les invités de A à Z indiquent la place de chaque invité</translation>
    </message>
    <message>
        <source>The print system does not answer, so nothing was printed. Your plans are as they were; you can export the document as a PDF file instead.</source>
        <translation>Le système d’impression ne répond pas, rien n’a donc été imprimé. Vos plans sont inchangés ; vous pouvez plutôt exporter le document en fichier PDF.</translation>
    </message>
    <message>
        <source>The print system did not take the document: it does not answer. It may still print it once it answers again. Your plans are as they were.</source>
        <translation>Le système d’impression n’a pas pris le document : il ne répond pas. Il l’imprimera peut-être quand il répondra de nouveau. Vos plans sont inchangés.</translation>
    </message>
</context>
<context>
    <name>tovelin::QuitQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved: %1.</source>
        <translation>Vos dernières modifications n’ont pas pu être enregistrées : %1.</translation>
    </message>
    <message>
        <source>If you quit now, they are lost.</source>
        <translation>Si vous quittez maintenant, elles seront perdues.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tovelin::RestoreCopyDialog</name>
    <message>
        <source>1 guest</source>
        <translation>1 invité</translation>
    </message>
    <message>
        <source>%1 guests</source>
        <translation>%1 invités</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (aujourd’hui)</translation>
    </message>
    <message>
        <source> (yesterday)</source>
        <translation> (hier)</translation>
    </message>
    <message>
        <source>, before a restore</source>
        <translation>, avant une restauration</translation>
    </message>
    <message>
        <source>This copy cannot be read.</source>
        <translation>Cette copie ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Reading the copy...</source>
        <translation>Lecture de la copie…</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>1 event, %1</source>
        <translation>1 événement, %1</translation>
    </message>
    <message>
        <source>%1 events, %2</source>
        <translation>%1 événements, %2</translation>
    </message>
    <message>
        <source>Restore a Copy</source>
        <translation>Restaurer une copie</translation>
    </message>
    <message>
        <source>Each day, before the first change, Tovelin keeps a copy of your plans. Choose the plans to go back to.</source>
        <translation>Chaque jour, avant la première modification, Tovelin conserve une copie de vos plans. Choisissez les plans auxquels revenir.</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>No copies yet: the first is kept with the first change of a day on which your plans were already saved.</source>
        <translation>Pas encore de copie : la première est conservée lors de la première modification d’un jour où vos plans étaient déjà enregistrés.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Restore the plans of %1?</source>
        <translation>Restaurer les plans du %1 ?</translation>
    </message>
    <message>
        <source>The plans in the window are replaced by this copy (%1). The plans as they are now are kept as a copy first, and “Undo plan change” takes the restore back.</source>
        <translation>Les plans de la fenêtre sont remplacés par cette copie (%1). Les plans tels qu’ils sont maintenant sont d’abord conservés en copie, et « Annuler la modification du plan » annule la restauration.</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Masquer le panneau latéral</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Afficher le panneau latéral</translation>
    </message>
</context>
<context>
    <name>tovelin::SaveProblemBanner</name>
    <message>
        <source>Your latest changes could not be saved: %1. Tovelin tries again with every change.</source>
        <translation>Vos dernières modifications n’ont pas pu être enregistrées : %1. Tovelin réessaie à chaque modification.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved: %1. Tovelin leaves the file as it is and saves nothing more; open Tovelin again to see what is in it.</source>
        <translation>Vos dernières modifications n’ont pas pu être enregistrées : %1. Tovelin laisse le fichier tel quel et n’enregistre plus rien ; rouvrez Tovelin pour voir ce qu’il contient.</translation>
    </message>
</context>
<context>
    <name>tovelin::SavingOffBanner</name>
    <message>
        <source>Changes are not being saved: your saved plans could not be opened. Quit and open the app again to try again; your saved plans are left as they are.</source>
        <translation>Les modifications ne sont pas enregistrées : vos plans enregistrés n’ont pas pu être ouverts. Quittez et rouvrez l’application pour réessayer ; vos plans enregistrés restent tels quels.</translation>
    </message>
</context>
<context>
    <name>tovelin::ScoreView</name>
    <message>
        <source>Seating Score</source>
        <translation>Note du plan de table</translation>
    </message>
    <message>
        <source>Each fault costs its weight in points; 100 means nothing is wrong, 0 that every rule, wish and guest goes unmet.</source>
        <translation>Chaque défaut coûte son poids en points ; 100 signifie que rien ne cloche, 0 qu’aucune règle, aucun souhait ni aucun invité n’est satisfait.</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Défauts</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Keep groups together</source>
        <translation>Garder les groupes ensemble</translation>
    </message>
    <message>
        <source>Guests of one group or household would like to sit at one table</source>
        <translation>Les invités d’un même groupe ou foyer aimeraient être à la même table</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No event selected</source>
        <translation>Aucun événement sélectionné</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n de plus</numerusform>
            <numerusform>%n de plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovelin::SeatNewcomersFlow</name>
    <message>
        <source>Seat Newcomers</source>
        <translation>Placer les nouveaux venus</translation>
    </message>
    <message>
        <source>Seats the guests without a seat and leaves the others where they are</source>
        <translation>Place les invités sans place et laisse les autres où ils sont</translation>
    </message>
    <message>
        <source>%1, seat %2</source>
        <translation>%1, place %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1 : %2 → %3</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Everyone who is coming has a seat already: there is nobody new to seat.</source>
        <translation>Tous ceux qui viennent ont déjà une place : il n’y a personne de nouveau à placer.</translation>
    </message>
    <message>
        <source>Seating newcomers…</source>
        <translation>Placement des nouveaux venus…</translation>
    </message>
    <message>
        <source>The plan was changed while the newcomers were being seated, so nobody was seated. Try again.</source>
        <translation>Le plan a été modifié pendant le placement des nouveaux venus ; personne n’a donc été placé. Réessayez.</translation>
    </message>
</context>
<context>
    <name>tovelin::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Suggérer une fonction</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>tovelin::SummaryBar</name>
    <message>
        <source>%1 seated</source>
        <translation>%1 placés</translation>
    </message>
    <message>
        <source>%1 not seated</source>
        <translation>%1 sans place</translation>
    </message>
    <message>
        <source>%1 keep-apart clash</source>
        <translation>%1 conflit de séparation</translation>
    </message>
    <message>
        <source>%1 keep-apart clashes</source>
        <translation>%1 conflits de séparation</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 seat</source>
        <translation>%1 place</translation>
    </message>
    <message>
        <source>%1 seats</source>
        <translation>%1 places</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1 table</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 tables</translation>
    </message>
    <message>
        <source>%1 coming</source>
        <translation>%1 viennent</translation>
    </message>
    <message>
        <source>%1 maybe</source>
        <translation>%1 peut-être</translation>
    </message>
    <message>
        <source>%1 not</source>
        <translation>%1 non</translation>
    </message>
    <message>
        <source>%1 no reply</source>
        <translation>%1 sans réponse</translation>
    </message>
    <message>
        <source>%1 child</source>
        <translation>%1 enfant</translation>
    </message>
    <message>
        <source>%1 children</source>
        <translation>%1 enfants</translation>
    </message>
    <message>
        <source>%1 arrived</source>
        <translation>%1 arrivés</translation>
    </message>
    <message>
        <source>%1 sit-together pair apart</source>
        <translation>%1 paire à placer ensemble est séparée</translation>
    </message>
    <message>
        <source>%1 sit-together pairs apart</source>
        <translation>%1 paires à placer ensemble sont séparées</translation>
    </message>
    <message>
        <source>Show the seating score</source>
        <translation>Afficher la note du plan de table</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>Seating score: %1 of 100</source>
        <translation>Note du plan de table : %1 sur 100</translation>
    </message>
</context>
<context>
    <name>tovelin::TableEditor</name>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longue</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carrée</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Table editor</source>
        <translation>Éditeur de table</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nom de la table</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Seats: %1</source>
        <translation>Places : %1</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Keep for guests I choose (Seat everyone skips it)</source>
        <translation>Réserver aux invités de mon choix (« Placer tout le monde » l’ignore)</translation>
    </message>
    <message>
        <source>Guests at this table</source>
        <translation>Invités à cette table</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>Supprimer la table</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>%1. empty</source>
        <translation>%1. libre</translation>
    </message>
    <message>
        <source>Seat %1, %2</source>
        <translation>Place %1, %2</translation>
    </message>
    <message>
        <source>Seat %1, empty</source>
        <translation>Place %1, libre</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move %1 to another seat</source>
        <translation>Déplacer %1 à une autre place</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Seat %1, swap with %2</source>
        <translation>Place %1, échanger avec %2</translation>
    </message>
</context>
<context>
    <name>tovelin::TovelinApp</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>Undo Plan Change</source>
        <translation>Annuler la modification du plan</translation>
    </message>
    <message>
        <source>Redo Plan Change</source>
        <translation>Rétablir la modification du plan</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Suggérer une fonction</translation>
    </message>
    <message>
        <source>&amp;Restore a Copy...</source>
        <translation>&amp;Restaurer une copie...</translation>
    </message>
    <message>
        <source>About Tovelin</source>
        <translation>À propos de Tovelin</translation>
    </message>
    <message>
        <source>Seating Score...</source>
        <translation>Note du plan de table...</translation>
    </message>
</context>
<context>
    <name>tovelin::WarningStrip</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
</TS>
