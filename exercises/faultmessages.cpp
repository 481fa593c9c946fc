// SPDX-License-Identifier: MIT
// The catalogue of exercise file faults, worded for teachers.
#include "exercises/faultmessages.h"

#include <QFileInfo>

namespace {

QString fromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString TExerciseFaults::text(const logic::FormulaFault& fault)
{
    using logic::Fault;
    const QString detail = fromStd(fault.Detail);
    const QString other = fromStd(fault.Other);
    switch (fault.Kind) {
    case Fault::Syntax:
        if (detail.isEmpty())
            return tr("the formula ends too early.");
        if (!other.isEmpty())
            //: %1 is where reading stopped, %2 the product meant: 16*Cout
            return tr("the formula cannot be read from “%1” on; for a product, write “%2”.")
                .arg(detail, other);
        return tr("the formula cannot be read from “%1” on.").arg(detail);
    case Fault::UnknownSignal:
        return tr("there is no signal “%1”; did you mean “%2”?").arg(detail, other);
    case Fault::NoSuchSignal:
        //: %1 is the name written, %2 the circuit's signals: A, B, NotA, D, C, Vs
        return tr("there is no signal “%1” in this circuit; its signals are %2.")
            .arg(detail, other);
    case Fault::NumberTooLarge:
        return tr("the number %1 is too large.").arg(detail);
    case Fault::ImpossibleValue:
        //: %1 is a signal, %2 a value it cannot take (Cout can never be 2)
        return tr("%1 can never be %2.").arg(detail, other);
    case Fault::ExpectedCondition:
        return tr("a condition is needed here, such as Cout = 1.");
    case Fault::ExpectedNumber:
        return tr("a number is needed here, such as A - B, not a condition.");
    case Fault::TooComplex:
        return tr("the formula is too long or too deeply nested.");
    case Fault::Empty:
        return tr("the file is empty.");
    case Fault::TooLarge:
        return tr("the file is larger than %1 MiB; a set of exercises takes a few kilobytes.")
            .arg(logic::kMostFileBytes / (1024 * 1024));
    case Fault::NotText:
        return tr("this line is not UTF-8 text; save the file as UTF-8.");
    case Fault::LineTooLong:
        return tr("the line is longer than %1 bytes.").arg(logic::kMostLineBytes);
    case Fault::ExpectedKey:
        return tr("“%1” is not of the form key: value.").arg(detail);
    case Fault::UnknownKey:
        return tr("there is no key “%1”; the keys are circuit, title, exercise, task, hint, "
                  "explain, goal, count, inputs and answer.")
            .arg(detail);
    case Fault::KeyTwice:
        return tr("“%1” is given twice.").arg(detail);
    case Fault::KeyNotForKind:
        //: %1 is a key of the file, %2 a kind of exercise: make, predict or find
        return tr("“%1” does not belong in a “%2” exercise.").arg(detail, other);
    case Fault::SetKeyLate:
        return tr("“%1” belongs at the top of the file, before the first exercise.").arg(detail);
    case Fault::BeforeExercise:
        return tr("“%1” belongs to an exercise: start one first with “exercise: make”, "
                  "“exercise: predict” or “exercise: find”.")
            .arg(detail);
    case Fault::MissingKey:
        return tr("“%1” is missing.").arg(detail);
    case Fault::BadLanguageTag:
        return tr("“%1” is not a language code such as de or pt_BR.").arg(detail);
    case Fault::NoPlainText:
        return tr("“%1” is given only with language codes; give it once without one too, "
                  "as in “%1: …”.")
            .arg(detail);
    case Fault::UnknownCircuit:
        return tr("there is no circuit “%1”; the circuits are half-subtractor, "
                  "full-subtractor, subtractor4 and addsub4.")
            .arg(detail);
    case Fault::UnknownKind:
        return tr("there is no kind of exercise “%1”; the kinds are make, predict and find.")
            .arg(detail);
    case Fault::TooManyExercises:
        return tr("a set holds at most %1 exercises.").arg(detail);
    case Fault::NoExercise:
        return tr("the file holds no exercise.");
    case Fault::NeverHolds:
        return tr("no setting of the switches makes this condition true.");
    case Fault::HoldsAtStart:
        return tr("the condition is true already with every switch open, where each "
                  "exercise starts.");
    case Fault::InputsNotOne:
        if (detail == QLatin1String("0"))
            return tr("these inputs contradict each other: no setting of the switches fits "
                      "them.");
        return tr("these inputs fit %1 settings of the switches; name every switch, so "
                  "that exactly one fits.")
            .arg(detail);
    case Fault::BadCount:
        return tr("“%1” is not a count; write a whole number from 1 on, or all.").arg(detail);
    case Fault::CountTooLarge:
        //: %1 is how many settings the file asks for, %2 how many the condition holds for
        return tr("%1 settings are asked for, but the condition holds for only %2.")
            .arg(detail, other);
    case Fault::UnknownAnswer:
        return tr("“%1” is not an answer; write number and a formula, bits and a bus, lights "
                  "and signals, or, about a change, delays, changes and a signal, or last and "
                  "signals.")
            .arg(detail);
    case Fault::NotABus:
        return detail.isEmpty()
                   ? tr("bits needs a bus, such as S.")
                   : tr("“%1” is a single signal; bits needs a bus, such as S.").arg(detail);
    case Fault::NotANet:
        return detail.isEmpty()
                   ? tr("lights needs the signals whose LEDs to tick, such as S0, Cout.")
                   : tr("“%1” is a bus; lights needs single signals, such as S0.").arg(detail);
    case Fault::TooManyLights:
        return tr("at most %1 lights can be asked for.").arg(detail);
    case Fault::LightTwice:
        return tr("“%1” is named twice.").arg(detail);
    case Fault::NotASwitch:
        return tr("“%1” is not a switch; change needs the switch that flips, such as B0.")
            .arg(detail);
    case Fault::TimeNeedsChange:
        return tr("an answer about time needs the switch that flips, such as change: B0.");
    case Fault::ChangeNeedsTime:
        //: %1 is the answer written in the file
        return tr("change goes with an answer about time (delays, changes or last), not with "
                  "“%1”.")
            .arg(detail);
    }
    return {};
}

QString TExerciseFaults::message(const QString& path, const logic::ReadFault& fault)
{
    const QString file = QFileInfo(path).fileName();
    if (fault.Line == 0)
        //: %1 is the file's name, %2 what is wrong with it
        return tr("%1: %2").arg(file, text(fault.What));
    //: %1 is the file's name, %2 the line, %3 what is wrong with it
    return tr("%1, line %2: %3").arg(file, QString::number(fault.Line), text(fault.What));
}

QString InSentence(QString systemReason)
{
    while (systemReason.endsWith(QLatin1Char('.')))
        systemReason.chop(1);
    return systemReason;
}

QString TExerciseFaults::unreadable(const QString& path, const QString& why)
{
    //: %1 is the file's name, %2 why it cannot be read (from the system)
    return tr("%1: the file cannot be read (%2).").arg(QFileInfo(path).fileName(), InSentence(why));
}

QString TExerciseFaults::otherCircuit(const QString& path, std::string_view circuit)
{
    //: %1 is the file's name, %2 the circuit it names (subtractor4, as the file writes it)
    return tr("%1: this set is for the circuit “%2”, not for this one.")
        .arg(QFileInfo(path).fileName(),
             QString::fromUtf8(circuit.data(), qsizetype(circuit.size())));
}

QString TExerciseFaults::notAFile(const QString& path, bool folder)
{
    const QString name = QFileInfo(path).fileName();
    if (folder)
        //: %1 is the name of a folder chosen as a file of exercises
        return tr("%1 is a folder, not a file of exercises.").arg(name);
    //: %1 is the name of a named pipe or a device chosen as a file of exercises
    return tr("%1 is not a plain file but a pipe or a device; a file of exercises is a plain "
              "text file.")
        .arg(name);
}

QString TExerciseFaults::noAnswer(std::chrono::milliseconds wait)
{
    //: Why a file cannot be read: %1 is a number of seconds
    return tr("it did not answer within %1 s").arg(wait.count() / 1000.0);
}
