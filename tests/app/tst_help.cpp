// SPDX-License-Identifier: MIT
// The help window: the shape of its teaching text as a reader sees it in the
// memo (headings, worked examples, the complement table, the numbered lists,
// the facts each section must carry), and how the window lives beside the
// main window: shown without blocking, hidden by Close, brought back as it was.
#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "tests/fixtures.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace {

// Finds the memo by its object name on every call. init() builds a new WindowSet for each test and
// each data row, so a pointer kept from one run must not be used in the next.
QPlainTextEdit* memo()
{
    return ProgramWindow<TfHelp>()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
}

QPushButton* closeButton()
{
    return ProgramWindow<TfHelp>()->findChild<QPushButton*>(QStringLiteral("btClose"));
}

// Splits at paragraph ends, not at the places where the memo wraps on screen, so one entry is one
// text block and an index here equals that block's number. memoWrapsAtWordBoundaries() relies on
// this. Empty lines stay in as empty entries, and even an empty memo yields one entry, so first()
// and last() have something to return.
QStringList memoLines()
{
    return memo()->toPlainText().split(QLatin1Char('\n'));
}

// A heading's underline: nothing but "=" or nothing but "-", not indented.
bool isUnderline(const QString& line)
{
    // Compiled once and kept. An empty line does not match, since at least one sign is needed, and
    // the rule inside a worked example ("  ------") does not match because of its indent.
    static const QRegularExpression underline(QStringLiteral("^(=+|-+)$"));
    return underline.match(line).hasMatch();
}

// A heading is known only by the underline below it, so the last line cannot be one. The index
// must not be negative: the tests count from 0.
bool isHeading(const QStringList& lines, qsizetype i)
{
    return i + 1 < lines.size() && isUnderline(lines[i + 1]);
}

// The lines a section says on its own: from after the empty line below its
// underline up to the empty line before the next heading.
QStringList sectionBody(const QStringList& lines, const QString& heading)
{
    const qsizetype start = lines.indexOf(heading);
    // A marker entry instead of an empty list: sectionFacts() expects an empty body for sections
    // without text of their own, and a missing heading must not pass for one of those. The marker
    // also shows up in the failure message.
    if (start < 0 || !isHeading(lines, start))
        return {QStringLiteral("<heading missing>")};
    qsizetype end = start + 3;
    while (end < lines.size() && !isHeading(lines, end))
        ++end;
    // Nothing is cut off when the text ends with this section, as no separator follows it, nor
    // when the next heading comes at once. In that second case end is still start + 3 and the body
    // is empty.
    if (end < lines.size() && end > start + 3)
        --end; // the empty line that separates it from the next heading
    return lines.mid(start + 3, end - start - 3);
}

// Opens the help through the main window's own menu action, so the tests that use it also cover
// the connection from the menu to the window.
void triggerHelpMenu()
{
    ProgramWindow<TfSubtractors>()->findChild<QAction*>(QStringLiteral("mHelpHelp"))->trigger();
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, with init() before and
// cleanup() after each run. The _data slots run before init(), while no window set exists, so they
// must hold plain values and not ask for the memo.
class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void headingsInOrder();
    void layoutRules();
    void workedExamples_data();
    void workedExamples();
    void complementTable();
    void numberedLists_data();
    void numberedLists();
    void sectionFacts_data();
    void sectionFacts();
    void conditionsStated_data();
    void conditionsStated();

    void controls_data();
    void controls();
    void memoWrapsAtWordBoundaries();
    void keyboardLeavesTextAlone();
    void besideMainWindow();
    void hidingKeepsTextAndScrollPosition_data();
    void hidingKeepsTextAndScrollPosition();

private:
    // Owns the windows of the running test; empty between tests.
    std::unique_ptr<WindowSet> m_windows;
};

// Shows the main window only. Tests about the text read the memo of the still hidden help window;
// tests about its behaviour open it through the menu first.
void TestHelp::init()
{
    m_windows = std::make_unique<WindowSet>();
    ProgramWindow<TfSubtractors>()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ProgramWindow<TfSubtractors>()));
}

