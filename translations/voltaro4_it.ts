<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>NetNames</name>
    <message>
        <source>Carry into bit %1</source>
        <extracomment>The carry from one full adder into the next; %1 is the number (1, 2 or 3) of the bit it goes into</extracomment>
        <translation>Riporto nel bit %1</translation>
    </message>
    <message>
        <source>%1 inverted</source>
        <extracomment>The output of the inverter on a bit of B; %1 is that bit, B with a subscript digit</extracomment>
        <translation>%1 invertito</translation>
    </message>
    <message>
        <source>%1 XOR M</source>
        <extracomment>The output of the XOR gate on a bit of B, M being the control input; %1 is that bit, B with a subscript digit</extracomment>
        <translation>%1 XOR M</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: sum</source>
        <extracomment>Inside the full adder of bit %1: the sum of its first half adder. Name no signal here (no S1, C1): students take it for S₁ or the full-subtractor&apos;s C₁</extracomment>
        <translation>Bit %1, primo semisommatore: somma</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its first half adder</extracomment>
        <translation>Bit %1, primo semisommatore: riporto</translation>
    </message>
    <message>
        <source>Bit %1, second half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its second half adder</extracomment>
        <translation>Bit %1, secondo semisommatore: riporto</translation>
    </message>
</context>
<context>
    <name>TCircuitWindow</name>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual size (100 %)</source>
        <extracomment>Zooms the window back to its actual size</extracomment>
        <translation>Dimensioni reali (100%)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Exercises…</source>
        <extracomment>Opens the window of exercises beside the circuit</extracomment>
        <translation>Esercizi…</translation>
    </message>
    <message>
        <source>Step mode: click a switch, then step through it.</source>
        <extracomment>Below the circuit in step mode, before any switch has changed</extracomment>
        <translation>Modalità passo passo: fai clic su un interruttore, poi avanza passo passo.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %2, not settled yet.</source>
        <extracomment>Below the circuit in step mode: %1 is the moment shown, %2 the last one, where the circuit settles; the LEDs and table show signals on their way</extracomment>
        <translation>Modalità passo passo: istante %1 di %2, non ancora stabile.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %1, settled.</source>
        <extracomment>Below the circuit in step mode: %1 is the last moment, where the circuit has settled</extracomment>
        <translation>Modalità passo passo: istante %1 di %1, stabile.</translation>
    </message>
    <message>
        <source>Hidden until you have answered</source>
        <extracomment>Over a truth table while a prediction waits for its answer</extracomment>
        <translation>Nascosta finché non hai risposto</translation>
    </message>
    <message>
        <source>The exercises of this circuit could not be loaded: %1</source>
        <extracomment>%1 says what is wrong: the set&apos;s file, its line and the fault</extracomment>
        <translation>Non è stato possibile caricare gli esercizi di questo circuito: %1</translation>
    </message>
