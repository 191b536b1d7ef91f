<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DataFile</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV spreadsheet (*.csv)</source>
        <translation>Hoja de cálculo CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>EventFile</name>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se ha podido leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a Tovelin event or plans file.</source>
        <translation>El archivo %1 es demasiado grande para ser un archivo de evento o de planes de Tovelin.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tovelin event or plans file.</source>
        <translation>El archivo %1 no es un archivo de evento o de planes de Tovelin.</translation>
    </message>
    <message>
        <source>The file %1 holds no event.</source>
        <translation>El archivo %1 no contiene ningún evento.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>Not given</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>Coming</source>
        <translation>Viene</translation>
    </message>
    <message>
        <source>Not coming</source>
        <translation>No viene</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Quizás</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Sin respuesta</translation>
    </message>
</context>
<context>
    <name>Floor</name>
    <message>
        <source>Floor plan</source>
        <translation>Plano del salón</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source> more</source>
        <translation> más</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>, keep-apart clash</source>
        <translation>, conflicto de separación</translation>
    </message>
    <message>
        <source>, reserved</source>
        <translation>, reservada</translation>
    </message>
    <message>
        <source>%1, seat %2, empty</source>
        <translation>%1, asiento %2, libre</translation>
    </message>
    <message>
        <source>%1, seat %2, %3</source>
        <translation>%1, asiento %2, %3</translation>
    </message>
</context>
<context>
    <name>GuestCSV</name>
    <message>
        <source>That file could not be read.</source>
        <translation>No se ha podido leer ese archivo.</translation>
    </message>
    <message>
        <source>That file is too large to import (more than %1 MB).</source>
        <translation>Ese archivo es demasiado grande para importarlo (más de %1 MB).</translation>
    </message>
    <message>
        <source>That file lists more than %1 guests; one import can add at most %1.</source>
        <translation>Ese archivo tiene más de %1 invitados; una importación puede añadir como máximo %1.</translation>
    </message>
    <message>
        <source>No names were found in that file.</source>
        <translation>No se encontró ningún nombre en ese archivo.</translation>
    </message>
    <message>
        <source>Added 1 guest</source>
        <translation>Se añadió 1 invitado</translation>
    </message>
    <message numerus="yes">
        <source>Added %n guests</source>
        <translation>
            <numerusform>Se añadió %n invitado</numerusform>
            <numerusform>Se añadieron %n invitados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, skipped %n already on the list.</source>
        <translation>
            <numerusform>%1; se omitió %n que ya estaba en la lista.</numerusform>
            <numerusform>%1; se omitieron %n que ya estaban en la lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (seat %2 at %3 is taken)</source>
        <translation>%1 (el sitio %2 de %3 ya está ocupado)</translation>
    </message>
    <message>
        <source>%1 (%2 has no seat %3)</source>
        <translation>%1 (%2 no tiene sitio %3)</translation>
    </message>
    <message>
        <source>%1 (%2 is full)</source>
        <translation>%1 (%2 está completa)</translation>
    </message>
    <message>
        <source>%1 (kept apart from %2 at %3)</source>
        <translation>%1 (separar de %2, en %3)</translation>
    </message>
    <message>
        <source>%1 (not coming)</source>
        <translation>%1 (no viene)</translation>
    </message>
    <message>
        <source>Seated 1 of them where the file says.</source>
        <translation>Se sentó a 1 donde indica el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Seated %n of them where the file says.</source>
        <translation>
            <numerusform>Se sentó a %n donde indica el archivo.</numerusform>
            <numerusform>Se sentó a %n donde indica el archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 table the plan did not have.</source>
        <translation>Se añadió 1 mesa que el plan no tenía.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n tables the plan did not have.</source>
        <translation>
            <numerusform>Se añadió %n mesa que el plan no tenía.</numerusform>
            <numerusform>Se añadieron %n mesas que el plan no tenía.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left unseated: %1.</source>
        <translation>
            <numerusform>%n se queda sin sitio: %1.</numerusform>
            <numerusform>%n se quedan sin sitio: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockRefusal</name>
    <message>
        <source>Tovelin is already open.</source>
        <translation>Tovelin ya está abierto.</translation>
    </message>
    <message>
        <source>Your plans are locked by %1, but no open Tovelin window answered. If Tovelin is not open with these plans anywhere, on this computer or another, you can open them anyway. If it is, the window opened first stops saving, and changes made there from then on are lost.</source>
        <translation>Sus planes están bloqueados por %1, pero ninguna ventana de Tovelin abierta ha respondido. Si Tovelin no está abierto con estos planes en ningún sitio, ni en este ordenador ni en otro, puede abrirlos de todos modos. Si lo está, la ventana abierta primero deja de guardar, y los cambios que se hagan en ella a partir de entonces se pierden.</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>PlanActions</name>
    <message>
        <source> plan</source>
        <translation> plan de mesas</translation>
    </message>
    <message>
        <source>Dance floor</source>
        <translation>Pista de baile</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Buffet</source>
        <translation>Bufé</translation>
    </message>
    <message>
        <source>DJ</source>
        <translation>DJ</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Tarta</translation>
    </message>
    <message>
        <source>Gift table</source>
        <translation>Mesa de regalos</translation>
    </message>
    <message>
        <source>Photo booth</source>
        <translation>Fotomatón</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Seating chart (PDF)</source>
        <translation>Plano de mesas (PDF)</translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation>Plano de mesas</translation>
    </message>
    <message>
        <source>List by table (PDF)</source>
        <translation>Lista por mesa (PDF)</translation>
    </message>
    <message>
        <source>List by table</source>
        <translation>Lista por mesa</translation>
    </message>
    <message>
        <source>Guests A to Z with table (PDF)</source>
        <translation>Invitados de la A a la Z con su mesa (PDF)</translation>
    </message>
    <message>
        <source>Guests A to Z</source>
        <translation>Invitados de la A a la Z</translation>
    </message>
    <message>
        <source>Guests A to Z with table</source>
        <translation>Invitados de la A a la Z con su mesa</translation>
    </message>
    <message>
        <source>Place cards to fold (PDF)</source>
        <translation>Tarjetas de sitio para doblar (PDF)</translation>
    </message>
    <message>
        <source>Place cards</source>
        <translation>Tarjetas de sitio</translation>
    </message>
    <message>
        <source>Place cards to fold</source>
        <translation>Tarjetas de sitio para doblar</translation>
    </message>
    <message>
        <source>Table number cards (PDF)</source>
        <translation>Tarjetas de número de mesa (PDF)</translation>
    </message>
    <message>
        <source>Table cards</source>
        <translation>Números de mesa</translation>
    </message>
    <message>
        <source>Table number cards</source>
        <translation>Tarjetas de número de mesa</translation>
    </message>
    <message>
        <source>Catering: meals and dietary needs (PDF)</source>
        <translation>Catering: menús y necesidades alimentarias (PDF)</translation>
    </message>
    <message>
        <source>Catering</source>
        <translation>Catering</translation>
    </message>
    <message>
        <source>Catering: meals and dietary needs</source>
        <translation>Catering: menús y necesidades alimentarias</translation>
    </message>
    <message>
        <source>Replies and who to chase (PDF)</source>
        <translation>Respuestas y a quién recordar (PDF)</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Replies and who to chase</source>
        <translation>Respuestas y a quién recordar</translation>
    </message>
    <message>
        <source>The plan as a spreadsheet (CSV)</source>
        <translation>El plan como hoja de cálculo (CSV)</translation>
    </message>
    <message>
        <source>Seating plan</source>
        <translation>Plan de mesas</translation>
    </message>