// Runs after a failed test too. A failing QVERIFY or QCOMPARE only returns from its function, so
// the windows have to be released here and not at the end of each test.
void TestHelp::cleanup()
{
    m_windows.reset();
}

// Walks the underlines and takes the line above each as the heading, so a heading that is not in
// the table fails as surely as a missing or misplaced one.
void TestHelp::headingsInOrder()
{
    // The second value is the sign of the underline: "=" for a main section, "-" for a subsection
    // of the one above it.
    const std::pair<const char*, char> expected[] = {
        {"Binary numbers and binary operations.", '='},
        {"Signed binary numbers.", '='},
        {"1's complement of binary numbers.", '='},
        {"2's complement of binary numbers.", '='},
        {"Binary adders and subtractors.", '='},
        {"Using logic gates to implement binary adders.", '-'},
        {"Using binary adders to subtract binary numbers.", '-'},
        {"Binary adder-subtractors.", '='},
        {"Gate delays and the ripple carry.", '='},
        {"Notes.", '='},
        {"Multiple-bit XOR operations.", '-'},
        {"Real life signed binary numbers arithmetic.", '-'},
    };
    const QStringList lines = memoLines();
    QCOMPARE(lines.first(), QLatin1String(expected[0].first));

    QStringList headings;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isUnderline(lines[i]))
            continue;
        QVERIFY2(i > 0, "an underline without a heading");
        const QString& heading = lines[i - 1];
        // The number of headings found so far is also the index of the one expected next. It is
        // checked against the size of the table before the table is read.
        const auto n = headings.size();
        QVERIFY2(n < qsizetype(std::size(expected)), qPrintable(heading));
        QCOMPARE(heading, QLatin1String(expected[n].first));
        // The underline must be exactly as long as its heading: "Notes." has six characters and
        // needs six "=".
        QCOMPARE(lines[i], QString(heading.size(), QLatin1Char(expected[n].second)));
        // The default text matters: without it a heading at the very end would read an empty
        // string past the last line and pass as if an empty line followed.
        QCOMPARE(lines.value(i + 1, QStringLiteral("<end of text>")), QString());
        QVERIFY2(lines.value(i + 2).size() > 0, "exactly one empty line after an underline");
        if (i > 1) { // one empty line between sections
            QCOMPARE(lines[i - 2], QString());
            QVERIFY(!lines[i - 3].isEmpty());
        }
        headings << heading;
    }
    // Catches headings missing at the end of the text, which the loop has no chance to notice.
    QCOMPARE(headings.size(), qsizetype(std::size(expected)));
}

// Checks every line of the text, whichever section it is in. The tests that count lines or look at
// neighbouring lines build on these rules.
void TestHelp::layoutRules()
{
    const QStringList lines = memoLines();
    QVERIFY(!lines.last().isEmpty());
    qsizetype numbered = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Line number, counted from 1, and the first 40 characters, to find the place from the
        // failure message.
        const QByteArray where = QByteArray::number(i + 1) + ": " + line.left(40).toUtf8();
        QVERIFY2(!line.endsWith(QLatin1Char(' ')) && !line.contains(QLatin1Char('\t')), where);
        if (line.isEmpty()) {
            QVERIFY2(!lines.value(i + 1).isEmpty(), "two empty lines at " + where);
            continue;
        }
        // Indented lines (examples and the table), underlines and headings follow their own rules.
        // What remains is paragraphs, list items and the conclusions below the examples.
        if (line.startsWith(QLatin1Char(' ')) || isUnderline(line) || isHeading(lines, i))
            continue;
        // Each paragraph is one line, so a line that ends mid-sentence is a
        // paragraph that was broken by hand.
        QVERIFY2(line.endsWith(QLatin1Char('.')) || line.endsWith(QLatin1Char(':')), where);
        if (QRegularExpression(QStringLiteral("^\\d+\\.")).match(line).hasMatch())
            ++numbered;
    }
    // Only the two short lists are numbered.
    QCOMPARE(numbered, 4);
}

