<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>NetNames</name>
    <message>
        <source>Carry into bit %1</source>
        <extracomment>The carry from one full adder into the next; %1 is the number (1, 2 or 3) of the bit it goes into</extracomment>
        <translation>Übertrag in Bit %1</translation>
    </message>
    <message>
        <source>%1 inverted</source>
        <extracomment>The output of the inverter on a bit of B; %1 is that bit, B with a subscript digit</extracomment>
        <translation>%1 invertiert</translation>
    </message>
    <message>
        <source>%1 XOR M</source>
        <extracomment>The output of the XOR gate on a bit of B, M being the control input; %1 is that bit, B with a subscript digit</extracomment>
        <translation>%1 XOR M</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: sum</source>
        <extracomment>Inside the full adder of bit %1: the sum of its first half adder. Name no signal here (no S1, C1): students take it for S₁ or the full-subtractor&apos;s C₁</extracomment>
        <translation>Bit %1, erster Halbaddierer: Summe</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its first half adder</extracomment>
        <translation>Bit %1, erster Halbaddierer: Übertrag</translation>
    </message>
    <message>
        <source>Bit %1, second half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its second half adder</extracomment>
        <translation>Bit %1, zweiter Halbaddierer: Übertrag</translation>
    </message>
</context>
<context>
    <name>TCircuitWindow</name>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size (100 %)</source>
        <extracomment>Zooms the window back to its actual size</extracomment>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Exercises…</source>
        <extracomment>Opens the window of exercises beside the circuit</extracomment>
        <translation>Übungen…</translation>
    </message>
    <message>
        <source>Step mode: click a switch, then step through it.</source>
        <extracomment>Below the circuit in step mode, before any switch has changed</extracomment>
        <translation>Schrittmodus: einen Schalter anklicken, dann schrittweise weiter.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %2, not settled yet.</source>
        <extracomment>Below the circuit in step mode: %1 is the moment shown, %2 the last one, where the circuit settles; the LEDs and table show signals on their way</extracomment>
        <translation>Schrittmodus: Zeitpunkt %1 von %2, noch nicht stabil.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %1, settled.</source>
        <extracomment>Below the circuit in step mode: %1 is the last moment, where the circuit has settled</extracomment>
        <translation>Schrittmodus: Zeitpunkt %1 von %1, stabil.</translation>
    </message>
    <message>
        <source>Hidden until you have answered</source>
        <extracomment>Over a truth table while a prediction waits for its answer</extracomment>
        <translation>Verdeckt, bis du geantwortet hast</translation>
    </message>
    <message>
        <source>The exercises of this circuit could not be loaded: %1</source>
        <extracomment>%1 says what is wrong: the set&apos;s file, its line and the fault</extracomment>
        <translation>Die Übungen dieser Schaltung konnten nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>TExerciseFaults</name>
    <message>
        <source>there is no signal “%1”; did you mean “%2”?</source>
        <translation>es gibt kein Signal „%1“; ist „%2“ gemeint?</translation>
    </message>
    <message>
        <source>the number %1 is too large.</source>
        <translation>die Zahl %1 ist zu groß.</translation>
    </message>
    <message>
        <source>%1 can never be %2.</source>
        <extracomment>%1 is a signal, %2 a value it cannot take (Cout can never be 2)</extracomment>
        <translation>%1 kann nie %2 sein.</translation>
    </message>
    <message>
        <source>a condition is needed here, such as Cout = 1.</source>
        <translation>hier wird eine Bedingung gebraucht, zum Beispiel Cout = 1.</translation>
    </message>
    <message>
        <source>a number is needed here, such as A - B, not a condition.</source>
        <translation>hier wird eine Zahl gebraucht, zum Beispiel A - B, keine Bedingung.</translation>
    </message>
    <message>
        <source>the formula is too long or too deeply nested.</source>
        <translation>die Formel ist zu lang oder zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB; a set of exercises takes a few kilobytes.</source>
        <translation>die Datei ist größer als %1 MiB; eine Übungsreihe braucht nur einige Kilobyte.</translation>
    </message>
    <message>
        <source>this line is not UTF-8 text; save the file as UTF-8.</source>
        <translation>diese Zeile ist kein UTF-8-Text; speichere die Datei als UTF-8.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes.</source>
        <translation>die Zeile ist länger als %1 Byte.</translation>
    </message>
    <message>
        <source>“%1” is not of the form key: value.</source>
        <translation>„%1“ hat nicht die Form Schlüssel: Wert.</translation>
    </message>
    <message>
        <source>there is no key “%1”; the keys are circuit, title, exercise, task, hint, explain, goal, count, inputs and answer.</source>
        <translation>es gibt keinen Schlüssel „%1“; die Schlüssel sind circuit, title, exercise, task, hint, explain, goal, count, inputs und answer.</translation>
    </message>
    <message>
        <source>“%1” is given twice.</source>
        <translation>„%1“ steht zweimal da.</translation>
    </message>
    <message>
        <source>“%1” does not belong in a “%2” exercise.</source>
        <extracomment>%1 is a key of the file, %2 a kind of exercise: make, predict or find</extracomment>
        <translation>„%1“ gehört nicht in eine Übung der Art „%2“.</translation>
    </message>
    <message>
        <source>“%1” belongs at the top of the file, before the first exercise.</source>
        <translation>„%1“ gehört an den Anfang der Datei, vor die erste Übung.</translation>
    </message>
    <message>
        <source>“%1” belongs to an exercise: start one first with “exercise: make”, “exercise: predict” or “exercise: find”.</source>
        <translation>„%1“ gehört zu einer Übung: Beginne zuerst eine mit „exercise: make“, „exercise: predict“ oder „exercise: find“.</translation>
    </message>
    <message>
        <source>“%1” is missing.</source>
        <translation>„%1“ fehlt.</translation>
    </message>
    <message>
        <source>“%1” is not a language code such as de or pt_BR.</source>
        <translation>„%1“ ist kein Sprachcode wie de oder pt_BR.</translation>
    </message>
    <message>
        <source>“%1” is given only with language codes; give it once without one too, as in “%1: …”.</source>
        <translation>„%1“ steht nur mit Sprachcodes da; gib es auch einmal ohne an, wie in „%1: …“.</translation>
    </message>
    <message>
        <source>there is no circuit “%1”; the circuits are half-subtractor, full-subtractor, subtractor4 and addsub4.</source>
        <translation>es gibt keine Schaltung „%1“; die Schaltungen sind half-subtractor, full-subtractor, subtractor4 und addsub4.</translation>
    </message>
    <message>
        <source>there is no kind of exercise “%1”; the kinds are make, predict and find.</source>
        <translation>es gibt keine Übungsart „%1“; die Arten sind make, predict und find.</translation>
    </message>
    <message>
        <source>a set holds at most %1 exercises.</source>
        <translation>eine Übungsreihe hat höchstens %1 Übungen.</translation>
    </message>
    <message>
        <source>the file holds no exercise.</source>
        <translation>die Datei enthält keine Übung.</translation>
    </message>
    <message>
        <source>no setting of the switches makes this condition true.</source>
        <translation>keine Stellung der Schalter macht diese Bedingung wahr.</translation>
    </message>
    <message>
        <source>the condition is true already with every switch open, where each exercise starts.</source>
        <translation>die Bedingung ist schon wahr, wenn alle Schalter offen sind, und so beginnt jede Übung.</translation>
    </message>
    <message>
        <source>these inputs fit %1 settings of the switches; name every switch, so that exactly one fits.</source>
        <translation>auf diese Eingänge passen %1 Schalterstellungen; nenne jeden Schalter, sodass genau eine passt.</translation>
    </message>
    <message>
        <source>“%1” is not a count; write a whole number from 1 on, or all.</source>
        <translation>„%1“ ist keine Anzahl; schreibe eine ganze Zahl ab 1 oder all.</translation>
    </message>
    <message>
        <source>bits needs a bus, such as S.</source>
        <translation>bits braucht einen Bus, zum Beispiel S.</translation>
    </message>
    <message>
        <source>“%1” is a single signal; bits needs a bus, such as S.</source>
        <translation>„%1“ ist ein einzelnes Signal; bits braucht einen Bus, zum Beispiel S.</translation>
    </message>
    <message>
        <source>lights needs the signals whose LEDs to tick, such as S0, Cout.</source>
        <translation>lights braucht die Signale, deren LEDs anzukreuzen sind, zum Beispiel S0, Cout.</translation>
    </message>
    <message>
        <source>“%1” is a bus; lights needs single signals, such as S0.</source>
        <translation>„%1“ ist ein Bus; lights braucht einzelne Signale, zum Beispiel S0.</translation>
    </message>
    <message>
        <source>at most %1 lights can be asked for.</source>
        <translation>höchstens %1 LEDs können abgefragt werden.</translation>
    </message>
    <message>
        <source>“%1” is named twice.</source>
        <translation>„%1“ ist zweimal genannt.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line, %3 what is wrong with it</extracomment>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be read (from the system)</extracomment>
        <translation>%1: Die Datei kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>the formula ends too early.</source>
        <translation>die Formel endet zu früh.</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on; for a product, write “%2”.</source>
        <extracomment>%1 is where reading stopped, %2 the product meant: 16*Cout</extracomment>
        <translation>die Formel ist ab „%1“ nicht lesbar; für ein Produkt schreibe „%2“.</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on.</source>
        <translation>die Formel ist ab „%1“ nicht lesbar.</translation>
    </message>
    <message>
        <source>there is no signal “%1” in this circuit; its signals are %2.</source>
        <extracomment>%1 is the name written, %2 the circuit&apos;s signals: A, B, NotA, D, C, Vs</extracomment>
        <translation>es gibt kein Signal „%1“ in dieser Schaltung; ihre Signale sind %2.</translation>
    </message>
    <message>
        <source>these inputs contradict each other: no setting of the switches fits them.</source>
        <translation>diese Eingänge widersprechen sich: Keine Stellung der Schalter passt zu ihnen.</translation>
    </message>
    <message>
        <source>%1 settings are asked for, but the condition holds for only %2.</source>
        <extracomment>%1 is how many settings the file asks for, %2 how many the condition holds for</extracomment>
        <translation>verlangt sind %1 Stellungen, doch die Bedingung gilt nur für %2.</translation>
    </message>
    <message>
        <source>“%1” is not an answer; write number and a formula, bits and a bus, lights and signals, or, about a change, delays, changes and a signal, or last and signals.</source>
        <translation>„%1“ ist keine Antwort; schreibe number und eine Formel, bits und einen Bus, lights und Signale oder, zu einer Änderung, delays, changes und ein Signal oder last und Signale.</translation>
    </message>
    <message>
        <source>“%1” is not a switch; change needs the switch that flips, such as B0.</source>
        <translation>„%1“ ist kein Schalter; change braucht den Schalter, der umschaltet, zum Beispiel B0.</translation>
    </message>
    <message>
        <source>an answer about time needs the switch that flips, such as change: B0.</source>
        <translation>eine Antwort über die Zeit braucht den Schalter, der umschaltet, zum Beispiel change: B0.</translation>
    </message>
    <message>
        <source>change goes with an answer about time (delays, changes or last), not with “%1”.</source>
        <extracomment>%1 is the answer written in the file</extracomment>
        <translation>change gehört zu einer Antwort über die Zeit (delays, changes oder last), nicht zu „%1“.</translation>
    </message>
    <message>
        <source>%1: this set is for the circuit “%2”, not for this one.</source>
        <extracomment>%1 is the file&apos;s name, %2 the circuit it names (subtractor4, as the file writes it)</extracomment>
        <translation>%1: Diese Übungsreihe ist für die Schaltung „%2“, nicht für diese.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of exercises.</source>
        <extracomment>%1 is the name of a folder chosen as a file of exercises</extracomment>
        <translation>%1 ist ein Ordner, keine Übungsdatei.</translation>
    </message>
    <message>
        <source>%1 is not a plain file but a pipe or a device; a file of exercises is a plain text file.</source>
        <extracomment>%1 is the name of a named pipe or a device chosen as a file of exercises</extracomment>
        <translation>%1 ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät; eine Übungsdatei ist eine gewöhnliche Textdatei.</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why a file cannot be read: %1 is a number of seconds</extracomment>
        <translation>sie hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