</context>
<context>
    <name>Printouts</name>
    <message>
        <source>Fold each card along the middle line</source>
        <translation>Doble cada tarjeta por la línea central</translation>
    </message>
    <message>
        <source>No tables yet</source>
        <translation>Todavía no hay mesas</translation>
    </message>
    <message>
        <source>, continued</source>
        <translation>, continuación</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Not seated (%1)</source>
        <translation>Sin sitio (%1)</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Sin sitio</translation>
    </message>
    <message>
        <source>Meals (%1 guests, %2 children)</source>
        <translation>Menús (%1 invitados, %2 niños)</translation>
    </message>
    <message>
        <source>Dietary needs and allergies (%1)</source>
        <translation>Necesidades alimentarias y alergias (%1)</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>sin sitio</translation>
    </message>
    <message>
        <source>Not given</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>No reply yet (%1)</source>
        <translation>Todavía sin respuesta (%1)</translation>
    </message>
    <message>
        <source>Maybe (%1)</source>
        <translation>Quizás (%1)</translation>
    </message>
    <message>
        <source>Coming (%1)</source>
        <translation>Vienen (%1)</translation>
    </message>
    <message>
        <source>Not coming (%1)</source>
        <translation>No vienen (%1)</translation>
    </message>
    <message>
        <source>No guests yet</source>
        <translation>Todavía no hay invitados</translation>
    </message>
    <message>
        <source>: tables</source>
        <translation>: mesas</translation>
    </message>
    <message>
        <source>: find your table</source>
        <translation>: busque su mesa</translation>
    </message>
    <message>
        <source>: catering</source>
        <translation>: catering</translation>
    </message>
    <message>
        <source>: replies</source>
        <translation>: respuestas</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 guests seated</source>
        <translation>%1 de %2 invitados sentados</translation>
    </message>
    <message>
        <source>%1 · seat %2</source>
        <translation>%1 · asiento %2</translation>
    </message>
    <message>
        <source>Seat %1: </source>
        <translation>Asiento %1: </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opens the table editor</source>
        <translation>Abre el editor de mesa</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Pedir una función</translation>
    </message>
    <message>
        <source>No mail program is set up on this computer. Please write your request to %1.</source>
        <translation>No hay ningún programa de correo configurado en este ordenador. Escriba su petición a %1.</translation>
    </message>