// Each example is given as whole lines, blanks included. The sums are 1 + (-2) in three notations:
// 0001 + 1010 = 1011, which reads as -3 when the first bit is only a sign; 0001 + 1101 = 1110,
// which is -1 in 1's complement; and 0001 + 1110 = 1111, which is -1 in 2's complement.
void TestHelp::workedExamples_data()
{
    QTest::addColumn<QStringList>("example");
    QTest::addColumn<bool>("emptyLineBefore");
    QTest::addColumn<QString>("conclusion"); // what its conclusion line must say; none if empty

    QTest::newRow("sign bit only")
        << QStringList{"  0001 +", "  1010", "  ------", "  1011"} << false << "-3";
    QTest::newRow("1's complement")
        << QStringList{"  0001 +", "  1101", "  ------", "  1110"} << false << "-1";
    QTest::newRow("2's complement")
        << QStringList{"  0001 +", "  1110", "  ------", "  1111"} << true << "-1";
    QTest::newRow("xor") << QStringList{"  (1 xor 0) xor 0 = 1 xor 0 = 1",
                                        "  (1 xor 0) xor 1 = 1 xor 1 = 0",
                                        "  (1 xor 1) xor 1 = 0 xor 1 = 1"}
                         << false << QString();
}

// Finds the example as a block of neighbouring lines, then checks the line that announces it and
// the line that draws the conclusion.
void TestHelp::workedExamples()
{
    QFETCH(QStringList, example);
    QFETCH(bool, emptyLineBefore);
    QFETCH(QString, conclusion);
    const QStringList lines = memoLines();

    qsizetype at = -1;
    // Goes on after a match, to be certain that the block occurs once. The bound keeps the whole
    // block inside the text.
    for (qsizetype i = 0; i + example.size() <= lines.size(); ++i) {
        if (lines.mid(i, example.size()) == example) {
            QVERIFY2(at < 0, "the example appears twice");
            at = i;
        }
    }
    // 0 is refused as well as -1, because the line above the example is read next.
    QVERIFY2(at > 0, "example not found");

    // Announced by the paragraph right above it.
    qsizetype announcement = at - 1;
    if (emptyLineBefore) {
        QCOMPARE(lines[announcement], QString());
        --announcement;
    }
    QVERIFY(lines[announcement].endsWith(QLatin1Char(':')));

    const qsizetype after = at + example.size();
    // An example without a conclusion must be followed by an empty line or by the end of the text.
    if (conclusion.isEmpty()) {
        QVERIFY(after == lines.size() || lines[after].isEmpty());
    } else {
        // The emptiness check comes first and also covers the end of the text, where value() gives
        // an empty string; only then is the line itself indexed.
        QVERIFY2(!lines.value(after).isEmpty() && !lines[after].startsWith(QLatin1Char(' ')),
                 "the conclusion follows directly, not indented");
        QVERIFY2(lines[after].contains(conclusion), qPrintable(lines[after]));
        QCOMPARE(lines.value(after + 1), QString());
    }
}

// Compares the six rows of the table character by character, since the digits line up only if
// every blank is right.
void TestHelp::complementTable()
{
    const QStringList lines = memoLines();
    // indexOf() with a regular expression wants the whole line to match, hence the ".*" at the
    // end.
    const auto at = lines.indexOf(QRegularExpression(QStringLiteral("  binary 0 .*")));
    // Two lines above the table are read below, so it may not start before index 2.
    QVERIFY(at > 1);
    QCOMPARE(lines[at - 1], QString());
    QVERIFY(lines[at - 2].contains(QLatin1String("2's complement of 0000 is 0000")));
    QCOMPARE(lines.value(at + 6), QString());

    // The numbers start in the 20th column; the sum, one digit longer, and
    // its rule start one column further left.
    const QStringList table = lines.mid(at, 6);
    // 19 blanks put the four digits of 0001 in columns 20 to 23. The sum 10000 has five, so with
    // 18 blanks it fills columns 19 to 23 and the last digits stand under each other.
    const QString pad19(19, QLatin1Char(' '));
    const QString pad18(18, QLatin1Char(' '));
    QCOMPARE(table.value(0), QStringLiteral("  binary 0").leftJustified(19) + "0000");
    QCOMPARE(table.value(1), QStringLiteral("  1's complement").leftJustified(19) + "1111");
    QCOMPARE(table.value(2), QStringLiteral("  2's complement").leftJustified(19) + "1111 +");
    QCOMPARE(table.value(3), pad19 + "0001");
    QCOMPARE(table.value(4), pad18 + QString(7, QLatin1Char('-')));
    QCOMPARE(table.value(5), pad18 + "10000   (= 0000, after having dropped the carry)");
    // The rule reaches exactly to the "+".
    QCOMPARE(table[4].size(), table[2].size());
}