</context>
<context>
    <name>TExerciseFaults</name>
    <message>
        <source>there is no signal “%1”; did you mean “%2”?</source>
        <translation>non esiste il segnale «%1»; intendevi «%2»?</translation>
    </message>
    <message>
        <source>the number %1 is too large.</source>
        <translation>il numero %1 è troppo grande.</translation>
    </message>
    <message>
        <source>%1 can never be %2.</source>
        <extracomment>%1 is a signal, %2 a value it cannot take (Cout can never be 2)</extracomment>
        <translation>%1 non può mai valere %2.</translation>
    </message>
    <message>
        <source>a condition is needed here, such as Cout = 1.</source>
        <translation>qui serve una condizione, per esempio Cout = 1.</translation>
    </message>
    <message>
        <source>a number is needed here, such as A - B, not a condition.</source>
        <translation>qui serve un numero, per esempio A - B, non una condizione.</translation>
    </message>
    <message>
        <source>the formula is too long or too deeply nested.</source>
        <translation>la formula è troppo lunga o troppo annidata.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>il file è vuoto.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB; a set of exercises takes a few kilobytes.</source>
        <translation>il file supera %1 MiB; una serie di esercizi occupa pochi kilobyte.</translation>
    </message>
    <message>
        <source>this line is not UTF-8 text; save the file as UTF-8.</source>
        <translation>questa riga non è testo UTF-8; salva il file come UTF-8.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes.</source>
        <translation>la riga supera %1 byte.</translation>
    </message>
    <message>
        <source>“%1” is not of the form key: value.</source>
        <translation>«%1» non ha la forma chiave: valore.</translation>
    </message>
    <message>
        <source>there is no key “%1”; the keys are circuit, title, exercise, task, hint, explain, goal, count, inputs and answer.</source>
        <translation>non esiste la chiave «%1»; le chiavi sono circuit, title, exercise, task, hint, explain, goal, count, inputs e answer.</translation>
    </message>
    <message>
        <source>“%1” is given twice.</source>
        <translation>«%1» compare due volte.</translation>
    </message>
    <message>
        <source>“%1” does not belong in a “%2” exercise.</source>
        <extracomment>%1 is a key of the file, %2 a kind of exercise: make, predict or find</extracomment>
        <translation>«%1» non va in un esercizio «%2».</translation>
    </message>
    <message>
        <source>“%1” belongs at the top of the file, before the first exercise.</source>
        <translation>«%1» va all’inizio del file, prima del primo esercizio.</translation>
    </message>
    <message>
        <source>“%1” belongs to an exercise: start one first with “exercise: make”, “exercise: predict” or “exercise: find”.</source>
        <translation>«%1» appartiene a un esercizio: iniziane prima uno con «exercise: make», «exercise: predict» o «exercise: find».</translation>
    </message>
    <message>
        <source>“%1” is missing.</source>
        <translation>manca «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a language code such as de or pt_BR.</source>
        <translation>«%1» non è un codice di lingua come de o pt_BR.</translation>
    </message>
    <message>
        <source>“%1” is given only with language codes; give it once without one too, as in “%1: …”.</source>
        <translation>«%1» compare solo con codici di lingua; scrivilo anche una volta senza, come in «%1: …».</translation>
    </message>
    <message>
        <source>there is no circuit “%1”; the circuits are half-subtractor, full-subtractor, subtractor4 and addsub4.</source>
        <translation>non esiste il circuito «%1»; i circuiti sono half-subtractor, full-subtractor, subtractor4 e addsub4.</translation>
    </message>
    <message>
        <source>there is no kind of exercise “%1”; the kinds are make, predict and find.</source>
        <translation>non esiste il tipo di esercizio «%1»; i tipi sono make, predict e find.</translation>
    </message>
    <message>
        <source>a set holds at most %1 exercises.</source>
        <translation>una serie contiene al massimo %1 esercizi.</translation>
    </message>
    <message>
        <source>the file holds no exercise.</source>
        <translation>il file non contiene alcun esercizio.</translation>
    </message>
    <message>
        <source>no setting of the switches makes this condition true.</source>
        <translation>nessuna posizione degli interruttori rende vera questa condizione.</translation>
    </message>
    <message>
        <source>the condition is true already with every switch open, where each exercise starts.</source>
        <translation>la condizione è già vera con tutti gli interruttori aperti, ed è così che inizia ogni esercizio.</translation>
    </message>
    <message>
        <source>these inputs fit %1 settings of the switches; name every switch, so that exactly one fits.</source>
        <translation>questi ingressi corrispondono a %1 posizioni degli interruttori; nomina ogni interruttore, così che ne corrisponda esattamente una.</translation>
    </message>
    <message>
        <source>“%1” is not a count; write a whole number from 1 on, or all.</source>
        <translation>«%1» non è un numero; scrivi un numero intero da 1 in su, oppure all.</translation>
    </message>
    <message>
        <source>bits needs a bus, such as S.</source>
        <translation>bits richiede un bus, per esempio S.</translation>
    </message>
    <message>
        <source>“%1” is a single signal; bits needs a bus, such as S.</source>
        <translation>«%1» è un segnale singolo; bits richiede un bus, per esempio S.</translation>
    </message>
    <message>
        <source>lights needs the signals whose LEDs to tick, such as S0, Cout.</source>
        <translation>lights richiede i segnali di cui spuntare i LED, per esempio S0, Cout.</translation>
    </message>
    <message>
        <source>“%1” is a bus; lights needs single signals, such as S0.</source>
        <translation>«%1» è un bus; lights richiede segnali singoli, per esempio S0.</translation>
    </message>
    <message>
        <source>at most %1 lights can be asked for.</source>
        <translation>si possono chiedere al massimo %1 LED.</translation>
    </message>
    <message>
        <source>“%1” is named twice.</source>
        <translation>«%1» è nominato due volte.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line, %3 what is wrong with it</extracomment>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be read (from the system)</extracomment>
        <translation>%1: il file non si può leggere (%2).</translation>
    </message>
    <message>
        <source>the formula ends too early.</source>
        <translation>la formula finisce troppo presto.</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on; for a product, write “%2”.</source>
        <extracomment>%1 is where reading stopped, %2 the product meant: 16*Cout</extracomment>
        <translation>la formula non si può leggere da «%1» in poi; per un prodotto, scrivi «%2».</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on.</source>
        <translation>la formula non si può leggere da «%1» in poi.</translation>
    </message>
    <message>
        <source>there is no signal “%1” in this circuit; its signals are %2.</source>
        <extracomment>%1 is the name written, %2 the circuit&apos;s signals: A, B, NotA, D, C, Vs</extracomment>
        <translation>non esiste il segnale «%1» in questo circuito; i suoi segnali sono %2.</translation>
    </message>
    <message>
        <source>these inputs contradict each other: no setting of the switches fits them.</source>
        <translation>questi ingressi si contraddicono: nessuna posizione degli interruttori corrisponde a essi.</translation>
    </message>
    <message>
        <source>%1 settings are asked for, but the condition holds for only %2.</source>
        <extracomment>%1 is how many settings the file asks for, %2 how many the condition holds for</extracomment>
        <translation>si chiedono %1 posizioni, ma la condizione vale solo per %2.</translation>
    </message>
    <message>
        <source>“%1” is not an answer; write number and a formula, bits and a bus, lights and signals, or, about a change, delays, changes and a signal, or last and signals.</source>
        <translation>«%1» non è una risposta; scrivi number e una formula, bits e un bus, lights e dei segnali o, su un cambiamento, delays, changes e un segnale, o last e dei segnali.</translation>
    </message>
    <message>
        <source>“%1” is not a switch; change needs the switch that flips, such as B0.</source>
        <translation>«%1» non è un interruttore; change richiede l’interruttore che scatta, per esempio B0.</translation>
    </message>
    <message>
        <source>an answer about time needs the switch that flips, such as change: B0.</source>
        <translation>una risposta sul tempo richiede l’interruttore che scatta, per esempio change: B0.</translation>
    </message>
    <message>
        <source>change goes with an answer about time (delays, changes or last), not with “%1”.</source>
        <extracomment>%1 is the answer written in the file</extracomment>
        <translation>change va con una risposta sul tempo (delays, changes o last), non con «%1».</translation>
    </message>
    <message>
        <source>%1: this set is for the circuit “%2”, not for this one.</source>
        <extracomment>%1 is the file&apos;s name, %2 the circuit it names (subtractor4, as the file writes it)</extracomment>
        <translation>%1: questa serie è per il circuito «%2», non per questo.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of exercises.</source>
        <extracomment>%1 is the name of a folder chosen as a file of exercises</extracomment>
        <translation>%1 è una cartella, non un file di esercizi.</translation>
    </message>
    <message>
        <source>%1 is not a plain file but a pipe or a device; a file of exercises is a plain text file.</source>
        <extracomment>%1 is the name of a named pipe or a device chosen as a file of exercises</extracomment>
        <translation>%1 non è un file normale ma una pipe o un dispositivo; un file di esercizi è un normale file di testo.</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why a file cannot be read: %1 is a number of seconds</extracomment>
        <translation>non ha risposto entro %1 s</translation>
    </message>