</context>
<context>
    <name>SeatMoves</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No free seat for %n guest(s): %1.</source>
        <translation>
            <numerusform>No hay asiento libre para %n invitado: %1.</numerusform>
            <numerusform>No hay asiento libre para %n invitados: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Locked to their seat, so not moved: %1.</source>
        <translation>
            <numerusform>Fijado en su asiento, no se ha movido: %1.</numerusform>
            <numerusform>Fijados en sus asientos, no se han movido: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept apart from someone at that table: %1.</source>
        <translation>
            <numerusform>Debe sentarse lejos de alguien de esa mesa: %1.</numerusform>
            <numerusform>Deben sentarse lejos de alguien de esa mesa: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Everyone is seated.</source>
        <translation>Todos tienen sitio.</translation>
    </message>
    <message>
        <source>1 guest could not be seated: add seats or tables.</source>
        <translation>No se pudo sentar a 1 invitado: añada asientos o mesas.</translation>
    </message>
    <message numerus="yes">
        <source>%n guests could not be seated: add seats or tables.</source>
        <translation>
            <numerusform>No se pudo sentar a %n invitado: añada asientos o mesas.</numerusform>
            <numerusform>No se pudo sentar a %n invitados: añada asientos o mesas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is smaller now: </source>
        <translation>%1 es ahora más pequeña: </translation>
    </message>
    <message>
        <source>1 guest was moved out and is not seated.</source>
        <translation>1 invitado se ha quedado fuera y no tiene sitio.</translation>
    </message>
    <message numerus="yes">
        <source>%n guests were moved out and are not seated.</source>
        <translation>
            <numerusform>%n invitado se ha quedado fuera y no tiene sitio.</numerusform>
            <numerusform>%n invitados se han quedado fuera y no tienen sitio.</numerusform>
        </translation>
    </message>
    <message>
        <source> That guest was locked.</source>
        <translation> Ese invitado estaba fijado.</translation>
    </message>
    <message>
        <source> All of them were locked.</source>
        <translation> Todos estaban fijados.</translation>
    </message>
    <message>
        <source> 1 of them was locked.</source>
        <translation> 1 de ellos estaba fijado.</translation>
    </message>
    <message numerus="yes">
        <source> %n of them were locked.</source>
        <translation>
            <numerusform> %n de ellos estaba fijado.</numerusform>
            <numerusform> %n de ellos estaban fijados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved 1 guest; score %1 → %2</source>
        <translation>1 invitado cambiado de sitio; puntuación %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n guests; score %1 → %2</source>
        <translation>
            <numerusform>%n invitado cambiado de sitio; puntuación %1 → %2</numerusform>
            <numerusform>%n invitados cambiados de sitio; puntuación %1 → %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeatingScore</name>
    <message>
        <source>not seated</source>
        <translation>sin sitio</translation>
    </message>
    <message>
        <source>%1, seat %2</source>
        <translation>%1, asiento %2</translation>
    </message>
    <message>
        <source>%1 and %2 at %3</source>
        <translation>%1 y %2 en %3</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4)</source>
        <translation>%1 (%2) y %3 (%4)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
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
        <translation>%1 y %2 en %3 (mejor no juntos)</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) would like to sit together</source>
        <translation>%1 (%2) y %3 (%4) querrían sentarse juntos</translation>
    </message>
    <message>
        <source>Keep-apart pairs at one table</source>
        <translation>Parejas que separar en una misma mesa</translation>
    </message>
    <message>
        <source>&quot;Must&quot; pairs at different tables</source>
        <translation>Parejas «obligatorias» en mesas distintas</translation>
    </message>
    <message>
        <source>Partners not side by side</source>
        <translation>Parejas que no están juntas</translation>
    </message>
    <message>
        <source>Guests not seated</source>
        <translation>Invitados sin sitio</translation>
    </message>
    <message>
        <source>Guests who know nobody at their table</source>
        <translation>Invitados que no conocen a nadie en su mesa</translation>
    </message>
    <message>
        <source>Households split over tables</source>
        <translation>Hogares repartidos en varias mesas</translation>
    </message>
    <message>
        <source>Unmet wishes</source>
        <translation>Deseos no cumplidos</translation>
    </message>
    <message>
        <source>%1: %2 × %3 = %4</source>
        <translation>%1: %2 × %3 = %4</translation>
    </message>
    <message>
        <source>Score %1 of 100 (penalty %2)</source>
        <translation>Puntuación %1 de 100 (penalización %2)</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>add %1</source>
        <translation>añadir %1</translation>
    </message>
    <message>
        <source>add %1 tables</source>
        <translation>añadir %1 mesas</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>quitar %1</translation>
    </message>
    <message>
        <source>remove %1 tables</source>
        <translation>quitar %1 mesas</translation>
    </message>
    <message>
        <source>add %1 guests</source>
        <translation>añadir %1 invitados</translation>
    </message>
    <message>
        <source>remove %1 guests</source>
        <translation>quitar %1 invitados</translation>
    </message>
    <message>
        <source>seat %1</source>
        <translation>sentar a %1</translation>
    </message>
    <message>
        <source>unseat %1</source>
        <translation>quitar el asiento de %1</translation>
    </message>
    <message>
        <source>seat %1 guests</source>
        <translation>sentar a %1 invitados</translation>
    </message>
    <message>
        <source>unseat %1 guests</source>
        <translation>quitar el asiento de %1 invitados</translation>
    </message>
    <message>
        <source>change the seats of %1 guests</source>
        <translation>cambiar los asientos de %1 invitados</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>mover %1</translation>
    </message>
    <message>
        <source>move %1 tables</source>
        <translation>mover %1 mesas</translation>
    </message>
    <message>
        <source>edit %1</source>
        <translation>editar %1</translation>
    </message>
    <message>
        <source>edit %1 guests</source>
        <translation>editar %1 invitados</translation>
    </message>
    <message>
        <source>plan change</source>
        <translation>cambio del plan</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>Añadido: %1</translation>
    </message>
    <message>
        <source>%1 tables added</source>
        <translation>%1 mesas añadidas</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>Quitado: %1</translation>
    </message>
    <message>
        <source>%1 added, not seated</source>
        <translation>Añadido: %1, sin asiento</translation>
    </message>
    <message>
        <source>%1 added, seated at %2</source>
        <translation>Añadido: %1, en %2</translation>
    </message>
    <message>
        <source>%1 guests added</source>
        <translation>%1 invitados añadidos</translation>
    </message>
    <message>
        <source>%1 no longer seated</source>
        <translation>%1 ya no tiene asiento</translation>
    </message>
    <message>
        <source>%1 seated at %2, seat %3</source>
        <translation>%1 se sienta en %2, asiento %3</translation>
    </message>
    <message>
        <source>%1 seated at %2</source>
        <translation>%1 se sienta en %2</translation>
    </message>
    <message>
        <source>%1 guests seated</source>
        <translation>%1 invitados sentados</translation>
    </message>
    <message>
        <source>%1 guests no longer seated</source>
        <translation>%1 invitados ya no tienen asiento</translation>
    </message>
    <message>
        <source>Seats of %1 guests changed</source>
        <translation>Asientos de %1 invitados cambiados</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>Movido: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved plans could not be read just now. They were left as they are, and changes will not be saved until the app is opened again.</source>
        <translation>No se han podido leer sus planes guardados en este momento. Se quedan como están, y los cambios no se guardarán hasta que vuelva a abrir la aplicación.</translation>
    </message>
    <message>
        <source>Your saved plans could not be opened. They were left as they are, and changes will not be saved until the app is opened again.</source>
        <translation>No se han podido abrir sus planes guardados. Se quedan como están, y los cambios no se guardarán hasta que vuelva a abrir la aplicación.</translation>
    </message>
    <message>
        <source>Your saved plans could not be opened; a copy was kept as %1.</source>
        <translation>No se han podido abrir sus planes guardados; se guardó una copia como %1.</translation>
    </message>