// The counts are of paragraphs around the two list items. The first section has 2 + 2 + 1 = 5
// paragraphs, the second 1 + 2 + 1 = 4.
void TestHelp::numberedLists_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("paragraphsBefore");
    QTest::addColumn<int>("paragraphsAfter");
    QTest::addColumn<QString>("first");  // the first item is about this
    QTest::addColumn<QString>("second"); // and the second about this

    QTest::newRow("two cases of a subtraction")
        << "Using binary adders to subtract binary numbers." << 2 << 1 << "1. A ≥ B"
        << "2. A < B";
    QTest::newRow("two changes for an adder-subtractor")
        << "Binary adder-subtractors." << 1 << 1 << "XOR"
        << "connected to M";
}

// Works on the section's paragraphs with the empty lines taken out, so that the items are found by
// position and not by searching for their numbers.
void TestHelp::numberedLists()
{
    QFETCH(QString, heading);
    QFETCH(int, paragraphsBefore);
    QFETCH(int, paragraphsAfter);
    QFETCH(QString, first);
    QFETCH(QString, second);

    const QStringList body = sectionBody(memoLines(), heading);
    QStringList paragraphs = body;
    paragraphs.removeAll(QString());
    // Has to come before the indexing below: it returns on a wrong count, and a missing heading,
    // which gives a single marker entry, ends here too.
    QCOMPARE(paragraphs.size(), paragraphsBefore + 2 + paragraphsAfter);
    // Five paragraphs need four empty lines between them, nine lines in all. Together with the
    // rule in layoutRules() against two empty lines in a row, this puts exactly one into each gap.
    QCOMPARE(body.size(), 2 * paragraphs.size() - 1); // one empty line between paragraphs

    // The paragraph before the first item introduces the list. Each row therefore needs at least
    // one paragraph before it.
    QVERIFY(paragraphs[paragraphsBefore - 1].endsWith(QLatin1Char(':')));
    const QString& item1 = paragraphs[paragraphsBefore];
    const QString& item2 = paragraphs[paragraphsBefore + 1];
    QVERIFY2(item1.startsWith(QLatin1String("1. ")), qPrintable(item1));
    QVERIFY2(item2.startsWith(QLatin1String("2. ")), qPrintable(item2));
    QVERIFY2(item1.contains(first), qPrintable(item1));
    QVERIFY2(item2.contains(second), qPrintable(item2));
}

