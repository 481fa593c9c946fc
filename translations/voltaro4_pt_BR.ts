<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>NetNames</name>
    <message>
        <source>Carry into bit %1</source>
        <extracomment>The carry from one full adder into the next; %1 is the number (1, 2 or 3) of the bit it goes into</extracomment>
        <translation>Transporte para o bit %1</translation>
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
        <translation>Bit %1, primeiro meio-somador: soma</translation>
    </message>
    <message>
        <source>Bit %1, first half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its first half adder</extracomment>
        <translation>Bit %1, primeiro meio-somador: transporte</translation>
    </message>
    <message>
        <source>Bit %1, second half-adder: carry</source>
        <extracomment>Inside the full adder of bit %1: the carry of its second half adder</extracomment>
        <translation>Bit %1, segundo meio-somador: transporte</translation>
    </message>
</context>
<context>
    <name>TCircuitWindow</name>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual size (100 %)</source>
        <extracomment>Zooms the window back to its actual size</extracomment>
        <translation>Tamanho real (100%)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Exercises…</source>
        <extracomment>Opens the window of exercises beside the circuit</extracomment>
        <translation>Exercícios…</translation>
    </message>
    <message>
        <source>Step mode: click a switch, then step through it.</source>
        <extracomment>Below the circuit in step mode, before any switch has changed</extracomment>
        <translation>Modo passo a passo: clique em uma chave e avance passo a passo.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %2, not settled yet.</source>
        <extracomment>Below the circuit in step mode: %1 is the moment shown, %2 the last one, where the circuit settles; the LEDs and table show signals on their way</extracomment>
        <translation>Modo passo a passo: instante %1 de %2, ainda não estável.</translation>
    </message>
    <message>
        <source>Step mode: moment %1 of %1, settled.</source>
        <extracomment>Below the circuit in step mode: %1 is the last moment, where the circuit has settled</extracomment>
        <translation>Modo passo a passo: instante %1 de %1, estável.</translation>
    </message>
    <message>
        <source>Hidden until you have answered</source>
        <extracomment>Over a truth table while a prediction waits for its answer</extracomment>
        <translation>Oculta até você responder</translation>
    </message>
    <message>
        <source>The exercises of this circuit could not be loaded: %1</source>
        <extracomment>%1 says what is wrong: the set&apos;s file, its line and the fault</extracomment>
        <translation>Não foi possível carregar os exercícios deste circuito: %1</translation>
    </message>
</context>
<context>
    <name>TExerciseFaults</name>
    <message>
        <source>there is no signal “%1”; did you mean “%2”?</source>
        <translation>não existe o sinal “%1”; você quis dizer “%2”?</translation>
    </message>
    <message>
        <source>the number %1 is too large.</source>
        <translation>o número %1 é grande demais.</translation>
    </message>
    <message>
        <source>%1 can never be %2.</source>
        <extracomment>%1 is a signal, %2 a value it cannot take (Cout can never be 2)</extracomment>
        <translation>%1 nunca pode valer %2.</translation>
    </message>
    <message>
        <source>a condition is needed here, such as Cout = 1.</source>
        <translation>aqui é preciso uma condição, por exemplo Cout = 1.</translation>
    </message>
    <message>
        <source>a number is needed here, such as A - B, not a condition.</source>
        <translation>aqui é preciso um número, por exemplo A - B, não uma condição.</translation>
    </message>
    <message>
        <source>the formula is too long or too deeply nested.</source>
        <translation>a fórmula é longa demais ou aninhada demais.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>o arquivo está vazio.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB; a set of exercises takes a few kilobytes.</source>
        <translation>o arquivo tem mais de %1 MiB; uma lista de exercícios ocupa poucos kilobytes.</translation>
    </message>
    <message>
        <source>this line is not UTF-8 text; save the file as UTF-8.</source>
        <translation>esta linha não é texto UTF-8; salve o arquivo como UTF-8.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes.</source>
        <translation>a linha tem mais de %1 bytes.</translation>
    </message>
    <message>
        <source>“%1” is not of the form key: value.</source>
        <translation>“%1” não tem a forma chave: valor.</translation>
    </message>
    <message>
        <source>there is no key “%1”; the keys are circuit, title, exercise, task, hint, explain, goal, count, inputs and answer.</source>
        <translation>não existe a chave “%1”; as chaves são circuit, title, exercise, task, hint, explain, goal, count, inputs e answer.</translation>
    </message>
    <message>
        <source>“%1” is given twice.</source>
        <translation>“%1” aparece duas vezes.</translation>
    </message>
    <message>
        <source>“%1” does not belong in a “%2” exercise.</source>
        <extracomment>%1 is a key of the file, %2 a kind of exercise: make, predict or find</extracomment>
        <translation>“%1” não cabe num exercício “%2”.</translation>
    </message>
    <message>
        <source>“%1” belongs at the top of the file, before the first exercise.</source>
        <translation>“%1” fica no início do arquivo, antes do primeiro exercício.</translation>
    </message>
    <message>
        <source>“%1” belongs to an exercise: start one first with “exercise: make”, “exercise: predict” or “exercise: find”.</source>
        <translation>“%1” pertence a um exercício: comece primeiro um com “exercise: make”, “exercise: predict” ou “exercise: find”.</translation>
    </message>
    <message>
        <source>“%1” is missing.</source>
        <translation>falta “%1”.</translation>
    </message>
    <message>
        <source>“%1” is not a language code such as de or pt_BR.</source>
        <translation>“%1” não é um código de idioma como de ou pt_BR.</translation>
    </message>
    <message>
        <source>“%1” is given only with language codes; give it once without one too, as in “%1: …”.</source>
        <translation>“%1” aparece só com códigos de idioma; escreva-o também uma vez sem código, como em “%1: …”.</translation>
    </message>
    <message>
        <source>there is no circuit “%1”; the circuits are half-subtractor, full-subtractor, subtractor4 and addsub4.</source>
        <translation>não existe o circuito “%1”; os circuitos são half-subtractor, full-subtractor, subtractor4 e addsub4.</translation>
    </message>
    <message>
        <source>there is no kind of exercise “%1”; the kinds are make, predict and find.</source>
        <translation>não existe o tipo de exercício “%1”; os tipos são make, predict e find.</translation>
    </message>
    <message>
        <source>a set holds at most %1 exercises.</source>
        <translation>uma lista tem no máximo %1 exercícios.</translation>
    </message>
    <message>
        <source>the file holds no exercise.</source>
        <translation>o arquivo não contém nenhum exercício.</translation>
    </message>
    <message>
        <source>no setting of the switches makes this condition true.</source>
        <translation>nenhuma posição das chaves torna esta condição verdadeira.</translation>
    </message>
    <message>
        <source>the condition is true already with every switch open, where each exercise starts.</source>
        <translation>a condição já é verdadeira com todas as chaves abertas, que é como cada exercício começa.</translation>
    </message>
    <message>
        <source>these inputs fit %1 settings of the switches; name every switch, so that exactly one fits.</source>
        <translation>estas entradas servem para %1 posições das chaves; cite cada chave, para que sirva exatamente uma.</translation>
    </message>
    <message>
        <source>“%1” is not a count; write a whole number from 1 on, or all.</source>
        <translation>“%1” não é uma quantidade; escreva um número inteiro a partir de 1, ou all.</translation>
    </message>
    <message>
        <source>bits needs a bus, such as S.</source>
        <translation>bits precisa de um barramento, por exemplo S.</translation>
    </message>
    <message>
        <source>“%1” is a single signal; bits needs a bus, such as S.</source>
        <translation>“%1” é um sinal só; bits precisa de um barramento, por exemplo S.</translation>
    </message>
    <message>
        <source>lights needs the signals whose LEDs to tick, such as S0, Cout.</source>
        <translation>lights precisa dos sinais cujos LEDs devem ser marcados, por exemplo S0, Cout.</translation>
    </message>
    <message>
        <source>“%1” is a bus; lights needs single signals, such as S0.</source>
        <translation>“%1” é um barramento; lights precisa de sinais simples, por exemplo S0.</translation>
    </message>
    <message>
        <source>at most %1 lights can be asked for.</source>
        <translation>podem ser pedidos no máximo %1 LEDs.</translation>
    </message>
    <message>
        <source>“%1” is named twice.</source>
        <translation>“%1” aparece duas vezes.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line, %3 what is wrong with it</extracomment>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be read (from the system)</extracomment>
        <translation>%1: o arquivo não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>the formula ends too early.</source>
        <translation>a fórmula termina cedo demais.</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on; for a product, write “%2”.</source>
        <extracomment>%1 is where reading stopped, %2 the product meant: 16*Cout</extracomment>
        <translation>a fórmula não pode ser lida a partir de “%1”; para um produto, escreva “%2”.</translation>
    </message>
    <message>
        <source>the formula cannot be read from “%1” on.</source>
        <translation>a fórmula não pode ser lida a partir de “%1”.</translation>
    </message>
    <message>
        <source>there is no signal “%1” in this circuit; its signals are %2.</source>
        <extracomment>%1 is the name written, %2 the circuit&apos;s signals: A, B, NotA, D, C, Vs</extracomment>
        <translation>não existe o sinal “%1” neste circuito; os sinais dele são %2.</translation>
    </message>
    <message>
        <source>these inputs contradict each other: no setting of the switches fits them.</source>
        <translation>estas entradas se contradizem: nenhuma posição das chaves serve para elas.</translation>
    </message>
    <message>
        <source>%1 settings are asked for, but the condition holds for only %2.</source>
        <extracomment>%1 is how many settings the file asks for, %2 how many the condition holds for</extracomment>
        <translation>são pedidas %1 posições, mas a condição só vale para %2.</translation>
    </message>
    <message>
        <source>“%1” is not an answer; write number and a formula, bits and a bus, lights and signals, or, about a change, delays, changes and a signal, or last and signals.</source>
        <translation>“%1” não é uma resposta; escreva number e uma fórmula, bits e um barramento, lights e sinais ou, sobre uma mudança, delays, changes e um sinal, ou last e sinais.</translation>
    </message>
    <message>
        <source>“%1” is not a switch; change needs the switch that flips, such as B0.</source>
        <translation>“%1” não é uma chave; change precisa da chave que muda, por exemplo B0.</translation>
    </message>
    <message>
        <source>an answer about time needs the switch that flips, such as change: B0.</source>
        <translation>uma resposta sobre o tempo precisa da chave que muda, por exemplo change: B0.</translation>
    </message>
    <message>
        <source>change goes with an answer about time (delays, changes or last), not with “%1”.</source>
        <extracomment>%1 is the answer written in the file</extracomment>
        <translation>change vai com uma resposta sobre o tempo (delays, changes ou last), não com “%1”.</translation>
    </message>
    <message>
        <source>%1: this set is for the circuit “%2”, not for this one.</source>
        <extracomment>%1 is the file&apos;s name, %2 the circuit it names (subtractor4, as the file writes it)</extracomment>
        <translation>%1: esta série é para o circuito “%2”, não para este.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of exercises.</source>
        <extracomment>%1 is the name of a folder chosen as a file of exercises</extracomment>
        <translation>%1 é uma pasta, não um arquivo de exercícios.</translation>
    </message>
    <message>
        <source>%1 is not a plain file but a pipe or a device; a file of exercises is a plain text file.</source>
        <extracomment>%1 is the name of a named pipe or a device chosen as a file of exercises</extracomment>
        <translation>%1 não é um arquivo comum, mas um pipe ou um dispositivo; um arquivo de exercícios é um arquivo de texto comum.</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why a file cannot be read: %1 is a number of seconds</extracomment>
        <translation>ele não respondeu em %1 s</translation>
    </message>