</context>
<context>
    <name>TExercisesWindow</name>
    <message>
        <source>Exercises: %1</source>
        <extracomment>Title of the exercises window; %1 is the circuit window&apos;s title.</extracomment>
        <translation>Übungen: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <extracomment>Name that screen readers give the box with the exercise&apos;s task.</extracomment>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Name that screen readers give the answer box.</extracomment>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button of fixed size (100 x 30 px): checks the answer and shows the circuit. About 10 characters.</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Name that screen readers give the box that says whether an answer is right.</extracomment>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button of fixed size (96 x 30 px): goes to the exercise before. About 10 characters.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Button of fixed size (96 x 30 px): shows the exercise&apos;s hint. About 10 characters.</extracomment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Start over</source>
        <extracomment>Button of fixed size (138 x 30 px): starts the whole set of exercises again. About 15 characters.</extracomment>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label before the box where the student types their name for the results file.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Name that screen readers give the box for the student&apos;s name.</extracomment>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Save results…</source>
        <extracomment>Button of fixed size (200 x 30 px): writes the results to a file for the teacher. About 22 characters; keep the ellipsis.</extracomment>
        <translation>Ergebnisse speichern…</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>Button of fixed size (120 x 30 px): opens a teacher&apos;s set of exercises from a file. About 12 characters; keep the ellipsis.</extracomment>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (100 x 30 px).</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>1-Bit-Halbsubtrahierer</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>1-Bit-Vollsubtrahierer</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>4-Bit-Vollsubtrahierer</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>4-Bit-Addierer-Subtrahierer</translation>
    </message>
    <message>
        <source>%1 is a set of exercises for the %2, not for this circuit. Open it from that circuit&apos;s window.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name of a circuit (4-bit full-subtractor)</extracomment>
        <translation>%1 ist eine Übungsreihe für den %2, nicht für diese Schaltung. Öffne sie im Fenster jener Schaltung.</translation>
    </message>
    <message>
        <source>Exercises not opened</source>
        <translation>Übungen nicht geöffnet</translation>
    </message>
    <message>
        <source>Open exercises</source>
        <translation>Übungen öffnen</translation>
    </message>
    <message>
        <source>Exercise sets (*.txt);;All files (*)</source>
        <translation>Übungsreihen (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>make it happen</source>
        <translation>einstellen</translation>
    </message>
    <message>
        <source>predict</source>
        <translation>vorhersagen</translation>
    </message>
    <message>
        <source>find them all</source>
        <translation>alle finden</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many the set has, %3 its kind</extracomment>
        <translation>Übung %1 von %2: %3</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked.</source>
        <translation>Stelle die Schalter an der Schaltung ein: Jeder Klick wird geprüft.</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked. Found: %1 of %2.</source>
        <extracomment>%1 is how many settings were found, %2 how many are asked for</extracomment>
        <translation>Stelle die Schalter an der Schaltung ein: Jeder Klick wird geprüft. Gefunden: %1 von %2.</translation>
    </message>
    <message>
        <source>Your answer, a whole number:</source>
        <translation>Deine Antwort, eine ganze Zahl:</translation>
    </message>
    <message>
        <source>Your answer, %1 as a bit pattern:</source>
        <extracomment>%1 names the bits, most significant first: S₃ S₂ S₁ S₀</extracomment>
        <translation>Deine Antwort, %1 als Bitmuster:</translation>
    </message>
    <message>
        <source>Tick the LEDs that will light:</source>
        <translation>Kreuze die LEDs an, die leuchten werden:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <extracomment>%1 is how many exercises of the set are solved, %2 how many it has</extracomment>
        <translation>%1 von %2 gelöst</translation>
    </message>
    <message>
        <source>Not yet.</source>
        <translation>Noch nicht.</translation>
    </message>
    <message>
        <source>Not yet: %1.</source>
        <translation>Noch nicht: %1.</translation>
    </message>
    <message>
        <source>Found one: %1 of %2.</source>
        <translation>Eine gefunden: %1 von %2.</translation>
    </message>
    <message>
        <source>You have found this one already: %1 of %2.</source>
        <translation>Diese hast du schon gefunden: %1 von %2.</translation>
    </message>
    <message>
        <source>Not this one. Found so far: %1 of %2.</source>
        <translation>Diese nicht. Bisher gefunden: %1 von %2.</translation>
    </message>
    <message>
        <source>Not this one: %1. Found so far: %2 of %3.</source>
        <extracomment>%1 says what the circuit shows; %2 of %3 counts what was found</extracomment>
        <translation>Diese nicht: %1. Bisher gefunden: %2 von %3.</translation>
    </message>
    <message>
        <source>Right! The circuit shows it.</source>
        <translation>Richtig! Die Schaltung zeigt es.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Gelöst.</translation>
    </message>
    <message>
        <source>Right! That makes %1 of %2.</source>
        <translation>Richtig! Das sind %1 von %2.</translation>
    </message>
    <message>
        <source>Right! Lit: %1.</source>
        <translation>Richtig! Es leuchten: %1.</translation>
    </message>
    <message>
        <source>Not quite. Lit: %1. You ticked: %2.</source>
        <extracomment>%1 lists the LEDs that are lit, %2 those the student ticked</extracomment>
        <translation>Nicht ganz. Es leuchten: %1. Du hast angekreuzt: %2.</translation>
    </message>
    <message>
        <source>Right! %1 shows %2.</source>
        <translation>Richtig! %1 zeigt %2.</translation>
    </message>
    <message>
        <source>Not quite: %1 shows %2; you said %3.</source>
        <extracomment>%1 is a bus (S), %2 its bits, %3 what the student wrote</extracomment>
        <translation>Nicht ganz: %1 zeigt %2; du hast %3 gesagt.</translation>
    </message>
    <message>
        <source>Right! The circuit gives %1.</source>
        <translation>Richtig! Die Schaltung ergibt %1.</translation>
    </message>
    <message>
        <source>Not quite: the circuit gives %1; you said %2.</source>
        <translation>Nicht ganz: Die Schaltung ergibt %1; du hast %2 gesagt.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Why: %1</source>
        <translation>Warum: %1</translation>
    </message>
    <message>
        <source>Start the exercises over? What you have solved so far is cleared.</source>
        <translation>Die Übungen neu beginnen? Was du bisher gelöst hast, wird gelöscht.</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Type your name in the Name box first, so that your teacher knows whose results these are.</source>
        <translation>Trage zuerst deinen Namen in das Feld „Name“ ein, damit deine Lehrkraft weiß, wessen Ergebnisse das sind.</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <extracomment>The suggested file name: %1 the student&apos;s name, %2 the set&apos;s title, %3 the date</extracomment>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Tabellendateien (*.csv)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The last column holds a prediction as the student gave it</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Übungsreihe</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No LED: what is lit, or what the student ticked</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>What a signal or a sum shows now: %1 is it (S, A − B), %2 its value</extracomment>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>Switches: %1. The circuit shows them once you have answered.</source>
        <extracomment>%1 lists the switches the exercise sets: A = 0111 (7), B = 0101 (5), M = 1</extracomment>
        <translation>Schalter: %1. Die Schaltung zeigt sie, sobald du geantwortet hast.</translation>
    </message>
    <message>
        <source>The circuit has not settled yet: step on, or press Settle, to see whether you are right.</source>
        <extracomment>Exercises, in step mode before the circuit has settled</extracomment>
        <translation>Die Schaltung ist noch nicht stabil: Schalte weiter oder drücke „Endzustand“, dann siehst du, ob du richtigliegst.</translation>
    </message>
    <message>
        <source>Answer first: the switches move when you press Check.</source>
        <translation>Erst antworten: Die Schalter bewegen sich, wenn du Prüfen drückst.</translation>
    </message>
    <message>
        <source>The start, with every switch open, is one of them already: %1 of %2.</source>
        <extracomment>%1 of %2 counts what was found</extracomment>
        <translation>Der Anfang, mit allen Schaltern offen, ist schon eine davon: %1 von %2.</translation>
    </message>
    <message>
        <source>The hint shows here after %1 clicks that do not solve the exercise, or now with Hint.</source>
        <extracomment>%1 is how many clicks that do not solve the exercise bring its hint (3 or more)</extracomment>
        <translation>Der Tipp erscheint hier nach %1 Klicks, die die Übung nicht lösen, oder gleich mit Tipp.</translation>
    </message>
    <message>
        <source>The hint shows here when you come back twice to a setting found before, or now with Hint.</source>
        <translation>Der Tipp erscheint hier, wenn du zweimal zu einer schon gefundenen Einstellung zurückkehrst, oder gleich mit Tipp.</translation>
    </message>
    <message>
        <source>The hint shows here when you press Hint.</source>
        <translation>Der Tipp erscheint hier, wenn du Tipp drückst.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number in digits; write one such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>„%1“ ist keine ganze Zahl in Ziffern; schreibe eine wie %2.</translation>
    </message>
    <message>
        <source>“%1” has too many digits for this circuit; write a small whole number such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>„%1“ hat zu viele Ziffern für diese Schaltung; schreibe eine kleine ganze Zahl wie %2.</translation>
    </message>
    <message>
        <source>Write your answer first: a whole number, such as %1.</source>
        <extracomment>%1 is an example: −7</extracomment>
        <translation>Schreibe zuerst deine Antwort: eine ganze Zahl, zum Beispiel %1.</translation>
    </message>
    <message>
        <source>“%1” holds more than 0s and 1s; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>„%1“ enthält mehr als Nullen und Einsen; schreibe %2 Bits, jedes 0 oder 1, zum Beispiel %3.</translation>
    </message>
    <message>
        <source>“%1” does not have %2 bits; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>„%1“ hat nicht %2 Bits; schreibe %2 Bits, jedes 0 oder 1, zum Beispiel %3.</translation>
    </message>
    <message>
        <source>Write your answer first: %1 bits, each 0 or 1, such as %2.</source>
        <extracomment>%1 is how many bits, %2 an example: 0110</extracomment>
        <translation>Schreibe zuerst deine Antwort: %1 Bits, jedes 0 oder 1, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two readings in &quot;Not yet: S is 0011; Cout is 1&quot;</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Switches: %1. To watch the change, turn on step mode (Ctrl+T) and click %2.</source>
        <translation>Schalter: %1. Zum Zusehen den Schrittmodus einschalten (Strg+T) und %2 klicken.</translation>
    </message>
    <message>
        <source>Switches: %1, then %2 flips. The circuit shows the change once you have answered.</source>
        <translation>Schalter: %1, dann schaltet %2 um. Die Schaltung zeigt es nach der Antwort.</translation>
    </message>
    <message>
        <source>Your answer, a number of gate delays:</source>
        <translation>Deine Antwort, eine Zahl von Gatterlaufzeiten:</translation>
    </message>
    <message>
        <source>Your answer, how often %1 changes:</source>
        <extracomment>%1 is a signal: S₂</extracomment>
        <translation>Deine Antwort, wie oft sich %1 ändert:</translation>
    </message>
    <message>
        <source>Tick the signals that change last:</source>
        <translation>Kreuze die Signale an, die sich zuletzt ändern:</translation>
    </message>
    <message>
        <source>Right! Gate delays until the circuit settles: %1.</source>
        <translation>Richtig! Gatterlaufzeiten, bis die Schaltung stabil ist: %1.</translation>
    </message>
    <message>
        <source>Not quite. Gate delays until the circuit settles: %1; you said %2.</source>
        <extracomment>%1 is the circuit&apos;s answer, %2 the student&apos;s</extracomment>
        <translation>Nicht ganz. Gatterlaufzeiten, bis die Schaltung stabil ist: %1; du hast %2 gesagt.</translation>
    </message>
    <message>
        <source>Right! Changes of %1 on the way: %2.</source>
        <translation>Richtig! Änderungen von %1 auf dem Weg: %2.</translation>
    </message>
    <message>
        <source>Not quite. Changes of %1 on the way: %2; you said %3.</source>
        <extracomment>%1 is a signal, %2 how often it changes, %3 the student&apos;s answer</extracomment>
        <translation>Nicht ganz. Änderungen von %1 auf dem Weg: %2; du hast %3 gesagt.</translation>
    </message>
    <message>
        <source>Right! Last to change: %1.</source>
        <translation>Richtig! Zuletzt ändert sich: %1.</translation>
    </message>
    <message>
        <source>Not quite. Last to change: %1. You ticked: %2.</source>
        <extracomment>%1 lists the signals that change last, %2 those ticked</extracomment>
        <translation>Nicht ganz. Zuletzt ändert sich: %1. Du hast angekreuzt: %2.</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be written (from the system: No space left on device)</extracomment>
        <translation>Die Ergebnisse konnten nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>Number A</source>
        <extracomment>Block diagram, over the four inputs A₃…A₀; at most about 12 characters.</extracomment>
        <translation>Zahl A</translation>
    </message>
    <message>
        <source>Number B</source>
        <extracomment>Block diagram, over the four inputs B₃…B₀; at most about 12 characters.</extracomment>
        <translation>Zahl B</translation>
    </message>
    <message>
        <source>1&apos;s complement</source>
        <extracomment>Block diagram, first line of &quot;1&apos;s complement of B&quot;, beside the inverters; at most about 14 characters.</extracomment>
        <translation>Einerkomplement</translation>
    </message>
    <message>
        <source>of B</source>
        <extracomment>Block diagram, second line of &quot;1&apos;s complement of B&quot;.</extracomment>
        <translation>von B</translation>
    </message>
    <message>
        <source>4-bit parallel</source>
        <extracomment>Block diagram, first line of &quot;4-bit parallel binary adder&quot; inside its box; at most about 24 characters.</extracomment>
        <translation>Binärer 4-Bit-</translation>
    </message>
    <message>
        <source>binary adder</source>
        <extracomment>Block diagram, second line of &quot;4-bit parallel binary adder&quot;; at most about 24 characters.</extracomment>
        <translation>Paralleladdierer</translation>
    </message>
    <message>
        <source>Result of the subtraction A − B</source>
        <extracomment>Block diagram, under the outputs S₃…S₀; at most about 36 characters. The minus sign is U+2212.</extracomment>
        <translation>Ergebnis der Subtraktion A − B</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Block diagram, first line inside each of the four small full-adder boxes; at most about 7 characters.</extracomment>
        <translation>Voll-</translation>
    </message>
    <message>
        <source>Adder</source>
        <extracomment>Block diagram, second line inside each of the four small full-adder boxes; at most about 7 characters.</extracomment>
        <translation>addierer</translation>
    </message>
</context>
<context>
    <name>TProbes</name>
    <message>
        <source>%1 = %2</source>
        <extracomment>A wire&apos;s probe tooltip: %1 is the signal&apos;s name (such as A₀, C₁ or Carry into bit 2), %2 its level now, 0 or 1.</extracomment>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>TShape</name>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of an LED that is on (an adjective: it gives light).</extracomment>
        <translation>leuchtend</translation>
    </message>
    <message>
        <source>dark</source>
        <extracomment>What a screen reader says of an LED that is off (an adjective: it gives no light).</extracomment>
        <translation>dunkel</translation>
    </message>
</context>
<context>
    <name>TStepMode</name>
    <message>
        <source>Step through gate delays</source>
        <extracomment>Board menu entry (checkable) that turns step mode on and off: the circuit then shows a change one gate delay at a time, beside a timing diagram</extracomment>
        <translation>Gatterlaufzeiten schrittweise verfolgen</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Board menu: show the circuit one gate delay later</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Board menu: show the circuit one gate delay earlier</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Board menu: step on by itself, one gate delay after another</extracomment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Board menu: jump to the moment the circuit has settled</extracomment>
        <translation>Endzustand</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Board menu: stop stepping on by itself</extracomment>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>TTimingDiagram</name>
    <message>
        <source>gate delays →</source>
        <extracomment>Timing diagram: the title of the time axis, whose numbers count gate delays after a change; it stands left of them, above the signals&apos; names</extracomment>
        <translation>Gatterlaufzeiten →</translation>
    </message>
</context>
<context>
    <name>TTimingTable</name>
    <message>
        <source>%1 %2→%3</source>
        <extracomment>A switch&apos;s change in the timing diagram: %1 is the input (A₀, B, M), %2 and %3 its level before and after (0 or 1)</extracomment>
        <translation>%1 %2→%3</translation>
    </message>
    <message>
        <source>No switch changed</source>
        <extracomment>Timing diagram: the caption of a moment at which no switch has changed</extracomment>
        <translation>Kein Schalter geändert</translation>
    </message>
    <message>
        <source>%1, glitch</source>
        <extracomment>What a screen reader says of a level in the timing diagram that the change undoes before the circuit settles; %1 is the level, 0 or 1</extracomment>
        <translation>%1, Störimpuls</translation>
    </message>
    <message>
        <source>moment %1</source>
        <extracomment>Timing diagram, for screen readers: a column of the table, %1 gate delays after a change of the switches</extracomment>
        <translation>Zeitpunkt %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Timing diagram, for screen readers: the first column of a change; %1 says what the switches did (B₀ 0→1), %2 is &quot;moment 0&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TTimingWindow</name>
    <message>
        <source>Back</source>
        <extracomment>Timing diagram: shows the circuit one gate delay earlier. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Timing diagram: shows the circuit one gate delay later. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Timing diagram: steps on by itself, one gate delay after another (while playing the button says Pause). Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Timing diagram: jumps to the moment the circuit has settled. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Endzustand</translation>
    </message>
    <message>
        <source>Speed:</source>
        <extracomment>Timing diagram: the label of the slider that sets how fast Play steps on; at most about 15 characters.</extracomment>
        <translation>Abspieltempo:</translation>
    </message>
    <message>
        <source>Speed of Play</source>
        <extracomment>Name that screen readers give the slider that sets how fast Play steps on.</extracomment>
        <translation>Abspieltempo</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <extracomment>Name that screen readers give the timing diagram, which they read as a table.</extracomment>
        <translation>Impulsdiagramm</translation>
    </message>
    <message>
        <source>A row for each signal, a column for each moment after the change, one gate delay apart; each cell is the level 0 or 1. Moving along a row shows that moment on the circuit.</source>
        <extracomment>What screen readers say of the timing diagram.</extracomment>
        <translation>Eine Zeile je Signal, eine Spalte je Zeitpunkt nach der Änderung, jeweils eine Gatterlaufzeit auseinander; jede Zelle ist der Pegel 0 oder 1. Wer sich entlang einer Zeile bewegt, sieht diesen Zeitpunkt in der Schaltung.</translation>
    </message>
    <message>
        <source>Show the signals inside the full adders</source>
        <extracomment>Timing diagram: adds the traces of the half adders&apos; sums and carries inside each full adder, which the schematic does not draw. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Signale in den Volladdierern zeigen</translation>
    </message>
    <message>
        <source>Show the last changes side by side</source>
        <extracomment>Timing diagram: shows the last few changes of the switches side by side, earlier ones to the left. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Die letzten Änderungen nebeneinander zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <extracomment>Title of the timing diagram window; %1 is the circuit window&apos;s title</extracomment>
        <translation>Impulsdiagramm: %1</translation>
    </message>
    <message>
        <source>One gate delay earlier</source>
        <extracomment>Tooltip of the Back button; its key follows in brackets</extracomment>
        <translation>Eine Gatterlaufzeit zurück</translation>
    </message>
    <message>
        <source>One gate delay later</source>
        <extracomment>Tooltip of the Step button; its key follows in brackets</extracomment>
        <translation>Eine Gatterlaufzeit weiter</translation>
    </message>
    <message>
        <source>Step on by itself, or stop</source>
        <extracomment>Tooltip of the Play button; its key follows in brackets</extracomment>
        <translation>Selbsttätig weiterschalten oder anhalten</translation>
    </message>
    <message>
        <source>To the moment the circuit has settled</source>
        <extracomment>Tooltip of the Settle button; its key follows in brackets</extracomment>
        <translation>Zum Zeitpunkt, an dem die Schaltung stabil ist</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Click a switch, then step through the gate delays.</source>
        <extracomment>Timing diagram, before any switch has changed in step mode</extracomment>
        <translation>Einen Schalter anklicken, dann Gatterlaufzeit für Gatterlaufzeit weiterschalten.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after 1 gate delay.</source>
        <extracomment>Timing diagram: %1 is the moment shown (0), gate delays after the change</extracomment>
        <translation>Zeitpunkt %1: Die Schaltung ist nach 1 Gatterlaufzeit stabil.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after %2 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, gate delays after the change; %2 the gate delays (2 or more) the change takes to settle</extracomment>
        <translation>Zeitpunkt %1: Die Schaltung ist nach %2 Gatterlaufzeiten stabil.</translation>
    </message>
    <message>
        <source>Moment 1: settled after 1 gate delay.</source>
        <extracomment>Timing diagram: the circuit has settled one gate delay after the change</extracomment>
        <translation>Zeitpunkt 1: stabil nach 1 Gatterlaufzeit.</translation>
    </message>
    <message>
        <source>Moment %1: settled after %1 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, the last one: the gate delays (2 or more) the change took to settle</extracomment>
        <translation>Zeitpunkt %1: stabil nach %1 Gatterlaufzeiten.</translation>
    </message>
    <message>
        <source>%1 s per gate delay</source>
        <extracomment>Timing diagram: the speed of Play; %1 is a number of seconds (2, 1, 1/2, 1/4 or 1/10)</extracomment>
        <translation>%1 s je Gatterlaufzeit</translation>
    </message>
</context>
<context>
    <name>TfAddSub4f</name>
    <message>
        <source>4-bit-full-adder-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>4-Bit-Addierer-Subtrahierer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LED A₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A₃</translation>
    </message>
    <message>
        <source>LED A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A₂</translation>
    </message>
    <message>
        <source>LED A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A₁</translation>
    </message>
    <message>
        <source>LED A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A₀</translation>
    </message>
    <message>
        <source>LED B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B₃</translation>
    </message>
    <message>
        <source>LED B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B₂</translation>
    </message>
    <message>
        <source>LED B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B₁</translation>
    </message>
    <message>
        <source>LED B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B₀</translation>
    </message>
    <message>
        <source>LED S₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED S₃</translation>
    </message>
    <message>
        <source>LED S₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED S₂</translation>
    </message>
    <message>
        <source>LED S₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED S₁</translation>
    </message>
    <message>
        <source>LED S₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED S₀</translation>
    </message>
    <message>
        <source>LED Cout</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED Cout</translation>
    </message>
    <message>
        <source>LED M</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED M</translation>
    </message>
    <message>
        <source>Switch A₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B₀</translation>
    </message>
    <message>
        <source>Switch M</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter M</translation>
    </message>
    <message>
        <source>4-bit-full-adder-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>4-Bit-Addierer-Subtrahierer.</translation>
    </message>
    <message>
        <source>4 bits binary ADDITION:</source>
        <extracomment>Caption of the result table while M = 0 (open); the label takes the width of its text.</extracomment>
        <translation>Binäre 4-Bit-ADDITION:</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Schaltbild:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Schalter anklicken, um Spannung an die Eingänge zu legen.</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Ergebnistabelle</translation>
    </message>
    <message>
        <source> DEC </source>
        <extracomment>Column heading of the result table: short for &quot;decimal&quot; (the column shows the numbers in decimal). At most 5 characters, the spaces around it included (fixed 52 px column).</extracomment>
        <translation> DEZ </translation>
    </message>
    <message>
        <source>Number 1</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>2er-Komplement</translation>
    </message>
    <message>
        <source>4 bits binary SUBTRACTION:</source>
        <extracomment>Caption of the result table while M = 1 (closed); the label takes the width of its text.</extracomment>
        <translation>Binäre 4-Bit-SUBTRAKTION:</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Voltaro4 Help</source>
        <translation>Voltaro4-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Name that screen readers give the help text box.</extracomment>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Binary numbers and binary operations.
=====================================

This help is written for readers who are not really familiar with binary numbers, binary arithmetic and logical operations, or with electronic circuits built from logic gates. It explains the background that the circuit windows of this program take for granted. A basic knowledge of binary numbers and of electronic components is assumed.

Signed binary numbers.
======================

Binary numbers, like decimal numbers, are either unsigned or signed. In an unsigned number every bit is part of the value. In a signed number the most significant bit, the leftmost one, is the sign bit: in the 2&apos;s complement notation that computers use (see below), 0 means zero or positive and 1 means negative.

This only works if the size of the number is fixed. In 2&apos;s complement, 1000 is negative with half-bytes (4 bits), where it stands for -8, but with bytes (8 bits) the same 1000 is written 00001000 and is positive; counting up from 00000000, the first negative number is then 10000000, which stands for -128.

How, then, should a negative number be written? The simplest idea would be to set just the sign bit: 0001 for decimal 1, 1001 for decimal -1 and 1000 for -0. With a plain binary adder, which adds the sign bit like any other bit, this does not work, as the sum 1 + (-2) in half-bytes shows:
  0001 +
  1010
  ------
  1011
That would be decimal -3, while the correct result is -1.

Negative binary numbers are therefore written in another notation: the 1&apos;s complement or the 2&apos;s complement.

1&apos;s complement of binary numbers.
=================================

The 1&apos;s complement of a binary number turns every 0 into 1 and every 1 into 0: the 1&apos;s complement of 0001 is 1110, that of 0010 is 1101. Here is 1 + (-2) again, with -2 written in this notation:
  0001 +
  1101
  ------
  1110
The result is the 1&apos;s complement of 0001, so decimal -1, which is correct here.

This notation has two drawbacks. First, the 1&apos;s complement of 0000 is 1111, which stands for -0: with two ways of writing decimal 0, +0 (0000) and -0 (1111), confusion comes easily. Second, a sum is not always right at once: -1 + 2, that is 1110 + 0010, gives 10000, one bit too many. Its last four bits, 0000, are wrong; only adding the extra bit, the carry out of the leftmost bit, back to them (the end-around carry) gives the correct 0001.

2&apos;s complement of binary numbers.
=================================

The 2&apos;s complement of a binary number is its 1&apos;s complement plus binary 1: the 2&apos;s complement of 0001 is 1111, that of 0010 is 1110. Here is 1 + (-2) once more, with -2 written in this notation:

  0001 +
  1110
  ------
  1111
The result is the 2&apos;s complement of 1, so decimal -1.

Both drawbacks are gone. A carry out of the leftmost bit is simply dropped: -1 + 2, that is 1111 + 0010, gives 10001, and dropping the carry leaves the correct 0001, as it does whenever the result lies within -8 to 7, the range of signed half-bytes (see below). And the 2&apos;s complement of 0000 is 0000, so there is only one zero:

  binary 0         0000
  1&apos;s complement   1111
  2&apos;s complement   1111 +
                   0001
                  -------
                  10000   (= 0000, after having dropped the carry)

Signed numbers also change the decimal range that a number of a given size covers. Unsigned half-bytes go from 0 (0000) to 15 (1111), signed half-bytes in 2&apos;s complement only from -8 (1000) to 7 (0111).

Binary adders and subtractors.
==============================

Using logic gates to implement binary adders.
---------------------------------------------

Even the simplest computer has to add and subtract, so it contains circuits that add and subtract binary numbers. In a modern computer these circuits sit in microchips with billions of transistors, but the electronics behind them works the same way. With logic gates, a circuit that adds 2 bits is relatively easy to build: it has 2 inputs, one for each bit, and 2 outputs, the sum bit and the carry (1 + 1 = 10: sum bit 0, carry 1). This circuit is called a 1-bit half-adder. To make it really useful, it gets a third input that takes the carry from the stage before, which makes it a 1-bit full-adder. Several full-adders are then connected one after the other: their sum outputs give the bits of the result, and the carry output of each adder feeds the carry input of the next one, so the carry ripples from one adder to the next. Four full-adders (FA) connected this way make a 4-bit full-adder, which adds two 4-bit numbers (two half-bytes), in decimal two numbers from 0 to 15. The 7483 chip, for example, gives the same sums, but it looks ahead for its carries (carry look-ahead), working each one out directly from the inputs, instead of letting them ripple from one FA to the next. With the carry output of the last FA as a fifth bit, the result can reach 11111 = 31, but only if the carry input of the first FA is 1: 15 + 15 gives 30 (11110), and 15 + 15 + 1 gives 31 (11111).

Using binary adders to subtract binary numbers.
-----------------------------------------------

1-bit half-subtractors and full-subtractors can be built from logic gates in much the same way as adders, but in practice this is not done. Subtracting B from A gives the same four bits as adding A and the 2&apos;s complement of B, so a 4-bit full-adder can subtract two 4-bit numbers as soon as the 2&apos;s complement of B has been formed. Electronically this is done just as on paper: inverters on all the B inputs turn every 0 into 1 and every 1 into 0, which gives the 1&apos;s complement of B (an inverter, or NOT gate, turns its input A into not A, also written Ā: 1 when A is 0, 0 when A is 1). The binary 1 that is still missing is added by connecting the carry input of the first FA, which is 0 in a plain addition, to &quot;+Vs&quot;, the supply voltage, which is logic 1.

The outputs must then be read the right way. There are two cases, and in both the input numbers are taken as unsigned (0 to 15):

1. A ≥ B: the difference is zero or positive, and its decimal value is simply the value of the sum outputs. The output carry Cout is then 1, which means that no borrow was needed; unlike in an addition, it is not part of the result. So here Cout = 1 means no borrow, the opposite of the 1-bit full-subtractor, where Cout = 1 is a borrow.

2. A &lt; B: the difference is negative. The output carry Cout is then 0, which marks the result as negative. The sum outputs hold 16 + (A - B), and their 2&apos;s complement, read as an unsigned number, is the size of the difference, so its decimal value is minus that number.

Important note: read on their own, as a signed number in 2&apos;s complement notation, the sum outputs are right only when the result lies between -8 and 7. For example, 4 - 8 gives 1100, which is indeed -4 as a signed number; but 4 - 14 gives 0110, which would read as +6, and 15 - 2 gives 1101, which would read as -3 instead of 13. Read together with Cout as in the two cases above, they are always right: for 4 - 14, Cout = 0, so the 2&apos;s complement of the sum outputs has to be taken: 1010, which is 10 when read as an unsigned number; as the result is negative, it is -10, the correct difference.

Binary adder-subtractors.
=========================

As a 4-bit full-adder can both add and subtract two 4-bit numbers, it is not hard to build a circuit that does either, chosen by the binary value of a control signal M: 0 for addition, 1 for subtraction. The 4-bit full-subtractor needs two changes:

1. For an addition the B inputs are used as they are, for a subtraction they are inverted. So if M = 0 every B bit stays as it is, and if M = 1 every 0 becomes 1 and every 1 becomes 0. This is exactly the truth table of XOR with the inputs B and M (B XOR 0 = B, B XOR 1 = not B), so the inverters of the subtractor are replaced by XOR gates whose second input is M.

2. For a subtraction a binary 1 has to be added as well, to turn the 1&apos;s complement of B into its 2&apos;s complement; for an addition it must not. The carry input of the first FA must therefore be 0 when M = 0 and 1 when M = 1, so it is simply connected to M.

With A and B taken as unsigned numbers (0 to 15), the sum outputs, read with Cout, then give A + B for M = 0 and A - B for M = 1. In an addition the output carry Cout is a real carry and belongs to the result, as its fifth bit (worth 16). In a subtraction it tells whether the result is zero or positive and read directly (Cout = 1), or negative (Cout = 0); then the sum outputs hold 16 + (A - B), and their 2&apos;s complement, read as an unsigned number, is the size of the result.

Gate delays and the ripple carry.
=================================

A logic gate does not answer at once: its output follows a change at its inputs only after a short time, its gate delay (several nanoseconds in a chip of the 7400 family). The circuit windows show this in their step mode (the entry &quot;Step through gate delays&quot; of the context menu, or Ctrl+T): every gate, inverter, AND, OR and XOR alike, takes one gate delay, and each full-adder is two half-adders (an XOR and an AND each) and an OR. A change thus travels through the circuit one gate delay at a time, as the timing diagram beside the window shows.

In the 4-bit full-subtractor, changing 0 - 0 into 0 - 1 (closing B₀) inverts B₀ after 1 gate delay; the first half-adder of bit 0 follows after 2, its second half-adder after 3, and its OR, the carry into bit 1, after 4. Every further bit adds 2 gate delays, those of its second half-adder and its OR, so the sum outputs show 1111 only after 9 gate delays, and Cout falls to 0 only after 10. No single switch takes longer in either 4-bit window; the half-subtractor settles after at most 2 gate delays, the full-subtractor after at most 3. The rippling carry is the slow part of an adder, which is why the 7483 looks ahead for its carries.

While the carry ripples, the outputs can show wrong values for a moment. In the window of the 4-bit full-subtractor (or of the adder-subtractor with M = 1), changing 1 - 0 into 1 - 1 turns the result from 1 into 0, yet the carry into bit 1 drops for one gate delay: in bit 0 the carry of the first half-adder falls one gate delay before the carry of the second half-adder rises. This short dip travels up the chain: S₁, S₂ and S₃ each light up for one gate delay in turn, and at moment 9 Cout goes dark for one gate delay, so that the table shows -16 for that moment. Such a short, wrong pulse is called a glitch; the outputs of a circuit can be trusted only once it has settled.

Notes.
======

Multiple-bit XOR operations.
----------------------------

The usual description of XOR, that the output is 1 when either input is 1 but not when both are, holds for two inputs only. An XOR with more inputs, such as the three-input XOR gate of the 1-bit full-subtractor (Dout = A XOR B XOR C), is worked out two inputs at a time. As XOR is associative and commutative, like addition, the inputs can be taken in any order and grouped in any way: (A XOR B) XOR C, A XOR (B XOR C) and (A XOR C) XOR B give the same output. In the end the output is 1 when an odd number of the inputs are 1. Three examples, with xor standing for XOR:
  (1 xor 0) xor 0 = 1 xor 0 = 1
  (1 xor 0) xor 1 = 1 xor 1 = 0
  (1 xor 1) xor 1 = 0 xor 1 = 1

Real life signed binary numbers arithmetic.
-------------------------------------------

In the 4-bit windows of this program the numbers A and B are taken as unsigned. Only the result of a subtraction A - B in which B is greater than A is negative: the table shows it with a minus sign, while the sum outputs hold 16 more than it (for 4 - 14 = -10, S is 0110 = 6) and Cout = 0 says that 16 is to be taken away. Reading the result with Cout as described above allows adding and subtracting numbers from 0 to 15, with sums from 0 to 30 and differences from -15 to 15.

This reading is always correct: A - B is S when Cout = 1 and S - 16 when Cout = 0, where S is the value of the sum outputs read as an unsigned number. It is just not the usual signed reading of the bits: as a signed number, 1010 stands for -6 and not for 10, for A and B as well as for the sum or the difference. Read that way, as signed numbers, the same circuits also add and subtract correctly, but on one condition: the result must lie within -8 to 7. Otherwise it can no longer be interpreted correctly.

In real computers too, the results of binary arithmetic circuits are useful only as long as they stay within the limits set by the size of the numbers, that is by their number of bits. A result beyond these limits is called an overflow, often written &quot;OVERFLOW&quot; in capitals. Computers have mechanisms that detect an overflow, and programs may catch it and handle it as the case requires.</source>
        <extracomment>The whole help text, one message. Keep its structure exactly: every heading is followed by an underline (= for sections, - for subsections) exactly as long as the heading, then one empty line; one line per paragraph (the window wraps them) and one empty line between paragraphs; the same number of lines as the English text. The indented worked examples (0001 +, 1010, ------, ...) and the three xor lines stay exactly as they are. In the aligned table under &quot;2&apos;s complement of binary numbers&quot;, the labels (binary 0, 1&apos;s complement, 2&apos;s complement) start in column 3 and the numbers in column 20: pad a label with spaces to 19 characters, abbreviate it if it is longer than 16; the number lines, the rule and 10000 stay in their columns, only the note in brackets after 10000 is translated. Signal names (A, B, B₀, M, Cout, S, S₁, S₂, S₃, FA, +Vs), Ctrl+T and all numbers stay; the section on gate delays quotes the board menu entry &quot;Step through gate delays&quot; as your catalogue translates it; every sum and claim must stay correct.</extracomment>
        <translation>Binärzahlen und binäre Operationen.
===================================

Diese Hilfe richtet sich an alle, die mit Binärzahlen, binärer Arithmetik und logischen Verknüpfungen oder mit elektronischen Schaltungen aus Logikgattern noch nicht wirklich vertraut sind. Sie erklärt die Grundlagen, die die Schaltungsfenster dieses Programms voraussetzen. Grundkenntnisse über Binärzahlen und elektronische Bauelemente werden vorausgesetzt.

Vorzeichenbehaftete Binärzahlen.
================================

Binärzahlen sind wie Dezimalzahlen entweder vorzeichenlos oder vorzeichenbehaftet. Bei einer vorzeichenlosen Zahl gehört jedes Bit zum Wert. Bei einer vorzeichenbehafteten Zahl ist das höchstwertige Bit, das ganz linke, das Vorzeichenbit: Im Zweierkomplement, das Computer verwenden (siehe unten), bedeutet 0 null oder positiv und 1 negativ.

Das funktioniert nur, wenn die Größe der Zahl feststeht. Im Zweierkomplement ist 1000 bei Halbbytes (4 Bit) negativ, nämlich -8, bei Bytes (8 Bit) dagegen schreibt man dieselbe 1000 als 00001000, und sie ist positiv; zählt man von 00000000 aufwärts, ist dann 10000000 die erste negative Zahl, nämlich -128.

Wie schreibt man also eine negative Zahl? Am einfachsten wäre es, nur das Vorzeichenbit zu setzen: 0001 für dezimal 1, 1001 für dezimal -1 und 1000 für -0. Mit einem gewöhnlichen Binäraddierer, der das Vorzeichenbit wie jedes andere Bit addiert, funktioniert das nicht, wie die Summe 1 + (-2) in Halbbytes zeigt:
  0001 +
  1010
  ------
  1011
Das wäre dezimal -3, richtig ist aber -1.

Negative Binärzahlen schreibt man deshalb in einer anderen Darstellung: im Einerkomplement oder im Zweierkomplement.

Einerkomplement von Binärzahlen.
================================

Das Einerkomplement einer Binärzahl macht aus jeder 0 eine 1 und aus jeder 1 eine 0: Das Einerkomplement von 0001 ist 1110, das von 0010 ist 1101. Hier noch einmal 1 + (-2), mit -2 in dieser Darstellung:
  0001 +
  1101
  ------
  1110
Das Ergebnis ist das Einerkomplement von 0001, also dezimal -1, und das ist hier richtig.

Diese Darstellung hat zwei Nachteile. Erstens ist das Einerkomplement von 0000 gleich 1111, und das steht für -0: Mit zwei Schreibweisen für dezimal 0, +0 (0000) und -0 (1111), kommt es leicht zu Verwechslungen. Zweitens stimmt eine Summe nicht immer sofort: -1 + 2, also 1110 + 0010, ergibt 10000, ein Bit zu viel. Die letzten vier Bits, 0000, sind falsch; erst wenn man das zusätzliche Bit, den Übertrag aus dem ganz linken Bit, wieder zu ihnen addiert (der Einerrücklauf), erhält man das richtige 0001.

Zweierkomplement von Binärzahlen.
=================================

Das Zweierkomplement einer Binärzahl ist ihr Einerkomplement plus binär 1: Das Zweierkomplement von 0001 ist 1111, das von 0010 ist 1110. Und noch einmal 1 + (-2), jetzt mit -2 in dieser Darstellung:

  0001 +
  1110
  ------
  1111
Das Ergebnis ist das Zweierkomplement von 1, also dezimal -1.

Beide Nachteile sind beseitigt. Ein Übertrag aus dem ganz linken Bit wird einfach weggelassen: -1 + 2, also 1111 + 0010, ergibt 10001, und ohne den Übertrag bleibt das richtige 0001, wie immer, wenn das Ergebnis zwischen -8 und 7 liegt, also im Bereich vorzeichenbehafteter Halbbytes (siehe unten). Und das Zweierkomplement von 0000 ist 0000, es gibt also nur eine Null:

  binär 0          0000
  Einerkomplement  1111
  Zweierkomplement 1111 +
                   0001
                  -------
                  10000   (= 0000, nach Weglassen des Übertrags)

Vorzeichenbehaftete Zahlen ändern auch den Dezimalbereich, den eine Zahl gegebener Größe abdeckt. Vorzeichenlose Halbbytes reichen von 0 (0000) bis 15 (1111), vorzeichenbehaftete Halbbytes im Zweierkomplement nur von -8 (1000) bis 7 (0111).

Binäre Addierer und Subtrahierer.
=================================

Binäre Addierer aus Logikgattern.
---------------------------------

Schon der einfachste Computer muss addieren und subtrahieren, deshalb enthält er Schaltungen, die Binärzahlen addieren und subtrahieren. In einem modernen Computer sitzen diese Schaltungen in Mikrochips mit Milliarden von Transistoren, doch die Elektronik dahinter arbeitet genauso. Mit Logikgattern ist eine Schaltung, die 2 Bits addiert, relativ leicht zu bauen: Sie hat 2 Eingänge, einen für jedes Bit, und 2 Ausgänge, das Summenbit und den Übertrag (1 + 1 = 10: Summenbit 0, Übertrag 1). Diese Schaltung heißt 1-Bit-Halbaddierer. Damit sie wirklich nützlich wird, bekommt sie einen dritten Eingang, der den Übertrag der vorigen Stufe aufnimmt; so wird sie zum 1-Bit-Volladdierer. Mehrere Volladdierer werden dann hintereinandergeschaltet: Ihre Summenausgänge liefern die Bits des Ergebnisses, und der Übertragsausgang jedes Addierers speist den Übertragseingang des nächsten, sodass der Übertrag von Addierer zu Addierer durchläuft. Vier so verbundene Volladdierer (FA, engl. full adder) bilden einen 4-Bit-Volladdierer, der zwei 4-Bit-Zahlen (zwei Halbbytes) addiert, dezimal zwei Zahlen von 0 bis 15. Der Baustein 7483 etwa liefert dieselben Summen, bildet seine Überträge aber vorausschauend (Carry-Look-Ahead), jeden direkt aus den Eingängen, statt sie von einem FA zum nächsten durchlaufen zu lassen. Mit dem Übertragsausgang des letzten FA als fünftem Bit kann das Ergebnis 11111 = 31 erreichen, aber nur, wenn der Übertragseingang des ersten FA 1 ist: 15 + 15 ergibt 30 (11110), und 15 + 15 + 1 ergibt 31 (11111).

Binärzahlen mit binären Addierern subtrahieren.
-----------------------------------------------

1-Bit-Halbsubtrahierer und -Vollsubtrahierer lassen sich ganz ähnlich wie Addierer aus Logikgattern bauen, in der Praxis geschieht das aber nicht. B von A zu subtrahieren ergibt dieselben vier Bits, wie A und das Zweierkomplement von B zu addieren; ein 4-Bit-Volladdierer kann also zwei 4-Bit-Zahlen subtrahieren, sobald das Zweierkomplement von B gebildet ist. Elektronisch geschieht das genau wie auf dem Papier: Inverter an allen B-Eingängen machen aus jeder 0 eine 1 und aus jeder 1 eine 0, das ergibt das Einerkomplement von B (ein Inverter oder NICHT-Gatter macht aus seinem Eingang A nicht A, auch Ā geschrieben: 1, wenn A 0 ist, und 0, wenn A 1 ist). Die noch fehlende binäre 1 wird addiert, indem man den Übertragseingang des ersten FA, der bei einer einfachen Addition 0 ist, mit „+Vs“ verbindet, der Versorgungsspannung, die logisch 1 ist.

Die Ausgänge müssen dann richtig gelesen werden. Es gibt zwei Fälle, und in beiden gelten die Eingangszahlen als vorzeichenlos (0 bis 15):

1. A ≥ B: Die Differenz ist null oder positiv, und ihr Dezimalwert ist einfach der Wert der Summenausgänge. Der Ausgangsübertrag Cout ist dann 1, das heißt, es musste nicht geborgt werden; anders als bei einer Addition gehört er nicht zum Ergebnis. Hier bedeutet Cout = 1 also „kein Borger“, umgekehrt wie beim 1-Bit-Vollsubtrahierer, bei dem Cout = 1 ein Borger ist.

2. A &lt; B: Die Differenz ist negativ. Der Ausgangsübertrag Cout ist dann 0; das kennzeichnet das Ergebnis als negativ. Die Summenausgänge enthalten 16 + (A - B), und ihr Zweierkomplement, vorzeichenlos gelesen, ist der Betrag der Differenz, die Differenz selbst also minus diese Zahl.

Wichtiger Hinweis: Für sich allein gelesen, als vorzeichenbehaftete Zahl im Zweierkomplement, stimmen die Summenausgänge nur, wenn das Ergebnis zwischen -8 und 7 liegt. So ergibt 4 - 8 das Bitmuster 1100, als vorzeichenbehaftete Zahl tatsächlich -4; aber 4 - 14 ergibt 0110, was man als +6 lesen würde, und 15 - 2 ergibt 1101, was man als -3 statt 13 lesen würde. Liest man sie dagegen wie in den beiden Fällen oben zusammen mit Cout, stimmen sie immer: Bei 4 - 14 ist Cout = 0, also muss man das Zweierkomplement der Summenausgänge bilden: 1010, vorzeichenlos gelesen 10; da das Ergebnis negativ ist, ist es -10, die richtige Differenz.

Binäre Addierer-Subtrahierer.
=============================

Da ein 4-Bit-Volladdierer zwei 4-Bit-Zahlen sowohl addieren als auch subtrahieren kann, ist eine Schaltung, die wahlweise das eine oder das andere tut, nicht schwer zu bauen; gewählt wird mit dem binären Wert eines Steuersignals M: 0 für Addition, 1 für Subtraktion. Der 4-Bit-Vollsubtrahierer braucht dazu zwei Änderungen:

1. Bei einer Addition werden die B-Eingänge unverändert verwendet, bei einer Subtraktion invertiert. Bei M = 0 bleibt also jedes B-Bit, wie es ist, und bei M = 1 wird jede 0 zu 1 und jede 1 zu 0. Das ist genau die Wahrheitstabelle von XOR mit den Eingängen B und M (B XOR 0 = B, B XOR 1 = nicht B), daher werden die Inverter des Subtrahierers durch XOR-Gatter ersetzt, deren zweiter Eingang M ist.

2. Bei einer Subtraktion muss zusätzlich eine binäre 1 addiert werden, die das Einerkomplement von B zu seinem Zweierkomplement macht; bei einer Addition darf das nicht geschehen. Der Übertragseingang des ersten FA muss deshalb bei M = 0 gleich 0 und bei M = 1 gleich 1 sein, also wird er einfach mit M verbunden.

Mit A und B als vorzeichenlosen Zahlen (0 bis 15) ergeben die Summenausgänge dann, mit Cout gelesen, A + B bei M = 0 und A - B bei M = 1. Bei einer Addition ist der Ausgangsübertrag Cout ein echter Übertrag und gehört als fünftes Bit (Wertigkeit 16) zum Ergebnis. Bei einer Subtraktion zeigt er an, ob das Ergebnis null oder positiv ist und direkt gelesen wird (Cout = 1) oder ob es negativ ist (Cout = 0); dann enthalten die Summenausgänge 16 + (A - B), und ihr Zweierkomplement, vorzeichenlos gelesen, ist der Betrag des Ergebnisses.

Gatterlaufzeiten und der durchlaufende Übertrag.
================================================

Ein Logikgatter antwortet nicht sofort: Sein Ausgang folgt einer Änderung an seinen Eingängen erst nach einer kurzen Zeit, seiner Gatterlaufzeit (einige Nanosekunden bei einem Baustein der 7400-Familie). Die Schaltungsfenster zeigen das im Schrittmodus (Eintrag „Gatterlaufzeiten schrittweise verfolgen“ im Kontextmenü oder Strg+T): Jedes Gatter, ob Inverter, UND, ODER oder XOR, braucht eine Gatterlaufzeit, und jeder Volladdierer besteht aus zwei Halbaddierern (je einem XOR- und einem UND-Gatter) und einem ODER-Gatter. Eine Änderung läuft also Gatterlaufzeit für Gatterlaufzeit durch die Schaltung, wie das Impulsdiagramm neben dem Fenster zeigt.

Wechselt man im 4-Bit-Vollsubtrahierer von 0 - 0 zu 0 - 1 (B₀ wird geschlossen), so kippt der Inverter an B₀ nach 1 Gatterlaufzeit; der erste Halbaddierer von Bit 0 folgt nach 2, sein zweiter Halbaddierer nach 3 und sein ODER-Gatter, der Übertrag in Bit 1, nach 4. Jedes weitere Bit fügt 2 Gatterlaufzeiten hinzu, die seines zweiten Halbaddierers und seines ODER-Gatters; die Summenausgänge zeigen also erst nach 9 Gatterlaufzeiten 1111, und Cout fällt erst nach 10 auf 0. Kein einzelner Schalter braucht in einem der beiden 4-Bit-Fenster länger; der Halbsubtrahierer ist nach höchstens 2 Gatterlaufzeiten stabil, der Vollsubtrahierer nach höchstens 3. Der durchlaufende Übertrag ist der langsame Teil eines Addierers; deshalb bildet der 7483 seine Überträge vorausschauend.

Solange der Übertrag durchläuft, können die Ausgänge kurz falsche Werte zeigen. Im Fenster des 4-Bit-Vollsubtrahierers (oder des Addierer-Subtrahierers mit M = 1) ändert der Wechsel von 1 - 0 zu 1 - 1 das Ergebnis nur von 1 zu 0, und doch fällt der Übertrag in Bit 1 für eine Gatterlaufzeit ab: In Bit 0 fällt der Übertrag des ersten Halbaddierers eine Gatterlaufzeit, bevor der Übertrag des zweiten Halbaddierers steigt. Dieser kurze Einbruch läuft die Kette hinauf: S₁, S₂ und S₃ leuchten nacheinander je eine Gatterlaufzeit lang auf, und im Moment 9 erlischt Cout für eine Gatterlaufzeit, sodass die Tabelle in diesem Moment -16 zeigt. Einen solchen kurzen, falschen Impuls nennt man Störimpuls (engl. glitch); den Ausgängen einer Schaltung kann man erst trauen, wenn sie stabil ist.

Anmerkungen.
============

XOR-Verknüpfungen mit mehreren Bits.
------------------------------------

Die übliche Beschreibung von XOR, nach der der Ausgang 1 ist, wenn einer der Eingänge 1 ist, aber nicht, wenn beide 1 sind, gilt nur für zwei Eingänge. Ein XOR mit mehr Eingängen, etwa das XOR-Gatter mit drei Eingängen im 1-Bit-Vollsubtrahierer (Dout = A XOR B XOR C), wird schrittweise ausgewertet, immer zwei Eingänge auf einmal. Da XOR wie die Addition assoziativ und kommutativ ist, dürfen die Eingänge in beliebiger Reihenfolge genommen und beliebig geklammert werden: (A XOR B) XOR C, A XOR (B XOR C) und (A XOR C) XOR B liefern denselben Ausgang. Am Ende ist der Ausgang 1, wenn eine ungerade Anzahl der Eingänge 1 ist. Drei Beispiele, wobei xor für XOR steht:
  (1 xor 0) xor 0 = 1 xor 0 = 1
  (1 xor 0) xor 1 = 1 xor 1 = 0
  (1 xor 1) xor 1 = 0 xor 1 = 1

Rechnen mit vorzeichenbehafteten Binärzahlen in der Praxis.
-----------------------------------------------------------

In den 4-Bit-Fenstern dieses Programms gelten die Zahlen A und B als vorzeichenlos. Negativ ist nur das Ergebnis einer Subtraktion A - B, bei der B größer als A ist: Die Tabelle zeigt es mit Minuszeichen, während die Summenausgänge 16 mehr halten (bei 4 - 14 = -10 ist S gleich 0110 = 6) und Cout = 0 sagt, dass 16 abzuziehen sind. Liest man das Ergebnis wie oben beschrieben mit Cout, lassen sich Zahlen von 0 bis 15 addieren und subtrahieren, mit Summen von 0 bis 30 und Differenzen von -15 bis 15.

Diese Lesart ist immer richtig: A - B ist S bei Cout = 1 und S - 16 bei Cout = 0, wobei S der vorzeichenlos gelesene Wert der Summenausgänge ist. Sie ist nur nicht die übliche vorzeichenbehaftete Lesart der Bits: Als vorzeichenbehaftete Zahl steht 1010 für -6 und nicht für 10, bei A und B ebenso wie bei der Summe oder der Differenz. So gelesen, als vorzeichenbehaftete Zahlen, addieren und subtrahieren dieselben Schaltungen ebenfalls richtig, aber unter einer Bedingung: Das Ergebnis muss zwischen -8 und 7 liegen. Andernfalls lässt es sich nicht mehr richtig deuten.

Auch in echten Computern sind die Ergebnisse binärer Rechenschaltungen nur brauchbar, solange sie innerhalb der Grenzen bleiben, die die Größe der Zahlen, also ihre Anzahl an Bits, vorgibt. Ein Ergebnis jenseits dieser Grenzen heißt Überlauf (englisch overflow), oft in Großbuchstaben „OVERFLOW“ geschrieben. Computer haben Mechanismen, die einen Überlauf erkennen, und Programme können ihn abfangen und je nach Fall behandeln.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1f</name>
    <message>
        <source>1-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>1-Bit-Vollsubtrahierer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LED C (borrow in)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (eingehender Borger)</translation>
    </message>
    <message>
        <source>LED A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A</translation>
    </message>
    <message>
        <source>LED B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B</translation>
    </message>
    <message>
        <source>LED C₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C₁</translation>
    </message>
    <message>
        <source>LED C₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C₂</translation>
    </message>
    <message>
        <source>LED C₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C₃</translation>
    </message>
    <message>
        <source>LED Dout (difference)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED Dout (Differenz)</translation>
    </message>
    <message>
        <source>LED Cout (borrow out)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED Cout (ausgehender Borger)</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Schalter anklicken, um Spannung an die Eingänge zu legen.</translation>
    </message>
    <message>
        <source>Switch C</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter C</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Wahrheitstabelle</translation>
    </message>
    <message>
        <source>Formulas</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>Truth table value calculations:
===============================
  C1    =  Ā  AND B
  C2    =  Ā  AND C
  C3    =  B  AND C
  Dout  =  A  XOR B  XOR C
  Cout  =  C1 OR  C2 OR  C3</source>
        <extracomment>Formula box beside the truth table: fixed size, 7 lines of at most 34 characters each. Translate the heading and make its underline of = signs exactly as long as the heading. Keep the formula lines as they are: signal names, the bar of Ā (not A) and the columns; the gate operators AND, OR, XOR stay unless your language&apos;s textbooks write them otherwise, and then the columns stay aligned.</extracomment>
        <translation>Berechnung der Wahrheitstabelle:
================================
  C1    =  Ā  UND  B
  C2    =  Ā  UND  C
  C3    =  B  UND  C
  Dout  =  A  XOR  B  XOR  C
  Cout  =  C1 ODER C2 ODER C3</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>1-Bit-Vollsubtrahierer.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1h</name>
    <message>
        <source>1-bit-half-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>1-Bit-Halbsubtrahierer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>1-Bit-Halbsubtrahierer.</translation>
    </message>
    <message>
        <source>LED A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A</translation>
    </message>
    <message>
        <source>LED B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B</translation>
    </message>
    <message>
        <source>LED D (difference)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED D (Differenz)</translation>
    </message>
    <message>
        <source>LED C (borrow)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (Borger)</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Schalter anklicken, um Spannung an die Eingänge zu legen.</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Wahrheitstabelle</translation>
    </message>
</context>
<context>
    <name>TfSubtractor4f</name>
    <message>
        <source>4-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>4-Bit-Vollsubtrahierer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LED A₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A₃</translation>
    </message>
    <message>
        <source>LED A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A₂</translation>
    </message>
    <message>
        <source>LED A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A₁</translation>
    </message>
    <message>
        <source>LED A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED A₀</translation>
    </message>
    <message>
        <source>LED B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B₃</translation>
    </message>
    <message>
        <source>LED B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B₂</translation>
    </message>
    <message>
        <source>LED B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B₁</translation>
    </message>
    <message>
        <source>LED B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED B₀</translation>
    </message>
    <message>
        <source>LED S₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED S₃</translation>
    </message>
    <message>
        <source>LED S₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED S₂</translation>
    </message>
    <message>
        <source>LED S₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED S₁</translation>
    </message>
    <message>
        <source>LED S₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED S₀</translation>
    </message>
    <message>
        <source>LED Cout</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED Cout</translation>
    </message>
    <message>
        <source>Switch A₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Schalter B₀</translation>
    </message>
    <message>
        <source>4-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>4-Bit-Vollsubtrahierer.</translation>
    </message>
    <message>
        <source>4 bits binary subtraction:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Binäre 4-Bit-Subtraktion:</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Ergebnistabelle</translation>
    </message>
    <message>
        <source> DEC </source>
        <extracomment>Column heading of the result table: short for &quot;decimal&quot; (the column shows the numbers in decimal). At most 5 characters, the spaces around it included (fixed 52 px column).</extracomment>
        <translation> DEZ </translation>
    </message>
    <message>
        <source>Number 1</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>2er-Komplement</translation>
    </message>
    <message>
        <source>Block diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Blockschaltbild:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Schalter anklicken, um Spannung an die Eingänge zu legen.</translation>
    </message>
</context>
<context>
    <name>TfSubtractors</name>
    <message>
        <source>Logic gates application: Binary subtractors</source>
        <translation>Anwendung von Logikgattern: Binäre Subtrahierer</translation>
    </message>
    <message>
        <source>Binary subtractors made with logic gates.</source>
        <translation>Binäre Subtrahierer aus Logikgattern.</translation>
    </message>
    <message>
        <source>Description of the 1-bit half-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Beschreibung des 1-Bit-Halbsubtrahierers</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.
======================
A 1-bit half-subtractor (an AND gate, an XOR gate and an inverter) computes A - B for its inputs A and B, two 1-bit binary numbers. Outputs: D, the difference, and C, the borrow out (C = 1 for A = 0, B = 1: 0 - 1 borrows from the next bit).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>1-Bit-Halbsubtrahierer.
=======================
Ein 1-Bit-Halbsubtrahierer (UND-Gatter, XOR-Gatter, Inverter) berechnet A - B aus seinen Eingängen A und B, zwei 1-Bit-Binärzahlen. Ausgänge: D (Differenz) und C (Borger; C = 1 bei A = 0, B = 1: 0 - 1 borgt von der nächsten Stelle).</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>1-Bit-Halbsubtrahierer</translation>
    </message>
    <message>
        <source>Description of the 1-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Beschreibung des 1-Bit-Vollsubtrahierers</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.
======================
A 1-bit full-subtractor (AND, XOR and OR gates and an inverter) computes A - B - C: A and B are 1-bit binary numbers, the third input C is the borrow in from the bit before. Outputs: Dout, the difference, and Cout, the borrow out (1 = borrow).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>1-Bit-Vollsubtrahierer.
=======================
Ein 1-Bit-Vollsubtrahierer (UND-, XOR-, ODER-Gatter, Inverter) berechnet A - B - C: A und B sind 1-Bit-Binärzahlen, der dritte Eingang C ist der Borger der vorigen Stelle. Ausgänge: Dout (Differenz) und Cout (ausgehender Borger, 1 = Borger).</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>1-Bit-Vollsubtrahierer</translation>
    </message>
    <message>
        <source>Description of the n-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Beschreibung des n-Bit-Vollsubtrahierers</translation>
    </message>
    <message>
        <source>n-bit-full-subtractor.
======================
A subtraction can be done by adding the 2&apos;s complement of the number to be subtracted (its 1&apos;s complement, every bit inverted, plus 1; see Help), so a binary adder can perform binary subtraction.
4-bit-full-subtractor: the number to be subtracted, B, passes through inverters, forming its 1&apos;s complement; the carry input at +Vs (logic 1) adds the missing 1, so the 4-bit adder adds A and the 2&apos;s complement of B. For A and B unsigned (0 to 15), the outputs S3 S2 S1 S0 (the sum) and Cout give the result of A - B. Cout = 1 means no borrow (A ≥ B): Cout is dropped and the result is the sum, zero or positive. Cout = 0 means A &lt; B: the result is negative, minus the 2&apos;s complement of the sum.</source>
        <extracomment>Description in a text box of fixed size (8 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>n-Bit-Vollsubtrahierer.
=======================
Man kann subtrahieren, indem man das Zweierkomplement des Subtrahenden addiert (sein Einerkomplement, jedes Bit invertiert, plus 1; siehe Hilfe), also kann ein Binäraddierer binär subtrahieren.
4-Bit-Vollsubtrahierer: Inverter bilden das Einerkomplement von B; der Übertragseingang an +Vs (logisch 1) addiert die fehlende 1, so addiert der 4-Bit-Addierer A und das Zweierkomplement von B. Für vorzeichenlose A und B (0 bis 15) ergeben die Ausgänge S3 S2 S1 S0 (die Summe) und Cout das Ergebnis A - B. Cout = 1 heißt: kein Borger (A ≥ B), Cout entfällt, das Ergebnis ist die Summe, null oder positiv. Cout = 0 heißt A &lt; B: Das Ergebnis ist negativ, minus das Zweierkomplement der Summe.</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>4-Bit-Vollsubtrahierer</translation>
    </message>
    <message>
        <source>Description of the n-bit full-adder-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Beschreibung des n-Bit-Addierer-Subtrahierers</translation>
    </message>
    <message>
        <source>n-bit-full-adder-subtractor.
============================
A binary adder-subtractor adds or subtracts binary numbers in one circuit; the value of a control signal M chooses which.
S3 S2 S1 S0: these outputs, with Cout, give the result of the addition A + B if M = 0, and of the subtraction A - B if M = 1, for A and B unsigned (0 to 15). Cout is, if M = 0, the carry of the addition (the fifth bit of the sum, worth 16), and if M = 1, the sign of the result (1 = zero or positive, 0 = negative).</source>
        <extracomment>Description in a text box of fixed size (6 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>n-Bit-Addierer-Subtrahierer.
============================
Ein binärer Addierer-Subtrahierer addiert oder subtrahiert in einer Schaltung; der Wert eines Steuersignals M wählt, was.
S3 S2 S1 S0: Diese Ausgänge ergeben mit Cout bei M = 0 das Ergebnis der Addition A + B, bei M = 1 das der Subtraktion A - B, für vorzeichenlose A und B (0 bis 15). Cout ist bei M = 0 der Übertrag der Addition (fünftes Bit der Summe, Wertigkeit 16), bei M = 1 das Vorzeichen des Ergebnisses (1 = null oder positiv, 0 = negativ).</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>4-Bit-Addierer-Subtrahierer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About &quot;Voltaro4&quot;</source>
        <extracomment>Title of the About box; Voltaro4 is the program&apos;s name.</extracomment>
        <translation>Über „Voltaro4“</translation>
    </message>
    <message>
        <source>Electronics simulation.
Using logic gates to make binary subtractor circuits.

Version %1, the Qt edition for Linux and Windows.</source>
        <extracomment>The About box&apos;s text; keep its line breaks. %1 is the version number. The box wraps a line much longer than the English ones: keep each as short.</extracomment>
        <translation>Elektronik-Simulation.
Binäre Subtrahierer aus Logikgattern bauen.

Version %1, Qt-Ausgabe für Linux und Windows.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <extracomment>Menu whose entries open a circuit window with its exercises beside it.</extracomment>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit in it</extracomment>
        <translation>Weitere Menüs</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>1-Bit-Halbsubtrahierer</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>1-Bit-Vollsubtrahierer</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>4-Bit-Vollsubtrahierer</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>4-Bit-Addierer-Subtrahierer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the circuit that a file of exercises is for, with the exercises beside it.</source>
        <extracomment>Help for the command line option --exercises; &quot;file&quot; is its value</extracomment>
        <translation>Öffnet die Schaltung, für die eine Übungsdatei ist, mit den Übungen daneben.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A file of exercises, opened as with --exercises.</source>
        <extracomment>Help for a file named on the command line without an option</extracomment>
        <translation>Eine Übungsdatei, geöffnet wie mit --exercises.</translation>
    </message>
    <message>
        <source>a file of exercises needs a name.</source>
        <extracomment>On the command line, --exercises or a file name given as &quot;&quot;</extracomment>
        <translation>eine Übungsdatei braucht einen Namen.</translation>
    </message>
    <message>
        <source>one file of exercises at a time, not %1.</source>
        <extracomment>On the command line: %1 is how many files of exercises were given (2 or more)</extracomment>
        <translation>eine Übungsdatei auf einmal, nicht %1.</translation>
    </message>
</context>
</TS>
