// SPDX-License-Identifier: MIT
// The program's own message boxes look and answer as QMessageBox's static ones,
// which they replace so that the browser build needs no nested event loop.
#include "layout/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// What a student sees of a box, and which button Enter would press.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QStringList buttons; // left to right
    QString defaultButton;
};

Seen seen(QMessageBox* box)
{
    Seen s{box->icon(), box->windowTitle(), box->text(), {}, {}};
    QList<QAbstractButton*> buttons = box->findChild<QDialogButtonBox*>()->buttons();
    // The button box lists its buttons by role, not by place, so their x positions give the order
    // on screen. That holds only once the box is laid out, hence for a box already shown.
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (QAbstractButton* button : buttons)
        s.buttons << button->text();
    // Without a default button the string stays empty, so two boxes that both lack one compare
    // equal.
    if (box->defaultButton())
        s.defaultButton = box->defaultButton()->text();
    return s;
}

// Records the first message box that shows, then answers it with `key`.
void answerWhenShown(Seen* into, Qt::Key key)
{
    // Polls because a static QMessageBox call blocks its caller: the answer has to come from a
    // timer started beforehand. `into` must outlive the poll, which writes through it.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, into, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the key is sent, so that no later tick records or answers a second box.
        // deleteLater leaves the timer and this lambda's captures alive until the tick has
        // returned.
        poll->stop();
        poll->deleteLater();
        *into = seen(box);
        QTest::keyClick(box, key);
    });
    poll->start();
}

// Blocks until the box is answered, so answerWhenShown must have been called first.
QMessageBox::StandardButton askAsQtDoes(QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons)
{
    switch (icon) {
    case QMessageBox::Question:
        return QMessageBox::question(nullptr, title, text, buttons);
    case QMessageBox::Warning:
        return QMessageBox::warning(nullptr, title, text, buttons);
    default:
        return QMessageBox::information(nullptr, title, text, buttons);
    }
}

} // namespace

// Each row is run through Qt's static function and then through NewMessageBox and AskModal. Qt's
// own result is the expected value, so no look or answer is written down here.
class TestModal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxesAsQtMakesThem_data();
    void boxesAsQtMakesThem();
};

void TestModal::boxesAsQtMakesThem_data()
{
    QTest::addColumn<QMessageBox::Icon>("icon");
    // Values must have exactly the column's type, so a lone Ok is wrapped in StandardButtons
    // below.
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<Qt::Key>("key");
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("information, Enter")
        << QMessageBox::Information << QMessageBox::StandardButtons(QMessageBox::Ok)
        << Qt::Key_Return;
    // Ok is the only button, so Qt lets Escape press it and the answer is Ok.
    QTest::newRow("warning, Escape")
        << QMessageBox::Warning << QMessageBox::StandardButtons(QMessageBox::Ok) << Qt::Key_Escape;
    QTest::newRow("question, Enter takes Yes") << QMessageBox::Question << yesNo << Qt::Key_Return;
    QTest::newRow("question, Escape takes No") << QMessageBox::Question << yesNo << Qt::Key_Escape;
    // Buttons given in another order than they stand: Qt orders them by role.
    QTest::newRow("question with Cancel")
        << QMessageBox::Question << (QMessageBox::Cancel | QMessageBox::No | QMessageBox::Yes)
        << Qt::Key_Escape;
}

void TestModal::boxesAsQtMakesThem()
{
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(Qt::Key, key);
    const QString title = QStringLiteral("Start over");
    const QString text = QStringLiteral("Start the exercises over?");

    Seen qts;
    answerWhenShown(&qts, key);
    const QMessageBox::StandardButton qtAnswer = askAsQtDoes(icon, title, text, buttons);

    Seen ours;
    answerWhenShown(&ours, key);
    QMessageBox* box = NewMessageBox(nullptr, icon, title, text, buttons);
    QPointer<QMessageBox> alive(box);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // Tells a callback that passed NoButton from one that never ran.
    bool answered = false;
    // The checks follow without a wait, so the callback must have run by the time AskModal
    // returns.
    AskModal(box, [&](QMessageBox::StandardButton button) {
        answer = button;
        answered = true;
    });

    QVERIFY(answered);
    QCOMPARE(answer, qtAnswer);
    QCOMPARE(ours.icon, qts.icon);
    QCOMPARE(ours.title, qts.title);
    QCOMPARE(ours.text, qts.text);
    QCOMPARE(ours.buttons, qts.buttons);
    QCOMPARE(ours.defaultButton, qts.defaultButton);
    // Nothing of it is left behind.
    QTRY_VERIFY(alive.isNull());
}

// Creates the QApplication that widgets need.
QTEST_MAIN(TestModal)
#include "tst_modal.moc"