</context>
<context>
    <name>WriteOutcome</name>
    <message>
        <source>no space left on the disk</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>no permission to write to %1</source>
        <translation>no hay permiso para escribir en %1</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists</source>
        <translation>la carpeta %1 ya no existe</translation>
    </message>
    <message>
        <source>the plans have grown larger than a plans file may be (1 GiB)</source>
        <translation>los planes han crecido más de lo que puede ocupar un archivo de planes (1 GiB)</translation>
    </message>
    <message>
        <source>the plans could not be put into the file&apos;s format</source>
        <translation>no se pudieron convertir los planes al formato del archivo</translation>
    </message>
    <message>
        <source>the disk reported a problem (%1)</source>
        <translation>el disco informó de un problema (%1)</translation>
    </message>
    <message>
        <source>another program is working on the plans</source>
        <translation>otro programa está trabajando con los planes</translation>
    </message>
    <message>
        <source>another program changed the plans file while Tovelin could not save</source>
        <translation>otro programa cambió el archivo de planes mientras Tovelin no podía guardar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A tovelin-cli command is working on your plans; open Tovelin again when it has finished.</source>
        <translation>Un comando de tovelin-cli está trabajando con sus planes; vuelva a abrir Tovelin cuando haya terminado.</translation>
    </message>
    <message>
        <source>Tovelin is open already and refused what this start asked for as too long. Open the files from its File menu instead.</source>
        <translation>Tovelin ya está abierto y ha rechazado la petición de este inicio por demasiado larga. Abra los archivos desde su menú Archivo.</translation>
    </message>
</context>
<context>
    <name>tovelin::AboutDialog</name>
    <message>
        <source>About Tovelin</source>
        <translation>Acerca de Tovelin</translation>
    </message>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Plan who sits where at a wedding or a dinner.</source>
        <translation>Decida quién se sienta dónde en una boda o una cena.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later (GPL-3.0-or-later). There is no warranty.</source>
        <translation>Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later). No hay ninguna garantía.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Nowhere: this run keeps no plans file.</source>
        <translation>En ningún sitio: esta sesión no guarda ningún archivo de planes.</translation>
    </message>
    <message>
        <source>Plans file</source>
        <translation>Archivo de planes</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Dirección de asistencia</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Open the folder of the plans file</source>
        <translation>Abrir la carpeta del archivo de planes</translation>
    </message>
    <message>
        <source>Show the folder of the plans file in the file manager</source>
        <translation>Mostrar la carpeta del archivo de planes en el gestor de archivos</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licencia:</translation>
    </message>
    <message>
        <source>Plans file:</source>
        <translation>Archivo de planes:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Asistencia:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No file manager could open the folder. The plans are kept in %1.</source>
        <translation>Ningún gestor de archivos pudo abrir la carpeta. Los planes se guardan en %1.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
</context>
<context>
    <name>tovelin::CopiesFolderBanner</name>
    <message>
        <source>No daily copies of your plans can be kept: %1 is not a folder of yours. Your plans are still saved; once it is moved away, the next change keeps a copy.</source>
        <translation>No se pueden guardar copias diarias de sus planes: %1 no es una carpeta suya. Sus planes se siguen guardando; en cuanto lo quite de ahí, el próximo cambio guardará una copia.</translation>
    </message>
</context>
<context>
    <name>tovelin::DialogPresenter</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The print system does not answer. Try again in a moment, or print to a PDF file.</source>
        <translation>El sistema de impresión no responde. Inténtelo de nuevo en un momento o imprima en un archivo PDF.</translation>
    </message>
