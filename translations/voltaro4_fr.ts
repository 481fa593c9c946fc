<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>NetNames</name>
    <message>
        <source>Carry into bit %1</source>
        <extracomment>The carry from one full adder into the next; %1 is the number (1, 2 or 3) of the bit it goes into</extracomment>
        <translation>Retenue vers le bit %1</translation>
    </message>
    <message>
        <source>%1 inverted</source>
        <extracomment>The output of the inverter on a bit of B; %1 is that bit, B with a subscript digit</extracomment>
        <translation>%1 inversé</translation>
    </message>
    <message>
        <source>%1 XOR M</source>
        <extracomment>The output of the XOR gate on a bit of B, M being the control input; %1 is that bit, B with a subscript digit</extracomment>
        <translation>%1 XOR M</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: sum</source>
        <extracomment>Inside the full adder of bit %1: the sum of its first half adder. Name no signal here (no S1, C1): students take it for S₁ or the full-subtractor&apos;s C₁</extracomment>
        <translation>Bit %1, premier demi-additionneur : somme</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its first half adder</extracomment>
        <translation>Bit %1, premier demi-additionneur : retenue</translation>
    </message>
    <message>
        <source>Bit %1, second half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its second half adder</extracomment>
        <translation>Bit %1, second demi-additionneur : retenue</translation>
    </message>