// The facts are exact pieces of text, upper and lower case included, and may stand in any order
// within their section. Rewording the help text means changing them here as well.
void TestHelp::sectionFacts_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("facts"); // none: the section has no text of its own

    QTest::newRow("audience") << "Binary numbers and binary operations."
                              << QStringList{"logic gates", "basic knowledge"};
    QTest::newRow("signed") << "Signed binary numbers."
                            << QStringList{"most significant",
                                           "0 means zero or positive",
                                           "1000",
                                           "00001000",
                                           "10000000",
                                           "1001",
                                           "1000 for -0",
                                           "1 + (-2)",
                                           "-3"};
    // The numbers form one calculation: 1110 + 0010 is -1 + 2 and gives 10000; adding the carry
    // back in at the right end turns 0000 into 0001.
    QTest::newRow("1's complement")
        << "1's complement of binary numbers."
        << QStringList{"0010", "1101", "-0", "+0", "1110 + 0010", "10000", "end-around carry",
                       "0001"};
    // The same sum as in 1's complement, now as 1111 + 0010 = 10001. Here the fifth bit is dropped
    // and leaves 0001.
    QTest::newRow("2's complement")
        << "2's complement of binary numbers."
        << QStringList{"0010",           "1110",
                       "1111 + 0010",    "10001",
                       "within -8 to 7", "0 (0000)",
                       "15 (1111)",      "in 2's complement only from -8 (1000) to 7 (0111)"};
    QTest::newRow("adders and subtractors") << "Binary adders and subtractors." << QStringList{};
    QTest::newRow("adders") << "Using logic gates to implement binary adders."
                            << QStringList{"half-adder",
                                           "full-adder",
                                           "ripples",
                                           "7483",
                                           "looks ahead for its carries",
                                           "0 to 15",
                                           "11111 = 31",
                                           "only if the carry input of the first FA is 1",
                                           "15 + 15 gives 30 (11110)",
                                           "15 + 15 + 1 gives 31 (11111)"};
    // Each subtraction gives 16 + (A - B) when A is less than B. 4 - 8 gives 12 = 1100, which also
    // reads as -4. 4 - 14 gives 6 = 0110, which would read as +6, so its size has to be taken from
    // the 2's complement, 1010 = 10, for a result of -10. 15 - 2 gives 1101 = 13, which a signed
    // reading would turn into -3.
    QTest::newRow("subtracting") << "Using binary adders to subtract binary numbers."
                                 << QStringList{"inverters",
                                                "not A, also written Ā",
                                                "\"+Vs\"",
                                                "logic 1",
                                                "unsigned (0 to 15)",
                                                "no borrow",
                                                "marks the result as negative",
                                                "16 + (A - B)",
                                                "-8 and 7",
                                                "4 - 8",
                                                "1100",
                                                "-4",
                                                "4 - 14",
                                                "0110",
                                                "+6",
                                                "15 - 2",
                                                "1101",
                                                "-3 instead of 13",
                                                "1010",
                                                "-10"};
    QTest::newRow("adder-subtractors")
        << "Binary adder-subtractors." << QStringList{"unsigned numbers (0 to 15)",
                                                      "M = 0",
                                                      "M = 1",
                                                      "A + B",
                                                      "A - B",
                                                      "fifth bit",
                                                      "zero or positive",
                                                      "Cout = 1",
                                                      "Cout = 0",
                                                      "16 + (A - B)"};
    // Worked out by hand and checked against the circuits in tst_logic.
    QTest::newRow("gate delays") << "Gate delays and the ripple carry."
                                 << QStringList{
                                        "gate delay",
                                        "\"Step through gate delays\"",
                                        "Ctrl+T",
                                        "two half-adders (an XOR and an AND each) and an OR",
                                        "0 - 0 into 0 - 1",
                                        "after 1 gate delay",
                                        "after 2",
                                        "after 3",
                                        "the carry into bit 1, after 4",
                                        "1111 only after 9",
                                        "Cout falls to 0 only after 10",
                                        "at most 2",
                                        "at most 3",
                                        "7483 looks ahead",
                                        "1 - 0 into 1 - 1",
                                        "from 1 into 0",
                                        "drops for one gate delay",
                                        "S₁, S₂ and S₃",
                                        "glitch",
                                        "settled"};
    // This heading and "Binary adders and subtractors." are followed directly by a subsection, so
    // their list of facts is empty.
    QTest::newRow("notes") << "Notes." << QStringList{};
    QTest::newRow("xor") << "Multiple-bit XOR operations." << QStringList{"three-input",
                                                                          "Dout = A XOR B XOR C",
                                                                          "two inputs at a time",
                                                                          "associative",
                                                                          "any order",
                                                                          "odd number"};
    // The rule with Cout gives the -6 as follows: for S = 1010 and Cout = 0 the difference is 10 -
    // 16 = -6.
    QTest::newRow("real life") << "Real life signed binary numbers arithmetic."
                               << QStringList{"0 to 15",
                                              "0 to 30",
                                              "-15 to 15",
                                              "A - B is S when Cout = 1 and S - 16 when Cout = 0",
                                              "-6",
                                              "-8 to 7",
                                              "\"OVERFLOW\""};
}