</context>
<context>
    <name>tovelin::EventFileActions</name>
    <message>
        <source>Tovelin event (*.tovelin)</source>
        <translation>Evento de Tovelin (*.tovelin)</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Exportar evento</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Importar evento</translation>
    </message>
    <message>
        <source>Tovelin plans (*.json)</source>
        <translation>Planes de Tovelin (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add the event “%1” from %2 to your plans?</source>
        <translation>¿Añadir el evento «%1» de %2 a sus planes?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export Event...</source>
        <translation>Exportar evento...</translation>
    </message>
    <message>
        <source>Import Event...</source>
        <translation>Importar evento...</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
    <message>
        <source>Add the event of this file to your plans?</source>
        <translation>¿Añadir a sus planes el evento de este archivo?</translation>
    </message>
    <message numerus="yes">
        <source>Add the events of these %n files to your plans?</source>
        <translation>
            <numerusform>¿Añadir a sus planes los eventos de este archivo?</numerusform>
            <numerusform>¿Añadir a sus planes los eventos de estos %n archivos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>«%1» de %2</translation>
    </message>
    <message numerus="yes">
        <source>One of %n events from %1</source>
        <translation>
            <numerusform>Uno de los %n eventos de %1</numerusform>
            <numerusform>Uno de los %n eventos de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file could not be handed over: open it from the File menu.</source>
        <translation>No se pudo entregar 1 archivo más: ábralo desde el menú Archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files could not be handed over: open them from the File menu.</source>
        <translation>
            <numerusform>No se pudo entregar %n archivo más: ábralo desde el menú Archivo.</numerusform>
            <numerusform>No se pudieron entregar %n archivos más: ábralos desde el menú Archivo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovelin::EventPicker</name>
    <message>
        <source>Import Event</source>
        <translation>Importar evento</translation>
    </message>
    <message>
        <source>%1 holds %2 events. Which one do you want to import?</source>
        <translation>%1 contiene %2 eventos. ¿Cuál quiere importar?</translation>
    </message>
    <message>
        <source>Events in the file</source>
        <translation>Eventos del archivo</translation>
    </message>
    <message>
        <source>%1 (1 guest)</source>
        <translation>%1 (1 invitado)</translation>
    </message>
    <message>
        <source>%1 (%2 guests)</source>
        <translation>%1 (%2 invitados)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>tovelin::EventsList</name>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open the sample wedding</source>
        <translation>Abrir la boda de ejemplo</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 invitado</translation>
    </message>
    <message>
        <source>%1 guests</source>
        <translation>%1 invitados</translation>
    </message>
    <message>
        <source>1 table</source>
        <translation>1 mesa</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 mesas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename the event</source>
        <translation>Cambiar el nombre del evento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keep Groups Together</source>
        <translation>Mantener juntos los grupos</translation>
    </message>
</context>
<context>
    <name>tovelin::ExportNotice</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>«%1» guardado.</translation>
    </message>
    <message>
        <source>Export saved</source>
        <translation>Exportación guardada</translation>
    </message>
    <message>
        <source>Saved “%1”. Open, or Show in Folder.</source>
        <translation>«%1» guardado. Abrir o Mostrar en la carpeta.</translation>
    </message>
</context>
<context>
    <name>tovelin::FittingToolBar</name>
    <message>
        <source>More toolbar buttons</source>
        <translation>Más botones de la barra de herramientas</translation>
    </message>
</context>
<context>
    <name>tovelin::FloorCanvas</name>
    <message>
        <source>Floor plan</source>
        <translation>Plano del salón</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Seat here</source>
        <translation>Sentar aquí</translation>
    </message>
    <message>
        <source>Search guests</source>
        <translation>Buscar invitados</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Invitados</translation>
    </message>
    <message>
        <source>%1 (%2, seat %3)</source>
        <translation>%1 (%2, asiento %3)</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>Movido: %1</translation>
    </message>
</context>
<context>
    <name>tovelin::FloorPlan</name>
    <message>
        <source>Floor plan</source>
        <translation>Plano del salón</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit Floor Plan</source>
        <translation>Ajustar el plano del salón</translation>
    </message>
    <message>
        <source>Show Seats</source>
        <translation>Mostrar asientos</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestChooser</name>
    <message>
        <source>Search guests</source>
        <translation>Buscar invitados</translation>
    </message>
    <message>
        <source>%1, list</source>
        <translation>%1, lista</translation>
    </message>
    <message>
        <source>%1, search field</source>
        <translation>%1, campo de búsqueda</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>sin resultados</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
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
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group or household</source>
        <translation>Grupo o familia</translation>
    </message>
    <message>
        <source>Meal choice</source>
        <translation>Menú elegido</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>No reply yet</source>
        <translation>Todavía sin respuesta</translation>
    </message>
    <message>
        <source>Side (for example Bride, Groom, Company)</source>
        <translation>Parte (por ejemplo novia, novio, empresa)</translation>
    </message>
    <message>
        <source>Dietary needs or allergies</source>
        <translation>Necesidades alimentarias o alergias</translation>
    </message>
    <message>
        <source>Phone or e-mail</source>
        <translation>Teléfono o correo electrónico</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Arrived (check-in)</source>
        <translation>Ha llegado (recepción)</translation>
    </message>
    <message>
        <source>Locked to this seat (Seat everyone leaves it)</source>
        <translation>Fijado en este sitio («Sentar a todos» no lo mueve)</translation>
    </message>
    <message>
        <source>Keep apart from</source>
        <translation>Separar de</translation>
    </message>
    <message>
        <source>Add someone to keep apart from</source>
        <translation>Añadir a alguien de quien separar</translation>
    </message>
    <message>
        <source>Sit together with</source>
        <translation>Sentar junto a</translation>
    </message>
    <message>
        <source>Add someone to sit with</source>
        <translation>Añadir a alguien con quien sentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Sits at the same table</source>
        <translation>Se sienta en la misma mesa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Sin sitio</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Asiento %1</translation>
    </message>
    <message>
        <source>Sit next to</source>
        <translation>Sentarse al lado de</translation>
    </message>
    <message>
        <source>Rather not together with</source>
        <translation>Mejor no junto a</translation>
    </message>
    <message>
        <source>Add someone to sit next to</source>
        <translation>Añadir a alguien para sentarse al lado</translation>
    </message>
    <message>
        <source>Add someone to rather not sit with</source>
        <translation>Añadir a alguien con quien mejor no sentarse</translation>
    </message>
    <message>
        <source>Must</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Would like</source>
        <translation>Deseado</translation>
    </message>
    <message>
        <source>How much it matters</source>
        <translation>Importancia</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestListModel</name>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Coming</source>
        <translation>Vienen</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Quizás</translation>
    </message>
    <message>
        <source>Not coming</source>
        <translation>No vienen</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Dietary needs</source>
        <translation>Necesidades alimentarias</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Han llegado</translation>
    </message>
    <message>
        <source>Not seated (%1)</source>
        <translation>Sin sitio (%1)</translation>
    </message>
    <message>
        <source>Seated (%1)</source>
        <translation>Sentados (%1)</translation>
    </message>
    <message>
        <source>Not coming (%1)</source>
        <translation>No vienen (%1)</translation>
    </message>
    <message>
        <source>Keep-apart clash</source>
        <translation>Conflicto de separación</translation>
    </message>
    <message>
        <source>child</source>
        <translation>niño</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>ha llegado</translation>
    </message>
    <message>
        <source>not arrived</source>
        <translation>no ha llegado</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>fijado</translation>
    </message>
    <message>
        <source>%1 · seat %2</source>
        <translation>%1 · asiento %2</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestListView</name>
    <message>
        <source>Guests</source>
        <translation>Invitados</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestPanel</name>
    <message>
        <source>Import (CSV)</source>
        <translation>Importar (CSV)</translation>
    </message>
    <message>
        <source>Guest lists (*.csv *.txt *.tsv *.tab);;CSV files (*.csv);;Text files (*.txt);;Tab-separated files (*.tsv *.tab)</source>
        <translation>Listas de invitados (*.csv *.txt *.tsv *.tab);;Archivos CSV (*.csv);;Archivos de texto (*.txt);;Archivos separados por tabuladores (*.tsv *.tab)</translation>
    </message>
    <message>
        <source>Guest list</source>
        <translation>Lista de invitados</translation>
    </message>
    <message>
        <source>New guest&apos;s name</source>
        <translation>Nombre del nuevo invitado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Search guests</source>
        <translation>Buscar invitados</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>At the door: tap a guest to mark them as arrived</source>
        <translation>En la puerta: toque a un invitado para marcarlo como llegado</translation>
    </message>
    <message>
        <source>Drag a guest onto a table, or right-click a guest for &quot;Seat at&quot; and more. CSV columns: name, group, meal, note.</source>
        <translation>Arrastre un invitado a una mesa, o haga clic derecho en él para «Sentar en» y más. Columnas CSV: name, group, meal, note.</translation>
    </message>
    <message>
        <source>Check-in: tap a guest to mark them as arrived (tap again to undo). %1 of %2 here.</source>
        <translation>Recepción: toque a un invitado para marcarlo como llegado (vuelva a tocarlo para deshacer). %1 de %2 presentes.</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>No reply yet</source>
        <translation>Todavía sin respuesta</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>No ha llegado</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Ha llegado</translation>
    </message>
    <message>
        <source>Seat at</source>
        <translation>Sentar en</translation>
    </message>
    <message>
        <source>Not seated</source>
        <translation>Sin sitio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Lock to this seat</source>
        <translation>Fijar en este sitio</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 (%2 free, keep-apart clash)</source>
        <translation>%1 (%2 libres, conflicto de separación)</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 libres)</translation>
    </message>
    <message>
        <source>Search tables</source>
        <translation>Buscar mesas</translation>
    </message>
    <message>
        <source>Lowest free seat</source>
        <translation>Primer asiento libre</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Asiento %1</translation>
    </message>
    <message>
        <source>No other seat free</source>
        <translation>Ningún otro asiento libre</translation>
    </message>
    <message>
        <source>Keep Apart From</source>
        <translation>Separar de</translation>
    </message>
    <message>
        <source>Sit Together With</source>
        <translation>Sentarse con</translation>
    </message>
    <message>
        <source>Sit Next To</source>
        <translation>Sentarse al lado de</translation>
    </message>
    <message>
        <source>Rather Not Together With</source>
        <translation>Mejor no junto a</translation>
    </message>
    <message>
        <source>Must</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Would like</source>
        <translation>Deseado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Nobody else</source>
        <translation>Nadie más</translation>
    </message>
    <message>
        <source>%1 added, not seated</source>
        <translation>%1 añadido a la lista, sin sitio</translation>
    </message>
    <message>
        <source>%1, arrived</source>
        <translation>%1, ha llegado</translation>
    </message>
    <message>
        <source>%1, not arrived</source>
        <translation>%1, no ha llegado</translation>
    </message>
