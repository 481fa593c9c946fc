<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>NetNames</name>
    <message>
        <source>Carry into bit %1</source>
        <extracomment>The carry from one full adder into the next; %1 is the number (1, 2 or 3) of the bit it goes into</extracomment>
        <translation>Acarreo al bit %1</translation>
    </message>
    <message>
        <source>%1 inverted</source>
        <extracomment>The output of the inverter on a bit of B; %1 is that bit, B with a subscript digit</extracomment>
        <translation>%1 invertido</translation>
    </message>
    <message>
        <source>%1 XOR M</source>
        <extracomment>The output of the XOR gate on a bit of B, M being the control input; %1 is that bit, B with a subscript digit</extracomment>
        <translation>%1 XOR M</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: sum</source>
        <extracomment>Inside the full adder of bit %1: the sum of its first half adder. Name no signal here (no S1, C1): students take it for S₁ or the full-subtractor&apos;s C₁</extracomment>
        <translation>Bit %1, primer semisumador: suma</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its first half adder</extracomment>
        <translation>Bit %1, primer semisumador: acarreo</translation>
    </message>
    <message>
        <source>Bit %1, second half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its second half adder</extracomment>
        <translation>Bit %1, segundo semisumador: acarreo</translation>
    </message>
</context>
<context>
    <name>TCircuitWindow</name>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual size (100 %)</source>
        <extracomment>Zooms the window back to its actual size</extracomment>
        <translation>Tamaño real (100 %)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Exercises…</source>
        <extracomment>Opens the window of exercises beside the circuit</extracomment>
        <translation>Ejercicios…</translation>
    </message>
    <message>
        <source>Step mode: click a switch, then step through it.</source>
        <extracomment>Below the circuit in step mode, before any switch has changed</extracomment>
        <translation>Modo paso a paso: haz clic en un interruptor y avanza paso a paso.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %2, not settled yet.</source>
        <extracomment>Below the circuit in step mode: %1 is the moment shown, %2 the last one, where the circuit settles; the LEDs and table show signals on their way</extracomment>
        <translation>Modo paso a paso: instante %1 de %2, aún no estable.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %1, settled.</source>
        <extracomment>Below the circuit in step mode: %1 is the last moment, where the circuit has settled</extracomment>
        <translation>Modo paso a paso: instante %1 de %1, estable.</translation>
    </message>
    <message>
        <source>Hidden until you have answered</source>
        <extracomment>Over a truth table while a prediction waits for its answer</extracomment>
        <translation>Oculta hasta que respondas</translation>
    </message>
    <message>
        <source>The exercises of this circuit could not be loaded: %1</source>
        <extracomment>%1 says what is wrong: the set&apos;s file, its line and the fault</extracomment>
        <translation>No se pudieron cargar los ejercicios de este circuito: %1</translation>
    </message>