// Searches only the named section, so a fact that has moved to another one counts as missing.
void TestHelp::sectionFacts()
{
    QFETCH(QString, heading);
    QFETCH(QStringList, facts);
    const QStringList body = sectionBody(memoLines(), heading);
    // Without facts the body itself must be empty. This is a check of its own, since the loop
    // below would pass on an empty list whatever the section said.
    if (facts.isEmpty()) {
        QCOMPARE(body, QStringList());
        return;
    }
    // Joined with line ends, so a match cannot run from one paragraph into the next.
    const QString text = body.join(QLatin1Char('\n'));
    for (const QString& fact : facts)
        QVERIFY2(text.contains(fact), qPrintable(fact));
}

// Each row ties a claim that holds only in some cases to the words that name the case. With 4 - 14
// the result 0110 has the 2's complement 1010: as an unsigned number that is the size 10, as a
// signed one it would be -6.
void TestHelp::conditionsStated_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("claim");
    QTest::addColumn<QString>("condition"); // what makes the claim true, said in the same sentence

    QTest::newRow("sign bit read in 2's complement") << "Signed binary numbers."
                                                     << "0 means zero or positive"
                                                     << "2's complement";
    QTest::newRow("1000 negative in 2's complement") << "Signed binary numbers."
                                                     << "1000 is negative"
                                                     << "In 2's complement";
    QTest::newRow("sign bit alone fails in an adder") << "Signed binary numbers."
                                                      << "does not work"
                                                      << "plain binary adder";
    QTest::newRow("dropped carry within the range") << "2's complement of binary numbers."
                                                    << "leaves the correct 0001"
                                                    << "within -8 to 7";
    QTest::newRow("7483 looks ahead") << "Using logic gates to implement binary adders."
                                      << "7483"
                                      << "looks ahead";
    QTest::newRow("31 needs a carry in") << "Using logic gates to implement binary adders."
                                         << "11111 = 31"
                                         << "carry input of the first FA is 1";
    QTest::newRow("signed range of 2's complement") << "2's complement of binary numbers."
                                                    << "-8 (1000)"
                                                    << "in 2's complement";
    QTest::newRow("cases for unsigned inputs") << "Using binary adders to subtract binary numbers."
                                               << "There are two cases"
                                               << "unsigned (0 to 15)";
    QTest::newRow("size of a negative difference")
        << "Using binary adders to subtract binary numbers."
        << "size of the difference"
        << "read as an unsigned number";
    QTest::newRow("adder-subtractor for unsigned inputs") << "Binary adder-subtractors."
                                                          << "A - B for M = 1"
                                                          << "unsigned numbers (0 to 15)";
    QTest::newRow("size of a negative result") << "Binary adder-subtractors."
                                               << "size of the result"
                                               << "read as an unsigned number";
    QTest::newRow("case 1 holds zero") << "Using binary adders to subtract binary numbers."
                                       << "A ≥ B"
                                       << "zero or positive";
    QTest::newRow("-8 to 7 only for the signed reading")
        << "Using binary adders to subtract binary numbers."
        << "between -8 and 7"
        << "as a signed number";
    QTest::newRow("reading by Cout is correct") << "Real life signed binary numbers arithmetic."
                                                << "1010 stands for -6"
                                                << "not the usual signed reading";
    QTest::newRow("signed circuits need the range") << "Real life signed binary numbers arithmetic."
                                                    << "within -8 to 7"
                                                    << "as signed numbers";
}