</context>
<context>
    <name>tovelin::GuestRowDelegate</name>
    <message>
        <source>Sits at the same table as someone to keep apart from</source>
        <translation>Se sienta en la misma mesa que alguien de quien debe estar separado</translation>
    </message>
</context>
<context>
    <name>tovelin::ImproveSeatingDialog</name>
    <message>
        <source>Improve Seating</source>
        <translation>Mejorar la distribución</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ends the search and keeps the best seating found so far</source>
        <translation>Termina la búsqueda y conserva la mejor distribución encontrada hasta ahora</translation>
    </message>
    <message>
        <source>Search Longer</source>
        <translation>Buscar más tiempo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Looking for a better seating…</source>
        <translation>Buscando una distribución mejor…</translation>
    </message>
</context>
<context>
    <name>tovelin::ImproveSeatingFlow</name>
    <message>
        <source>Improve Seating</source>
        <translation>Mejorar la distribución</translation>
    </message>
    <message>
        <source>Looks for a better seating, starting from the plan as it is</source>
        <translation>Busca una distribución mejor a partir del plan tal como está</translation>
    </message>
    <message>
        <source>No better seating was found; the plan is as it was (score %1).</source>
        <translation>No se encontró una distribución mejor; el plan queda como estaba (puntuación %1).</translation>
    </message>
    <message>
        <source>The plan was changed while the search ran, so its result was not used. Your changes are kept.</source>
        <translation>El plan cambió durante la búsqueda, así que su resultado no se aplicó. Sus cambios se conservan.</translation>
    </message>
    <message>
        <source>Another event was selected while the search ran, so its result was not used.</source>
        <translation>Se seleccionó otro evento durante la búsqueda, así que su resultado no se aplicó.</translation>
    </message>
</context>
<context>
    <name>tovelin::LoadProblemAlert</name>
    <message>
        <source>Saved plans</source>
        <translation>Planes guardados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tovelin::MessageBanner</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tovelin::NewcomersReport</name>
    <message>
        <source>Seat Newcomers</source>
        <translation>Sentar a los recién llegados</translation>
    </message>
    <message>
        <source>1 guest seated or moved:</source>
        <translation>1 invitado sentado o cambiado de sitio:</translation>
    </message>
    <message numerus="yes">
        <source>%n guests seated or moved:</source>
        <translation>
            <numerusform>%n invitado sentado o cambiado de sitio:</numerusform>
            <numerusform>%n invitados sentados o cambiados de sitio:</numerusform>
        </translation>
    </message>
    <message>
        <source>Guests seated or moved</source>
        <translation>Invitados sentados o cambiados de sitio</translation>
    </message>
    <message>
        <source>Print place cards for these guests</source>
        <translation>Imprimir las tarjetas de sitio de estos invitados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tovelin::NoEventView</name>
    <message>
        <source>No event yet</source>
        <translation>Todavía no hay ningún evento</translation>
    </message>
    <message>
        <source>Create an event for your guest list and tables, or open the sample wedding to see how it works.</source>
        <translation>Cree un evento para su lista de invitados y sus mesas, o abra la boda de ejemplo para ver cómo funciona.</translation>
    </message>
    <message>
        <source>Create an event</source>
        <translation>Crear un evento</translation>
    </message>
    <message>
        <source>Open the sample wedding</source>
        <translation>Abrir la boda de ejemplo</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActionSheets</name>
    <message>
        <source>The file could not be saved.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActionState</name>
    <message>
        <source>Seating chart</source>
        <translation>Plano de mesas</translation>
    </message>