</context>
<context>
    <name>TExercisesWindow</name>
    <message>
        <source>Exercises: %1</source>
        <extracomment>Title of the exercises window; %1 is the circuit window&apos;s title.</extracomment>
        <translation>Esercizi: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <extracomment>Name that screen readers give the box with the exercise&apos;s task.</extracomment>
        <translation>Consegna</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Name that screen readers give the answer box.</extracomment>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button of fixed size (100 x 30 px): checks the answer and shows the circuit. About 10 characters.</extracomment>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Name that screen readers give the box that says whether an answer is right.</extracomment>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button of fixed size (96 x 30 px): goes to the exercise before. About 10 characters.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Button of fixed size (96 x 30 px): shows the exercise&apos;s hint. About 10 characters.</extracomment>
        <translation>Indizio</translation>
    </message>
    <message>
        <source>Start over</source>
        <extracomment>Button of fixed size (138 x 30 px): starts the whole set of exercises again. About 15 characters.</extracomment>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label before the box where the student types their name for the results file.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Name that screen readers give the box for the student&apos;s name.</extracomment>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Save results…</source>
        <extracomment>Button of fixed size (200 x 30 px): writes the results to a file for the teacher. About 22 characters; keep the ellipsis.</extracomment>
        <translation>Salva risultati…</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>Button of fixed size (120 x 30 px): opens a teacher&apos;s set of exercises from a file. About 12 characters; keep the ellipsis.</extracomment>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (100 x 30 px).</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>semisottrattore a 1 bit</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>sottrattore completo a 1 bit</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>sottrattore completo a 4 bit</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>sommatore-sottrattore a 4 bit</translation>
    </message>
    <message>
        <source>%1 is a set of exercises for the %2, not for this circuit. Open it from that circuit&apos;s window.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name of a circuit (4-bit full-subtractor)</extracomment>
        <translation>%1 è una serie di esercizi per il %2, non per questo circuito. Aprila dalla finestra di quel circuito.</translation>
    </message>
    <message>
        <source>Exercises not opened</source>
        <translation>Esercizi non aperti</translation>
    </message>
    <message>
        <source>Open exercises</source>
        <translation>Apri esercizi</translation>
    </message>
    <message>
        <source>Exercise sets (*.txt);;All files (*)</source>
        <translation>Serie di esercizi (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>make it happen</source>
        <translation>realizzare</translation>
    </message>
    <message>
        <source>predict</source>
        <translation>prevedere</translation>
    </message>
    <message>
        <source>find them all</source>
        <translation>trovare tutti</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many the set has, %3 its kind</extracomment>
        <translation>Esercizio %1 di %2: %3</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked.</source>
        <translation>Imposta gli interruttori sul circuito: ogni clic viene verificato.</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked. Found: %1 of %2.</source>
        <extracomment>%1 is how many settings were found, %2 how many are asked for</extracomment>
        <translation>Imposta gli interruttori sul circuito: ogni clic viene verificato. Trovate: %1 su %2.</translation>
    </message>
    <message>
        <source>Your answer, a whole number:</source>
        <translation>La tua risposta, un numero intero:</translation>
    </message>
    <message>
        <source>Your answer, %1 as a bit pattern:</source>
        <extracomment>%1 names the bits, most significant first: S₃ S₂ S₁ S₀</extracomment>
        <translation>La tua risposta, %1 come sequenza di bit:</translation>
    </message>
    <message>
        <source>Tick the LEDs that will light:</source>
        <translation>Spunta i LED che si accenderanno:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <extracomment>%1 is how many exercises of the set are solved, %2 how many it has</extracomment>
        <translation>%1 su %2 risolti</translation>
    </message>
    <message>
        <source>Not yet.</source>
        <translation>Non ancora.</translation>
    </message>
    <message>
        <source>Not yet: %1.</source>
        <translation>Non ancora: %1.</translation>
    </message>
    <message>
        <source>Found one: %1 of %2.</source>
        <translation>Trovata una: %1 su %2.</translation>
    </message>
    <message>
        <source>You have found this one already: %1 of %2.</source>
        <translation>Questa l’hai già trovata: %1 su %2.</translation>
    </message>
    <message>
        <source>Not this one. Found so far: %1 of %2.</source>
        <translation>Non questa. Trovate finora: %1 su %2.</translation>
    </message>
    <message>
        <source>Not this one: %1. Found so far: %2 of %3.</source>
        <extracomment>%1 says what the circuit shows; %2 of %3 counts what was found</extracomment>
        <translation>Non questa: %1. Trovate finora: %2 su %3.</translation>
    </message>
    <message>
        <source>Right! The circuit shows it.</source>
        <translation>Giusto! Il circuito lo mostra.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Risolto.</translation>
    </message>
    <message>
        <source>Right! That makes %1 of %2.</source>
        <translation>Giusto! Sono %1 su %2.</translation>
    </message>
    <message>
        <source>Right! Lit: %1.</source>
        <translation>Giusto! Accesi: %1.</translation>
    </message>
    <message>
        <source>Not quite. Lit: %1. You ticked: %2.</source>
        <extracomment>%1 lists the LEDs that are lit, %2 those the student ticked</extracomment>
        <translation>Non proprio. Accesi: %1. Hai spuntato: %2.</translation>
    </message>
    <message>
        <source>Right! %1 shows %2.</source>
        <translation>Giusto! %1 mostra %2.</translation>
    </message>
    <message>
        <source>Not quite: %1 shows %2; you said %3.</source>
        <extracomment>%1 is a bus (S), %2 its bits, %3 what the student wrote</extracomment>
        <translation>Non proprio: %1 mostra %2; hai detto %3.</translation>
    </message>
    <message>
        <source>Right! The circuit gives %1.</source>
        <translation>Giusto! Il circuito dà %1.</translation>
    </message>
    <message>
        <source>Not quite: the circuit gives %1; you said %2.</source>
        <translation>Non proprio: il circuito dà %1; hai detto %2.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indizio: %1</translation>
    </message>
    <message>
        <source>Why: %1</source>
        <translation>Perché: %1</translation>
    </message>
    <message>
        <source>Start the exercises over? What you have solved so far is cleared.</source>
        <translation>Ricominciare gli esercizi? Quello che hai risolto finora verrà cancellato.</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Salva risultati</translation>
    </message>
    <message>
        <source>Type your name in the Name box first, so that your teacher knows whose results these are.</source>
        <translation>Scrivi prima il tuo nome nella casella Nome, così l’insegnante sa di chi sono questi risultati.</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <extracomment>The suggested file name: %1 the student&apos;s name, %2 the set&apos;s title, %3 the date</extracomment>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>File di foglio di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The last column holds a prediction as the student gave it</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Risolto</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No LED: what is lit, or what the student ticked</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>What a signal or a sum shows now: %1 is it (S, A − B), %2 its value</extracomment>
        <translation>%1 vale %2</translation>
    </message>
    <message>
        <source>Switches: %1. The circuit shows them once you have answered.</source>
        <extracomment>%1 lists the switches the exercise sets: A = 0111 (7), B = 0101 (5), M = 1</extracomment>
        <translation>Interruttori: %1. Il circuito li mostra dopo che hai risposto.</translation>
    </message>
    <message>
        <source>The circuit has not settled yet: step on, or press Settle, to see whether you are right.</source>
        <extracomment>Exercises, in step mode before the circuit has settled</extracomment>
        <translation>Il circuito non è ancora stabile: avanza o premi «Stato finale» per sapere se hai ragione.</translation>
    </message>
    <message>
        <source>Answer first: the switches move when you press Check.</source>
        <translation>Prima rispondi: gli interruttori si muovono quando premi Verifica.</translation>
    </message>
    <message>
        <source>The start, with every switch open, is one of them already: %1 of %2.</source>
        <extracomment>%1 of %2 counts what was found</extracomment>
        <translation>L’inizio, con tutti gli interruttori aperti, è già una di esse: %1 su %2.</translation>
    </message>
    <message>
        <source>The hint shows here after %1 clicks that do not solve the exercise, or now with Hint.</source>
        <extracomment>%1 is how many clicks that do not solve the exercise bring its hint (3 or more)</extracomment>
        <translation>L’indizio compare qui dopo %1 clic che non risolvono l’esercizio, o subito con Indizio.</translation>
    </message>
    <message>
        <source>The hint shows here when you come back twice to a setting found before, or now with Hint.</source>
        <translation>L’indizio compare qui quando torni due volte a un’impostazione già trovata, o subito con Indizio.</translation>
    </message>
    <message>
        <source>The hint shows here when you press Hint.</source>
        <translation>L’indizio compare qui quando premi Indizio.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number in digits; write one such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>«%1» non è un numero intero scritto in cifre; scrivine uno come %2.</translation>
    </message>
    <message>
        <source>“%1” has too many digits for this circuit; write a small whole number such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>«%1» ha troppe cifre per questo circuito; scrivi un numero intero piccolo come %2.</translation>
    </message>
    <message>
        <source>Write your answer first: a whole number, such as %1.</source>
        <extracomment>%1 is an example: −7</extracomment>
        <translation>Scrivi prima la tua risposta: un numero intero, per esempio %1.</translation>
    </message>
    <message>
        <source>“%1” holds more than 0s and 1s; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>«%1» contiene altro oltre a 0 e 1; scrivi %2 bit, ognuno 0 o 1, per esempio %3.</translation>
    </message>
    <message>
        <source>“%1” does not have %2 bits; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>«%1» non ha %2 bit; scrivi %2 bit, ognuno 0 o 1, per esempio %3.</translation>
    </message>
    <message>
        <source>Write your answer first: %1 bits, each 0 or 1, such as %2.</source>
        <extracomment>%1 is how many bits, %2 an example: 0110</extracomment>
        <translation>Scrivi prima la tua risposta: %1 bit, ognuno 0 o 1, per esempio %2.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two readings in &quot;Not yet: S is 0011; Cout is 1&quot;</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Switches: %1. To watch the change, turn on step mode (Ctrl+T) and click %2.</source>
        <translation>Interruttori: %1. Per vederlo, attiva il passo passo (Ctrl+T) e fai clic su %2.</translation>
    </message>
    <message>
        <source>Switches: %1, then %2 flips. The circuit shows the change once you have answered.</source>
        <translation>Interruttori: %1, poi scatta %2. Il circuito lo mostra dopo la tua risposta.</translation>
    </message>
    <message>
        <source>Your answer, a number of gate delays:</source>
        <translation>La tua risposta, un numero di ritardi di porta:</translation>
    </message>
    <message>
        <source>Your answer, how often %1 changes:</source>
        <extracomment>%1 is a signal: S₂</extracomment>
        <translation>La tua risposta, quante volte cambia %1:</translation>
    </message>
    <message>
        <source>Tick the signals that change last:</source>
        <translation>Spunta i segnali che cambiano per ultimi:</translation>
    </message>
    <message>
        <source>Right! Gate delays until the circuit settles: %1.</source>
        <translation>Giusto! Ritardi di porta finché il circuito si stabilizza: %1.</translation>
    </message>
    <message>
        <source>Not quite. Gate delays until the circuit settles: %1; you said %2.</source>
        <extracomment>%1 is the circuit&apos;s answer, %2 the student&apos;s</extracomment>
        <translation>Non proprio. Ritardi di porta finché il circuito si stabilizza: %1; hai detto %2.</translation>
    </message>
    <message>
        <source>Right! Changes of %1 on the way: %2.</source>
        <translation>Giusto! Cambiamenti di %1 lungo la strada: %2.</translation>
    </message>
    <message>
        <source>Not quite. Changes of %1 on the way: %2; you said %3.</source>
        <extracomment>%1 is a signal, %2 how often it changes, %3 the student&apos;s answer</extracomment>
        <translation>Non proprio. Cambiamenti di %1 lungo la strada: %2; hai detto %3.</translation>
    </message>
    <message>
        <source>Right! Last to change: %1.</source>
        <translation>Giusto! Cambiano per ultimi: %1.</translation>
    </message>
    <message>
        <source>Not quite. Last to change: %1. You ticked: %2.</source>
        <extracomment>%1 lists the signals that change last, %2 those ticked</extracomment>
        <translation>Non proprio. Cambiano per ultimi: %1. Hai spuntato: %2.</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be written (from the system: No space left on device)</extracomment>
        <translation>Non è stato possibile salvare i risultati come %1: %2.</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>Number A</source>
        <extracomment>Block diagram, over the four inputs A₃…A₀; at most about 12 characters.</extracomment>
        <translation>Numero A</translation>
    </message>
    <message>
        <source>Number B</source>
        <extracomment>Block diagram, over the four inputs B₃…B₀; at most about 12 characters.</extracomment>
        <translation>Numero B</translation>
    </message>
    <message>
        <source>1&apos;s complement</source>
        <extracomment>Block diagram, first line of &quot;1&apos;s complement of B&quot;, beside the inverters; at most about 14 characters.</extracomment>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>of B</source>
        <extracomment>Block diagram, second line of &quot;1&apos;s complement of B&quot;.</extracomment>
        <translation>a uno di B</translation>
    </message>
    <message>
        <source>4-bit parallel</source>
        <extracomment>Block diagram, first line of &quot;4-bit parallel binary adder&quot; inside its box; at most about 24 characters.</extracomment>
        <translation>Sommatore binario</translation>
    </message>
    <message>
        <source>binary adder</source>
        <extracomment>Block diagram, second line of &quot;4-bit parallel binary adder&quot;; at most about 24 characters.</extracomment>
        <translation>parallelo a 4 bit</translation>
    </message>
    <message>
        <source>Result of the subtraction A − B</source>
        <extracomment>Block diagram, under the outputs S₃…S₀; at most about 36 characters. The minus sign is U+2212.</extracomment>
        <translation>Risultato della sottrazione A − B</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Block diagram, first line inside each of the four small full-adder boxes; at most about 7 characters.</extracomment>
        <translation>Sommat.</translation>
    </message>
    <message>
        <source>Adder</source>
        <extracomment>Block diagram, second line inside each of the four small full-adder boxes; at most about 7 characters.</extracomment>
        <translation>completo</translation>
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
        <translation>acceso</translation>
    </message>
    <message>
        <source>dark</source>
        <extracomment>What a screen reader says of an LED that is off (an adjective: it gives no light).</extracomment>
        <translation>spento</translation>
    </message>
</context>
<context>
    <name>TStepMode</name>
    <message>
        <source>Step through gate delays</source>
        <extracomment>Board menu entry (checkable) that turns step mode on and off: the circuit then shows a change one gate delay at a time, beside a timing diagram</extracomment>
        <translation>Segui i ritardi di porta passo passo</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Board menu: show the circuit one gate delay later</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Board menu: show the circuit one gate delay earlier</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Board menu: step on by itself, one gate delay after another</extracomment>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Board menu: jump to the moment the circuit has settled</extracomment>
        <translation>Stato finale</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Board menu: stop stepping on by itself</extracomment>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>TTimingDiagram</name>
    <message>
        <source>gate delays →</source>
        <extracomment>Timing diagram: the title of the time axis, whose numbers count gate delays after a change; it stands left of them, above the signals&apos; names</extracomment>
        <translation>ritardi di porta →</translation>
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
        <translation>Nessun interruttore è cambiato</translation>
    </message>
    <message>
        <source>%1, glitch</source>
        <extracomment>What a screen reader says of a level in the timing diagram that the change undoes before the circuit settles; %1 is the level, 0 or 1</extracomment>
        <translation>%1, impulso spurio</translation>
    </message>
    <message>
        <source>moment %1</source>
        <extracomment>Timing diagram, for screen readers: a column of the table, %1 gate delays after a change of the switches</extracomment>
        <translation>istante %1</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Timing diagram: shows the circuit one gate delay later. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Timing diagram: steps on by itself, one gate delay after another (while playing the button says Pause). Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Timing diagram: jumps to the moment the circuit has settled. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Stato finale</translation>
    </message>
    <message>
        <source>Speed:</source>
        <extracomment>Timing diagram: the label of the slider that sets how fast Play steps on; at most about 15 characters.</extracomment>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Speed of Play</source>
        <extracomment>Name that screen readers give the slider that sets how fast Play steps on.</extracomment>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <extracomment>Name that screen readers give the timing diagram, which they read as a table.</extracomment>
        <translation>Diagramma temporale</translation>
    </message>
    <message>
        <source>A row for each signal, a column for each moment after the change, one gate delay apart; each cell is the level 0 or 1. Moving along a row shows that moment on the circuit.</source>
        <extracomment>What screen readers say of the timing diagram.</extracomment>
        <translation>Una riga per segnale, una colonna per istante dopo il cambiamento, a un ritardo di porta l’uno dall’altro; ogni cella è il livello 0 o 1. Spostandosi lungo una riga, il circuito mostra quell’istante.</translation>
    </message>
    <message>
        <source>Show the signals inside the full adders</source>
        <extracomment>Timing diagram: adds the traces of the half adders&apos; sums and carries inside each full adder, which the schematic does not draw. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Mostra i segnali interni dei sommatori completi</translation>
    </message>
    <message>
        <source>Show the last changes side by side</source>
        <extracomment>Timing diagram: shows the last few changes of the switches side by side, earlier ones to the left. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Mostra affiancati gli ultimi cambiamenti</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <extracomment>Title of the timing diagram window; %1 is the circuit window&apos;s title</extracomment>
        <translation>Diagramma temporale: %1</translation>
    </message>
    <message>
        <source>One gate delay earlier</source>
        <extracomment>Tooltip of the Back button; its key follows in brackets</extracomment>
        <translation>Un ritardo di porta prima</translation>
    </message>
    <message>
        <source>One gate delay later</source>
        <extracomment>Tooltip of the Step button; its key follows in brackets</extracomment>
        <translation>Un ritardo di porta dopo</translation>
    </message>
    <message>
        <source>Step on by itself, or stop</source>
        <extracomment>Tooltip of the Play button; its key follows in brackets</extracomment>
        <translation>Avanza da solo, o fermati</translation>
    </message>
    <message>
        <source>To the moment the circuit has settled</source>
        <extracomment>Tooltip of the Settle button; its key follows in brackets</extracomment>
        <translation>All’istante in cui il circuito è stabile</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Click a switch, then step through the gate delays.</source>
        <extracomment>Timing diagram, before any switch has changed in step mode</extracomment>
        <translation>Fai clic su un interruttore, poi avanza di un ritardo di porta alla volta.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after 1 gate delay.</source>
        <extracomment>Timing diagram: %1 is the moment shown (0), gate delays after the change</extracomment>
        <translation>Istante %1: il circuito si stabilizza dopo 1 ritardo di porta.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after %2 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, gate delays after the change; %2 the gate delays (2 or more) the change takes to settle</extracomment>
        <translation>Istante %1: il circuito si stabilizza dopo %2 ritardi di porta.</translation>
    </message>
    <message>
        <source>Moment 1: settled after 1 gate delay.</source>
        <extracomment>Timing diagram: the circuit has settled one gate delay after the change</extracomment>
        <translation>Istante 1: stabile dopo 1 ritardo di porta.</translation>
    </message>
    <message>
        <source>Moment %1: settled after %1 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, the last one: the gate delays (2 or more) the change took to settle</extracomment>
        <translation>Istante %1: stabile dopo %1 ritardi di porta.</translation>
    </message>
    <message>
        <source>%1 s per gate delay</source>
        <extracomment>Timing diagram: the speed of Play; %1 is a number of seconds (2, 1, 1/2, 1/4 or 1/10)</extracomment>
        <translation>%1 s per ritardo di porta</translation>
    </message>
</context>
<context>
    <name>TfAddSub4f</name>
    <message>
        <source>4-bit-full-adder-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Sommatore-sottrattore a 4 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Chiudi</translation>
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
        <translation>Interruttore A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B₀</translation>
    </message>
    <message>
        <source>Switch M</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore M</translation>
    </message>
    <message>
        <source>4-bit-full-adder-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Sommatore-sottrattore a 4 bit.</translation>
    </message>
    <message>
        <source>4 bits binary ADDITION:</source>
        <extracomment>Caption of the result table while M = 0 (open); the label takes the width of its text.</extracomment>
        <translation>ADDIZIONE binaria a 4 bit:</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Fai clic sugli interruttori per dare tensione agli ingressi.</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabella dei risultati</translation>
    </message>
    <message>
        <source> DEC </source>
        <extracomment>Column heading of the result table: short for &quot;decimal&quot; (the column shows the numbers in decimal). At most 5 characters, the spaces around it included (fixed 52 px column).</extracomment>
        <translation> DEC </translation>
    </message>
    <message>
        <source>Number 1</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Numero 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Numero 2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Compl. a due</translation>
    </message>
    <message>
        <source>4 bits binary SUBTRACTION:</source>
        <extracomment>Caption of the result table while M = 1 (closed); the label takes the width of its text.</extracomment>
        <translation>SOTTRAZIONE binaria a 4 bit:</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Voltaro4 Help</source>
        <translation>Guida di Voltaro4</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Name that screen readers give the help text box.</extracomment>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Chiudi</translation>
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
        <translation>Numeri binari e operazioni binarie.
===================================

Questa guida è scritta per chi non ha molta familiarità con i numeri binari, l’aritmetica binaria e le operazioni logiche, o con i circuiti elettronici costruiti con porte logiche. Spiega le basi che le finestre dei circuiti di questo programma danno per scontate. Si presuppone una conoscenza di base dei numeri binari e dei componenti elettronici.

Numeri binari con segno.
========================

I numeri binari, come quelli decimali, sono senza segno o con segno. In un numero senza segno ogni bit fa parte del valore. In un numero con segno il bit più significativo, quello più a sinistra, è il bit di segno: nella notazione in complemento a due usata dai computer (vedi più avanti), 0 indica zero o positivo, 1 indica negativo.

Questo funziona solo se la dimensione del numero è fissa. In complemento a due, 1000 è negativo con i nibble (mezzi byte, 4 bit), dove vale -8, ma con i byte (8 bit) lo stesso 1000 si scrive 00001000 ed è positivo; contando a partire da 00000000, il primo numero negativo è allora 10000000, che vale -128.

Come si scrive allora un numero negativo? L’idea più semplice sarebbe impostare soltanto il bit di segno: 0001 per il decimale 1, 1001 per il decimale -1 e 1000 per -0. Con un comune sommatore binario, che somma il bit di segno come ogni altro bit, questo non funziona, come mostra la somma 1 + (-2) in nibble:
  0001 +
  1010
  ------
  1011
Si otterrebbe il decimale -3, mentre il risultato corretto è -1.

Per questo i numeri binari negativi si scrivono in un’altra notazione: il complemento a uno o il complemento a due.

Complemento a uno dei numeri binari.
====================================

Il complemento a uno di un numero binario trasforma ogni 0 in 1 e ogni 1 in 0: il complemento a uno di 0001 è 1110, quello di 0010 è 1101. Ecco di nuovo 1 + (-2), con -2 scritto in questa notazione:
  0001 +
  1101
  ------
  1110
Il risultato è il complemento a uno di 0001, quindi il decimale -1, che qui è corretto.

Questa notazione ha due svantaggi. Primo, il complemento a uno di 0000 è 1111, che rappresenta -0: con due modi di scrivere lo 0 decimale, +0 (0000) e -0 (1111), è facile confondersi. Secondo, una somma non è sempre subito corretta: -1 + 2, cioè 1110 + 0010, dà 10000, un bit di troppo. I suoi ultimi quattro bit, 0000, sono sbagliati; solo risommando a essi il bit in più, cioè il riporto uscente dal bit più a sinistra (il riporto circolare, in inglese end-around carry), si ottiene il corretto 0001.

Complemento a due dei numeri binari.
====================================

Il complemento a due di un numero binario è il suo complemento a uno più 1 binario: il complemento a due di 0001 è 1111, quello di 0010 è 1110. Ecco ancora una volta 1 + (-2), con -2 scritto in questa notazione:

  0001 +
  1110
  ------
  1111
Il risultato è il complemento a due di 1, quindi il decimale -1.

Entrambi gli svantaggi scompaiono. Un riporto uscente dal bit più a sinistra viene semplicemente scartato: -1 + 2, cioè 1111 + 0010, dà 10001, e scartando il riporto resta il corretto 0001, come accade ogni volta che il risultato è compreso tra -8 e 7, l’intervallo dei nibble con segno (vedi più avanti). Inoltre il complemento a due di 0000 è 0000, quindi esiste un solo zero:

  binario 0        0000
  complemento a 1  1111
  complemento a 2  1111 +
                   0001
                  -------
                  10000   (= 0000, dopo aver scartato il riporto)

I numeri con segno cambiano anche l’intervallo decimale coperto da un numero di una data dimensione. I nibble senza segno vanno da 0 (0000) a 15 (1111), quelli con segno in complemento a due solo da -8 (1000) a 7 (0111).

Sommatori e sottrattori binari.
===============================

Realizzare sommatori binari con le porte logiche.
-------------------------------------------------

Anche il computer più semplice deve sommare e sottrarre, quindi contiene circuiti che sommano e sottraggono numeri binari. In un computer moderno questi circuiti si trovano in microchip con miliardi di transistor, ma l’elettronica su cui si basano funziona allo stesso modo. Con le porte logiche, un circuito che somma 2 bit è relativamente facile da costruire: ha 2 ingressi, uno per ciascun bit, e 2 uscite, il bit di somma e il riporto (1 + 1 = 10: bit di somma 0, riporto 1). Questo circuito si chiama semisommatore a 1 bit. Per renderlo davvero utile gli si aggiunge un terzo ingresso, che riceve il riporto dallo stadio precedente, e diventa così un sommatore completo a 1 bit. Più sommatori completi vengono poi collegati uno dopo l’altro: le loro uscite di somma danno i bit del risultato, e l’uscita di riporto di ogni sommatore alimenta l’ingresso di riporto del successivo, così che il riporto si propaga da un sommatore all’altro. Quattro sommatori completi (FA, dall’inglese full adder) collegati in questo modo formano un sommatore completo a 4 bit, che somma due numeri di 4 bit (due nibble), cioè in decimale due numeri da 0 a 15. Il chip 7483, per esempio, dà le stesse somme, ma anticipa i suoi riporti (riporto anticipato, in inglese carry look-ahead): calcola ciascuno direttamente dagli ingressi, invece di lasciarli propagare da un FA al successivo. Con l’uscita di riporto dell’ultimo FA come quinto bit, il risultato può arrivare a 11111 = 31, ma solo se l’ingresso di riporto del primo FA è 1: 15 + 15 dà 30 (11110), e 15 + 15 + 1 dà 31 (11111).

Sottrarre numeri binari con i sommatori binari.
-----------------------------------------------

Semisottrattori e sottrattori completi a 1 bit si possono costruire con le porte logiche più o meno come i sommatori, ma in pratica non si fa. Sottrarre B da A dà gli stessi quattro bit che sommare A e il complemento a due di B, quindi un sommatore completo a 4 bit può sottrarre due numeri di 4 bit non appena è stato formato il complemento a due di B. Elettronicamente si procede proprio come sulla carta: invertitori su tutti gli ingressi B trasformano ogni 0 in 1 e ogni 1 in 0, e si ottiene così il complemento a uno di B (un invertitore, o porta NOT, trasforma il suo ingresso A in A negato, NOT A, scritto anche Ā: 1 quando A è 0, 0 quando A è 1). L’1 binario che ancora manca si aggiunge collegando l’ingresso di riporto del primo FA, che in una semplice addizione è 0, a &quot;+Vs&quot;, la tensione di alimentazione, che corrisponde all’1 logico.

Le uscite vanno poi lette nel modo giusto. I casi sono due, e in entrambi i numeri in ingresso sono considerati senza segno (da 0 a 15):

1. A ≥ B: la differenza è zero o positiva, e il suo valore decimale è semplicemente il valore delle uscite di somma. Il riporto in uscita Cout vale allora 1, e significa che non è servito alcun prestito; a differenza di un’addizione, non fa parte del risultato. Quindi qui Cout = 1 significa nessun prestito, l’opposto del sottrattore completo a 1 bit, dove Cout = 1 è un prestito.

2. A &lt; B: la differenza è negativa. Il riporto in uscita Cout vale allora 0, e segnala che il risultato è negativo. Le uscite di somma contengono 16 + (A - B), e il loro complemento a due, letto come numero senza segno, è il valore assoluto della differenza, il cui valore decimale è quindi meno quel numero.

Nota importante: lette da sole, come numero con segno in complemento a due, le uscite di somma sono corrette solo quando il risultato è compreso tra -8 e 7. Per esempio, 4 - 8 dà 1100, che come numero con segno è proprio -4; ma 4 - 14 dà 0110, che si leggerebbe +6, e 15 - 2 dà 1101, che si leggerebbe -3 invece di 13. Lette insieme a Cout come nei due casi precedenti, sono sempre corrette: per 4 - 14, Cout = 0, quindi bisogna fare il complemento a due delle uscite di somma: 1010, che letto come numero senza segno vale 10; poiché il risultato è negativo, è -10, la differenza corretta.

Sommatori-sottrattori binari.
=============================

Poiché un sommatore completo a 4 bit può sia sommare sia sottrarre due numeri di 4 bit, non è difficile costruire un circuito che esegua l’una o l’altra operazione, scelta dal valore binario di un segnale di controllo M: 0 per l’addizione, 1 per la sottrazione. Al sottrattore completo a 4 bit servono due modifiche:

1. Per un’addizione gli ingressi B si usano così come sono, per una sottrazione si invertono. Quindi se M = 0 ogni bit di B resta com’è, e se M = 1 ogni 0 diventa 1 e ogni 1 diventa 0. Questa è esattamente la tabella di verità della XOR con ingressi B e M (B XOR 0 = B, B XOR 1 = NOT B), quindi gli invertitori del sottrattore vengono sostituiti da porte XOR il cui secondo ingresso è M.

2. Per una sottrazione bisogna anche aggiungere un 1 binario, per trasformare il complemento a uno di B nel suo complemento a due; per un’addizione no. L’ingresso di riporto del primo FA deve quindi essere 0 quando M = 0 e 1 quando M = 1, perciò viene semplicemente collegato a M.

Con A e B considerati numeri senza segno (da 0 a 15), le uscite di somma, lette insieme a Cout, danno allora A + B per M = 0 e A - B per M = 1. In un’addizione il riporto in uscita Cout è un vero riporto e fa parte del risultato, come suo quinto bit (di peso 16). In una sottrazione indica se il risultato è zero o positivo e si legge direttamente (Cout = 1), oppure se è negativo (Cout = 0); in tal caso le uscite di somma contengono 16 + (A - B), e il loro complemento a due, letto come numero senza segno, è il valore assoluto del risultato.

Ritardi di porta e riporto in cascata.
======================================

Una porta logica non risponde subito: la sua uscita segue un cambiamento dei suoi ingressi solo dopo un breve tempo, il suo ritardo di porta (alcuni nanosecondi in un integrato della famiglia 7400). Le finestre dei circuiti lo mostrano nella loro modalità passo passo (la voce &quot;Segui i ritardi di porta passo passo&quot; del menu contestuale, o Ctrl+T): ogni porta, che sia un invertitore, una AND, una OR o una XOR, impiega un ritardo di porta, e ogni sommatore completo è formato da due semisommatori (una XOR e una AND ciascuno) e da una OR. Un cambiamento attraversa quindi il circuito un ritardo di porta alla volta, come mostra il diagramma temporale accanto alla finestra.

Nel sottrattore completo a 4 bit, passare da 0 - 0 a 0 - 1 (chiudendo B₀) inverte B₀ dopo 1 ritardo di porta; il primo semisommatore del bit 0 segue dopo 2, il suo secondo semisommatore dopo 3 e la sua OR, il riporto nel bit 1, dopo 4. Ogni bit successivo aggiunge 2 ritardi di porta, quelli del suo secondo semisommatore e della sua OR, quindi le uscite di somma mostrano 1111 solo dopo 9 ritardi di porta, e Cout scende a 0 solo dopo 10. Nessun singolo interruttore richiede più tempo in nessuna delle due finestre a 4 bit; il semisottrattore si stabilizza al più dopo 2 ritardi di porta, il sottrattore completo al più dopo 3. Il riporto in cascata è la parte lenta di un sommatore; per questo il 7483 anticipa i suoi riporti.

Mentre il riporto si propaga, le uscite possono mostrare per un attimo valori sbagliati. Nella finestra del sottrattore completo a 4 bit (o del sommatore-sottrattore con M = 1), passare da 1 - 0 a 1 - 1 porta il risultato da 1 a 0, eppure il riporto nel bit 1 cade per un ritardo di porta: nel bit 0 il riporto del primo semisommatore scende un ritardo di porta prima che salga quello del secondo. Questo breve calo risale la catena: le uscite S₁, S₂ e S₃ si accendono a turno, ciascuna per un ritardo di porta, e all’istante 9 Cout si spegne per un ritardo di porta, così che la tabella mostra -16 in quell’istante. Un impulso breve ed errato come questo si chiama impulso spurio (in inglese glitch); delle uscite di un circuito ci si può fidare solo quando si è stabilizzato.

Note.
=====

Operazioni XOR su più bit.
--------------------------

La descrizione abituale della XOR, secondo cui l’uscita è 1 quando uno dei due ingressi è 1 ma non quando lo sono entrambi, vale solo per due ingressi. Una XOR con più ingressi, come la porta XOR a tre ingressi del sottrattore completo a 1 bit (Dout = A XOR B XOR C), si calcola due ingressi alla volta. Poiché la XOR è associativa e commutativa, come l’addizione, gli ingressi si possono prendere in qualsiasi ordine e raggruppare in qualsiasi modo: (A XOR B) XOR C, A XOR (B XOR C) e (A XOR C) XOR B danno la stessa uscita. Alla fine l’uscita è 1 quando un numero dispari di ingressi vale 1. Tre esempi, dove xor sta per XOR:
  (1 xor 0) xor 0 = 1 xor 0 = 1
  (1 xor 0) xor 1 = 1 xor 1 = 0
  (1 xor 1) xor 1 = 0 xor 1 = 1

Aritmetica binaria con segno nella pratica.
-------------------------------------------

Nelle finestre a 4 bit di questo programma i numeri A e B sono considerati senza segno. È negativo solo il risultato di una sottrazione A - B in cui B è maggiore di A: la tabella lo mostra con il segno meno, mentre le uscite di somma contengono 16 in più (per 4 - 14 = -10, S vale 0110 = 6) e Cout = 0 dice che bisogna togliere 16. Leggendo il risultato insieme a Cout come descritto sopra si possono sommare e sottrarre numeri da 0 a 15, con somme da 0 a 30 e differenze da -15 a 15.

Questa lettura è sempre corretta: A - B vale S quando Cout = 1 e S - 16 quando Cout = 0, dove S è il valore delle uscite di somma letto come numero senza segno. Solo che non è la consueta lettura con segno dei bit: come numero con segno, 1010 rappresenta -6 e non 10, sia per A e B sia per la somma o la differenza. Anche con questa lettura, come numeri con segno, gli stessi circuiti sommano e sottraggono correttamente, ma a una condizione: il risultato deve essere compreso tra -8 e 7. Altrimenti non può più essere interpretato correttamente.

Anche nei computer reali i risultati dei circuiti aritmetici binari sono utili solo finché restano entro i limiti fissati dalla dimensione dei numeri, cioè dal loro numero di bit. Un risultato che supera questi limiti si chiama overflow (traboccamento), spesso scritto &quot;OVERFLOW&quot; in maiuscolo. I computer hanno meccanismi che rilevano un overflow, e i programmi possono intercettarlo e gestirlo secondo il caso.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1f</name>
    <message>
        <source>1-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Sottrattore completo a 1 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>LED C (borrow in)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (prestito entrante)</translation>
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
        <translation>LED Dout (differenza)</translation>
    </message>
    <message>
        <source>LED Cout (borrow out)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED Cout (prestito uscente)</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Fai clic sugli interruttori per dare tensione agli ingressi.</translation>
    </message>
    <message>
        <source>Switch C</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore C</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabella di verità</translation>
    </message>
    <message>
        <source>Formulas</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Formule</translation>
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
        <translation>Calcolo della tabella di verità:
================================
  C1    =  Ā  AND B
  C2    =  Ā  AND C
  C3    =  B  AND C
  Dout  =  A  XOR B  XOR C
  Cout  =  C1 OR  C2 OR  C3</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Sottrattore completo a 1 bit.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1h</name>
    <message>
        <source>1-bit-half-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Semisottrattore a 1 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Semisottrattore a 1 bit.</translation>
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
        <translation>LED D (differenza)</translation>
    </message>
    <message>
        <source>LED C (borrow)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (prestito)</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Fai clic sugli interruttori per dare tensione agli ingressi.</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabella di verità</translation>
    </message>
</context>
<context>
    <name>TfSubtractor4f</name>
    <message>
        <source>4-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Sottrattore completo a 4 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Chiudi</translation>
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
        <translation>Interruttore A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruttore B₀</translation>
    </message>
    <message>
        <source>4-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Sottrattore completo a 4 bit.</translation>
    </message>
    <message>
        <source>4 bits binary subtraction:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Sottrazione binaria a 4 bit:</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabella dei risultati</translation>
    </message>
    <message>
        <source> DEC </source>
        <extracomment>Column heading of the result table: short for &quot;decimal&quot; (the column shows the numbers in decimal). At most 5 characters, the spaces around it included (fixed 52 px column).</extracomment>
        <translation> DEC </translation>
    </message>
    <message>
        <source>Number 1</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Numero 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Numero 2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Compl. a due</translation>
    </message>
    <message>
        <source>Block diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Schema a blocchi:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Fai clic sugli interruttori per dare tensione agli ingressi.</translation>
    </message>
</context>
<context>
    <name>TfSubtractors</name>
    <message>
        <source>Logic gates application: Binary subtractors</source>
        <translation>Applicazione delle porte logiche: sottrattori binari</translation>
    </message>
    <message>
        <source>Binary subtractors made with logic gates.</source>
        <translation>Sottrattori binari realizzati con porte logiche.</translation>
    </message>
    <message>
        <source>Description of the 1-bit half-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descrizione del semisottrattore a 1 bit</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.
======================
A 1-bit half-subtractor (an AND gate, an XOR gate and an inverter) computes A - B for its inputs A and B, two 1-bit binary numbers. Outputs: D, the difference, and C, the borrow out (C = 1 for A = 0, B = 1: 0 - 1 borrows from the next bit).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>Semisottrattore a 1 bit.
========================
Il semisottrattore a 1 bit (porte AND, XOR e un invertitore) calcola A - B per i suoi ingressi A e B, due numeri binari di 1 bit. Uscite: D, la differenza, e C, il prestito uscente (C = 1 per A = 0, B = 1: 0 - 1 chiede un prestito al bit successivo).</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Semisottrattore a 1 bit</translation>
    </message>
    <message>
        <source>Description of the 1-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descrizione del sottrattore completo a 1 bit</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.
======================
A 1-bit full-subtractor (AND, XOR and OR gates and an inverter) computes A - B - C: A and B are 1-bit binary numbers, the third input C is the borrow in from the bit before. Outputs: Dout, the difference, and Cout, the borrow out (1 = borrow).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>Sottrattore completo a 1 bit.
=============================
Il sottrattore completo a 1 bit (porte AND, XOR, OR e un invertitore) calcola A - B - C: A e B sono numeri binari di 1 bit, il terzo ingresso C è il prestito dal bit precedente. Uscite: Dout, la differenza, e Cout, il prestito uscente (1 = prestito).</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Sottrattore completo a 1 bit</translation>
    </message>
    <message>
        <source>Description of the n-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descrizione del sottrattore completo a n bit</translation>
    </message>
    <message>
        <source>n-bit-full-subtractor.
======================
A subtraction can be done by adding the 2&apos;s complement of the number to be subtracted (its 1&apos;s complement, every bit inverted, plus 1; see Help), so a binary adder can perform binary subtraction.
4-bit-full-subtractor: the number to be subtracted, B, passes through inverters, forming its 1&apos;s complement; the carry input at +Vs (logic 1) adds the missing 1, so the 4-bit adder adds A and the 2&apos;s complement of B. For A and B unsigned (0 to 15), the outputs S3 S2 S1 S0 (the sum) and Cout give the result of A - B. Cout = 1 means no borrow (A ≥ B): Cout is dropped and the result is the sum, zero or positive. Cout = 0 means A &lt; B: the result is negative, minus the 2&apos;s complement of the sum.</source>
        <extracomment>Description in a text box of fixed size (8 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>Sottrattore completo a n bit.
=============================
Una sottrazione si può eseguire sommando il complemento a due del sottraendo (il suo complemento a uno, cioè ogni bit invertito, più 1; vedi Guida), quindi un sommatore binario può eseguire la sottrazione binaria.
Sottrattore completo a 4 bit: gli invertitori formano il complemento a uno del sottraendo B; il riporto entrante a +Vs (1 logico) aggiunge l’1 mancante, così il sommatore a 4 bit somma A e il complemento a due di B. Per A e B senza segno (da 0 a 15), le uscite S3 S2 S1 S0 (la somma) e Cout danno A - B. Cout = 1 indica nessun prestito (A ≥ B): Cout si scarta e il risultato è la somma, zero o positivo. Cout = 0 indica A &lt; B: il risultato è negativo, meno il complemento a due della somma.</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Sottrattore completo a 4 bit</translation>
    </message>
    <message>
        <source>Description of the n-bit full-adder-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descrizione del sommatore-sottrattore a n bit</translation>
    </message>
    <message>
        <source>n-bit-full-adder-subtractor.
============================
A binary adder-subtractor adds or subtracts binary numbers in one circuit; the value of a control signal M chooses which.
S3 S2 S1 S0: these outputs, with Cout, give the result of the addition A + B if M = 0, and of the subtraction A - B if M = 1, for A and B unsigned (0 to 15). Cout is, if M = 0, the carry of the addition (the fifth bit of the sum, worth 16), and if M = 1, the sign of the result (1 = zero or positive, 0 = negative).</source>
        <extracomment>Description in a text box of fixed size (6 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>Sommatore-sottrattore a n bit.
==============================
Un sommatore-sottrattore somma o sottrae numeri binari in un solo circuito; il segnale di controllo M sceglie l’operazione.
S3 S2 S1 S0: queste uscite, con Cout, danno il risultato dell’addizione A + B se M = 0 e della sottrazione A - B se M = 1, per A e B senza segno (da 0 a 15). Cout è, se M = 0, il riporto dell’addizione (quinto bit della somma, di peso 16), e se M = 1, il segno del risultato (1 = zero o positivo, 0 = negativo).</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Sommatore-sottrattore 4 bit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About &quot;Voltaro4&quot;</source>
        <extracomment>Title of the About box; Voltaro4 is the program&apos;s name.</extracomment>
        <translation>Informazioni su &quot;Voltaro4&quot;</translation>
    </message>
    <message>
        <source>Electronics simulation.
Using logic gates to make binary subtractor circuits.

Version %1, the Qt edition for Linux and Windows.</source>
        <extracomment>The About box&apos;s text; keep its line breaks. %1 is the version number. The box wraps a line much longer than the English ones: keep each as short.</extracomment>
        <translation>Simulazione di elettronica.
Circuiti sottrattori binari con porte logiche.

Versione %1, edizione Qt per Linux e Windows.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <extracomment>Menu whose entries open a circuit window with its exercises beside it.</extracomment>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit in it</extracomment>
        <translation>Altri menu</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Semisottrattore a 1 bit</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Sottrattore completo a 1 bit</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Sottrattore completo a 4 bit</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Sommatore-sottrattore a 4 bit</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the circuit that a file of exercises is for, with the exercises beside it.</source>
        <extracomment>Help for the command line option --exercises; &quot;file&quot; is its value</extracomment>
        <translation>Apre il circuito a cui è destinato un file di esercizi, con gli esercizi accanto.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>A file of exercises, opened as with --exercises.</source>
        <extracomment>Help for a file named on the command line without an option</extracomment>
        <translation>Un file di esercizi, aperto come con --exercises.</translation>
    </message>
    <message>
        <source>a file of exercises needs a name.</source>
        <extracomment>On the command line, --exercises or a file name given as &quot;&quot;</extracomment>
        <translation>un file di esercizi ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>one file of exercises at a time, not %1.</source>
        <extracomment>On the command line: %1 is how many files of exercises were given (2 or more)</extracomment>
        <translation>un solo file di esercizi alla volta, non %1.</translation>
    </message>
</context>
</TS>