// Looks for the condition in the very sentence that makes the claim; elsewhere in the section it
// does not count.
void TestHelp::conditionsStated()
{
    QFETCH(QString, heading);
    QFETCH(QString, claim);
    QFETCH(QString, condition);
    // The text holds no abbreviations, so a full stop and a blank end a sentence.
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=\\.)\\s+"));
    QStringList holding;
    for (const QString& paragraph : sectionBody(memoLines(), heading)) {
        for (const QString& sentence : paragraph.split(sentenceEnd)) {
            if (sentence.contains(claim))
                holding << sentence;
        }
    }
    // Exactly one sentence may hold the claim. None means that the wording has changed, and a
    // second one could state the claim without its condition.
    QCOMPARE(holding.size(), 1);
    QVERIFY2(holding.first().contains(condition), qPrintable(holding.first()));
}

// Positions are relative to the parent widget. Memo and button end at the same right edge, 10 +
// 934 = 850 + 94 = 944, and the button starts 10 below the memo's lower edge at 502.
void TestHelp::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("memo") << "Memo1" << QRect(10, 8, 934, 494) << true;
    QTest::newRow("Close") << "btClose" << QRect(850, 512, 94, 31) << false;
}

void TestHelp::controls()
{
    QFETCH(QString, name);
    QWidget* w = ProgramWindow<TfHelp>()->findChild<QWidget*>(name);
    QVERIFY(w);
    QTEST(w->geometry(), "geometry");
    // pixelSize() gives -1 for a font whose size was set in points, so this also demands a size
    // set in pixels.
    QCOMPARE(w->font().pixelSize(), 17);
    // The memo's columns line up only in a fixed-pitch face; the button keeps
    // the ordinary one.
    QTEST(QFontInfo(w->font()).fixedPitch(), "fixedPitch");
    if (auto* button = qobject_cast<QPushButton*>(w))
        QCOMPARE(button->text(), QStringLiteral("Close"));
}

// Needs the window on screen: a scroll bar does not count as visible while its window is hidden.
void TestHelp::memoWrapsAtWordBoundaries()
{
    triggerHelpMenu();
    QVERIFY(QTest::qWaitForWindowExposed(ProgramWindow<TfHelp>()));
    QPlainTextEdit* m = memo();
    QVERIFY(m->isReadOnly());
    // The text is longer than the memo: the vertical bar is there from the
    // start, a horizontal one never.
    QVERIFY(m->verticalScrollBar()->isVisible());
    QCOMPARE(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!m->horizontalScrollBar()->isVisible());

    const QStringList lines = memoLines();
    QAbstractTextDocumentLayout* layout = m->document()->documentLayout();
    int wrapped = 0;
    for (QTextBlock block = m->document()->begin(); block.isValid(); block = block.next()) {
        // Blocks outside the visible part may not have been laid out yet. Without this call they
        // could report no lines at all, which would fail the check for single lines and let the
        // loop over wrapped lines pass unseen.
        layout->blockBoundingRect(block); // lays the block out
        const QTextLayout* shown = block.layout();
        const QString text = block.text();
        if (text.startsWith(QLatin1Char(' ')) || isUnderline(text) ||
            isHeading(lines, block.blockNumber())) {
            QVERIFY2(shown->lineCount() == 1, qPrintable(text)); // never broken
            continue;
        }
        // Leaves out the last line of each block, which ends with its paragraph and not at a wrap.
        for (int l = 0; l + 1 < shown->lineCount(); ++l) {
            const QTextLine line = shown->lineAt(l);
            // The blank at a wrap belongs to the line it ends, so it is the last character here. A
            // hyphen is allowed too, as in "half-" and "adder"; a letter would mean a word cut in
            // two.
            const QChar last = text.at(line.textStart() + line.textLength() - 1);
            QVERIFY2(last == QLatin1Char(' ') || last == QLatin1Char('-'),
                     qPrintable(text.mid(line.textStart(), line.textLength())));
            ++wrapped;
        }
    }
    // Proves that the loop had something to check: without any wrapped paragraph the test would
    // otherwise pass.
    QVERIFY(wrapped > 10);
}