</context>
<context>
    <name>TExerciseFaults</name>
    <message>
        <source>there is no signal “%1”; did you mean “%2”?</source>
        <translation>no existe la señal «%1»; ¿querías decir «%2»?</translation>
    </message>
    <message>
        <source>the number %1 is too large.</source>
        <translation>el número %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>%1 can never be %2.</source>
        <extracomment>%1 is a signal, %2 a value it cannot take (Cout can never be 2)</extracomment>
        <translation>%1 nunca puede valer %2.</translation>
    </message>
    <message>
        <source>a condition is needed here, such as Cout = 1.</source>
        <translation>aquí hace falta una condición, por ejemplo Cout = 1.</translation>
    </message>
    <message>
        <source>a number is needed here, such as A - B, not a condition.</source>
        <translation>aquí hace falta un número, por ejemplo A - B, no una condición.</translation>
    </message>
    <message>
        <source>the formula is too long or too deeply nested.</source>
        <translation>la fórmula es demasiado larga o está demasiado anidada.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB; a set of exercises takes a few kilobytes.</source>
        <translation>el archivo ocupa más de %1 MiB; una serie de ejercicios ocupa unos pocos kilobytes.</translation>
    </message>
    <message>
        <source>this line is not UTF-8 text; save the file as UTF-8.</source>
        <translation>esta línea no es texto UTF-8; guarda el archivo como UTF-8.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes.</source>
        <translation>la línea ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <source>“%1” is not of the form key: value.</source>
        <translation>«%1» no tiene la forma clave: valor.</translation>
    </message>
    <message>
        <source>there is no key “%1”; the keys are circuit, title, exercise, task, hint, explain, goal, count, inputs and answer.</source>
        <translation>no existe la clave «%1»; las claves son circuit, title, exercise, task, hint, explain, goal, count, inputs y answer.</translation>
    </message>
    <message>
        <source>“%1” is given twice.</source>
        <translation>«%1» aparece dos veces.</translation>
    </message>
    <message>
        <source>“%1” does not belong in a “%2” exercise.</source>
        <extracomment>%1 is a key of the file, %2 a kind of exercise: make, predict or find</extracomment>
        <translation>«%1» no corresponde a un ejercicio «%2».</translation>
    </message>
    <message>
        <source>“%1” belongs at the top of the file, before the first exercise.</source>
        <translation>«%1» va al principio del archivo, antes del primer ejercicio.</translation>
    </message>
    <message>
        <source>“%1” belongs to an exercise: start one first with “exercise: make”, “exercise: predict” or “exercise: find”.</source>
        <translation>«%1» pertenece a un ejercicio: empieza primero uno con «exercise: make», «exercise: predict» o «exercise: find».</translation>
    </message>
    <message>
        <source>“%1” is missing.</source>
        <translation>falta «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a language code such as de or pt_BR.</source>
        <translation>«%1» no es un código de idioma como de o pt_BR.</translation>
    </message>
    <message>
        <source>“%1” is given only with language codes; give it once without one too, as in “%1: …”.</source>
        <translation>«%1» solo aparece con códigos de idioma; dalo también una vez sin código, como en «%1: …».</translation>
    </message>
    <message>
        <source>there is no circuit “%1”; the circuits are half-subtractor, full-subtractor, subtractor4 and addsub4.</source>
        <translation>no existe el circuito «%1»; los circuitos son half-subtractor, full-subtractor, subtractor4 y addsub4.</translation>
    </message>
    <message>
        <source>there is no kind of exercise “%1”; the kinds are make, predict and find.</source>
        <translation>no existe el tipo de ejercicio «%1»; los tipos son make, predict y find.</translation>
    </message>
    <message>
        <source>a set holds at most %1 exercises.</source>
        <translation>una serie tiene como máximo %1 ejercicios.</translation>
    </message>
    <message>
        <source>the file holds no exercise.</source>
        <translation>el archivo no contiene ningún ejercicio.</translation>
    </message>
    <message>
        <source>no setting of the switches makes this condition true.</source>
        <translation>ninguna posición de los interruptores cumple esta condición.</translation>
    </message>
    <message>
        <source>the condition is true already with every switch open, where each exercise starts.</source>
        <translation>la condición ya se cumple con todos los interruptores abiertos, que es como empieza cada ejercicio.</translation>
    </message>
    <message>
        <source>these inputs fit %1 settings of the switches; name every switch, so that exactly one fits.</source>
        <translation>estas entradas encajan con %1 posiciones de los interruptores; nombra cada interruptor para que encaje exactamente una.</translation>
    </message>
    <message>
        <source>“%1” is not a count; write a whole number from 1 on, or all.</source>
        <translation>«%1» no es una cantidad; escribe un número entero desde 1, o all.</translation>
    </message>
    <message>
        <source>bits needs a bus, such as S.</source>
        <translation>bits necesita un bus, por ejemplo S.</translation>
    </message>
    <message>
        <source>“%1” is a single signal; bits needs a bus, such as S.</source>
        <translation>«%1» es una señal sola; bits necesita un bus, por ejemplo S.</translation>
    </message>
    <message>
        <source>lights needs the signals whose LEDs to tick, such as S0, Cout.</source>
        <translation>lights necesita las señales cuyos LED hay que marcar, por ejemplo S0, Cout.</translation>
    </message>
    <message>
        <source>“%1” is a bus; lights needs single signals, such as S0.</source>
        <translation>«%1» es un bus; lights necesita señales sueltas, por ejemplo S0.</translation>
    </message>
    <message>
        <source>at most %1 lights can be asked for.</source>
        <translation>se pueden pedir como máximo %1 LED.</translation>
    </message>
    <message>
        <source>“%1” is named twice.</source>
        <translation>«%1» aparece dos veces.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line, %3 what is wrong with it</extracomment>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be read (from the system)</extracomment>
        <translation>%1: no se puede leer el archivo (%2).</translation>
    </message>
    <message>
        <source>the formula ends too early.</source>
        <translation>la fórmula termina demasiado pronto.</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on; for a product, write “%2”.</source>
        <extracomment>%1 is where reading stopped, %2 the product meant: 16*Cout</extracomment>
        <translation>la fórmula no se puede leer a partir de «%1»; para un producto, escribe «%2».</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on.</source>
        <translation>la fórmula no se puede leer a partir de «%1».</translation>
    </message>
    <message>
        <source>there is no signal “%1” in this circuit; its signals are %2.</source>
        <extracomment>%1 is the name written, %2 the circuit&apos;s signals: A, B, NotA, D, C, Vs</extracomment>
        <translation>no existe la señal «%1» en este circuito; sus señales son %2.</translation>
    </message>
    <message>
        <source>these inputs contradict each other: no setting of the switches fits them.</source>
        <translation>estas entradas se contradicen: ninguna posición de los interruptores encaja con ellas.</translation>
    </message>
    <message>
        <source>%1 settings are asked for, but the condition holds for only %2.</source>
        <extracomment>%1 is how many settings the file asks for, %2 how many the condition holds for</extracomment>
        <translation>se piden %1 posiciones, pero la condición solo se cumple en %2.</translation>
    </message>
    <message>
        <source>“%1” is not an answer; write number and a formula, bits and a bus, lights and signals, or, about a change, delays, changes and a signal, or last and signals.</source>
        <translation>«%1» no es una respuesta; escribe number y una fórmula, bits y un bus, lights y señales o, sobre un cambio, delays, changes y una señal, o last y señales.</translation>
    </message>
    <message>
        <source>“%1” is not a switch; change needs the switch that flips, such as B0.</source>
        <translation>«%1» no es un interruptor; change necesita el interruptor que cambia, por ejemplo B0.</translation>
    </message>
    <message>
        <source>an answer about time needs the switch that flips, such as change: B0.</source>
        <translation>una respuesta sobre el tiempo necesita el interruptor que cambia, por ejemplo change: B0.</translation>
    </message>
    <message>
        <source>change goes with an answer about time (delays, changes or last), not with “%1”.</source>
        <extracomment>%1 is the answer written in the file</extracomment>
        <translation>change va con una respuesta sobre el tiempo (delays, changes o last), no con «%1».</translation>
    </message>
    <message>
        <source>%1: this set is for the circuit “%2”, not for this one.</source>
        <extracomment>%1 is the file&apos;s name, %2 the circuit it names (subtractor4, as the file writes it)</extracomment>
        <translation>%1: esta serie es para el circuito «%2», no para este.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of exercises.</source>
        <extracomment>%1 is the name of a folder chosen as a file of exercises</extracomment>
        <translation>%1 es una carpeta, no un archivo de ejercicios.</translation>
    </message>
    <message>
        <source>%1 is not a plain file but a pipe or a device; a file of exercises is a plain text file.</source>
        <extracomment>%1 is the name of a named pipe or a device chosen as a file of exercises</extracomment>
        <translation>%1 no es un archivo normal, sino una tubería o un dispositivo; un archivo de ejercicios es un archivo de texto normal.</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why a file cannot be read: %1 is a number of seconds</extracomment>
        <translation>no respondió en %1 s</translation>
    </message>