</context>
<context>
    <name>tovelin::PlanActions</name>
    <message>
        <source>Add table</source>
        <translation>Añadir mesa</translation>
    </message>
    <message>
        <source>Add to floor plan</source>
        <translation>Añadir al plano del salón</translation>
    </message>
    <message>
        <source>Seat everyone</source>
        <translation>Sentar a todos</translation>
    </message>
    <message>
        <source>Tidy tables</source>
        <translation>Ordenar las mesas</translation>
    </message>
    <message>
        <source>Undo plan change</source>
        <translation>Deshacer el cambio del plan</translation>
    </message>
    <message>
        <source>Redo plan change</source>
        <translation>Rehacer el cambio del plan</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>No se ha podido imprimir el documento.</translation>
    </message>
    <message>
        <source>Preparing “%1”…</source>
        <translation>Preparando «%1»…</translation>
    </message>
    <message>
        <source>Print “%1”</source>
        <translation>Imprimir «%1»</translation>
    </message>
    <message>
        <source>Printing “%1”…</source>
        <translation>Imprimiendo «%1»…</translation>
    </message>
    <message>
        <source>Show seat numbers</source>
        <translation>Mostrar los números de asiento</translation>
    </message>
    <message>
        <source>Place cards, the list by table and guests A to Z say each guest&apos;s seat</source>
        <translation>Las tarjetas de sitio, la lista por mesa y los invitados de la A a la Z indican el asiento de cada invitado</translation>
    </message>
    <message>
        <source>The print system does not answer, so nothing was printed. Your plans are as they were; you can export the document as a PDF file instead.</source>
        <translation>El sistema de impresión no responde, así que no se imprimió nada. Sus planes siguen como estaban; puede exportar el documento como archivo PDF en su lugar.</translation>
    </message>
    <message>
        <source>The print system did not take the document: it does not answer. It may still print it once it answers again. Your plans are as they were.</source>
        <translation>El sistema de impresión no ha aceptado el documento: no responde. Puede que aún lo imprima cuando vuelva a responder. Sus planes siguen como estaban.</translation>
    </message>
</context>
<context>
    <name>tovelin::QuitQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved: %1.</source>
        <translation>Sus últimos cambios no se han podido guardar: %1.</translation>
    </message>
    <message>
        <source>If you quit now, they are lost.</source>
        <translation>Si sale ahora, se perderán.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tovelin::RestoreCopyDialog</name>
    <message>
        <source>1 guest</source>
        <translation>1 invitado</translation>
    </message>
    <message>
        <source>%1 guests</source>
        <translation>%1 invitados</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (hoy)</translation>
    </message>
    <message>
        <source> (yesterday)</source>
        <translation> (ayer)</translation>
    </message>
    <message>
        <source>, before a restore</source>
        <translation>, antes de una restauración</translation>
    </message>
    <message>
        <source>This copy cannot be read.</source>
        <translation>Esta copia no se puede leer.</translation>
    </message>
    <message>
        <source>Reading the copy...</source>
        <translation>Leyendo la copia…</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Ningún evento</translation>
    </message>
    <message>
        <source>1 event, %1</source>
        <translation>1 evento, %1</translation>
    </message>
    <message>
        <source>%1 events, %2</source>
        <translation>%1 eventos, %2</translation>
    </message>
    <message>
        <source>Restore a Copy</source>
        <translation>Restaurar una copia</translation>
    </message>
    <message>
        <source>Each day, before the first change, Tovelin keeps a copy of your plans. Choose the plans to go back to.</source>
        <translation>Cada día, antes del primer cambio, Tovelin guarda una copia de sus planes. Elija los planes a los que quiere volver.</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>No copies yet: the first is kept with the first change of a day on which your plans were already saved.</source>
        <translation>Todavía no hay copias: la primera se guarda con el primer cambio de un día en que sus planes ya estaban guardados.</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restore the plans of %1?</source>
        <translation>¿Restaurar los planes del %1?</translation>
    </message>
    <message>
        <source>The plans in the window are replaced by this copy (%1). The plans as they are now are kept as a copy first, and “Undo plan change” takes the restore back.</source>
        <translation>Los planes de la ventana se sustituyen por esta copia (%1). Los planes tal como están ahora se guardan antes como copia, y «Deshacer el cambio del plan» deshace la restauración.</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar la barra lateral</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Mostrar la barra lateral</translation>
    </message>
</context>
<context>
    <name>tovelin::SaveProblemBanner</name>
    <message>
        <source>Your latest changes could not be saved: %1. Tovelin tries again with every change.</source>
        <translation>Sus últimos cambios no se han podido guardar: %1. Tovelin lo vuelve a intentar con cada cambio.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved: %1. Tovelin leaves the file as it is and saves nothing more; open Tovelin again to see what is in it.</source>
        <translation>Sus últimos cambios no se han podido guardar: %1. Tovelin deja el archivo como está y no guarda nada más; vuelva a abrir Tovelin para ver qué contiene.</translation>
    </message>