</context>
<context>
    <name>TCircuitWindow</name>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size (100 %)</source>
        <extracomment>Zooms the window back to its actual size</extracomment>
        <translation>Taille réelle (100&#x202f;%)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Exercises…</source>
        <extracomment>Opens the window of exercises beside the circuit</extracomment>
        <translation>Exercices…</translation>
    </message>
    <message>
        <source>Step mode: click a switch, then step through it.</source>
        <extracomment>Below the circuit in step mode, before any switch has changed</extracomment>
        <translation>Mode pas à pas&#x202f;: cliquez sur un interrupteur, puis avancez pas à pas.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %2, not settled yet.</source>
        <extracomment>Below the circuit in step mode: %1 is the moment shown, %2 the last one, where the circuit settles; the LEDs and table show signals on their way</extracomment>
        <translation>Mode pas à pas&#x202f;: instant %1 sur %2, pas encore stable.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %1, settled.</source>
        <extracomment>Below the circuit in step mode: %1 is the last moment, where the circuit has settled</extracomment>
        <translation>Mode pas à pas&#x202f;: instant %1 sur %1, stable.</translation>
    </message>
    <message>
        <source>Hidden until you have answered</source>
        <extracomment>Over a truth table while a prediction waits for its answer</extracomment>
        <translation>Masquée jusqu’à votre réponse</translation>
    </message>
    <message>
        <source>The exercises of this circuit could not be loaded: %1</source>
        <extracomment>%1 says what is wrong: the set&apos;s file, its line and the fault</extracomment>
        <translation>Les exercices de ce circuit n’ont pas pu être chargés&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>TExerciseFaults</name>
    <message>
        <source>there is no signal “%1”; did you mean “%2”?</source>
        <translation>il n’y a pas de signal «&#x202f;%1&#x202f;»&#x202f;; vouliez-vous dire «&#x202f;%2&#x202f;»&#x202f;?</translation>
    </message>
    <message>
        <source>the number %1 is too large.</source>
        <translation>le nombre %1 est trop grand.</translation>
    </message>
    <message>
        <source>%1 can never be %2.</source>
        <extracomment>%1 is a signal, %2 a value it cannot take (Cout can never be 2)</extracomment>
        <translation>%1 ne peut jamais valoir %2.</translation>
    </message>
    <message>
        <source>a condition is needed here, such as Cout = 1.</source>
        <translation>il faut ici une condition, par exemple Cout = 1.</translation>
    </message>
    <message>
        <source>a number is needed here, such as A - B, not a condition.</source>
        <translation>il faut ici un nombre, par exemple A - B, pas une condition.</translation>
    </message>
    <message>
        <source>the formula is too long or too deeply nested.</source>
        <translation>la formule est trop longue ou trop imbriquée.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB; a set of exercises takes a few kilobytes.</source>
        <translation>le fichier dépasse %1 Mio&#x202f;; une série d’exercices tient en quelques kilo-octets.</translation>
    </message>
    <message>
        <source>this line is not UTF-8 text; save the file as UTF-8.</source>
        <translation>cette ligne n’est pas du texte UTF-8&#x202f;; enregistrez le fichier en UTF-8.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes.</source>
        <translation>la ligne dépasse %1 octets.</translation>
    </message>
    <message>
        <source>“%1” is not of the form key: value.</source>
        <translation>«&#x202f;%1&#x202f;» n’a pas la forme clé: valeur.</translation>
    </message>
    <message>
        <source>there is no key “%1”; the keys are circuit, title, exercise, task, hint, explain, goal, count, inputs and answer.</source>
        <translation>il n’y a pas de clé «&#x202f;%1&#x202f;»&#x202f;; les clés sont circuit, title, exercise, task, hint, explain, goal, count, inputs et answer.</translation>
    </message>
    <message>
        <source>“%1” is given twice.</source>
        <translation>«&#x202f;%1&#x202f;» est donné deux fois.</translation>
    </message>
    <message>
        <source>“%1” does not belong in a “%2” exercise.</source>
        <extracomment>%1 is a key of the file, %2 a kind of exercise: make, predict or find</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’a pas sa place dans un exercice «&#x202f;%2&#x202f;».</translation>
    </message>
    <message>
        <source>“%1” belongs at the top of the file, before the first exercise.</source>
        <translation>«&#x202f;%1&#x202f;» se place en tête du fichier, avant le premier exercice.</translation>
    </message>
    <message>
        <source>“%1” belongs to an exercise: start one first with “exercise: make”, “exercise: predict” or “exercise: find”.</source>
        <translation>«&#x202f;%1&#x202f;» appartient à un exercice&#x202f;: commencez-en d’abord un avec «&#x202f;exercise: make&#x202f;», «&#x202f;exercise: predict&#x202f;» ou «&#x202f;exercise: find&#x202f;».</translation>
    </message>
    <message>
        <source>“%1” is missing.</source>
        <translation>«&#x202f;%1&#x202f;» manque.</translation>
    </message>
    <message>
        <source>“%1” is not a language code such as de or pt_BR.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un code de langue comme de ou pt_BR.</translation>
    </message>
    <message>
        <source>“%1” is given only with language codes; give it once without one too, as in “%1: …”.</source>
        <translation>«&#x202f;%1&#x202f;» n’est donné qu’avec des codes de langue&#x202f;; donnez-le aussi une fois sans code, comme dans «&#x202f;%1: …&#x202f;».</translation>
    </message>
    <message>
        <source>there is no circuit “%1”; the circuits are half-subtractor, full-subtractor, subtractor4 and addsub4.</source>
        <translation>il n’y a pas de circuit «&#x202f;%1&#x202f;»&#x202f;; les circuits sont half-subtractor, full-subtractor, subtractor4 et addsub4.</translation>
    </message>
    <message>
        <source>there is no kind of exercise “%1”; the kinds are make, predict and find.</source>
        <translation>il n’y a pas de type d’exercice «&#x202f;%1&#x202f;»&#x202f;; les types sont make, predict et find.</translation>
    </message>
    <message>
        <source>a set holds at most %1 exercises.</source>
        <translation>une série contient au plus %1 exercices.</translation>
    </message>
    <message>
        <source>the file holds no exercise.</source>
        <translation>le fichier ne contient aucun exercice.</translation>
    </message>
    <message>
        <source>no setting of the switches makes this condition true.</source>
        <translation>aucune position des interrupteurs ne rend cette condition vraie.</translation>
    </message>
    <message>
        <source>the condition is true already with every switch open, where each exercise starts.</source>
        <translation>la condition est déjà vraie avec tous les interrupteurs ouverts, position où commence chaque exercice.</translation>
    </message>
    <message>
        <source>these inputs fit %1 settings of the switches; name every switch, so that exactly one fits.</source>
        <translation>ces entrées correspondent à %1 positions des interrupteurs&#x202f;; nommez chaque interrupteur, pour qu’une seule corresponde.</translation>
    </message>
    <message>
        <source>“%1” is not a count; write a whole number from 1 on, or all.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un nombre&#x202f;; écrivez un nombre entier à partir de 1, ou all.</translation>
    </message>
    <message>
        <source>bits needs a bus, such as S.</source>
        <translation>bits demande un bus, par exemple S.</translation>
    </message>
    <message>
        <source>“%1” is a single signal; bits needs a bus, such as S.</source>
        <translation>«&#x202f;%1&#x202f;» est un signal seul&#x202f;; bits demande un bus, par exemple S.</translation>
    </message>
    <message>
        <source>lights needs the signals whose LEDs to tick, such as S0, Cout.</source>
        <translation>lights demande les signaux dont il faut cocher les LED, par exemple S0, Cout.</translation>
    </message>
    <message>
        <source>“%1” is a bus; lights needs single signals, such as S0.</source>
        <translation>«&#x202f;%1&#x202f;» est un bus&#x202f;; lights demande des signaux seuls, par exemple S0.</translation>
    </message>
    <message>
        <source>at most %1 lights can be asked for.</source>
        <translation>on peut demander au plus %1 LED.</translation>
    </message>
    <message>
        <source>“%1” is named twice.</source>
        <translation>«&#x202f;%1&#x202f;» est nommé deux fois.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line, %3 what is wrong with it</extracomment>
        <translation>%1, ligne %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be read (from the system)</extracomment>
        <translation>%1&#x202f;: le fichier ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>the formula ends too early.</source>
        <translation>la formule s’arrête trop tôt.</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on; for a product, write “%2”.</source>
        <extracomment>%1 is where reading stopped, %2 the product meant: 16*Cout</extracomment>
        <translation>la formule est illisible à partir de «&#x202f;%1&#x202f;»&#x202f;; pour un produit, écrivez «&#x202f;%2&#x202f;».</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on.</source>
        <translation>la formule est illisible à partir de «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>there is no signal “%1” in this circuit; its signals are %2.</source>
        <extracomment>%1 is the name written, %2 the circuit&apos;s signals: A, B, NotA, D, C, Vs</extracomment>
        <translation>il n’y a pas de signal «&#x202f;%1&#x202f;» dans ce circuit&#x202f;; ses signaux sont %2.</translation>
    </message>
    <message>
        <source>these inputs contradict each other: no setting of the switches fits them.</source>
        <translation>ces entrées se contredisent&#x202f;: aucune position des interrupteurs ne leur correspond.</translation>
    </message>
    <message>
        <source>%1 settings are asked for, but the condition holds for only %2.</source>
        <extracomment>%1 is how many settings the file asks for, %2 how many the condition holds for</extracomment>
        <translation>%1 positions sont demandées, mais la condition n’est vraie que pour %2.</translation>
    </message>
    <message>
        <source>“%1” is not an answer; write number and a formula, bits and a bus, lights and signals, or, about a change, delays, changes and a signal, or last and signals.</source>
        <translation>« %1 » n’est pas une réponse ; écrivez number et une formule, bits et un bus, lights et des signaux, ou, sur un changement, delays, changes et un signal, ou last et des signaux.</translation>
    </message>
    <message>
        <source>“%1” is not a switch; change needs the switch that flips, such as B0.</source>
        <translation>« %1 » n’est pas un interrupteur ; change demande l’interrupteur qui bascule, par exemple B0.</translation>
    </message>
    <message>
        <source>an answer about time needs the switch that flips, such as change: B0.</source>
        <translation>une réponse sur le temps demande l’interrupteur qui bascule, par exemple change: B0.</translation>
    </message>
    <message>
        <source>change goes with an answer about time (delays, changes or last), not with “%1”.</source>
        <extracomment>%1 is the answer written in the file</extracomment>
        <translation>change va avec une réponse sur le temps (delays, changes ou last), pas avec « %1 ».</translation>
    </message>
    <message>
        <source>%1: this set is for the circuit “%2”, not for this one.</source>
        <extracomment>%1 is the file&apos;s name, %2 the circuit it names (subtractor4, as the file writes it)</extracomment>
        <translation>%1&#x202f;: cette série est pour le circuit «&#x202f;%2&#x202f;», pas pour celui-ci.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of exercises.</source>
        <extracomment>%1 is the name of a folder chosen as a file of exercises</extracomment>
        <translation>%1 est un dossier, pas un fichier d’exercices.</translation>
    </message>
    <message>
        <source>%1 is not a plain file but a pipe or a device; a file of exercises is a plain text file.</source>
        <extracomment>%1 is the name of a named pipe or a device chosen as a file of exercises</extracomment>
        <translation>%1 n’est pas un fichier ordinaire mais un tube ou un périphérique&#x202f;; un fichier d’exercices est un simple fichier texte.</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why a file cannot be read: %1 is a number of seconds</extracomment>
        <translation>il n’a pas répondu en %1&#x202f;s</translation>
    </message>
</context>
<context>
    <name>TExercisesWindow</name>
    <message>
        <source>Exercises: %1</source>
        <extracomment>Title of the exercises window; %1 is the circuit window&apos;s title.</extracomment>
        <translation>Exercices&#x202f;: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <extracomment>Name that screen readers give the box with the exercise&apos;s task.</extracomment>
        <translation>Énoncé</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Name that screen readers give the answer box.</extracomment>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button of fixed size (100 x 30 px): checks the answer and shows the circuit. About 10 characters.</extracomment>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Name that screen readers give the box that says whether an answer is right.</extracomment>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button of fixed size (96 x 30 px): goes to the exercise before. About 10 characters.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Button of fixed size (96 x 30 px): shows the exercise&apos;s hint. About 10 characters.</extracomment>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Start over</source>
        <extracomment>Button of fixed size (138 x 30 px): starts the whole set of exercises again. About 15 characters.</extracomment>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label before the box where the student types their name for the results file.</extracomment>
        <translation>Nom&#x202f;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Name that screen readers give the box for the student&apos;s name.</extracomment>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Save results…</source>
        <extracomment>Button of fixed size (200 x 30 px): writes the results to a file for the teacher. About 22 characters; keep the ellipsis.</extracomment>
        <translation>Enregistrer résultats…</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>Button of fixed size (120 x 30 px): opens a teacher&apos;s set of exercises from a file. About 12 characters; keep the ellipsis.</extracomment>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (100 x 30 px).</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>demi-soustracteur 1 bit</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>soustracteur complet 1 bit</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>soustracteur complet 4 bits</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>additionneur-soustracteur 4 bits</translation>
    </message>
    <message>
        <source>%1 is a set of exercises for the %2, not for this circuit. Open it from that circuit&apos;s window.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name of a circuit (4-bit full-subtractor)</extracomment>
        <translation>%1 est une série d’exercices pour le %2, pas pour ce circuit. Ouvrez-la depuis la fenêtre de ce circuit-là.</translation>
    </message>
    <message>
        <source>Exercises not opened</source>
        <translation>Exercices non ouverts</translation>
    </message>
    <message>
        <source>Open exercises</source>
        <translation>Ouvrir des exercices</translation>
    </message>
    <message>
        <source>Exercise sets (*.txt);;All files (*)</source>
        <translation>Séries d’exercices (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>make it happen</source>
        <translation>réaliser</translation>
    </message>
    <message>
        <source>predict</source>
        <translation>prévoir</translation>
    </message>
    <message>
        <source>find them all</source>
        <translation>tout trouver</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many the set has, %3 its kind</extracomment>
        <translation>Exercice %1 sur %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked.</source>
        <translation>Réglez les interrupteurs sur le circuit&#x202f;: chaque clic est vérifié.</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked. Found: %1 of %2.</source>
        <extracomment>%1 is how many settings were found, %2 how many are asked for</extracomment>
        <translation>Réglez les interrupteurs sur le circuit&#x202f;: chaque clic est vérifié. Trouvées&#x202f;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Your answer, a whole number:</source>
        <translation>Votre réponse, un nombre entier&#x202f;:</translation>
    </message>
    <message>
        <source>Your answer, %1 as a bit pattern:</source>
        <extracomment>%1 names the bits, most significant first: S₃ S₂ S₁ S₀</extracomment>
        <translation>Votre réponse, %1 en suite de bits&#x202f;:</translation>
    </message>
    <message>
        <source>Tick the LEDs that will light:</source>
        <translation>Cochez les LED qui vont s’allumer&#x202f;:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <extracomment>%1 is how many exercises of the set are solved, %2 how many it has</extracomment>
        <translation>%1 sur %2 résolus</translation>
    </message>
    <message>
        <source>Not yet.</source>
        <translation>Pas encore.</translation>
    </message>
    <message>
        <source>Not yet: %1.</source>
        <translation>Pas encore&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Found one: %1 of %2.</source>
        <translation>Une de trouvée&#x202f;: %1 sur %2.</translation>
    </message>
    <message>
        <source>You have found this one already: %1 of %2.</source>
        <translation>Vous l’avez déjà trouvée&#x202f;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Not this one. Found so far: %1 of %2.</source>
        <translation>Pas celle-ci. Trouvées jusqu’ici&#x202f;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Not this one: %1. Found so far: %2 of %3.</source>
        <extracomment>%1 says what the circuit shows; %2 of %3 counts what was found</extracomment>
        <translation>Pas celle-ci&#x202f;: %1. Trouvées jusqu’ici&#x202f;: %2 sur %3.</translation>
    </message>
    <message>
        <source>Right! The circuit shows it.</source>
        <translation>Bravo&#x202f;! Le circuit l’indique.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Résolu.</translation>
    </message>
    <message>
        <source>Right! That makes %1 of %2.</source>
        <translation>Bravo&#x202f;! Cela fait %1 sur %2.</translation>
    </message>
    <message>
        <source>Right! Lit: %1.</source>
        <translation>Bravo&#x202f;! Allumées&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Not quite. Lit: %1. You ticked: %2.</source>
        <extracomment>%1 lists the LEDs that are lit, %2 those the student ticked</extracomment>
        <translation>Pas tout à fait. Allumées&#x202f;: %1. Vous avez coché&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Right! %1 shows %2.</source>
        <translation>Bravo&#x202f;! %1 indique %2.</translation>
    </message>
    <message>
        <source>Not quite: %1 shows %2; you said %3.</source>
        <extracomment>%1 is a bus (S), %2 its bits, %3 what the student wrote</extracomment>
        <translation>Pas tout à fait&#x202f;: %1 indique %2&#x202f;; vous avez dit %3.</translation>
    </message>
    <message>
        <source>Right! The circuit gives %1.</source>
        <translation>Bravo&#x202f;! Le circuit donne %1.</translation>
    </message>
    <message>
        <source>Not quite: the circuit gives %1; you said %2.</source>
        <translation>Pas tout à fait&#x202f;: le circuit donne %1&#x202f;; vous avez dit %2.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#x202f;: %1</translation>
    </message>
    <message>
        <source>Why: %1</source>
        <translation>Pourquoi&#x202f;: %1</translation>
    </message>
    <message>
        <source>Start the exercises over? What you have solved so far is cleared.</source>
        <translation>Recommencer les exercices&#x202f;? Ce que vous avez résolu jusqu’ici sera effacé.</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Type your name in the Name box first, so that your teacher knows whose results these are.</source>
        <translation>Tapez d’abord votre nom dans la case Nom, pour que votre professeur sache à qui sont ces résultats.</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <extracomment>The suggested file name: %1 the student&apos;s name, %2 the set&apos;s title, %3 the date</extracomment>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Fichiers de tableur (*.csv)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The last column holds a prediction as the student gave it</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No LED: what is lit, or what the student ticked</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>What a signal or a sum shows now: %1 is it (S, A − B), %2 its value</extracomment>
        <translation>%1 vaut %2</translation>
    </message>
    <message>
        <source>Switches: %1. The circuit shows them once you have answered.</source>
        <extracomment>%1 lists the switches the exercise sets: A = 0111 (7), B = 0101 (5), M = 1</extracomment>
        <translation>Interrupteurs&#x202f;: %1. Le circuit les montre une fois que vous avez répondu.</translation>
    </message>
    <message>
        <source>Answer first: the switches move when you press Check.</source>
        <translation>Répondez d’abord&#x202f;: les interrupteurs bougent quand vous appuyez sur Vérifier.</translation>
    </message>
    <message>
        <source>The start, with every switch open, is one of them already: %1 of %2.</source>
        <extracomment>%1 of %2 counts what was found</extracomment>
        <translation>Le départ, tous les interrupteurs ouverts, en est déjà une&#x202f;: %1 sur %2.</translation>
    </message>
    <message>
        <source>The hint shows here after %1 clicks that do not solve the exercise, or now with Hint.</source>
        <extracomment>%1 is how many clicks that do not solve the exercise bring its hint (3 or more)</extracomment>
        <translation>L’indice apparaît ici après %1 clics qui ne résolvent pas l’exercice, ou tout de suite avec Indice.</translation>
    </message>
    <message>
        <source>The hint shows here when you come back twice to a setting found before, or now with Hint.</source>
        <translation>L’indice apparaît ici quand vous revenez deux fois à un réglage déjà trouvé, ou tout de suite avec Indice.</translation>
    </message>
    <message>
        <source>The hint shows here when you press Hint.</source>
        <translation>L’indice apparaît ici quand vous appuyez sur Indice.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number in digits; write one such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas un nombre entier écrit en chiffres&#x202f;; écrivez-en un comme %2.</translation>
    </message>
    <message>
        <source>“%1” has too many digits for this circuit; write a small whole number such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>«&#x202f;%1&#x202f;» a trop de chiffres pour ce circuit&#x202f;; écrivez un petit nombre entier comme %2.</translation>
    </message>
    <message>
        <source>Write your answer first: a whole number, such as %1.</source>
        <extracomment>%1 is an example: −7</extracomment>
        <translation>Écrivez d’abord votre réponse&#x202f;: un nombre entier, par exemple %1.</translation>
    </message>
    <message>
        <source>“%1” holds more than 0s and 1s; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>«&#x202f;%1&#x202f;» contient autre chose que des 0 et des 1&#x202f;; écrivez %2 bits, chacun 0 ou 1, par exemple %3.</translation>
    </message>
    <message>
        <source>“%1” does not have %2 bits; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’a pas %2 bits&#x202f;; écrivez %2 bits, chacun 0 ou 1, par exemple %3.</translation>
    </message>
    <message>
        <source>Write your answer first: %1 bits, each 0 or 1, such as %2.</source>
        <extracomment>%1 is how many bits, %2 an example: 0110</extracomment>
        <translation>Écrivez d’abord votre réponse&#x202f;: %1 bits, chacun 0 ou 1, par exemple %2.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two readings in &quot;Not yet: S is 0011; Cout is 1&quot;</extracomment>
        <translation>&#x202f;; </translation>
    </message>
    <message>
        <source>Switches: %1. To watch the change, turn on step mode (Ctrl+T) and click %2.</source>
        <translation>Interrupteurs&#x202f;: %1. Pour le voir, activez le pas à pas (Ctrl+T) et cliquez sur %2.</translation>
    </message>
    <message>
        <source>Switches: %1, then %2 flips. The circuit shows the change once you have answered.</source>
        <translation>Interrupteurs&#x202f;: %1, puis %2 bascule. Le circuit le montre après votre réponse.</translation>
    </message>
    <message>
        <source>Your answer, a number of gate delays:</source>
        <translation>Votre réponse, un nombre de temps de propagation :</translation>
    </message>
    <message>
        <source>Your answer, how often %1 changes:</source>
        <extracomment>%1 is a signal: S₂</extracomment>
        <translation>Votre réponse, combien de fois %1 change :</translation>
    </message>
    <message>
        <source>Tick the signals that change last:</source>
        <translation>Cochez les signaux qui changent en dernier :</translation>
    </message>
    <message>
        <source>Right! Gate delays until the circuit settles: %1.</source>
        <translation>Bravo ! Temps de propagation jusqu’à ce que le circuit soit stable : %1.</translation>
    </message>
    <message>
        <source>Not quite. Gate delays until the circuit settles: %1; you said %2.</source>
        <extracomment>%1 is the circuit&apos;s answer, %2 the student&apos;s</extracomment>
        <translation>Pas tout à fait. Temps de propagation jusqu’à ce que le circuit soit stable : %1 ; vous avez dit %2.</translation>
    </message>
    <message>
        <source>Right! Changes of %1 on the way: %2.</source>
        <translation>Bravo ! Changements de %1 en chemin : %2.</translation>
    </message>
    <message>
        <source>Not quite. Changes of %1 on the way: %2; you said %3.</source>
        <extracomment>%1 is a signal, %2 how often it changes, %3 the student&apos;s answer</extracomment>
        <translation>Pas tout à fait. Changements de %1 en chemin : %2 ; vous avez dit %3.</translation>
    </message>
    <message>
        <source>Right! Last to change: %1.</source>
        <translation>Bravo ! Changent en dernier : %1.</translation>
    </message>
    <message>
        <source>Not quite. Last to change: %1. You ticked: %2.</source>
        <extracomment>%1 lists the signals that change last, %2 those ticked</extracomment>
        <translation>Pas tout à fait. Changent en dernier : %1. Vous avez coché : %2.</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be written (from the system: No space left on device)</extracomment>
        <translation>Les résultats n’ont pas pu être enregistrés sous %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>The circuit has not settled yet: step on, or press Settle, to see whether you are right.</source>
        <extracomment>Exercises, in step mode before the circuit has settled</extracomment>
        <translation>Le circuit n’est pas encore stable&#x202f;: avancez, ou appuyez sur «&#x202f;État final&#x202f;», pour savoir si vous avez raison.</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>Number A</source>
        <extracomment>Block diagram, over the four inputs A₃…A₀; at most about 12 characters.</extracomment>
        <translation>Nombre A</translation>
    </message>
    <message>
        <source>Number B</source>
        <extracomment>Block diagram, over the four inputs B₃…B₀; at most about 12 characters.</extracomment>
        <translation>Nombre B</translation>
    </message>
    <message>
        <source>1&apos;s complement</source>
        <extracomment>Block diagram, first line of &quot;1&apos;s complement of B&quot;, beside the inverters; at most about 14 characters.</extracomment>
        <translation>Complément à 1</translation>
    </message>
    <message>
        <source>of B</source>
        <extracomment>Block diagram, second line of &quot;1&apos;s complement of B&quot;.</extracomment>
        <translation>de B</translation>
    </message>
    <message>
        <source>4-bit parallel</source>
        <extracomment>Block diagram, first line of &quot;4-bit parallel binary adder&quot; inside its box; at most about 24 characters.</extracomment>
        <translation>Additionneur binaire</translation>
    </message>
    <message>
        <source>binary adder</source>
        <extracomment>Block diagram, second line of &quot;4-bit parallel binary adder&quot;; at most about 24 characters.</extracomment>
        <translation>parallèle 4 bits</translation>
    </message>
    <message>
        <source>Result of the subtraction A − B</source>
        <extracomment>Block diagram, under the outputs S₃…S₀; at most about 36 characters. The minus sign is U+2212.</extracomment>
        <translation>Résultat de la soustraction A − B</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Block diagram, first line inside each of the four small full-adder boxes; at most about 7 characters.</extracomment>
        <translation>Addit.</translation>
    </message>
    <message>
        <source>Adder</source>
        <extracomment>Block diagram, second line inside each of the four small full-adder boxes; at most about 7 characters.</extracomment>
        <translation>complet</translation>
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
        <translation>allumée</translation>
    </message>
    <message>
        <source>dark</source>
        <extracomment>What a screen reader says of an LED that is off (an adjective: it gives no light).</extracomment>
        <translation>éteinte</translation>
    </message>
</context>
<context>
    <name>TStepMode</name>
    <message>
        <source>Step through gate delays</source>
        <extracomment>Board menu entry (checkable) that turns step mode on and off: the circuit then shows a change one gate delay at a time, beside a timing diagram</extracomment>
        <translation>Suivre les temps de propagation pas à pas</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Board menu: show the circuit one gate delay later</extracomment>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Board menu: show the circuit one gate delay earlier</extracomment>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Board menu: step on by itself, one gate delay after another</extracomment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Board menu: jump to the moment the circuit has settled</extracomment>
        <translation>État final</translation>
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
        <translation>temps de propagation →</translation>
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
        <translation>Aucun interrupteur n’a changé</translation>
    </message>
    <message>
        <source>%1, glitch</source>
        <extracomment>What a screen reader says of a level in the timing diagram that the change undoes before the circuit settles; %1 is the level, 0 or 1</extracomment>
        <translation>%1, impulsion parasite</translation>
    </message>
    <message>
        <source>moment %1</source>
        <extracomment>Timing diagram, for screen readers: a column of the table, %1 gate delays after a change of the switches</extracomment>
        <translation>instant %1</translation>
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
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Timing diagram: shows the circuit one gate delay later. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Timing diagram: steps on by itself, one gate delay after another (while playing the button says Pause). Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Timing diagram: jumps to the moment the circuit has settled. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>État final</translation>
    </message>
    <message>
        <source>Speed:</source>
        <extracomment>Timing diagram: the label of the slider that sets how fast Play steps on; at most about 15 characters.</extracomment>
        <translation>Vitesse&#x202f;:</translation>
    </message>
    <message>
        <source>Speed of Play</source>
        <extracomment>Name that screen readers give the slider that sets how fast Play steps on.</extracomment>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <extracomment>Name that screen readers give the timing diagram, which they read as a table.</extracomment>
        <translation>Chronogramme</translation>
    </message>
    <message>
        <source>A row for each signal, a column for each moment after the change, one gate delay apart; each cell is the level 0 or 1. Moving along a row shows that moment on the circuit.</source>
        <extracomment>What screen readers say of the timing diagram.</extracomment>
        <translation>Une ligne par signal, une colonne par instant après le changement, espacés d’un temps de propagation&#x202f;; chaque cellule est le niveau 0 ou 1. Se déplacer le long d’une ligne montre cet instant sur le circuit.</translation>
    </message>
    <message>
        <source>Show the signals inside the full adders</source>
        <extracomment>Timing diagram: adds the traces of the half adders&apos; sums and carries inside each full adder, which the schematic does not draw. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Afficher l’intérieur des additionneurs complets</translation>
    </message>
    <message>
        <source>Show the last changes side by side</source>
        <extracomment>Timing diagram: shows the last few changes of the switches side by side, earlier ones to the left. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Afficher côte à côte les derniers changements</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <extracomment>Title of the timing diagram window; %1 is the circuit window&apos;s title</extracomment>
        <translation>Chronogramme&#x202f;: %1</translation>
    </message>
    <message>
        <source>One gate delay earlier</source>
        <extracomment>Tooltip of the Back button; its key follows in brackets</extracomment>
        <translation>Un temps de propagation plus tôt</translation>
    </message>
    <message>
        <source>One gate delay later</source>
        <extracomment>Tooltip of the Step button; its key follows in brackets</extracomment>
        <translation>Un temps de propagation plus tard</translation>
    </message>
    <message>
        <source>Step on by itself, or stop</source>
        <extracomment>Tooltip of the Play button; its key follows in brackets</extracomment>
        <translation>Avancer tout seul, ou s’arrêter</translation>
    </message>
    <message>
        <source>To the moment the circuit has settled</source>
        <extracomment>Tooltip of the Settle button; its key follows in brackets</extracomment>
        <translation>À l’instant où le circuit est stable</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Click a switch, then step through the gate delays.</source>
        <extracomment>Timing diagram, before any switch has changed in step mode</extracomment>
        <translation>Cliquez sur un interrupteur, puis avancez d’un temps de propagation à la fois.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after 1 gate delay.</source>
        <extracomment>Timing diagram: %1 is the moment shown (0), gate delays after the change</extracomment>
        <translation>Instant %1&#x202f;: le circuit est stable après 1 temps de propagation.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after %2 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, gate delays after the change; %2 the gate delays (2 or more) the change takes to settle</extracomment>
        <translation>Instant %1&#x202f;: le circuit est stable après %2 temps de propagation.</translation>
    </message>
    <message>
        <source>Moment 1: settled after 1 gate delay.</source>
        <extracomment>Timing diagram: the circuit has settled one gate delay after the change</extracomment>
        <translation>Instant 1&#x202f;: stable après 1 temps de propagation.</translation>
    </message>
    <message>
        <source>Moment %1: settled after %1 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, the last one: the gate delays (2 or more) the change took to settle</extracomment>
        <translation>Instant %1&#x202f;: stable après %1 temps de propagation.</translation>
    </message>
    <message>
        <source>%1 s per gate delay</source>
        <extracomment>Timing diagram: the speed of Play; %1 is a number of seconds (2, 1, 1/2, 1/4 or 1/10)</extracomment>
        <translation>%1 s par temps de propagation</translation>
    </message>
</context>
<context>
    <name>TfAddSub4f</name>
    <message>
        <source>4-bit-full-adder-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Additionneur-soustracteur 4 bits</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fermer</translation>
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
        <translation>Interrupteur A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B₀</translation>
    </message>
    <message>
        <source>Switch M</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur M</translation>
    </message>
    <message>
        <source>4-bit-full-adder-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Additionneur-soustracteur 4 bits.</translation>
    </message>
    <message>
        <source>4 bits binary ADDITION:</source>
        <extracomment>Caption of the result table while M = 0 (open); the label takes the width of its text.</extracomment>
        <translation>ADDITION binaire sur 4 bits&#x202f;:</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Schéma&#x202f;:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Cliquez sur les interrupteurs pour mettre les entrées sous tension.</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tableau des résultats</translation>
    </message>
    <message>
        <source> DEC </source>
        <extracomment>Column heading of the result table: short for &quot;decimal&quot; (the column shows the numbers in decimal). At most 5 characters, the spaces around it included (fixed 52 px column).</extracomment>
        <translation> DÉC </translation>
    </message>
    <message>
        <source>Number 1</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Nombre 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Nombre 2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Complément à 2</translation>
    </message>
    <message>
        <source>4 bits binary SUBTRACTION:</source>
        <extracomment>Caption of the result table while M = 1 (closed); the label takes the width of its text.</extracomment>
        <translation>SOUSTRACTION binaire sur 4 bits&#x202f;:</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Voltaro4 Help</source>
        <translation>Aide de Voltaro4</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Name that screen readers give the help text box.</extracomment>
        <translation>Texte de l’aide</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fermer</translation>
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
        <translation>Nombres binaires et opérations binaires.
========================================

Cette aide s’adresse aux lecteurs qui ne sont pas vraiment familiers des nombres binaires, de l’arithmétique binaire et des opérations logiques, ni des circuits électroniques réalisés avec des portes logiques. Elle explique les notions que les fenêtres de circuits de ce programme considèrent comme acquises. Une connaissance de base des nombres binaires et des composants électroniques est supposée.

Nombres binaires signés.
========================

Les nombres binaires, comme les nombres décimaux, sont soit non signés, soit signés. Dans un nombre non signé, chaque bit fait partie de la valeur. Dans un nombre signé, le bit de poids fort, celui le plus à gauche, est le bit de signe&#x202f;: dans la notation en complément à deux qu’utilisent les ordinateurs (voir plus loin), 0 signifie nul ou positif, 1 signifie négatif.

Cela ne fonctionne que si la taille du nombre est fixe. En complément à deux, 1000 est négatif avec des quartets (4&#x202f;bits), où il vaut -8, mais avec des octets (8&#x202f;bits) le même 1000 s’écrit 00001000 et il est positif&#x202f;; en comptant à partir de 00000000, le premier nombre négatif est alors 10000000, qui vaut -128.

Comment écrire alors un nombre négatif&#x202f;? L’idée la plus simple serait de mettre seulement le bit de signe à 1&#x202f;: 0001 pour 1 en décimal, 1001 pour -1 en décimal et 1000 pour -0. Avec un simple additionneur binaire, qui additionne le bit de signe comme n’importe quel autre bit, cela ne fonctionne pas, comme le montre la somme 1 + (-2) en quartets&#x202f;:
  0001 +
  1010
  ------
  1011
Cela donnerait -3 en décimal, alors que le résultat correct est -1.

Les nombres binaires négatifs s’écrivent donc dans une autre notation&#x202f;: le complément à un ou le complément à deux.

Complément à un des nombres binaires.
=====================================

Le complément à un d’un nombre binaire change chaque 0 en 1 et chaque 1 en 0&#x202f;: le complément à un de 0001 est 1110, celui de 0010 est 1101. Voici de nouveau 1 + (-2), avec -2 écrit dans cette notation&#x202f;:
  0001 +
  1101
  ------
  1110
Le résultat est le complément à un de 0001, donc -1 en décimal, ce qui est correct ici.

Cette notation a deux inconvénients. D’abord, le complément à un de 0000 est 1111, qui représente -0&#x202f;: avec deux façons d’écrire 0 en décimal, +0 (0000) et -0 (1111), la confusion vient vite. Ensuite, une somme n’est pas toujours juste du premier coup&#x202f;: -1 + 2, c’est-à-dire 1110 + 0010, donne 10000, un bit de trop. Ses quatre derniers bits, 0000, sont faux&#x202f;; seul l’ajout à ces bits du bit en trop, la retenue sortant du bit le plus à gauche (la retenue circulaire), donne le résultat correct 0001.

Complément à deux des nombres binaires.
=======================================

Le complément à deux d’un nombre binaire est son complément à un plus 1 binaire&#x202f;: le complément à deux de 0001 est 1111, celui de 0010 est 1110. Voici encore une fois 1 + (-2), avec -2 écrit dans cette notation&#x202f;:

  0001 +
  1110
  ------
  1111
Le résultat est le complément à deux de 1, donc -1 en décimal.

Les deux inconvénients disparaissent. Une retenue sortant du bit le plus à gauche est simplement ignorée&#x202f;: -1 + 2, c’est-à-dire 1111 + 0010, donne 10001, et en ignorant la retenue on obtient le résultat correct 0001, comme chaque fois que le résultat est compris entre -8 et 7, la plage des quartets signés (voir plus loin). De plus, le complément à deux de 0000 est 0000&#x202f;: il n’y a donc qu’un seul zéro&#x202f;:

  binaire 0        0000
  complément à 1   1111
  complément à 2   1111 +
                   0001
                  -------
                  10000   (= 0000, une fois la retenue ignorée)

Les nombres signés changent aussi la plage décimale que couvre un nombre d’une taille donnée. Les quartets non signés vont de 0 (0000) à 15 (1111), les quartets signés en complément à deux seulement de -8 (1000) à 7 (0111).

Additionneurs et soustracteurs binaires.
========================================

Réaliser des additionneurs binaires avec des portes logiques.
-------------------------------------------------------------

Même l’ordinateur le plus simple doit additionner et soustraire&#x202f;; il contient donc des circuits qui additionnent et soustraient des nombres binaires. Dans un ordinateur moderne, ces circuits se trouvent dans des puces de plusieurs milliards de transistors, mais l’électronique qui les fait fonctionner suit le même principe. Avec des portes logiques, un circuit qui additionne 2&#x202f;bits est assez facile à réaliser&#x202f;: il a 2 entrées, une pour chaque bit, et 2 sorties, le bit de somme et la retenue (1 + 1 = 10&#x202f;: bit de somme 0, retenue 1). Ce circuit s’appelle un demi-additionneur 1&#x202f;bit. Pour le rendre vraiment utile, on lui ajoute une troisième entrée qui reçoit la retenue de l’étage précédent, ce qui en fait un additionneur complet 1&#x202f;bit. Plusieurs additionneurs complets sont ensuite reliés l’un après l’autre&#x202f;: leurs sorties de somme donnent les bits du résultat, et la sortie de retenue de chaque additionneur est reliée à l’entrée de retenue du suivant, si bien que la retenue se propage d’un additionneur au suivant. Quatre additionneurs complets (FA, de l’anglais full adder) ainsi reliés forment un additionneur complet 4&#x202f;bits, qui additionne deux nombres de 4&#x202f;bits (deux quartets), soit en décimal deux nombres de 0 à 15. Le circuit intégré 7483, par exemple, donne les mêmes sommes, mais il anticipe ses retenues (retenue anticipée, en anglais carry look-ahead)&#x202f;: il calcule chacune directement à partir des entrées au lieu de la laisser se propager d’un FA au suivant. Avec la sortie de retenue du dernier FA comme cinquième bit, le résultat peut atteindre 11111 = 31, mais seulement si l’entrée de retenue du premier FA est à 1&#x202f;: 15 + 15 donne 30 (11110), et 15 + 15 + 1 donne 31 (11111).

Soustraire des nombres binaires avec des additionneurs binaires.
----------------------------------------------------------------

Des demi-soustracteurs et des soustracteurs complets 1&#x202f;bit peuvent se réaliser avec des portes logiques à peu près comme les additionneurs, mais en pratique on ne le fait pas. Soustraire B de A donne les mêmes quatre bits qu’additionner A et le complément à deux de B&#x202f;: un additionneur complet 4&#x202f;bits peut donc soustraire deux nombres de 4&#x202f;bits dès que le complément à deux de B a été formé. En électronique, on procède exactement comme sur le papier&#x202f;: des inverseurs sur toutes les entrées B changent chaque 0 en 1 et chaque 1 en 0, ce qui donne le complément à un de B (un inverseur, ou porte NON, transforme son entrée A en non A, noté aussi Ā&#x202f;: 1 quand A vaut 0, 0 quand A vaut 1). Le 1 binaire qui manque encore est ajouté en reliant l’entrée de retenue du premier FA, qui est à 0 dans une simple addition, à «&#x202f;+Vs&#x202f;», la tension d’alimentation, qui est le 1 logique.

Il faut ensuite lire correctement les sorties. Il y a deux cas, et dans les deux, les nombres d’entrée sont considérés comme non signés (de 0 à 15)&#x202f;:

1. A ≥ B&#x202f;: la différence est nulle ou positive, et sa valeur décimale est simplement la valeur des sorties de somme. La retenue de sortie Cout vaut alors 1, ce qui signifie qu’aucun emprunt n’a été nécessaire&#x202f;; contrairement à une addition, elle ne fait pas partie du résultat. Ici, Cout = 1 signifie donc «&#x202f;pas d’emprunt&#x202f;», à l’inverse du soustracteur complet 1&#x202f;bit, où Cout = 1 est un emprunt.

2. A &lt; B&#x202f;: la différence est négative. La retenue de sortie Cout vaut alors 0, ce qui signale que le résultat est négatif. Les sorties de somme contiennent 16 + (A - B), et leur complément à deux, lu comme un nombre non signé, est la valeur absolue de la différence, dont la valeur décimale est donc moins ce nombre.

Remarque importante&#x202f;: lues seules, comme un nombre signé en notation complément à deux, les sorties de somme ne sont justes que si le résultat est compris entre -8 et 7. Par exemple, 4 - 8 donne 1100, qui vaut bien -4 en nombre signé&#x202f;; mais 4 - 14 donne 0110, qui se lirait +6, et 15 - 2 donne 1101, qui se lirait -3 au lieu de 13. Lues avec Cout comme dans les deux cas ci-dessus, elles sont toujours justes&#x202f;: pour 4 - 14, Cout = 0, il faut donc prendre le complément à deux des sorties de somme&#x202f;: 1010, qui vaut 10 lu comme nombre non signé&#x202f;; comme le résultat est négatif, il vaut -10, la différence correcte.

Additionneurs-soustracteurs binaires.
=====================================

Puisqu’un additionneur complet 4&#x202f;bits peut à la fois additionner et soustraire deux nombres de 4&#x202f;bits, il n’est pas difficile de réaliser un circuit qui fait l’un ou l’autre, au choix selon la valeur binaire d’un signal de commande M&#x202f;: 0 pour l’addition, 1 pour la soustraction. Le soustracteur complet 4&#x202f;bits demande deux modifications&#x202f;:

1. Pour une addition, les entrées B sont utilisées telles quelles&#x202f;; pour une soustraction, elles sont inversées. Donc si M = 0, chaque bit de B reste tel quel, et si M = 1, chaque 0 devient 1 et chaque 1 devient 0. C’est exactement la table de vérité du OU exclusif (XOR) d’entrées B et M (B XOR 0 = B, B XOR 1 = non B)&#x202f;: les inverseurs du soustracteur sont donc remplacés par des portes XOR dont la seconde entrée est M.

2. Pour une soustraction, il faut aussi ajouter un 1 binaire, afin de transformer le complément à un de B en son complément à deux&#x202f;; pour une addition, il ne le faut pas. L’entrée de retenue du premier FA doit donc être à 0 quand M = 0 et à 1 quand M = 1&#x202f;: elle est simplement reliée à M.

Avec A et B considérés comme des nombres non signés (de 0 à 15), les sorties de somme, lues avec Cout, donnent alors A + B pour M = 0 et A - B pour M = 1. Dans une addition, la retenue de sortie Cout est une vraie retenue et fait partie du résultat, comme cinquième bit (de poids 16). Dans une soustraction, elle indique si le résultat est nul ou positif et se lit directement (Cout = 1), ou s’il est négatif (Cout = 0)&#x202f;; les sorties de somme contiennent alors 16 + (A - B), et leur complément à deux, lu comme un nombre non signé, est la valeur absolue du résultat.

Temps de propagation et retenue en cascade.
===========================================

Une porte logique ne répond pas instantanément&#x202f;: sa sortie ne suit un changement de ses entrées qu’après un court instant, son temps de propagation (quelques nanosecondes pour un circuit de la famille 7400). Les fenêtres des circuits le montrent dans leur mode pas à pas (l’entrée «&#x202f;Suivre les temps de propagation pas à pas&#x202f;» du menu contextuel, ou Ctrl+T)&#x202f;: chaque porte, inverseur, ET, OU ou XOR, prend un temps de propagation, et chaque additionneur complet se compose de deux demi-additionneurs (un XOR et un ET chacun) et d’un OU. Un changement traverse donc le circuit un temps de propagation après l’autre, comme le montre le chronogramme à côté de la fenêtre.

Dans le soustracteur complet 4 bits, passer de 0 - 0 à 0 - 1 (en fermant B₀) inverse B₀ après 1 temps de propagation&#x202f;; le premier demi-additionneur du bit 0 suit après 2, son second demi-additionneur après 3, et son OU, la retenue vers le bit 1, après 4. Chaque bit suivant ajoute 2 temps de propagation, ceux de son second demi-additionneur et de son OU&#x202f;: les sorties de somme n’affichent donc 1111 qu’après 9 temps de propagation, et Cout ne tombe à 0 qu’après 10. Aucun interrupteur seul ne prend plus de temps dans l’une ou l’autre fenêtre 4 bits&#x202f;; le demi-soustracteur est stable après 2 temps de propagation au plus, le soustracteur complet après 3 au plus. La retenue qui se propage est la partie lente d’un additionneur&#x202f;; c’est pourquoi le 7483 anticipe ses retenues.

Pendant que la retenue se propage, les sorties peuvent afficher des valeurs fausses pendant un instant. Dans la fenêtre du soustracteur complet 4&#x202f;bits (ou de l’additionneur-soustracteur avec M = 1), passer de 1 - 0 à 1 - 1 fait passer le résultat de 1 à 0, et pourtant la retenue vers le bit 1 retombe pendant un temps de propagation&#x202f;: dans le bit 0, la retenue du premier demi-additionneur tombe un temps de propagation avant que celle du second ne monte. Ce bref creux remonte la chaîne&#x202f;: les sorties S₁, S₂ et S₃ s’allument chacune à leur tour pendant un temps de propagation, et à l’instant 9 Cout s’éteint pendant un temps de propagation, si bien que le tableau affiche -16 à cet instant. Une impulsion brève et fausse de ce genre s’appelle une impulsion parasite (en anglais glitch)&#x202f;; on ne peut se fier aux sorties d’un circuit qu’une fois qu’il est stable.

Remarques.
==========

Opérations XOR sur plusieurs bits.
----------------------------------

La description habituelle du XOR (OU exclusif), selon laquelle la sortie vaut 1 quand l’une des entrées vaut 1 mais pas quand les deux valent 1, ne vaut que pour deux entrées. Un XOR à plus de deux entrées, comme la porte XOR à trois entrées du soustracteur complet 1&#x202f;bit (Dout = A XOR B XOR C), se calcule deux entrées à la fois. Comme le XOR est associatif et commutatif, tout comme l’addition, on peut prendre les entrées dans n’importe quel ordre et les regrouper comme on veut&#x202f;: (A XOR B) XOR C, A XOR (B XOR C) et (A XOR C) XOR B donnent la même sortie. Au bout du compte, la sortie vaut 1 quand un nombre impair d’entrées valent 1. Trois exemples, où xor désigne XOR&#x202f;:
  (1 xor 0) xor 0 = 1 xor 0 = 1
  (1 xor 0) xor 1 = 1 xor 1 = 0
  (1 xor 1) xor 1 = 0 xor 1 = 1

Arithmétique des nombres binaires signés en pratique.
-----------------------------------------------------

Dans les fenêtres 4&#x202f;bits de ce programme, les nombres A et B sont considérés comme non signés. Seul le résultat d’une soustraction A - B où B est plus grand que A est négatif&#x202f;: le tableau l’affiche avec un signe moins, tandis que les sorties de somme contiennent 16 de plus (pour 4 - 14 = -10, S vaut 0110 = 6) et que Cout = 0 indique qu’il faut retirer 16. Lire le résultat avec Cout comme décrit ci-dessus permet d’additionner et de soustraire des nombres de 0 à 15, avec des sommes de 0 à 30 et des différences de -15 à 15.

Cette lecture est toujours correcte&#x202f;: A - B vaut S quand Cout = 1 et S - 16 quand Cout = 0, où S est la valeur des sorties de somme lue comme un nombre non signé. Ce n’est simplement pas la lecture signée habituelle des bits&#x202f;: en nombre signé, 1010 représente -6 et non 10, pour A et B comme pour la somme ou la différence. Avec cette lecture en nombres signés, les mêmes circuits additionnent et soustraient aussi correctement, mais à une condition&#x202f;: le résultat doit rester entre -8 et 7. Sinon, il ne peut plus être interprété correctement.

Dans les vrais ordinateurs aussi, les résultats des circuits arithmétiques binaires ne sont utiles que tant qu’ils restent dans les limites fixées par la taille des nombres, c’est-à-dire par leur nombre de bits. Un résultat qui dépasse ces limites s’appelle un dépassement de capacité (en anglais overflow), souvent écrit «&#x202f;OVERFLOW&#x202f;» en majuscules. Les ordinateurs disposent de mécanismes qui détectent un dépassement de capacité, et les programmes peuvent l’intercepter et le traiter selon le cas.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1f</name>
    <message>
        <source>1-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Soustracteur complet 1 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LED C (borrow in)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (emprunt entrant)</translation>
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
        <translation>LED Dout (différence)</translation>
    </message>
    <message>
        <source>LED Cout (borrow out)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED Cout (emprunt sortant)</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Cliquez sur les interrupteurs pour mettre les entrées sous tension.</translation>
    </message>
    <message>
        <source>Switch C</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur C</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Table de vérité</translation>
    </message>
    <message>
        <source>Formulas</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Formules</translation>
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
        <translation>Calcul de la table de vérité&#x202f;:
==============================
  C1    =  Ā  ET  B
  C2    =  Ā  ET  C
  C3    =  B  ET  C
  Dout  =  A  XOR B  XOR C
  Cout  =  C1 OU  C2 OU  C3</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Soustracteur complet 1 bit.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1h</name>
    <message>
        <source>1-bit-half-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Demi-soustracteur 1 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Demi-soustracteur 1 bit.</translation>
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
        <translation>LED D (différence)</translation>
    </message>
    <message>
        <source>LED C (borrow)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (emprunt)</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Cliquez sur les interrupteurs pour mettre les entrées sous tension.</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Table de vérité</translation>
    </message>
</context>
<context>
    <name>TfSubtractor4f</name>
    <message>
        <source>4-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Soustracteur complet 4 bits</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fermer</translation>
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
        <translation>Interrupteur A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Interrupteur B₀</translation>
    </message>
    <message>
        <source>4-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Soustracteur complet 4 bits.</translation>
    </message>
    <message>
        <source>4 bits binary subtraction:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Soustraction binaire sur 4 bits&#x202f;:</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tableau des résultats</translation>
    </message>
    <message>
        <source> DEC </source>
        <extracomment>Column heading of the result table: short for &quot;decimal&quot; (the column shows the numbers in decimal). At most 5 characters, the spaces around it included (fixed 52 px column).</extracomment>
        <translation> DÉC </translation>
    </message>
    <message>
        <source>Number 1</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Nombre 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Nombre 2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <extracomment>Row heading of the result table: at most 14 characters (fixed 137 px column); abbreviate if needed.</extracomment>
        <translation>Complément à 2</translation>
    </message>
    <message>
        <source>Block diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Schéma fonctionnel&#x202f;:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Cliquez sur les interrupteurs pour mettre les entrées sous tension.</translation>
    </message>
</context>
<context>
    <name>TfSubtractors</name>
    <message>
        <source>Logic gates application: Binary subtractors</source>
        <translation>Application des portes logiques&#x202f;: soustracteurs binaires</translation>
    </message>
    <message>
        <source>Binary subtractors made with logic gates.</source>
        <translation>Soustracteurs binaires réalisés avec des portes logiques.</translation>
    </message>
    <message>
        <source>Description of the 1-bit half-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Description du demi-soustracteur 1 bit</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.
======================
A 1-bit half-subtractor (an AND gate, an XOR gate and an inverter) computes A - B for its inputs A and B, two 1-bit binary numbers. Outputs: D, the difference, and C, the borrow out (C = 1 for A = 0, B = 1: 0 - 1 borrows from the next bit).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>Demi-soustracteur 1&#x202f;bit.
========================
Un demi-soustracteur 1&#x202f;bit (portes ET et XOR, un inverseur) calcule A - B pour ses entrées A et B, deux nombres binaires de 1&#x202f;bit. Sorties&#x202f;: D, la différence, et C, l’emprunt sortant (C = 1 si A = 0, B = 1&#x202f;: 0 - 1 emprunte au bit suivant).</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Demi-soustracteur 1 bit</translation>
    </message>
    <message>
        <source>Description of the 1-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Description du soustracteur complet 1 bit</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.
======================
A 1-bit full-subtractor (AND, XOR and OR gates and an inverter) computes A - B - C: A and B are 1-bit binary numbers, the third input C is the borrow in from the bit before. Outputs: Dout, the difference, and Cout, the borrow out (1 = borrow).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>Soustracteur complet 1&#x202f;bit.
===========================
Un soustracteur complet 1&#x202f;bit (portes ET, XOR, OU, inverseur) calcule A - B - C, où A et B sont des nombres binaires de 1&#x202f;bit et C l’emprunt entrant, venu du bit précédent. Sorties&#x202f;: Dout, la différence, et Cout, l’emprunt sortant (1 = emprunt).</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Soustracteur complet 1 bit</translation>
    </message>
    <message>
        <source>Description of the n-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Description du soustracteur complet n bits</translation>
    </message>
    <message>
        <source>n-bit-full-subtractor.
======================
A subtraction can be done by adding the 2&apos;s complement of the number to be subtracted (its 1&apos;s complement, every bit inverted, plus 1; see Help), so a binary adder can perform binary subtraction.
4-bit-full-subtractor: the number to be subtracted, B, passes through inverters, forming its 1&apos;s complement; the carry input at +Vs (logic 1) adds the missing 1, so the 4-bit adder adds A and the 2&apos;s complement of B. For A and B unsigned (0 to 15), the outputs S3 S2 S1 S0 (the sum) and Cout give the result of A - B. Cout = 1 means no borrow (A ≥ B): Cout is dropped and the result is the sum, zero or positive. Cout = 0 means A &lt; B: the result is negative, minus the 2&apos;s complement of the sum.</source>
        <extracomment>Description in a text box of fixed size (8 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>Soustracteur complet n bits.
============================
Soustraire revient à additionner le complément à deux du nombre à soustraire (son complément à un, chaque bit inversé, plus 1&#x202f;; voir l’Aide)&#x202f;: un additionneur binaire peut donc soustraire.
Soustracteur complet 4 bits&#x202f;: des inverseurs forment le complément à un de B, le nombre à soustraire&#x202f;; l’entrée de retenue à +Vs (1 logique) ajoute le 1 manquant&#x202f;: l’additionneur 4 bits additionne A et le complément à deux de B. Pour A et B non signés (0 à 15), les sorties S3 S2 S1 S0 (la somme) et Cout donnent A - B. Cout = 1&#x202f;: pas d’emprunt (A ≥ B), on ignore Cout, le résultat est la somme, nulle ou positive. Cout = 0&#x202f;: A &lt; B, le résultat négatif vaut moins le complément à deux de la somme.</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Soustracteur complet 4 bits</translation>
    </message>
    <message>
        <source>Description of the n-bit full-adder-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Description de l’additionneur-soustracteur n bits</translation>
    </message>
    <message>
        <source>n-bit-full-adder-subtractor.
============================
A binary adder-subtractor adds or subtracts binary numbers in one circuit; the value of a control signal M chooses which.
S3 S2 S1 S0: these outputs, with Cout, give the result of the addition A + B if M = 0, and of the subtraction A - B if M = 1, for A and B unsigned (0 to 15). Cout is, if M = 0, the carry of the addition (the fifth bit of the sum, worth 16), and if M = 1, the sign of the result (1 = zero or positive, 0 = negative).</source>
        <extracomment>Description in a text box of fixed size (6 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>Additionneur-soustracteur n bits.
=================================
Un additionneur-soustracteur binaire additionne ou soustrait en un seul circuit, selon la valeur d’un signal de commande M.
S3 S2 S1 S0&#x202f;: ces sorties, avec Cout, donnent le résultat de l’addition A + B si M = 0, et de la soustraction A - B si M = 1, pour A et B non signés (0 à 15). Si M = 0, Cout est la retenue de l’addition (cinquième bit de la somme, de poids 16)&#x202f;; si M = 1, c’est le signe du résultat&#x202f;: nul ou positif si Cout = 1, négatif si Cout = 0.</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Additionneur-soustr. 4 bits</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About &quot;Voltaro4&quot;</source>
        <extracomment>Title of the About box; Voltaro4 is the program&apos;s name.</extracomment>
        <translation>À propos de «&#x202f;Voltaro4&#x202f;»</translation>
    </message>
    <message>
        <source>Electronics simulation.
Using logic gates to make binary subtractor circuits.

Version %1, the Qt edition for Linux and Windows.</source>
        <extracomment>The About box&apos;s text; keep its line breaks. %1 is the version number. The box wraps a line much longer than the English ones: keep each as short.</extracomment>
        <translation>Simulation électronique.
Circuits soustracteurs binaires en portes logiques.

Version %1, édition Qt pour Linux et Windows.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <extracomment>Menu whose entries open a circuit window with its exercises beside it.</extracomment>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit in it</extracomment>
        <translation>Autres menus</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Demi-soustracteur 1 bit</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Soustracteur complet 1 bit</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Soustracteur complet 4 bits</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Additionneur-soustracteur 4 bits</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the circuit that a file of exercises is for, with the exercises beside it.</source>
        <extracomment>Help for the command line option --exercises; &quot;file&quot; is its value</extracomment>
        <translation>Ouvre le circuit auquel est destiné un fichier d’exercices, avec les exercices à côté.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A file of exercises, opened as with --exercises.</source>
        <extracomment>Help for a file named on the command line without an option</extracomment>
        <translation>Un fichier d’exercices, ouvert comme avec --exercises.</translation>
    </message>
    <message>
        <source>a file of exercises needs a name.</source>
        <extracomment>On the command line, --exercises or a file name given as &quot;&quot;</extracomment>
        <translation>un fichier d’exercices a besoin d’un nom.</translation>
    </message>
    <message>
        <source>one file of exercises at a time, not %1.</source>
        <extracomment>On the command line: %1 is how many files of exercises were given (2 or more)</extracomment>
        <translation>un seul fichier d’exercices à la fois, pas %1.</translation>
    </message>
</context>
</TS>