</context>
<context>
    <name>TExercisesWindow</name>
    <message>
        <source>Exercises: %1</source>
        <extracomment>Title of the exercises window; %1 is the circuit window&apos;s title.</extracomment>
        <translation>Exercícios: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <extracomment>Name that screen readers give the box with the exercise&apos;s task.</extracomment>
        <translation>Enunciado</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Name that screen readers give the answer box.</extracomment>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Button of fixed size (100 x 30 px): checks the answer and shows the circuit. About 10 characters.</extracomment>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Name that screen readers give the box that says whether an answer is right.</extracomment>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button of fixed size (96 x 30 px): goes to the exercise before. About 10 characters.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Button of fixed size (96 x 30 px): shows the exercise&apos;s hint. About 10 characters.</extracomment>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Start over</source>
        <extracomment>Button of fixed size (138 x 30 px): starts the whole set of exercises again. About 15 characters.</extracomment>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label before the box where the student types their name for the results file.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>Name that screen readers give the box for the student&apos;s name.</extracomment>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Save results…</source>
        <extracomment>Button of fixed size (200 x 30 px): writes the results to a file for the teacher. About 22 characters; keep the ellipsis.</extracomment>
        <translation>Salvar resultados…</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>Button of fixed size (120 x 30 px): opens a teacher&apos;s set of exercises from a file. About 12 characters; keep the ellipsis.</extracomment>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (100 x 30 px).</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>meio-subtrator de 1 bit</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>subtrator completo de 1 bit</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>subtrator completo de 4 bits</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Within a sentence: the circuit&apos;s name as its window&apos;s caption gives it</extracomment>
        <translation>somador-subtrator de 4 bits</translation>
    </message>
    <message>
        <source>%1 is a set of exercises for the %2, not for this circuit. Open it from that circuit&apos;s window.</source>
        <extracomment>%1 is a file&apos;s name, %2 the name of a circuit (4-bit full-subtractor)</extracomment>
        <translation>%1 é uma lista de exercícios para o %2, não para este circuito. Abra-a pela janela daquele circuito.</translation>
    </message>
    <message>
        <source>Exercises not opened</source>
        <translation>Exercícios não abertos</translation>
    </message>
    <message>
        <source>Open exercises</source>
        <translation>Abrir exercícios</translation>
    </message>
    <message>
        <source>Exercise sets (*.txt);;All files (*)</source>
        <translation>Listas de exercícios (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>make it happen</source>
        <translation>fazer acontecer</translation>
    </message>
    <message>
        <source>predict</source>
        <translation>prever</translation>
    </message>
    <message>
        <source>find them all</source>
        <translation>encontrar todos</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many the set has, %3 its kind</extracomment>
        <translation>Exercício %1 de %2: %3</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked.</source>
        <translation>Ajuste as chaves no circuito: cada clique é verificado.</translation>
    </message>
    <message>
        <source>Set the switches on the circuit: every click is checked. Found: %1 of %2.</source>
        <extracomment>%1 is how many settings were found, %2 how many are asked for</extracomment>
        <translation>Ajuste as chaves no circuito: cada clique é verificado. Encontradas: %1 de %2.</translation>
    </message>
    <message>
        <source>Your answer, a whole number:</source>
        <translation>Sua resposta, um número inteiro:</translation>
    </message>
    <message>
        <source>Your answer, %1 as a bit pattern:</source>
        <extracomment>%1 names the bits, most significant first: S₃ S₂ S₁ S₀</extracomment>
        <translation>Sua resposta, %1 como padrão de bits:</translation>
    </message>
    <message>
        <source>Tick the LEDs that will light:</source>
        <translation>Marque os LEDs que vão acender:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <extracomment>%1 is how many exercises of the set are solved, %2 how many it has</extracomment>
        <translation>%1 de %2 resolvidos</translation>
    </message>
    <message>
        <source>Not yet.</source>
        <translation>Ainda não.</translation>
    </message>
    <message>
        <source>Not yet: %1.</source>
        <translation>Ainda não: %1.</translation>
    </message>
    <message>
        <source>Found one: %1 of %2.</source>
        <translation>Encontrou uma: %1 de %2.</translation>
    </message>
    <message>
        <source>You have found this one already: %1 of %2.</source>
        <translation>Esta você já encontrou: %1 de %2.</translation>
    </message>
    <message>
        <source>Not this one. Found so far: %1 of %2.</source>
        <translation>Esta não. Encontradas até agora: %1 de %2.</translation>
    </message>
    <message>
        <source>Not this one: %1. Found so far: %2 of %3.</source>
        <extracomment>%1 says what the circuit shows; %2 of %3 counts what was found</extracomment>
        <translation>Esta não: %1. Encontradas até agora: %2 de %3.</translation>
    </message>
    <message>
        <source>Right! The circuit shows it.</source>
        <translation>Certo! O circuito mostra isso.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Resolvido.</translation>
    </message>
    <message>
        <source>Right! That makes %1 of %2.</source>
        <translation>Certo! São %1 de %2.</translation>
    </message>
    <message>
        <source>Right! Lit: %1.</source>
        <translation>Certo! Acesos: %1.</translation>
    </message>
    <message>
        <source>Not quite. Lit: %1. You ticked: %2.</source>
        <extracomment>%1 lists the LEDs that are lit, %2 those the student ticked</extracomment>
        <translation>Não exatamente. Acesos: %1. Você marcou: %2.</translation>
    </message>
    <message>
        <source>Right! %1 shows %2.</source>
        <translation>Certo! %1 mostra %2.</translation>
    </message>
    <message>
        <source>Not quite: %1 shows %2; you said %3.</source>
        <extracomment>%1 is a bus (S), %2 its bits, %3 what the student wrote</extracomment>
        <translation>Não exatamente: %1 mostra %2; você disse %3.</translation>
    </message>
    <message>
        <source>Right! The circuit gives %1.</source>
        <translation>Certo! O circuito dá %1.</translation>
    </message>
    <message>
        <source>Not quite: the circuit gives %1; you said %2.</source>
        <translation>Não exatamente: o circuito dá %1; você disse %2.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>Why: %1</source>
        <translation>Por quê: %1</translation>
    </message>
    <message>
        <source>Start the exercises over? What you have solved so far is cleared.</source>
        <translation>Recomeçar os exercícios? O que você resolveu até agora será apagado.</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Salvar resultados</translation>
    </message>
    <message>
        <source>Type your name in the Name box first, so that your teacher knows whose results these are.</source>
        <translation>Digite primeiro seu nome na caixa Nome, para que seu professor saiba de quem são estes resultados.</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <extracomment>The suggested file name: %1 the student&apos;s name, %2 the set&apos;s title, %3 the date</extracomment>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Arquivos de planilha (*.csv)</translation>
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
        <translation>Lista</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvido</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No LED: what is lit, or what the student ticked</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>What a signal or a sum shows now: %1 is it (S, A − B), %2 its value</extracomment>
        <translation>%1 vale %2</translation>
    </message>
    <message>
        <source>Switches: %1. The circuit shows them once you have answered.</source>
        <extracomment>%1 lists the switches the exercise sets: A = 0111 (7), B = 0101 (5), M = 1</extracomment>
        <translation>Chaves: %1. O circuito as mostra depois que você responder.</translation>
    </message>
    <message>
        <source>The circuit has not settled yet: step on, or press Settle, to see whether you are right.</source>
        <extracomment>Exercises, in step mode before the circuit has settled</extracomment>
        <translation>O circuito ainda não se estabilizou: avance ou pressione “Estado final” para saber se você acertou.</translation>
    </message>
    <message>
        <source>Answer first: the switches move when you press Check.</source>
        <translation>Responda primeiro: as chaves se movem quando você clicar em Verificar.</translation>
    </message>
    <message>
        <source>The start, with every switch open, is one of them already: %1 of %2.</source>
        <extracomment>%1 of %2 counts what was found</extracomment>
        <translation>O início, com todas as chaves abertas, já é uma delas: %1 de %2.</translation>
    </message>
    <message>
        <source>The hint shows here after %1 clicks that do not solve the exercise, or now with Hint.</source>
        <extracomment>%1 is how many clicks that do not solve the exercise bring its hint (3 or more)</extracomment>
        <translation>A dica aparece aqui depois de %1 cliques que não resolvem o exercício, ou agora mesmo com Dica.</translation>
    </message>
    <message>
        <source>The hint shows here when you come back twice to a setting found before, or now with Hint.</source>
        <translation>A dica aparece aqui quando você volta duas vezes a uma combinação já encontrada, ou agora mesmo com Dica.</translation>
    </message>
    <message>
        <source>The hint shows here when you press Hint.</source>
        <translation>A dica aparece aqui quando você clica em Dica.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number in digits; write one such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>“%1” não é um número inteiro escrito com algarismos; escreva um como %2.</translation>
    </message>
    <message>
        <source>“%1” has too many digits for this circuit; write a small whole number such as %2.</source>
        <extracomment>%1 is what the student wrote, %2 an example: −7</extracomment>
        <translation>“%1” tem algarismos demais para este circuito; escreva um número inteiro pequeno como %2.</translation>
    </message>
    <message>
        <source>Write your answer first: a whole number, such as %1.</source>
        <extracomment>%1 is an example: −7</extracomment>
        <translation>Escreva primeiro sua resposta: um número inteiro, por exemplo %1.</translation>
    </message>
    <message>
        <source>“%1” holds more than 0s and 1s; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>“%1” contém algo além de 0 e 1; escreva %2 bits, cada um 0 ou 1, por exemplo %3.</translation>
    </message>
    <message>
        <source>“%1” does not have %2 bits; write %2 bits, each 0 or 1, such as %3.</source>
        <extracomment>%1 is what the student wrote, %2 how many bits, %3 an example: 0110</extracomment>
        <translation>“%1” não tem %2 bits; escreva %2 bits, cada um 0 ou 1, por exemplo %3.</translation>
    </message>
    <message>
        <source>Write your answer first: %1 bits, each 0 or 1, such as %2.</source>
        <extracomment>%1 is how many bits, %2 an example: 0110</extracomment>
        <translation>Escreva primeiro sua resposta: %1 bits, cada um 0 ou 1, por exemplo %2.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two readings in &quot;Not yet: S is 0011; Cout is 1&quot;</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Switches: %1. To watch the change, turn on step mode (Ctrl+T) and click %2.</source>
        <translation>Chaves: %1. Para ver, ative o passo a passo (Ctrl+T) e clique em %2.</translation>
    </message>
    <message>
        <source>Switches: %1, then %2 flips. The circuit shows the change once you have answered.</source>
        <translation>Chaves: %1, depois %2 muda. O circuito mostra depois da sua resposta.</translation>
    </message>
    <message>
        <source>Your answer, a number of gate delays:</source>
        <translation>Sua resposta, um número de atrasos de porta:</translation>
    </message>
    <message>
        <source>Your answer, how often %1 changes:</source>
        <extracomment>%1 is a signal: S₂</extracomment>
        <translation>Sua resposta, quantas vezes %1 muda:</translation>
    </message>
    <message>
        <source>Tick the signals that change last:</source>
        <translation>Marque os sinais que mudam por último:</translation>
    </message>
    <message>
        <source>Right! Gate delays until the circuit settles: %1.</source>
        <translation>Certo! Atrasos de porta até o circuito se estabilizar: %1.</translation>
    </message>
    <message>
        <source>Not quite. Gate delays until the circuit settles: %1; you said %2.</source>
        <extracomment>%1 is the circuit&apos;s answer, %2 the student&apos;s</extracomment>
        <translation>Não exatamente. Atrasos de porta até o circuito se estabilizar: %1; você disse %2.</translation>
    </message>
    <message>
        <source>Right! Changes of %1 on the way: %2.</source>
        <translation>Certo! Mudanças de %1 no caminho: %2.</translation>
    </message>
    <message>
        <source>Not quite. Changes of %1 on the way: %2; you said %3.</source>
        <extracomment>%1 is a signal, %2 how often it changes, %3 the student&apos;s answer</extracomment>
        <translation>Não exatamente. Mudanças de %1 no caminho: %2; você disse %3.</translation>
    </message>
    <message>
        <source>Right! Last to change: %1.</source>
        <translation>Certo! Mudam por último: %1.</translation>
    </message>
    <message>
        <source>Not quite. Last to change: %1. You ticked: %2.</source>
        <extracomment>%1 lists the signals that change last, %2 those ticked</extracomment>
        <translation>Não exatamente. Mudam por último: %1. Você marcou: %2.</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be written (from the system: No space left on device)</extracomment>
        <translation>Não foi possível salvar os resultados como %1: %2.</translation>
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
        <translation>Complemento de</translation>
    </message>
    <message>
        <source>of B</source>
        <extracomment>Block diagram, second line of &quot;1&apos;s complement of B&quot;.</extracomment>
        <translation>um de B</translation>
    </message>
    <message>
        <source>4-bit parallel</source>
        <extracomment>Block diagram, first line of &quot;4-bit parallel binary adder&quot; inside its box; at most about 24 characters.</extracomment>
        <translation>Somador binário</translation>
    </message>
    <message>
        <source>binary adder</source>
        <extracomment>Block diagram, second line of &quot;4-bit parallel binary adder&quot;; at most about 24 characters.</extracomment>
        <translation>paralelo de 4 bits</translation>
    </message>
    <message>
        <source>Result of the subtraction A − B</source>
        <extracomment>Block diagram, under the outputs S₃…S₀; at most about 36 characters. The minus sign is U+2212.</extracomment>
        <translation>Resultado da subtração A − B</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Block diagram, first line inside each of the four small full-adder boxes; at most about 7 characters.</extracomment>
        <translation>Somador</translation>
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
        <translation>aceso</translation>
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
        <translation>Acompanhar os atrasos de porta passo a passo</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Board menu: show the circuit one gate delay later</extracomment>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Board menu: show the circuit one gate delay earlier</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Board menu: step on by itself, one gate delay after another</extracomment>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Board menu: jump to the moment the circuit has settled</extracomment>
        <translation>Estado final</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Board menu: stop stepping on by itself</extracomment>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>TTimingDiagram</name>
    <message>
        <source>gate delays →</source>
        <extracomment>Timing diagram: the title of the time axis, whose numbers count gate delays after a change; it stands left of them, above the signals&apos; names</extracomment>
        <translation>atrasos de porta →</translation>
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
        <translation>Nenhuma chave mudou</translation>
    </message>
    <message>
        <source>%1, glitch</source>
        <extracomment>What a screen reader says of a level in the timing diagram that the change undoes before the circuit settles; %1 is the level, 0 or 1</extracomment>
        <translation>%1, pulso espúrio</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Timing diagram: shows the circuit one gate delay later. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Timing diagram: steps on by itself, one gate delay after another (while playing the button says Pause). Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Settle</source>
        <extracomment>Timing diagram: jumps to the moment the circuit has settled. Button of fixed size (130 x 31 px): the translation must fit it.</extracomment>
        <translation>Estado final</translation>
    </message>
    <message>
        <source>Speed:</source>
        <extracomment>Timing diagram: the label of the slider that sets how fast Play steps on; at most about 15 characters.</extracomment>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Speed of Play</source>
        <extracomment>Name that screen readers give the slider that sets how fast Play steps on.</extracomment>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <extracomment>Name that screen readers give the timing diagram, which they read as a table.</extracomment>
        <translation>Diagrama de tempos</translation>
    </message>
    <message>
        <source>A row for each signal, a column for each moment after the change, one gate delay apart; each cell is the level 0 or 1. Moving along a row shows that moment on the circuit.</source>
        <extracomment>What screen readers say of the timing diagram.</extracomment>
        <translation>Uma linha por sinal, uma coluna por instante após a mudança, a um atraso de porta um do outro; cada célula é o nível 0 ou 1. Ao percorrer uma linha, o circuito mostra aquele instante.</translation>
    </message>
    <message>
        <source>Show the signals inside the full adders</source>
        <extracomment>Timing diagram: adds the traces of the half adders&apos; sums and carries inside each full adder, which the schematic does not draw. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Mostrar os sinais dentro dos somadores completos</translation>
    </message>
    <message>
        <source>Show the last changes side by side</source>
        <extracomment>Timing diagram: shows the last few changes of the switches side by side, earlier ones to the left. A check box of fixed width: the box and the text have 480 px (about 45 characters).</extracomment>
        <translation>Mostrar as últimas mudanças lado a lado</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <extracomment>Title of the timing diagram window; %1 is the circuit window&apos;s title</extracomment>
        <translation>Diagrama de tempos: %1</translation>
    </message>
    <message>
        <source>One gate delay earlier</source>
        <extracomment>Tooltip of the Back button; its key follows in brackets</extracomment>
        <translation>Um atraso de porta antes</translation>
    </message>
    <message>
        <source>One gate delay later</source>
        <extracomment>Tooltip of the Step button; its key follows in brackets</extracomment>
        <translation>Um atraso de porta depois</translation>
    </message>
    <message>
        <source>Step on by itself, or stop</source>
        <extracomment>Tooltip of the Play button; its key follows in brackets</extracomment>
        <translation>Avançar sozinho, ou parar</translation>
    </message>
    <message>
        <source>To the moment the circuit has settled</source>
        <extracomment>Tooltip of the Settle button; its key follows in brackets</extracomment>
        <translation>Ao instante em que o circuito está estável</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Click a switch, then step through the gate delays.</source>
        <extracomment>Timing diagram, before any switch has changed in step mode</extracomment>
        <translation>Clique em uma chave e depois avance um atraso de porta por vez.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after 1 gate delay.</source>
        <extracomment>Timing diagram: %1 is the moment shown (0), gate delays after the change</extracomment>
        <translation>Instante %1: o circuito se estabiliza após 1 atraso de porta.</translation>
    </message>
    <message>
        <source>Moment %1: the circuit settles after %2 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, gate delays after the change; %2 the gate delays (2 or more) the change takes to settle</extracomment>
        <translation>Instante %1: o circuito se estabiliza após %2 atrasos de porta.</translation>
    </message>
    <message>
        <source>Moment 1: settled after 1 gate delay.</source>
        <extracomment>Timing diagram: the circuit has settled one gate delay after the change</extracomment>
        <translation>Instante 1: estável após 1 atraso de porta.</translation>
    </message>
    <message>
        <source>Moment %1: settled after %1 gate delays.</source>
        <extracomment>Timing diagram: %1 is the moment shown, the last one: the gate delays (2 or more) the change took to settle</extracomment>
        <translation>Instante %1: estável após %1 atrasos de porta.</translation>
    </message>
    <message>
        <source>%1 s per gate delay</source>
        <extracomment>Timing diagram: the speed of Play; %1 is a number of seconds (2, 1, 1/2, 1/4 or 1/10)</extracomment>
        <translation>%1 s por atraso de porta</translation>
    </message>
</context>
<context>
    <name>TfAddSub4f</name>
    <message>
        <source>4-bit-full-adder-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Somador-subtrator de 4 bits</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fechar</translation>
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
        <translation>Chave A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B₀</translation>
    </message>
    <message>
        <source>Switch M</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave M</translation>
    </message>
    <message>
        <source>4-bit-full-adder-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Somador-subtrator de 4 bits.</translation>
    </message>
    <message>
        <source>4 bits binary ADDITION:</source>
        <extracomment>Caption of the result table while M = 0 (open); the label takes the width of its text.</extracomment>
        <translation>Adição binária de 4 bits:</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Diagrama:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Clique nas chaves para aplicar tensão às entradas.</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabela de resultados</translation>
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
        <translation>Compl. de dois</translation>
    </message>
    <message>
        <source>4 bits binary SUBTRACTION:</source>
        <extracomment>Caption of the result table while M = 1 (closed); the label takes the width of its text.</extracomment>
        <translation>Subtração binária de 4 bits:</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Voltaro4 Help</source>
        <translation>Ajuda do Voltaro4</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Name that screen readers give the help text box.</extracomment>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fechar</translation>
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
        <translation>Números binários e operações binárias.
======================================

Esta ajuda foi escrita para leitores que ainda não conhecem bem os números binários, a aritmética binária e as operações lógicas, nem os circuitos eletrônicos feitos com portas lógicas. Ela explica os fundamentos que as janelas de circuitos deste programa dão por conhecidos. Supõe-se um conhecimento básico de números binários e de componentes eletrônicos.

Números binários com sinal.
===========================

Os números binários, como os decimais, podem ser sem sinal ou com sinal. Num número sem sinal, todos os bits fazem parte do valor. Num número com sinal, o bit mais significativo, o da esquerda, é o bit de sinal: na notação em complemento de dois, que os computadores usam (veja adiante), 0 significa zero ou positivo e 1 significa negativo.

Isso só funciona se o tamanho do número for fixo. Em complemento de dois, 1000 é negativo com meio byte (4 bits), em que vale -8, mas com um byte (8 bits) o mesmo 1000 se escreve 00001000 e é positivo; contando a partir de 00000000, o primeiro número negativo é então 10000000, que vale -128.

Como, então, escrever um número negativo? A ideia mais simples seria pôr em 1 apenas o bit de sinal: 0001 para o decimal 1, 1001 para o decimal -1 e 1000 para -0. Com um somador binário comum, que soma o bit de sinal como qualquer outro bit, isso não funciona, como mostra a soma 1 + (-2) em meio byte:
  0001 +
  1010
  ------
  1011
Isso daria o decimal -3, mas o resultado correto é -1.

Por isso, os números binários negativos são escritos em outra notação: o complemento de um ou o complemento de dois.

Números binários em complemento de um.
======================================

O complemento de um de um número binário troca cada 0 por 1 e cada 1 por 0: o complemento de um de 0001 é 1110, o de 0010 é 1101. Eis de novo 1 + (-2), com -2 escrito nesta notação:
  0001 +
  1101
  ------
  1110
O resultado é o complemento de um de 0001, ou seja, o decimal -1, o que aqui está correto.

Esta notação tem dois inconvenientes. Primeiro, o complemento de um de 0000 é 1111, que representa -0: com duas formas de escrever o decimal 0, +0 (0000) e -0 (1111), é fácil se confundir. Segundo, uma soma nem sempre sai certa de imediato: -1 + 2, ou seja, 1110 + 0010, dá 10000, um bit a mais. Seus últimos quatro bits, 0000, estão errados; só somando de volta a eles o bit extra, o transporte que sai do bit da esquerda (o transporte circular, em inglês &quot;end-around carry&quot;), se obtém o correto 0001.

Números binários em complemento de dois.
========================================

O complemento de dois de um número binário é o seu complemento de um mais 1 binário: o complemento de dois de 0001 é 1111, o de 0010 é 1110. Eis mais uma vez 1 + (-2), com -2 escrito nesta notação:

  0001 +
  1110
  ------
  1111
O resultado é o complemento de dois de 1, ou seja, o decimal -1.

Os dois inconvenientes desaparecem. Um transporte que sai do bit da esquerda é simplesmente descartado: -1 + 2, ou seja, 1111 + 0010, dá 10001, e descartando o transporte fica o correto 0001, como acontece sempre que o resultado está entre -8 e 7, a faixa dos meios bytes com sinal (veja adiante). E o complemento de dois de 0000 é 0000, então só existe um zero:

  binário 0        0000
  compl. de um     1111
  compl. de dois   1111 +
                   0001
                  -------
                  10000   (= 0000, depois de descartado o transporte)

Os números com sinal também mudam o intervalo decimal que um número de certo tamanho abrange. Em meio byte, os números sem sinal vão de 0 (0000) a 15 (1111); os números com sinal em complemento de dois, só de -8 (1000) a 7 (0111).

Somadores e subtratores binários.
=================================

Como fazer somadores binários com portas lógicas.
-------------------------------------------------

Mesmo o computador mais simples precisa somar e subtrair, por isso contém circuitos que somam e subtraem números binários. Num computador moderno, esses circuitos ficam em microchips com bilhões de transistores, mas a eletrônica por trás deles funciona do mesmo jeito. Com portas lógicas, um circuito que soma 2 bits é relativamente fácil de montar: ele tem 2 entradas, uma para cada bit, e 2 saídas, o bit de soma e o transporte, o &quot;vai-um&quot; (1 + 1 = 10: bit de soma 0, transporte 1). Esse circuito se chama meio-somador de 1 bit. Para que seja realmente útil, ele ganha uma terceira entrada, que recebe o transporte do estágio anterior, e assim se torna um somador completo de 1 bit. Vários somadores completos são então ligados um após o outro: suas saídas de soma dão os bits do resultado, e a saída de transporte de cada somador alimenta a entrada de transporte do seguinte, de modo que o transporte se propaga de um somador ao seguinte. Quatro somadores completos (FA) ligados assim formam um somador completo de 4 bits, que soma dois números de 4 bits (dois meios bytes), em decimal dois números de 0 a 15. O chip 7483, por exemplo, dá as mesmas somas, mas antecipa seus transportes (carry look-ahead): calcula cada um diretamente a partir das entradas, em vez de deixá-los se propagar de um FA ao seguinte. Com a saída de transporte do último FA como quinto bit, o resultado pode chegar a 11111 = 31, mas só se a entrada de transporte do primeiro FA for 1: 15 + 15 dá 30 (11110), e 15 + 15 + 1 dá 31 (11111).

Como subtrair números binários com somadores binários.
------------------------------------------------------

Meios-subtratores e subtratores completos de 1 bit podem ser feitos com portas lógicas de modo muito parecido com os somadores, mas na prática isso não se faz. Subtrair B de A dá os mesmos quatro bits que somar A e o complemento de dois de B, por isso um somador completo de 4 bits pode subtrair dois números de 4 bits assim que o complemento de dois de B estiver formado. Eletronicamente, isso se faz exatamente como no papel: inversores em todas as entradas B trocam cada 0 por 1 e cada 1 por 0, o que dá o complemento de um de B (um inversor, ou porta NOT, transforma sua entrada A em não A, também escrito Ā: 1 quando A é 0, 0 quando A é 1). O 1 binário que ainda falta é somado ligando a entrada de transporte do primeiro FA, que numa adição comum é 0, a &quot;+Vs&quot;, a tensão de alimentação, que é o 1 lógico.

Em seguida, as saídas precisam ser lidas do jeito certo. Há dois casos, e em ambos os números de entrada são tomados como sem sinal (de 0 a 15):

1. A ≥ B: a diferença é zero ou positiva, e seu valor decimal é simplesmente o valor das saídas de soma. O transporte de saída Cout é então 1, o que significa que nenhum empréstimo foi necessário; ao contrário do que ocorre numa adição, ele não faz parte do resultado. Então aqui Cout = 1 significa que não houve empréstimo, o oposto do subtrator completo de 1 bit, em que Cout = 1 é um empréstimo.

2. A &lt; B: a diferença é negativa. O transporte de saída Cout é então 0, o que marca o resultado como negativo. As saídas de soma contêm 16 + (A - B), e o complemento de dois delas, lido como número sem sinal, é o valor absoluto da diferença, cujo valor decimal é, portanto, menos esse número.

Observação importante: lidas sozinhas, como um número com sinal em notação de complemento de dois, as saídas de soma só estão certas quando o resultado fica entre -8 e 7. Por exemplo, 4 - 8 dá 1100, que é de fato -4 como número com sinal; mas 4 - 14 dá 0110, que seria lido como +6, e 15 - 2 dá 1101, que seria lido como -3 em vez de 13. Lidas junto com Cout, como nos dois casos acima, elas estão sempre certas: para 4 - 14, Cout = 0, então é preciso tomar o complemento de dois das saídas de soma: 1010, que é 10 quando lido como número sem sinal; como o resultado é negativo, ele vale -10, a diferença correta.

Somadores-subtratores binários.
===============================

Como um somador completo de 4 bits pode tanto somar quanto subtrair dois números de 4 bits, não é difícil montar um circuito que faça uma coisa ou outra, conforme o valor binário de um sinal de controle M: 0 para adição, 1 para subtração. O subtrator completo de 4 bits precisa de duas mudanças:

1. Numa adição, as entradas B são usadas como estão; numa subtração, são invertidas. Então, se M = 0, cada bit de B fica como está, e se M = 1, cada 0 vira 1 e cada 1 vira 0. Essa é exatamente a tabela-verdade da XOR com as entradas B e M (B XOR 0 = B, B XOR 1 = não B), por isso os inversores do subtrator são substituídos por portas XOR cuja segunda entrada é M.

2. Numa subtração, é preciso somar também um 1 binário, para transformar o complemento de um de B em seu complemento de dois; numa adição, não. A entrada de transporte do primeiro FA deve, portanto, ser 0 quando M = 0 e 1 quando M = 1, por isso ela é simplesmente ligada a M.

Com A e B tomados como números sem sinal (de 0 a 15), as saídas de soma, lidas com Cout, dão então A + B para M = 0 e A - B para M = 1. Numa adição, o transporte de saída Cout é um transporte de verdade e pertence ao resultado, como seu quinto bit (de peso 16). Numa subtração, ele indica se o resultado é zero ou positivo e pode ser lido diretamente (Cout = 1), ou se é negativo (Cout = 0); nesse caso, as saídas de soma contêm 16 + (A - B), e o complemento de dois delas, lido como número sem sinal, é o valor absoluto do resultado.

Atrasos de porta e o transporte em cascata.
===========================================

Uma porta lógica não responde na hora: sua saída acompanha uma mudança nas entradas só depois de um breve tempo, seu atraso de porta (alguns nanossegundos num chip da família 7400). As janelas dos circuitos mostram isso no modo passo a passo (a opção &quot;Acompanhar os atrasos de porta passo a passo&quot; do menu de contexto, ou Ctrl+T): cada porta, seja inversor, AND, OR ou XOR, leva um atraso de porta, e cada somador completo é formado por dois meios-somadores (uma XOR e uma AND cada) e uma OR. Assim, uma mudança percorre o circuito um atraso de porta de cada vez, como mostra o diagrama de tempos ao lado da janela.

No subtrator completo de 4 bits, passar de 0 - 0 para 0 - 1 (fechando B₀) inverte B₀ após 1 atraso de porta; o primeiro meio-somador do bit 0 vem após 2, seu segundo meio-somador após 3 e sua OR, o transporte para o bit 1, após 4. Cada bit seguinte acrescenta 2 atrasos de porta, os de seu segundo meio-somador e de sua OR, de modo que as saídas de soma só mostram 1111 após 9 atrasos de porta, e Cout só cai para 0 após 10. Nenhuma chave sozinha leva mais tempo em nenhuma das duas janelas de 4 bits; o meio-subtrator se estabiliza após no máximo 2 atrasos de porta, o subtrator completo após no máximo 3. O transporte em cascata é a parte lenta de um somador; é por isso que o 7483 antecipa seus transportes.

Enquanto o transporte se propaga, as saídas podem mostrar valores errados por um instante. Na janela do subtrator de 4 bits (ou do somador-subtrator com M = 1), passar de 1 - 0 para 1 - 1 muda o resultado de 1 para 0, mas o transporte para o bit 1 cai durante um atraso de porta: no bit 0, o transporte do primeiro meio-somador cai um atraso de porta antes que o do segundo suba. Essa breve queda sobe pela cadeia: as saídas S₁, S₂ e S₃ acendem uma após a outra, cada uma por um atraso de porta, e no instante 9 Cout apaga por um atraso de porta, de modo que a tabela mostra -16 nesse instante. Um pulso curto e errado assim se chama pulso espúrio (em inglês glitch); só se pode confiar nas saídas de um circuito depois que ele se estabiliza.

Observações.
============

Operações XOR com vários bits.
------------------------------

A descrição usual da XOR, de que a saída é 1 quando uma das entradas é 1, mas não quando as duas são, vale só para duas entradas. Uma XOR com mais entradas, como a porta XOR de três entradas do subtrator completo de 1 bit (Dout = A XOR B XOR C), é calculada duas entradas de cada vez. Como a XOR é associativa e comutativa, assim como a adição, as entradas podem ser tomadas em qualquer ordem e agrupadas de qualquer jeito: (A XOR B) XOR C, A XOR (B XOR C) e (A XOR C) XOR B dão a mesma saída. No fim, a saída é 1 quando um número ímpar de entradas é 1. Três exemplos, com xor no lugar de XOR:
  (1 xor 0) xor 0 = 1 xor 0 = 1
  (1 xor 0) xor 1 = 1 xor 1 = 0
  (1 xor 1) xor 1 = 0 xor 1 = 1

Aritmética binária com sinal na prática.
----------------------------------------

Nas janelas de 4 bits deste programa, os números A e B são tomados como sem sinal. Só é negativo o resultado de uma subtração A - B em que B é maior que A: a tabela o mostra com sinal de menos, enquanto as saídas de soma guardam 16 a mais (para 4 - 14 = -10, S vale 0110 = 6) e Cout = 0 diz que é preciso tirar 16. Ler o resultado com Cout, como descrito acima, permite somar e subtrair números de 0 a 15, com somas de 0 a 30 e diferenças de -15 a 15.

Essa leitura está sempre correta: A - B é S quando Cout = 1 e S - 16 quando Cout = 0, onde S é o valor das saídas de soma lido como número sem sinal. Só que ela não é a leitura usual dos bits com sinal: como número com sinal, 1010 representa -6 e não 10, tanto para A e B quanto para a soma ou a diferença. Lidos assim, como números com sinal, os mesmos circuitos também somam e subtraem corretamente, mas com uma condição: o resultado deve ficar entre -8 e 7. Caso contrário, ele não pode mais ser interpretado corretamente.

Também nos computadores reais, os resultados dos circuitos aritméticos binários só são úteis enquanto ficam dentro dos limites dados pelo tamanho dos números, isto é, pelo seu número de bits. Um resultado além desses limites se chama estouro (em inglês &quot;overflow&quot;), muitas vezes escrito &quot;OVERFLOW&quot; em maiúsculas. Os computadores têm mecanismos que detectam um estouro, e os programas podem capturá-lo e tratá-lo conforme o caso.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1f</name>
    <message>
        <source>1-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Subtrator completo de 1 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>LED C (borrow in)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (empréstimo de entrada)</translation>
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
        <translation>LED Dout (diferença)</translation>
    </message>
    <message>
        <source>LED Cout (borrow out)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED Cout (empréstimo de saída)</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Clique nas chaves para aplicar tensão às entradas.</translation>
    </message>
    <message>
        <source>Switch C</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave C</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabela-verdade</translation>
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
        <translation>Cálculos da tabela-verdade:
===========================
  C1    =  Ā  AND B
  C2    =  Ā  AND C
  C3    =  B  AND C
  Dout  =  A  XOR B  XOR C
  Cout  =  C1 OR  C2 OR  C3</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Subtrator completo de 1 bit.</translation>
    </message>
</context>
<context>
    <name>TfSubtractor1h</name>
    <message>
        <source>1-bit-half-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Meio-subtrator de 1 bit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Meio-subtrator de 1 bit.</translation>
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
        <translation>LED D (diferença)</translation>
    </message>
    <message>
        <source>LED C (borrow)</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>LED C (empréstimo)</translation>
    </message>
    <message>
        <source>Switch A</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave A</translation>
    </message>
    <message>
        <source>Switch B</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Clique nas chaves para aplicar tensão às entradas.</translation>
    </message>
    <message>
        <source>Truth table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabela-verdade</translation>
    </message>
</context>
<context>
    <name>TfSubtractor4f</name>
    <message>
        <source>4-bit-full-subtractor</source>
        <extracomment>The circuit&apos;s name: its heading, the main window&apos;s button and menu entry, the exercises and the help name it alike.</extracomment>
        <translation>Subtrator completo de 4 bits</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of fixed size (94 x 31 px): the translation must fit it.</extracomment>
        <translation>Fechar</translation>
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
        <translation>Chave A₃</translation>
    </message>
    <message>
        <source>Switch B₃</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B₃</translation>
    </message>
    <message>
        <source>Switch A₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave A₂</translation>
    </message>
    <message>
        <source>Switch B₂</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B₂</translation>
    </message>
    <message>
        <source>Switch A₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave A₁</translation>
    </message>
    <message>
        <source>Switch B₁</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B₁</translation>
    </message>
    <message>
        <source>Switch A₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave A₀</translation>
    </message>
    <message>
        <source>Switch B₀</source>
        <extracomment>Screen-reader name of a switch or LED: keep its signal name (A₃, Cout, M…) exactly, subscript included.</extracomment>
        <translation>Chave B₀</translation>
    </message>
    <message>
        <source>4-bit-full-subtractor.</source>
        <extracomment>Heading above the schematic; the label grows around its centre to its text.</extracomment>
        <translation>Subtrator completo de 4 bits.</translation>
    </message>
    <message>
        <source>4 bits binary subtraction:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Subtração binária de 4 bits:</translation>
    </message>
    <message>
        <source>Result table</source>
        <extracomment>Name that screen readers give this table or text box.</extracomment>
        <translation>Tabela de resultados</translation>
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
        <translation>Compl. de dois</translation>
    </message>
    <message>
        <source>Block diagram:</source>
        <extracomment>Caption above the result table or the diagram; the label grows to the right to its text.</extracomment>
        <translation>Diagrama de blocos:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <extracomment>Hint below the schematic; the label grows to the right to its text, but must stay inside the window.</extracomment>
        <translation>Clique nas chaves para aplicar tensão às entradas.</translation>
    </message>
</context>
<context>
    <name>TfSubtractors</name>
    <message>
        <source>Logic gates application: Binary subtractors</source>
        <translation>Aplicação das portas lógicas: subtratores binários</translation>
    </message>
    <message>
        <source>Binary subtractors made with logic gates.</source>
        <translation>Subtratores binários feitos com portas lógicas.</translation>
    </message>
    <message>
        <source>Description of the 1-bit half-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descrição do meio-subtrator de 1 bit</translation>
    </message>
    <message>
        <source>1-bit-half-subtractor.
======================
A 1-bit half-subtractor (an AND gate, an XOR gate and an inverter) computes A - B for its inputs A and B, two 1-bit binary numbers. Outputs: D, the difference, and C, the borrow out (C = 1 for A = 0, B = 1: 0 - 1 borrows from the next bit).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>Meio-subtrator de 1 bit.
========================
O meio-subtrator de 1 bit (uma porta AND, uma XOR e um inversor) calcula A - B das entradas A e B, dois números binários de 1 bit. Saídas: D, a diferença, e C, o empréstimo (C = 1 para A = 0, B = 1: 0 - 1 pede emprestado ao bit seguinte).</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Meio-subtrator de 1 bit</translation>
    </message>
    <message>
        <source>Description of the 1-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descrição do subtrator completo de 1 bit</translation>
    </message>
    <message>
        <source>1-bit-full-subtractor.
======================
A 1-bit full-subtractor (AND, XOR and OR gates and an inverter) computes A - B - C: A and B are 1-bit binary numbers, the third input C is the borrow in from the bit before. Outputs: Dout, the difference, and Cout, the borrow out (1 = borrow).</source>
        <extracomment>Description in a text box of fixed size (4 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them).</extracomment>
        <translation>Subtrator completo de 1 bit.
============================
O subtrator completo de 1 bit (portas AND, XOR e OR e um inversor) calcula A - B - C: A e B são números binários de 1 bit, a entrada C é o empréstimo vindo do bit anterior. Saídas: Dout, a diferença, e Cout, o empréstimo de saída (1 = empréstimo).</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Subtrator completo de 1 bit</translation>
    </message>
    <message>
        <source>Description of the n-bit full-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descrição do subtrator completo de n bits</translation>
    </message>
    <message>
        <source>n-bit-full-subtractor.
======================
A subtraction can be done by adding the 2&apos;s complement of the number to be subtracted (its 1&apos;s complement, every bit inverted, plus 1; see Help), so a binary adder can perform binary subtraction.
4-bit-full-subtractor: the number to be subtracted, B, passes through inverters, forming its 1&apos;s complement; the carry input at +Vs (logic 1) adds the missing 1, so the 4-bit adder adds A and the 2&apos;s complement of B. For A and B unsigned (0 to 15), the outputs S3 S2 S1 S0 (the sum) and Cout give the result of A - B. Cout = 1 means no borrow (A ≥ B): Cout is dropped and the result is the sum, zero or positive. Cout = 0 means A &lt; B: the result is negative, minus the 2&apos;s complement of the sum.</source>
        <extracomment>Description in a text box of fixed size (8 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>Subtrator completo de n bits.
=============================
Pode-se subtrair somando o complemento de dois do subtraendo (seu complemento de um, cada bit invertido, mais 1; ver Ajuda), então um somador binário pode fazer subtração binária.
Subtrator completo de 4 bits: o subtraendo B passa por inversores, que formam seu complemento de um; a entrada de transporte em +Vs (1 lógico) soma o 1 que falta, e o somador de 4 bits soma A e o complemento de dois de B. Com A e B sem sinal (0 a 15), as saídas S3 S2 S1 S0 (a soma) e Cout dão o resultado de A - B. Cout = 1: sem empréstimo (A ≥ B), Cout é descartado e o resultado é a soma, zero ou positivo. Cout = 0: A &lt; B, o resultado é negativo, menos o complemento de dois da soma.</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Subtrator completo (4 bits)</translation>
    </message>
    <message>
        <source>Description of the n-bit full-adder-subtractor</source>
        <extracomment>Name that screen readers give this text box.</extracomment>
        <translation>Descrição do somador-subtrator de n bits</translation>
    </message>
    <message>
        <source>n-bit-full-adder-subtractor.
============================
A binary adder-subtractor adds or subtracts binary numbers in one circuit; the value of a control signal M chooses which.
S3 S2 S1 S0: these outputs, with Cout, give the result of the addition A + B if M = 0, and of the subtraction A - B if M = 1, for A and B unsigned (0 to 15). Cout is, if M = 0, the carry of the addition (the fifth bit of the sum, worth 16), and if M = 1, the sign of the result (1 = zero or positive, 0 = negative).</source>
        <extracomment>Description in a text box of fixed size (6 lines at 15 px, already full in English): the translation must fit it, so be terse. Line 1 is the heading, line 2 its underline of = signs exactly as long as the heading; then one line per paragraph (the box wraps them). The token &quot;S3 S2 S1 S0&quot; must appear exactly once, in the second paragraph, written exactly so: the program replaces it with S₃ S₂ S₁ S₀.</extracomment>
        <translation>Somador-subtrator de n bits.
============================
Um somador-subtrator soma ou subtrai números binários num só circuito; o valor de um sinal de controle M escolhe qual.
S3 S2 S1 S0: estas saídas, com Cout, dão o resultado da adição A + B se M = 0 e da subtração A - B se M = 1, com A e B sem sinal (0 a 15). Cout é, se M = 0, o transporte da adição (o quinto bit da soma, de peso 16), e se M = 1, o sinal do resultado (1 = zero ou positivo, 0 = negativo).</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <extracomment>Button of fixed size (250 x 31 px) that opens the circuit window: the name that the circuit window&apos;s caption gives the circuit; shorten it only where that does not fit.</extracomment>
        <translation>Somador-subtrator de 4 bits</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About &quot;Voltaro4&quot;</source>
        <extracomment>Title of the About box; Voltaro4 is the program&apos;s name.</extracomment>
        <translation>Sobre o &quot;Voltaro4&quot;</translation>
    </message>
    <message>
        <source>Electronics simulation.
Using logic gates to make binary subtractor circuits.

Version %1, the Qt edition for Linux and Windows.</source>
        <extracomment>The About box&apos;s text; keep its line breaks. %1 is the version number. The box wraps a line much longer than the English ones: keep each as short.</extracomment>
        <translation>Simulação de eletrônica.
Circuitos subtratores binários com portas lógicas.

Versão %1, a edição Qt para Linux e Windows.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <extracomment>Menu whose entries open a circuit window with its exercises beside it.</extracomment>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit in it</extracomment>
        <translation>Mais menus</translation>
    </message>
    <message>
        <source>1-bit half-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Meio-subtrator de 1 bit</translation>
    </message>
    <message>
        <source>1-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Subtrator completo de 1 bit</translation>
    </message>
    <message>
        <source>4-bit full-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Subtrator completo de 4 bits</translation>
    </message>
    <message>
        <source>4-bit full-adder-subtractor</source>
        <comment>Exercises menu</comment>
        <extracomment>Entry of the Exercises menu, which has room for the whole name: use the name that the circuit window&apos;s caption gives the circuit.</extracomment>
        <translation>Somador-subtrator de 4 bits</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Opens the circuit that a file of exercises is for, with the exercises beside it.</source>
        <extracomment>Help for the command line option --exercises; &quot;file&quot; is its value</extracomment>
        <translation>Abre o circuito a que se destina um arquivo de exercícios, com os exercícios ao lado.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>A file of exercises, opened as with --exercises.</source>
        <extracomment>Help for a file named on the command line without an option</extracomment>
        <translation>Um arquivo de exercícios, aberto como com --exercises.</translation>
    </message>
    <message>
        <source>a file of exercises needs a name.</source>
        <extracomment>On the command line, --exercises or a file name given as &quot;&quot;</extracomment>
        <translation>um arquivo de exercícios precisa de um nome.</translation>
    </message>
    <message>
        <source>one file of exercises at a time, not %1.</source>
        <extracomment>On the command line: %1 is how many files of exercises were given (2 or more)</extracomment>
        <translation>um arquivo de exercícios por vez, não %1.</translation>
    </message>
</context>
</TS>