</context>
<context>
    <name>tovelin::SavingOffBanner</name>
    <message>
        <source>Changes are not being saved: your saved plans could not be opened. Quit and open the app again to try again; your saved plans are left as they are.</source>
        <translation>Los cambios no se están guardando: no se han podido abrir sus planes guardados. Salga y vuelva a abrir la aplicación para intentarlo de nuevo; sus planes guardados se quedan como están.</translation>
    </message>
</context>
<context>
    <name>tovelin::ScoreView</name>
    <message>
        <source>Seating Score</source>
        <translation>Puntuación de la distribución</translation>
    </message>
    <message>
        <source>Each fault costs its weight in points; 100 means nothing is wrong, 0 that every rule, wish and guest goes unmet.</source>
        <translation>Cada fallo cuesta su peso en puntos; 100 significa que nada falla, 0 que no se cumple ninguna regla, deseo ni invitado.</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Keep groups together</source>
        <translation>Mantener juntos los grupos</translation>
    </message>
    <message>
        <source>Guests of one group or household would like to sit at one table</source>
        <translation>Los invitados de un mismo grupo u hogar querrían sentarse en la misma mesa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No event selected</source>
        <translation>Ningún evento seleccionado</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovelin::SeatNewcomersFlow</name>
    <message>
        <source>Seat Newcomers</source>
        <translation>Sentar a los recién llegados</translation>
    </message>
    <message>
        <source>Seats the guests without a seat and leaves the others where they are</source>
        <translation>Sienta a los invitados sin sitio y deja a los demás donde están</translation>
    </message>
    <message>
        <source>%1, seat %2</source>
        <translation>%1, asiento %2</translation>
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
        <translation>Todos los que vienen ya tienen sitio: no hay nadie nuevo a quien sentar.</translation>
    </message>
    <message>
        <source>Seating newcomers…</source>
        <translation>Sentando a los recién llegados…</translation>
    </message>
    <message>
        <source>The plan was changed while the newcomers were being seated, so nobody was seated. Try again.</source>
        <translation>El plan cambió mientras se sentaba a los recién llegados, así que no se sentó a nadie. Vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>tovelin::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Pedir una función</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>tovelin::SummaryBar</name>
    <message>
        <source>%1 seated</source>
        <translation>%1 sentados</translation>
    </message>
    <message>
        <source>%1 not seated</source>
        <translation>%1 sin sitio</translation>
    </message>
    <message>
        <source>%1 keep-apart clash</source>
        <translation>%1 conflicto de separación</translation>
    </message>
    <message>
        <source>%1 keep-apart clashes</source>
        <translation>%1 conflictos de separación</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 seat</source>
        <translation>%1 asiento</translation>
    </message>
    <message>
        <source>%1 seats</source>
        <translation>%1 asientos</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1 mesa</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 mesas</translation>
    </message>
    <message>
        <source>%1 coming</source>
        <translation>%1 vienen</translation>
    </message>
    <message>
        <source>%1 maybe</source>
        <translation>%1 quizás</translation>
    </message>
    <message>
        <source>%1 not</source>
        <translation>%1 no</translation>
    </message>
    <message>
        <source>%1 no reply</source>
        <translation>%1 sin respuesta</translation>
    </message>
    <message>
        <source>%1 child</source>
        <translation>%1 niño</translation>
    </message>
    <message>
        <source>%1 children</source>
        <translation>%1 niños</translation>
    </message>
    <message>
        <source>%1 arrived</source>
        <translation>%1 han llegado</translation>
    </message>
    <message>
        <source>%1 sit-together pair apart</source>
        <translation>%1 pareja que debía sentarse junta está separada</translation>
    </message>
    <message>
        <source>%1 sit-together pairs apart</source>
        <translation>%1 parejas que debían sentarse juntas están separadas</translation>
    </message>
    <message>
        <source>Show the seating score</source>
        <translation>Mostrar la puntuación de la distribución</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Seating score: %1 of 100</source>
        <translation>Puntuación de la distribución: %1 de 100</translation>
    </message>
</context>
<context>
    <name>tovelin::TableEditor</name>
    <message>
        <source>Round</source>
        <translation>Redonda</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Alargada</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovalada</translation>
    </message>
    <message>
        <source>Table editor</source>
        <translation>Editor de mesa</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nombre de la mesa</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <source>Seats: %1</source>
        <translation>Asientos: %1</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Keep for guests I choose (Seat everyone skips it)</source>
        <translation>Reservar para invitados que yo elija («Sentar a todos» la omite)</translation>
    </message>
    <message>
        <source>Guests at this table</source>
        <translation>Invitados en esta mesa</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>Eliminar mesa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>%1. empty</source>
        <translation>%1. libre</translation>
    </message>
    <message>
        <source>Seat %1, %2</source>
        <translation>Asiento %1, %2</translation>
    </message>
    <message>
        <source>Seat %1, empty</source>
        <translation>Asiento %1, libre</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move %1 to another seat</source>
        <translation>Mover a %1 a otro asiento</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Asiento %1</translation>
    </message>
    <message>
        <source>Seat %1, swap with %2</source>
        <translation>Asiento %1, cambiar con %2</translation>
    </message>
</context>
<context>
    <name>tovelin::TovelinApp</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>Undo Plan Change</source>
        <translation>Deshacer el cambio del plan</translation>
    </message>
    <message>
        <source>Redo Plan Change</source>
        <translation>Rehacer el cambio del plan</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Pedir una función</translation>
    </message>
    <message>
        <source>&amp;Restore a Copy...</source>
        <translation>&amp;Restaurar una copia...</translation>
    </message>
    <message>
        <source>About Tovelin</source>
        <translation>Acerca de Tovelin</translation>
    </message>
    <message>
        <source>Seating Score...</source>
        <translation>Puntuación de la distribución...</translation>
    </message>
</context>
<context>
    <name>tovelin::WarningStrip</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
</TS>