</context>
<context>
    <name>TExercisesWindow</name>
    <message>
        <source>Exercises: %1</source>
        <extracomment>Title of the exercises window; %1 is the circuit window&apos;s title.</extracomment>
        <translation>Ejercicios: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <extracomment>Name that screen readers give the box with the exercise&apos;s task.</extracomment>
        <translation>Enunciado</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Name that screen readers give the answer box.</extracomment>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button of fixed size (100 x 30 px): checks the answer and shows the circuit. About 10 characters.</extracomment>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Name that screen readers give the box that says whether an answer is right.</extracomment>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button of fixed size (96 x 30 px): goes to the exercise before. About 10 characters.</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Button of fixed size (96 x 30 px): shows the exercise&apos;s hint. About 10 characters.</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Start over</source>
        <extracomment>Button of fixed size (138 x 30 px): starts the whole set of exercises again. About 15 characters.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label before the box where the student types their name for the results file.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Name that screen readers give the box for the student&apos;s name.</extracomment>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Save results…</source>
        <extracomment>Button of fixed size (200 x 30 px): writes the results to a file for the teacher. About 22 characters; keep the ellipsis.</extracomment>
        <translation>Guardar resultados…</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>Button of fixed size (120 x 30 px): opens a teacher&apos;s set of exercises from a file. About 12 characters; keep the ellipsis.</extracomment>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (100 x 30 px).</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>semirrestador de 1 bit</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>restador completo de 1 bit</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>restador completo de 4 bits</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>sumador-restador de 4 bits</translation>
    </message>
    <message>
        <source>%1 is a set of exercises for the %2, not for this circuit. Open it from that circuit&apos;s window.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name of a circuit (4-bit full-subtractor)</extracomment>
        <translation>%1 es una serie de ejercicios para el %2, no para este circuito. Ábrela desde la ventana de ese circuito.</translation>
    </message>
    <message>
        <source>Exercises not opened</source>
        <translation>Ejercicios no abiertos</translation>
    </message>
    <message>
        <source>Open exercises</source>
        <translation>Abrir ejercicios</translation>
    </message>
    <message>
        <source>Exercise sets (*.txt);;All files (*)</source>
        <translation>Series de ejercicios (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>make it happen</source>
        <translation>hacer que ocurra</translation>
    </message>
    <message>
        <source>predict</source>
        <translation>predecir</translation>
    </message>
    <message>
        <source>find them all</source>
        <translation>encontrar todos</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many the set has, %3 its kind</extracomment>
        <translation>Ejercicio %1 de %2: %3</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked.</source>
        <translation>Ajusta los interruptores en el circuito: cada clic se comprueba.</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked. Found: %1 of %2.</source>
        <extracomment>%1 is how many settings were found, %2 how many are asked for</extracomment>
        <translation>Ajusta los interruptores en el circuito: cada clic se comprueba. Encontradas: %1 de %2.</translation>
    </message>
    <message>
        <source>Your answer, a whole number:</source>
        <translation>Tu respuesta, un número entero:</translation>
    </message>
    <message>
        <source>Your answer, %1 as a bit pattern:</source>
        <extracomment>%1 names the bits, most significant first: S₃ S₂ S₁ S₀</extracomment>
        <translation>Tu respuesta, %1 como patrón de bits:</translation>
    </message>
    <message>
        <source>Tick the LEDs that will light:</source>
        <translation>Marca los LED que se encenderán:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <extracomment>%1 is how many exercises of the set are solved, %2 how many it has</extracomment>
        <translation>%1 de %2 resueltos</translation>
    </message>
    <message>
        <source>Not yet.</source>
        <translation>Todavía no.</translation>
    </message>
    <message>
        <source>Not yet: %1.</source>
        <translation>Todavía no: %1.</translation>
    </message>
    <message>
        <source>Found one: %1 of %2.</source>
        <translation>Encontrada una: %1 de %2.</translation>
    </message>
    <message>
        <source>You have found this one already: %1 of %2.</source>
        <translation>Esta ya la habías encontrado: %1 de %2.</translation>
    </message>
    <message>
        <source>Not this one. Found so far: %1 of %2.</source>
        <translation>Esta no. Encontradas hasta ahora: %1 de %2.</translation>
    </message>
    <message>
        <source>Not this one: %1. Found so far: %2 of %3.</source>
        <extracomment>%1 says what the circuit shows; %2 of %3 counts what was found</extracomment>
        <translation>Esta no: %1. Encontradas hasta ahora: %2 de %3.</translation>
    </message>
    <message>
        <source>Right! The circuit shows it.</source>
        <translation>¡Correcto! El circuito lo muestra.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Resuelto.</translation>
    </message>
    <message>
        <source>Right! That makes %1 of %2.</source>
        <translation>¡Correcto! Ya van %1 de %2.</translation>
    </message>
    <message>
        <source>Right! Lit: %1.</source>
        <translation>¡Correcto! Encendidos: %1.</translation>
    </message>
    <message>
        <source>Not quite. Lit: %1. You ticked: %2.</source>
        <extracomment>%1 lists the LEDs that are lit, %2 those the student ticked</extracomment>
        <translation>No del todo. Encendidos: %1. Marcaste: %2.</translation>
    </message>
    <message>
        <source>Right! %1 shows %2.</source>
        <translation>¡Correcto! %1 muestra %2.</translation>
    </message>
    <message>
        <source>Not quite: %1 shows %2; you said %3.</source>
        <extracomment>%1 is a bus (S), %2 its bits, %3 what the student wrote</extracomment>
        <translation>No del todo: %1 muestra %2; dijiste %3.</translation>
    </message>
    <message>
        <source>Right! The circuit gives %1.</source>
        <translation>¡Correcto! El circuito da %1.</translation>
    </message>
    <message>
        <source>Not quite: the circuit gives %1; you said %2.</source>
        <translation>No del todo: el circuito da %1; dijiste %2.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Why: %1</source>
        <translation>Por qué: %1</translation>
    </message>
    <message>
        <source>Start the exercises over? What you have solved so far is cleared.</source>
        <translation>¿Empezar los ejercicios de nuevo? Se borrará lo que has resuelto hasta ahora.</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Type your name in the Name box first, so that your teacher knows whose results these are.</source>
        <translation>Escribe primero tu nombre en la casilla Nombre, para que tu profesor sepa de quién son estos resultados.</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <extracomment>The suggested file name: %1 the student&apos;s name, %2 the set&apos;s title, %3 the date</extracomment>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Archivos de hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The last column holds a prediction as the student gave it</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No LED: what is lit, or what the student ticked</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>What a signal or a sum shows now: %1 is it (S, A − B), %2 its value</extracomment>
        <translation>%1 vale %2</translation>
    </message>
    <message>
        <source>Switches: %1. The circuit shows them once you have answered.</source>
        <extracomment>%1 lists the switches the exercise sets: A = 0111 (7), B = 0101 (5), M = 1</extracomment>
        <translation>Interruptores: %1. El circuito los muestra cuando hayas respondido.</translation>
    </message>
    <message>
        <source>The circuit has not settled yet: step on, or press Settle, to see whether you are right.</source>
        <extracomment>Exercises, in step mode before the circuit has settled</extracomment>
        <translation>El circuito aún no se ha estabilizado: avanza o pulsa «Estado final» para saber si has acertado.</translation>
    </message>
    <message>
        <source>Answer first: the switches move when you press Check.</source>
        <translation>Responde primero: los interruptores se mueven cuando pulsas Comprobar.</translation>
    </message>
    <message>
        <source>The start, with every switch open, is one of them already: %1 of %2.</source>
        <extracomment>%1 of %2 counts what was found</extracomment>
        <translation>El inicio, con todos los interruptores abiertos, ya es una de ellas: %1 de %2.</translation>
    </message>
    <message>
        <source>The hint shows here after %1 clicks that do not solve the exercise, or now with Hint.</source>
        <extracomment>%1 is how many clicks that do not solve the exercise bring its hint (3 or more)</extracomment>
        <translation>La pista aparece aquí tras %1 clics que no resuelven el ejercicio, o ya mismo con Pista.</translation>
    </message>
    <message>
        <source>The hint shows here when you come back twice to a setting found before, or now with Hint.</source>
        <translation>La pista aparece aquí cuando vuelves dos veces a una combinación ya encontrada, o ya mismo con Pista.</translation>
    </message>
    <message>
        <source>The hint shows here when you press Hint.</source>
        <translation>La pista aparece aquí cuando pulsas Pista.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number in digits; write one such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>«%1» no es un número entero escrito con cifras; escribe uno como %2.</translation>
    </message>
    <message>
        <source>“%1” has too many digits for this circuit; write a small whole number such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>«%1» tiene demasiadas cifras para este circuito; escribe un número entero pequeño como %2.</translation>
    </message>
    <message>
        <source>Write your answer first: a whole number, such as %1.</source>
        <extracomment>%1 is an example: −7</extracomment>
        <translation>Escribe primero tu respuesta: un número entero, por ejemplo %1.</translation>
    </message>
    <message>
        <source>“%1” holds more than 0s and 1s; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>«%1» contiene algo más que ceros y unos; escribe %2 bits, cada uno 0 o 1, por ejemplo %3.</translation>
    </message>
    <message>
        <source>“%1” does not have %2 bits; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>«%1» no tiene %2 bits; escribe %2 bits, cada uno 0 o 1, por ejemplo %3.</translation>
    </message>
    <message>
        <source>Write your answer first: %1 bits, each 0 or 1, such as %2.</source>
        <extracomment>%1 is how many bits, %2 an example: 0110</extracomment>
        <translation>Escribe primero tu respuesta: %1 bits, cada uno 0 o 1, por ejemplo %2.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two readings in &quot;Not yet: S is 0011; Cout is 1&quot;</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Switches: %1. To watch the change, turn on step mode (Ctrl+T) and click %2.</source>
        <translation>Interruptores: %1. Para verlo, activa el paso a paso (Ctrl+T) y haz clic en %2.</translation>
    </message>
    <message>
        <source>Switches: %1, then %2 flips. The circuit shows the change once you have answered.</source>
        <translation>Interruptores: %1, luego cambia %2. El circuito lo muestra tras tu respuesta.</translation>
    </message>
    <message>
        <source>Your answer, a number of gate delays:</source>
        <translation>Tu respuesta, un número de retardos de puerta:</translation>
    </message>
    <message>
        <source>Your answer, how often %1 changes:</source>
        <extracomment>%1 is a signal: S₂</extracomment>
        <translation>Tu respuesta, cuántas veces cambia %1:</translation>
    </message>
    <message>
        <source>Tick the signals that change last:</source>
        <translation>Marca las señales que cambian las últimas:</translation>
    </message>
    <message>
        <source>Right! Gate delays until the circuit settles: %1.</source>
        <translation>¡Correcto! Retardos de puerta hasta que el circuito se estabiliza: %1.</translation>
    </message>
    <message>
        <source>Not quite. Gate delays until the circuit settles: %1; you said %2.</source>
        <extracomment>%1 is the circuit&apos;s answer, %2 the student&apos;s</extracomment>
        <translation>No del todo. Retardos de puerta hasta que el circuito se estabiliza: %1; dijiste %2.</translation>
    </message>
    <message>
        <source>Right! Changes of %1 on the way: %2.</source>
        <translation>¡Correcto! Cambios de %1 por el camino: %2.</translation>
    </message>
    <message>
        <source>Not quite. Changes of %1 on the way: %2; you said %3.</source>
        <extracomment>%1 is a signal, %2 how often it changes, %3 the student&apos;s answer</extracomment>
        <translation>No del todo. Cambios de %1 por el camino: %2; dijiste %3.</translation>
    </message>
    <message>
        <source>Right! Last to change: %1.</source>
        <translation>¡Correcto! Cambian las últimas: %1.</translation>
    </message>
    <message>
        <source>Not quite. Last to change: %1. You ticked: %2.</source>
        <extracomment>%1 lists the signals that change last, %2 those ticked</extracomment>
        <translation>No del todo. Cambian las últimas: %1. Marcaste: %2.</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be written (from the system: No space left on device)</extracomment>
        <translation>No se pudieron guardar los resultados como %1: %2.</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>Number A</source>
        <extracomment>Block diagram, over the four inputs A₃…A₀; at most about 12 characters.</extracomment>
        <translation>Número A</translation>
    </message>
    <message>
        <source>Number B</source>
        <extracomment>Block diagram, over the four inputs B₃…B₀; at most about 12 characters.</extracomment>
        <translation>Número B</translation>
    </message>
    <message>
        <source>1&apos;s complement</source>
        <extracomment>Block diagram, first line of &quot;1&apos;s complement of B&quot;, beside the inverters; at most about 14 characters.</extracomment>
        <translation>Complemento a 1</translation>
    </message>
    <message>
        <source>of B</source>
        <extracomment>Block diagram, second line of &quot;1&apos;s complement of B&quot;.</extracomment>
        <translation>de B</translation>
    </message>
    <message>
        <source>4-bit parallel</source>
        <extracomment>Block diagram, first line of &quot;4-bit parallel binary adder&quot; inside its box; at most about 24 characters.</extracomment>
        <translation>Sumador binario</translation>
    </message>
    <message>
        <source>binary adder</source>
        <extracomment>Block diagram, second line of &quot;4-bit parallel binary adder&quot;; at most about 24 characters.</extracomment>
        <translation>paralelo de 4 bits</translation>
    </message>
    <message>
        <source>Result of the subtraction A − B</source>
        <extracomment>Block diagram, under the outputs S₃…S₀; at most about 36 characters. The minus sign is U+2212.</extracomment>
        <translation>Resultado de la resta A − B</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Block diagram, first line inside each of the four small full-adder boxes; at most about 7 characters.</extracomment>
        <translation>Sumador</translation>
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
        <translation>encendido</translation>
    </message>
    <message>
        <source>dark</source>
        <extracomment>What a screen reader says of an LED that is off (an adjective: it gives no light).</extracomment>
        <translation>apagado</translation>
    </message>
</context>
<context>
    <name>TStepMode</name>
    <message>
        <source>Step through gate delays</source>
        <extracomment>Board menu entry (checkable) that turns step mode on and off: the circuit then shows a change one gate delay at a time, beside a timing diagram</extracomment>
        <translation>Recorrer los retardos de puerta paso a paso</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Board menu: show the circuit one gate delay later</extracomment>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Board menu: show the circuit one gate delay earlier</extracomment>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Board menu: step on by itself, one gate delay after another</extracomment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Board menu: jump to the moment the circuit has settled</extracomment>
        <translation>Estado final</translation>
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
        <translation>retardos de puerta →</translation>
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
        <translation>Ningún interruptor ha cambiado</translation>
    </message>
    <message>
        <source>%1, glitch</source>
        <extracomment>What a screen reader says of a level in the timing diagram that the change undoes before the circuit settles; %1 is the level, 0 or 1</extracomment>
        <translation>%1, pulso espurio</translation>
    </message>
    <message>
        <source>moment %1</source>
        <extracomment>Timing diagram, for screen readers: a column of the table, %1 gate delays after a change of the switches</extracomment>
        <translation>instante %1</translation>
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
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Timing diagram: shows the circuit one gate delay later. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Timing diagram: steps on by itself, one gate delay after another (while playing the button says Pause). Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Timing diagram: jumps to the moment the circuit has settled. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Estado final</translation>
    </message>
    <message>
        <source>Speed:</source>
        <extracomment>Timing diagram: the label of the slider that sets how fast Play steps on; at most about 15 characters.</extracomment>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Speed of Play</source>
        <extracomment>Name that screen readers give the slider that sets how fast Play steps on.</extracomment>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <extracomment>Name that screen readers give the timing diagram, which they read as a table.</extracomment>
        <translation>Diagrama de tiempos</translation>
    </message>
    <message>
        <source>A row for each signal, a column for each moment after the change, one gate delay apart; each cell is the level 0 or 1. Moving along a row shows that moment on the circuit.</source>
        <extracomment>What screen readers say of the timing diagram.</extracomment>
        <translation>Una fila por señal, una columna por instante después del cambio, separados por un retardo de puerta; cada celda es el nivel 0 o 1. Al recorrer una fila, el circuito muestra ese instante.</translation>
    </message>
    <message>
        <source>Show the signals inside the full adders</source>
        <extracomment>Timing diagram: adds the traces of the half adders&apos; sums and carries inside each full adder, which the schematic does not draw. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Mostrar el interior de los sumadores completos</translation>
    </message>
    <message>
        <source>Show the last changes side by side</source>
        <extracomment>Timing diagram: shows the last few changes of the switches side by side, earlier ones to the left. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Mostrar los últimos cambios lado a lado</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <extracomment>Title of the timing diagram window; %1 is the circuit window&apos;s title</extracomment>
        <translation>Diagrama de tiempos: %1</translation>
    </message>
    <message>
        <source>One gate delay earlier</source>
        <extracomment>Tooltip of the Back button; its key follows in brackets</extracomment>
        <translation>Un retardo de puerta antes</translation>
    </message>
    <message>
        <source>One gate delay later</source>
        <extracomment>Tooltip of the Step button; its key follows in brackets</extracomment>
        <translation>Un retardo de puerta después</translation>
    </message>
    <message>
        <source>Step on by itself, or stop</source>
        <extracomment>Tooltip of the Play button; its key follows in brackets</extracomment>
        <translation>Avanzar por sí solo o detenerse</translation>
    </message>
    <message>
        <source>To the moment the circuit has settled</source>
        <extracomment>Tooltip of the Settle button; its key follows in brackets</extracomment>
        <translation>Al instante en que el circuito está estable</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Click a switch, then step through the gate delays.</source>
        <extracomment>Timing diagram, before any switch has changed in step mode</extracomment>
        <translation>Haz clic en un interruptor y luego avanza un retardo de puerta cada vez.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after 1 gate delay.</source>
        <extracomment>Timing diagram: %1 is the moment shown (0), gate delays after the change</extracomment>
        <translation>Instante %1: el circuito se estabiliza tras 1 retardo de puerta.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after %2 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, gate delays after the change; %2 the gate delays (2 or more) the change takes to settle</extracomment>
        <translation>Instante %1: el circuito se estabiliza tras %2 retardos de puerta.</translation>
    </message>
    <message>
        <source>Moment 1: settled after 1 gate delay.</source>
        <extracomment>Timing diagram: the circuit has settled one gate delay after the change</extracomment>
        <translation>Instante 1: estable tras 1 retardo de puerta.</translation>
    </message>
    <message>
        <source>Moment %1: settled after %1 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, the last one: the gate delays (2 or more) the change took to settle</extracomment>
        <translation>Instante %1: estable tras %1 retardos de puerta.</translation>
    </message>
    <message>
        <source>%1 s per gate delay</source>
        <extracomment>Timing diagram: the speed of Play; %1 is a number of seconds (2, 1, 1/2, 1/4 or 1/10)</extracomment>
        <translation>%1 s por retardo de puerta</translation>
    </message>
</context>
<context>
    <name>TfAddSub4f</name>
    <message>
        <source>4-bit-full-adder-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Sumador-restador de 4 bits</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Cerrar</translation>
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
        <translation>Interruptor A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B₀</translation>
    </message>
    <message>
        <source>Switch M</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor M</translation>
    </message>
    <message>
        <source>4-bit-full-adder-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Sumador-restador de 4 bits.</translation>
    </message>
    <message>
        <source>4 bits binary ADDITION:</source>
        <extracomment>Caption of the result table while M = 0 (open); the label takes the width of its text.</extracomment>
        <translation>SUMA binaria de 4 bits:</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Diagrama:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Haz clic en los interruptores para dar tensión a las entradas.</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabla de resultados</translation>
    </message>
    <message>
        <source> DEC </source>
        <extracomment>Column heading of the result table: short for &quot;decimal&quot; (the column shows the numbers in decimal). At most 5 characters, the spaces around it included (fixed 52 px column).</extracomment>
        <translation> DEC </translation>
    </message>
    <message>
        <source>Number 1</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Compl. a 2</translation>
    </message>
    <message>
        <source>4 bits binary SUBTRACTION:</source>
        <extracomment>Caption of the result table while M = 1 (closed); the label takes the width of its text.</extracomment>
        <translation>RESTA binaria de 4 bits:</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Voltaro4 Help</source>
        <translation>Ayuda de Voltaro4</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Name that screen readers give the help text box.</extracomment>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Cerrar</translation>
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
        <translation>Números binarios y operaciones binarias.
========================================

Esta ayuda está escrita para lectores que no están muy familiarizados con los números binarios, la aritmética binaria y las operaciones lógicas, ni con los circuitos electrónicos construidos con puertas lógicas. Explica los fundamentos que las ventanas de circuitos de este programa dan por sabidos. Se supone un conocimiento básico de los números binarios y de los componentes electrónicos.

Números binarios con signo.
===========================

Los números binarios, como los decimales, pueden ser sin signo o con signo. En un número sin signo, todos los bits forman parte del valor. En un número con signo, el bit más significativo, el de más a la izquierda, es el bit de signo: en la notación en complemento a 2 que usan los ordenadores (ver más abajo), 0 significa cero o positivo y 1 significa negativo.

Esto solo funciona si el tamaño del número es fijo. En complemento a 2, 1000 es negativo con medios bytes (4 bits), donde vale -8, pero con bytes (8 bits) el mismo 1000 se escribe 00001000 y es positivo; contando hacia arriba desde 00000000, el primer número negativo es entonces 10000000, que vale -128.

Entonces, ¿cómo se escribe un número negativo? La idea más sencilla sería poner a 1 solo el bit de signo: 0001 para el 1 decimal, 1001 para el -1 decimal y 1000 para el -0. Con un sumador binario corriente, que suma el bit de signo como cualquier otro bit, esto no funciona, como muestra la suma 1 + (-2) en medios bytes:
  0001 +
  1010
  ------
  1011
Eso sería el -3 decimal, cuando el resultado correcto es -1.

Por eso los números binarios negativos se escriben en otra notación: el complemento a 1 o el complemento a 2.

Complemento a 1 de números binarios.
====================================

El complemento a 1 de un número binario convierte cada 0 en 1 y cada 1 en 0: el complemento a 1 de 0001 es 1110, el de 0010 es 1101. Aquí está otra vez 1 + (-2), con -2 escrito en esta notación:
  0001 +
  1101
  ------
  1110
El resultado es el complemento a 1 de 0001, es decir, el -1 decimal, que aquí es correcto.

Esta notación tiene dos inconvenientes. Primero, el complemento a 1 de 0000 es 1111, que representa -0: con dos formas de escribir el 0 decimal, +0 (0000) y -0 (1111), es fácil confundirse. Segundo, una suma no siempre sale bien a la primera: -1 + 2, es decir, 1110 + 0010, da 10000, un bit de más. Sus cuatro últimos bits, 0000, son incorrectos; solo al volver a sumarles el bit sobrante, el acarreo que sale del bit de más a la izquierda (el acarreo circular), se obtiene el 0001 correcto.

Complemento a 2 de números binarios.
====================================

El complemento a 2 de un número binario es su complemento a 1 más un 1 binario: el complemento a 2 de 0001 es 1111, el de 0010 es 1110. Aquí está 1 + (-2) una vez más, con -2 escrito en esta notación:

  0001 +
  1110
  ------
  1111
El resultado es el complemento a 2 de 1, es decir, el -1 decimal.

Los dos inconvenientes desaparecen. Un acarreo que sale del bit de más a la izquierda simplemente se descarta: -1 + 2, es decir, 1111 + 0010, da 10001, y al descartar el acarreo queda el 0001 correcto, como ocurre siempre que el resultado está entre -8 y 7, el rango de los medios bytes con signo (ver más abajo). Y el complemento a 2 de 0000 es 0000, así que solo hay un cero:

  binario 0        0000
  complemento a 1  1111
  complemento a 2  1111 +
                   0001
                  -------
                  10000   (= 0000, tras descartar el acarreo)

Los números con signo también cambian el rango decimal que abarca un número de un tamaño dado. Los medios bytes sin signo van de 0 (0000) a 15 (1111); los medios bytes con signo en complemento a 2, solo de -8 (1000) a 7 (0111).

Sumadores y restadores binarios.
================================

Cómo construir sumadores binarios con puertas lógicas.
------------------------------------------------------

Hasta el ordenador más sencillo tiene que sumar y restar, así que contiene circuitos que suman y restan números binarios. En un ordenador moderno estos circuitos están en microchips con miles de millones de transistores, pero la electrónica que hay detrás funciona del mismo modo. Con puertas lógicas, un circuito que sume 2 bits es relativamente fácil de construir: tiene 2 entradas, una para cada bit, y 2 salidas, el bit de suma y el acarreo (1 + 1 = 10: bit de suma 0, acarreo 1). Este circuito se llama semisumador de 1 bit. Para que sea realmente útil, se le añade una tercera entrada que recibe el acarreo de la etapa anterior, y así se convierte en un sumador completo de 1 bit. Después se conectan varios sumadores completos uno tras otro: sus salidas de suma dan los bits del resultado, y la salida de acarreo de cada sumador alimenta la entrada de acarreo del siguiente, de modo que el acarreo se propaga de un sumador al siguiente. Cuatro sumadores completos (FA) conectados así forman un sumador completo de 4 bits, que suma dos números de 4 bits (dos medios bytes), en decimal dos números de 0 a 15. El chip 7483, por ejemplo, da las mismas sumas, pero anticipa sus acarreos (acarreo anticipado, en inglés carry look-ahead): calcula cada uno directamente a partir de las entradas, en lugar de dejar que se propaguen de un FA al siguiente. Con la salida de acarreo del último FA como quinto bit, el resultado puede llegar a 11111 = 31, pero solo si la entrada de acarreo del primer FA es 1: 15 + 15 da 30 (11110), y 15 + 15 + 1 da 31 (11111).

Cómo restar números binarios con sumadores binarios.
----------------------------------------------------

Los semirrestadores y los restadores completos de 1 bit pueden construirse con puertas lógicas de forma muy parecida a los sumadores, pero en la práctica no se hace. Restar B de A da los mismos cuatro bits que sumar A y el complemento a 2 de B, así que un sumador completo de 4 bits puede restar dos números de 4 bits en cuanto se ha formado el complemento a 2 de B. Electrónicamente se hace igual que en papel: unos inversores en todas las entradas B convierten cada 0 en 1 y cada 1 en 0, lo que da el complemento a 1 de B (un inversor, o puerta NOT, convierte su entrada A en A negada, que también se escribe Ā: 1 cuando A es 0, 0 cuando A es 1). El 1 binario que aún falta se suma conectando la entrada de acarreo del primer FA, que en una suma normal es 0, a «+Vs», la tensión de alimentación, que es un 1 lógico.

Después hay que leer bien las salidas. Hay dos casos, y en ambos los números de entrada se toman sin signo (de 0 a 15):

1. A ≥ B: la diferencia es cero o positiva, y su valor decimal es simplemente el valor de las salidas de suma. El acarreo de salida Cout es entonces 1, lo que significa que no ha hecho falta ningún préstamo; a diferencia de lo que ocurre en una suma, no forma parte del resultado. Así que aquí Cout = 1 significa que no hay préstamo, al contrario que en el restador completo de 1 bit, donde Cout = 1 es un préstamo.

2. A &lt; B: la diferencia es negativa. El acarreo de salida Cout es entonces 0, lo que indica que el resultado es negativo. Las salidas de suma contienen 16 + (A - B), y su complemento a 2, leído como número sin signo, es el valor absoluto de la diferencia, así que el valor decimal de la diferencia es menos ese número.

Nota importante: leídas por sí solas, como un número con signo en notación de complemento a 2, las salidas de suma solo son correctas cuando el resultado está entre -8 y 7. Por ejemplo, 4 - 8 da 1100, que efectivamente es -4 como número con signo; pero 4 - 14 da 0110, que se leería como +6, y 15 - 2 da 1101, que se leería como -3 en lugar de 13. Leídas junto con Cout como en los dos casos anteriores, siempre son correctas: para 4 - 14, Cout = 0, así que hay que tomar el complemento a 2 de las salidas de suma: 1010, que es 10 leído como número sin signo; como el resultado es negativo, es -10, la diferencia correcta.

Sumadores-restadores binarios.
==============================

Como un sumador completo de 4 bits puede tanto sumar como restar dos números de 4 bits, no es difícil construir un circuito que haga una cosa u otra, según el valor binario de una señal de control M: 0 para sumar, 1 para restar. El restador completo de 4 bits necesita dos cambios:

1. Para una suma, las entradas B se usan tal cual; para una resta, se invierten. Así que si M = 0 cada bit de B queda como está, y si M = 1 cada 0 pasa a ser 1 y cada 1 pasa a ser 0. Esta es exactamente la tabla de verdad de XOR con las entradas B y M (B XOR 0 = B, B XOR 1 = B negada), así que los inversores del restador se sustituyen por puertas XOR cuya segunda entrada es M.

2. Para una resta hay que sumar además un 1 binario, que convierte el complemento a 1 de B en su complemento a 2; para una suma, no. Por tanto, la entrada de acarreo del primer FA debe valer 0 cuando M = 0 y 1 cuando M = 1, así que simplemente se conecta a M.

Con A y B tomados como números sin signo (de 0 a 15), las salidas de suma, leídas con Cout, dan entonces A + B para M = 0 y A - B para M = 1. En una suma, el acarreo de salida Cout es un acarreo de verdad y forma parte del resultado, como su quinto bit (que vale 16). En una resta indica si el resultado es cero o positivo y se lee directamente (Cout = 1), o si es negativo (Cout = 0); entonces las salidas de suma contienen 16 + (A - B), y su complemento a 2, leído como número sin signo, es el valor absoluto del resultado.

Retardos de puerta y el acarreo en cascada.
===========================================

Una puerta lógica no responde al instante: su salida sigue a un cambio en sus entradas solo tras un breve tiempo, su retardo de puerta (varios nanosegundos en un chip de la familia 7400). Las ventanas de los circuitos lo muestran en su modo paso a paso (la entrada «Recorrer los retardos de puerta paso a paso» del menú contextual, o Ctrl+T): cada puerta, ya sea inversor, AND, OR o XOR, tarda un retardo de puerta, y cada sumador completo está formado por dos semisumadores (una XOR y una AND cada uno) y una OR. Así, un cambio recorre el circuito un retardo de puerta tras otro, como muestra el diagrama de tiempos junto a la ventana.

En el restador completo de 4 bits, pasar de 0 - 0 a 0 - 1 (cerrando B₀) invierte B₀ tras 1 retardo de puerta; el primer semisumador del bit 0 le sigue tras 2, su segundo semisumador tras 3 y su OR, el acarreo al bit 1, tras 4. Cada bit siguiente añade 2 retardos de puerta, los de su segundo semisumador y su OR, así que las salidas de suma no muestran 1111 hasta pasados 9 retardos de puerta, y Cout no baja a 0 hasta pasados 10. Ningún interruptor por sí solo tarda más en ninguna de las dos ventanas de 4 bits; el semirrestador se estabiliza como mucho tras 2 retardos de puerta, el restador completo como mucho tras 3. El acarreo en cascada es la parte lenta de un sumador; por eso el 7483 anticipa sus acarreos.

Mientras el acarreo se propaga, las salidas pueden mostrar valores erróneos por un momento. En la ventana del restador completo de 4 bits (o del sumador-restador con M = 1), pasar de 1 - 0 a 1 - 1 cambia el resultado de 1 a 0, y sin embargo el acarreo al bit 1 cae durante un retardo de puerta: en el bit 0, el acarreo del primer semisumador cae un retardo de puerta antes de que suba el del segundo. Esta breve caída sube por la cadena: las salidas S₁, S₂ y S₃ se encienden por turno durante un retardo de puerta cada una, y en el instante 9 Cout se apaga durante un retardo de puerta, de modo que la tabla muestra -16 en ese instante. Un pulso breve y erróneo como este se llama pulso espurio (en inglés glitch); las salidas de un circuito solo son fiables cuando este se ha estabilizado.

Notas.
======

Operaciones XOR de varios bits.
-------------------------------

La descripción habitual de XOR, según la cual la salida es 1 cuando una de las entradas es 1 pero no cuando lo son las dos, solo vale para dos entradas. Una XOR con más entradas, como la puerta XOR de tres entradas del restador completo de 1 bit (Dout = A XOR B XOR C), se resuelve de dos en dos entradas. Como la operación XOR es asociativa y conmutativa, igual que la suma, las entradas pueden tomarse en cualquier orden y agruparse de cualquier forma: (A XOR B) XOR C, A XOR (B XOR C) y (A XOR C) XOR B dan la misma salida. Al final, la salida es 1 cuando un número impar de entradas vale 1. Tres ejemplos, con xor en lugar de XOR:
  (1 xor 0) xor 0 = 1 xor 0 = 1
  (1 xor 0) xor 1 = 1 xor 1 = 0
  (1 xor 1) xor 1 = 0 xor 1 = 1

Aritmética de números binarios con signo en la práctica.
--------------------------------------------------------

En las ventanas de 4 bits de este programa, los números A y B se toman sin signo. Solo es negativo el resultado de una resta A - B en la que B es mayor que A: la tabla lo muestra con signo menos, mientras que las salidas de suma contienen 16 más (para 4 - 14 = -10, S vale 0110 = 6) y Cout = 0 indica que hay que restar 16. Leer el resultado con Cout como se ha descrito arriba permite sumar y restar números de 0 a 15, con sumas de 0 a 30 y diferencias de -15 a 15.

Esta lectura siempre es correcta: A - B es S cuando Cout = 1 y S - 16 cuando Cout = 0, donde S es el valor de las salidas de suma leído como número sin signo. Simplemente no es la lectura habitual de los bits con signo: como número con signo, 1010 representa -6 y no 10, tanto para A y B como para la suma o la diferencia. Leídos así, como números con signo, los mismos circuitos también suman y restan correctamente, pero con una condición: el resultado tiene que estar entre -8 y 7. Si no, ya no puede interpretarse correctamente.

También en los ordenadores reales, los resultados de los circuitos aritméticos binarios solo son útiles mientras no salgan de los límites que fija el tamaño de los números, es decir, su número de bits. Un resultado que sale de esos límites se llama desbordamiento (en inglés, overflow), y a menudo aparece como «OVERFLOW», en mayúsculas. Los ordenadores tienen mecanismos que detectan un desbordamiento, y los programas pueden capturarlo y tratarlo según requiera el caso.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1f</name>
    <message>
        <source>1-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Restador completo de 1 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LED C (borrow in)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (préstamo de entrada)</translation>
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
        <translation>LED Dout (diferencia)</translation>
    </message>
    <message>
        <source>LED Cout (borrow out)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED Cout (préstamo de salida)</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Haz clic en los interruptores para dar tensión a las entradas.</translation>
    </message>
    <message>
        <source>Switch C</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor C</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabla de verdad</translation>
    </message>
    <message>
        <source>Formulas</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Fórmulas</translation>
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
        <translation>Cálculo de la tabla de verdad:
==============================
  C1    =  Ā  AND B
  C2    =  Ā  AND C
  C3    =  B  AND C
  Dout  =  A  XOR B  XOR C
  Cout  =  C1 OR  C2 OR  C3</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Restador completo de 1 bit.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1h</name>
    <message>
        <source>1-bit-half-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Semirrestador de 1 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Semirrestador de 1 bit.</translation>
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
        <translation>LED D (diferencia)</translation>
    </message>
    <message>
        <source>LED C (borrow)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (préstamo)</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Haz clic en los interruptores para dar tensión a las entradas.</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabla de verdad</translation>
    </message>
</context>
<context>
    <name>TfSubtractor4f</name>
    <message>
        <source>4-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Restador completo de 4 bits</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Cerrar</translation>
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
        <translation>Interruptor A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interruptor B₀</translation>
    </message>
    <message>
        <source>4-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Restador completo de 4 bits.</translation>
    </message>
    <message>
        <source>4 bits binary subtraction:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Resta binaria de 4 bits:</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabla de resultados</translation>
    </message>
    <message>
        <source> DEC </source>
        <extracomment>Column heading of the result table: short for &quot;decimal&quot; (the column shows the numbers in decimal). At most 5 characters, the spaces around it included (fixed 52 px column).</extracomment>
        <translation> DEC </translation>
    </message>
    <message>
        <source>Number 1</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Compl. a 2</translation>
    </message>
    <message>
        <source>Block diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Diagrama de bloques:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Haz clic en los interruptores para dar tensión a las entradas.</translation>
    </message>
</context>
<context>
    <name>TfSubtractors</name>
    <message>
        <source>Logic gates application: Binary subtractors</source>
        <translation>Aplicación de puertas lógicas: restadores binarios</translation>
    </message>
    <message>
        <source>Binary subtractors made with logic gates.</source>
        <translation>Restadores binarios construidos con puertas lógicas.</translation>
    </message>
    <message>
        <source>Description of the 1-bit half-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descripción del semirrestador de 1 bit</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.
======================
A 1-bit half-subtractor (an AND gate, an XOR gate and an inverter) computes A - B for its inputs A and B, two 1-bit binary numbers. Outputs: D, the difference, and C, the borrow out (C = 1 for A = 0, B = 1: 0 - 1 borrows from the next bit).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>Semirrestador de 1 bit.
=======================
Un semirrestador de 1 bit (una puerta AND, una XOR y un inversor) calcula A - B de sus entradas A y B, dos números binarios de 1 bit. Salidas: D, la diferencia, y C, el préstamo de salida (C = 1 si A = 0, B = 1: 0 - 1 pide prestado al bit siguiente).</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Semirrestador de 1 bit</translation>
    </message>
    <message>
        <source>Description of the 1-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descripción del restador completo de 1 bit</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.
======================
A 1-bit full-subtractor (AND, XOR and OR gates and an inverter) computes A - B - C: A and B are 1-bit binary numbers, the third input C is the borrow in from the bit before. Outputs: Dout, the difference, and Cout, the borrow out (1 = borrow).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>Restador completo de 1 bit.
===========================
Un restador completo de 1 bit (puertas AND, XOR, OR e inversor) calcula A - B - C: A y B son números binarios de 1 bit, y C, la tercera entrada, el préstamo del bit anterior. Salidas: Dout, la diferencia, y Cout, el préstamo de salida (1 = préstamo).</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Restador completo de 1 bit</translation>
    </message>
    <message>
        <source>Description of the n-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descripción del restador completo de n bits</translation>
    </message>
    <message>
        <source>n-bit-full-subtractor.
======================
A subtraction can be done by adding the 2&apos;s complement of the number to be subtracted (its 1&apos;s complement, every bit inverted, plus 1; see Help), so a binary adder can perform binary subtraction.
4-bit-full-subtractor: the number to be subtracted, B, passes through inverters, forming its 1&apos;s complement; the carry input at +Vs (logic 1) adds the missing 1, so the 4-bit adder adds A and the 2&apos;s complement of B. For A and B unsigned (0 to 15), the outputs S3 S2 S1 S0 (the sum) and Cout give the result of A - B. Cout = 1 means no borrow (A ≥ B): Cout is dropped and the result is the sum, zero or positive. Cout = 0 means A &lt; B: the result is negative, minus the 2&apos;s complement of the sum.</source>
        <extracomment>Description in a text box of fixed size (8 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>Restador completo de n bits.
============================
Una resta puede hacerse sumando el complemento a 2 del sustraendo (su complemento a 1, cada bit invertido, más 1; ver Ayuda), así que un sumador binario puede hacer restas binarias.
Restador completo de 4 bits: el sustraendo, B, pasa por inversores, que forman su complemento a 1; la entrada de acarreo a +Vs (1 lógico) suma el 1 que falta, así que el sumador de 4 bits suma A y el complemento a 2 de B. Con A y B sin signo (0 a 15), las salidas S3 S2 S1 S0 (la suma) y Cout dan el resultado de A - B. Cout = 1: no hay préstamo (A ≥ B), Cout se descarta y el resultado es la suma, cero o positivo. Cout = 0: A &lt; B, el resultado es negativo, menos el complemento a 2 de la suma.</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Restador completo de 4 bits</translation>
    </message>
    <message>
        <source>Description of the n-bit full-adder-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descripción del sumador-restador de n bits</translation>
    </message>
    <message>
        <source>n-bit-full-adder-subtractor.
============================
A binary adder-subtractor adds or subtracts binary numbers in one circuit; the value of a control signal M chooses which.
S3 S2 S1 S0: these outputs, with Cout, give the result of the addition A + B if M = 0, and of the subtraction A - B if M = 1, for A and B unsigned (0 to 15). Cout is, if M = 0, the carry of the addition (the fifth bit of the sum, worth 16), and if M = 1, the sign of the result (1 = zero or positive, 0 = negative).</source>
        <extracomment>Description in a text box of fixed size (6 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>Sumador-restador de n bits.
===========================
Un sumador-restador binario suma o resta números binarios en un solo circuito; una señal de control M elige la operación.
S3 S2 S1 S0: estas salidas, con Cout, dan la suma A + B si M = 0, y la resta A - B si M = 1, con A y B sin signo (0 a 15). Cout es, si M = 0, el acarreo de la suma (el quinto bit de la suma, que vale 16), y si M = 1, el signo del resultado (1 = cero o positivo, 0 = negativo).</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Sumador-restador de 4 bits</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About &quot;Voltaro4&quot;</source>
        <extracomment>Title of the About box; Voltaro4 is the program&apos;s name.</extracomment>
        <translation>Acerca de «Voltaro4»</translation>
    </message>
    <message>
        <source>Electronics simulation.
Using logic gates to make binary subtractor circuits.

Version %1, the Qt edition for Linux and Windows.</source>
        <extracomment>The About box&apos;s text; keep its line breaks. %1 is the version number. The box wraps a line much longer than the English ones: keep each as short.</extracomment>
        <translation>Simulación electrónica.
Puertas lógicas para hacer restadores binarios.

Versión %1, la edición Qt para Linux y Windows.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <extracomment>Menu whose entries open a circuit window with its exercises beside it.</extracomment>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit in it</extracomment>
        <translation>Más menús</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Semirrestador de 1 bit</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Restador completo de 1 bit</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Restador completo de 4 bits</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Sumador-restador de 4 bits</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the circuit that a file of exercises is for, with the exercises beside it.</source>
        <extracomment>Help for the command line option --exercises; &quot;file&quot; is its value</extracomment>
        <translation>Abre el circuito al que corresponde un archivo de ejercicios, con los ejercicios al lado.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A file of exercises, opened as with --exercises.</source>
        <extracomment>Help for a file named on the command line without an option</extracomment>
        <translation>Un archivo de ejercicios, que se abre como con --exercises.</translation>
    </message>
    <message>
        <source>a file of exercises needs a name.</source>
        <extracomment>On the command line, --exercises or a file name given as &quot;&quot;</extracomment>
        <translation>un archivo de ejercicios necesita un nombre.</translation>
    </message>
    <message>
        <source>one file of exercises at a time, not %1.</source>
        <extracomment>On the command line: %1 is how many files of exercises were given (2 or more)</extracomment>
        <translation>un solo archivo de ejercicios a la vez, no %1.</translation>
    </message>
</context>
</TS>