void TestHelp::keyboardLeavesTextAlone()
{
    triggerHelpMenu();
    // Waits for the window to be active and not just exposed, because focusWidget() reports the
    // focus of the active window.
    QVERIFY(QTest::qWaitForWindowActive(ProgramWindow<TfHelp>()));
    QCOMPARE(QApplication::focusWidget(), closeButton());

    QPlainTextEdit* m = memo();
    const QString before = m->toPlainText();
    // The keys are sent straight to the memo although it has no focus, so this tests that the memo
    // refuses changes, apart from the question whether it can be reached.
    QTest::keyClicks(m, QStringLiteral("xyz"));
    for (int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(m, Qt::Key(key));
    QTest::keyClick(m, Qt::Key_X, Qt::ControlModifier); // cut
    QCOMPARE(m->toPlainText(), before);
    // The comparison of the text would miss a change that was taken back; this flag adds a second
    // check.
    QVERIFY(!m->document()->isModified());

    // Neither Tab, Shift+Tab nor a click takes the focus into the memo.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus comes round to the button again, in both directions, as long as nothing else in
    // the window accepts it by Tab.
    QCOMPARE(QApplication::focusWidget(), closeButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), closeButton());
    // The click goes to the viewport, the inner widget that receives the mouse in a scrolling
    // view.
    QTest::mouseClick(m->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), closeButton());
}

// Passes the activation from the help to the main window and back. Every step waits, because the
// window system activates a window some time after the request.
void TestHelp::besideMainWindow()
{
    // Kept from before the first opening, to show later that the menu brings back this window and
    // does not make another.
    TfHelp* const help = ProgramWindow<TfHelp>();
    triggerHelpMenu(); // returns at once
    QVERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QTest::qWaitForWindowActive(help));

    // The main window takes keyboard input while the help stays open.
    ProgramWindow<TfSubtractors>()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ProgramWindow<TfSubtractors>()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab has moved the focus to a button of the main window, which proves that the key arrived
    // there with the help still open.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btSubtractor1f"));
    QVERIFY(help->isVisible());

    // Asking again brings the same window to the front.
    triggerHelpMenu();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(ProgramWindow<TfHelp>(), help);
    // The list includes hidden windows, so a second help window would be counted even if it were
    // not on screen.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget* w) { return qobject_cast<TfHelp*>(w) != nullptr; }),
             1);
    QCOMPARE(QApplication::focusWidget(), closeButton());
}

void TestHelp::hidingKeepsTextAndScrollPosition_data()
{
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("Close button") << true;
    QTest::newRow("close box") << false;
}

// Runs once for each way of hiding the window. Both must leave it alive with its contents, to be
// shown again by the menu.
void TestHelp::hidingKeepsTextAndScrollPosition()
{
    QFETCH(bool, byCloseButton);
    triggerHelpMenu();
    QVERIFY(QTest::qWaitForWindowExposed(ProgramWindow<TfHelp>()));
    // The same pointer is used after the window has been hidden and reopened, which is possible
    // only because hiding does not destroy the memo.
    QScrollBar* bar = memo()->verticalScrollBar();
    // With a maximum of at least 3, half of it is neither the top nor the end: 3 / 2 gives 1. A
    // memo that jumped to either on reopening would be noticed.
    QVERIFY(bar->maximum() > 2);
    bar->setValue(bar->maximum() / 2);
    const int position = bar->value();
    const QString text = memo()->toPlainText();

    if (byCloseButton)
        QTest::mouseClick(closeButton(), Qt::LeftButton);
    else
        ProgramWindow<TfHelp>()->close(); // what the close box does
    QVERIFY(!ProgramWindow<TfHelp>()->isVisible());
    // Closing the help must not take the main window with it.
    QVERIFY(ProgramWindow<TfSubtractors>()->isVisible());

    triggerHelpMenu();
    QVERIFY(QTest::qWaitForWindowExposed(ProgramWindow<TfHelp>()));
    QCOMPARE(bar->value(), position);
    QCOMPARE(memo()->toPlainText(), text);
}

// Provides main() with a QApplication, which widgets need, and runs the slots of TestHelp. The moc
// output is included below because the class with Q_OBJECT is declared in a source file and not in
// a header.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
