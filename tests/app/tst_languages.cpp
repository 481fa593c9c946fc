// SPDX-License-Identifier: MIT
// The program in each of its languages. Every catalogue is complete; the
// start-up choice follows the user's languages and falls back to English;
// and in every language each window shows its translated caption and texts,
// none of them cut off at any zoom, the help text and the main window's
// descriptions keep their structure, screen readers hear translated names,
// and the circuits answer clicks exactly as in English. A language whose
// translation is not finished fails here, row by row, naming what is missing.
#include "app/help.h"
#include "app/languages.h"
#include "app/subtractors.h"
#include "app/version.h"
#include "app/windowset.h"
#include "board/shape.h"
#include "board/stringgrid.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "layout/fonts.h"
#include "layout/zoom.h"
#include "logic/circuits.h"
#include "model/netnames.h"
#include "tests/fixtures.h"
#include "tests/textfit.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>

namespace {

// The texts a window's description and code give its context: its class name.
QString contextOf(const QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className());
}

// Every catalogue in translations/, by language ("de", "pt_BR").
QStringList allCatalogues()
{
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(VOLTARO4_SOURCE_DIR "/translations"))
                                  .entryList({QStringLiteral("voltaro4_*.ts")});
    for (const QString& file : files)
        languages << file.mid(9).chopped(3);
    return languages;
}

// The languages to test: all, or only the one VOLTARO4_TEST_LANGUAGE names,
// for a translator checking their own.
QStringList catalogueLanguages()
{
    const QString only = qEnvironmentVariable("VOLTARO4_TEST_LANGUAGE");
    return only.isEmpty() ? allCatalogues() : QStringList{only};
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : catalogueLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

QString shortened(const QString& text)
{
    QString line = text.simplified();
    return line.size() > 60 ? line.left(57) + QStringLiteral("...") : line;
}

// The short texts a window shows, by where they stand: its caption, labels,
// buttons, menus and table cells as the window is built.
std::map<QString, QString> windowTexts(const QWidget* window)
{
    std::map<QString, QString> texts;
    texts[QStringLiteral("caption")] = window->windowTitle();
    const auto widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts[label->objectName()] = label->text();
        else if (const auto* button = qobject_cast<const QPushButton*>(widget))
            texts[button->objectName()] = button->text();
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            texts[menu->objectName()] = menu->title();
        else if (const auto* grid = qobject_cast<const TStringGrid*>(widget))
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->columnCount(); ++col)
                    texts[QStringLiteral("%1(%2,%3)").arg(grid->objectName()).arg(col).arg(row)] =
                        grid->cell(col, row);
    }
    const auto actions = window->findChildren<QAction*>();
    for (const QAction* action : actions)
        if (!action->objectName().isEmpty())
            texts[action->objectName()] = action->text();
    return texts;
}

// One entry of a .ts file.
struct TsEntry {
    QString context;
    QString source;
    QString comment; // tells apart two entries of one source, as a menu entry and a button
    QString type;    // "unfinished", "vanished", "obsolete", or empty when done
    QString translation;
};

QList<TsEntry> readCatalogue(const QString& language, QString* error)
{
    QFile file(QStringLiteral(VOLTARO4_SOURCE_DIR "/translations"
                                                  "/voltaro4_%1.ts")
                   .arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TsEntry> entries;
    QXmlStreamReader xml(&file);
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            entry.context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
            entry.comment.clear();
        } else if (xml.name() == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// A heading's underline: nothing but "=" or nothing but "-".
bool isUnderline(const QString& line)
{
    static const QRegularExpression underline(QStringLiteral("^(=+|-+)$"));
    return underline.match(line).hasMatch();
}

// What a student sees of a circuit after a click: every LED on or off and
// every value cell of its tables, by object name.
QStringList circuitState(const QWidget* window)
{
    QStringList state;
    const auto shapes = window->findChildren<TShape*>();
    for (const TShape* shape : shapes) {
        if (!shape->accessibleName().isEmpty())
            state << shape->objectName() + QLatin1Char('=') +
                         (shape->brushStyle() == Qt::SolidPattern ? '1' : '0');
    }
    const auto grids = window->findChildren<TStringGrid*>();
    for (const TStringGrid* grid : grids) {
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int col = 0; col < grid->columnCount(); ++col)
                if (!grid->isFixed(col, row))
                    state << QStringLiteral("%1(%2,%3)=%4")
                                 .arg(grid->objectName())
                                 .arg(col)
                                 .arg(row)
                                 .arg(grid->cell(col, row));
    }
    state.sort();
    return state;
}

// The switches each circuit's clicks close and open, in order.
QStringList clicksFor(const QString& window)
{
    const std::map<QString, QStringList> clicks = {
        {"half-subtractor", {"imSwitchB", "imSwitchA", "imSwitchB"}},
        {"full-subtractor", {"imSwitchA", "imSwitchC", "imSwitchB", "imSwitchA"}},
        {"4-bit subtractor",
         {"imSwitchA4", "imSwitchB8", "imSwitchB4", "imSwitchB2", "imSwitchA1"}},
        {"adder-subtractor", {"imSwitchA1", "imSwitchA2", "imSwitchB8", "imSwitchM", "imSwitchB1"}},
    };
    return clicks.at(window);
}

// What the window answers to each click of clicksFor(window), after a fresh opening.
QList<QStringList> clickThrough(QWidget* window, const QString& name)
{
    window->hide();
    window->show();
    QList<QStringList> states;
    for (const QString& area : clicksFor(name)) {
        auto* button = window->findChild<QAbstractButton*>(area);
        if (!button)
            return {{QStringLiteral("no click area ") + area}};
        QTest::mouseClick(button, Qt::LeftButton);
        states << circuitState(window);
    }
    window->hide();
    return states;
}

// A 4-bit window's block diagram as painted.
QImage diagram(QWidget* window)
{
    window->show();
    const QImage image = window->findChild<QWidget*>(QStringLiteral("Image1"))->grab().toImage();
    window->hide();
    return image;
}

// Runs `check` on the message box once its own event loop runs.
void whenModal(std::function<void(QWidget*)> check)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        check(modal);
    });
    poll->start();
}

// Where the program names each circuit besides its window's caption: the
// button and the Exercises menu's entry of the main window, and its built-in
// set of exercises. `english` is the name as a sentence writes it.
struct CircuitPlaces {
    const char* window;
    const char* english;
    const char* button;
    const char* entry;
    const char* set;
};
constexpr CircuitPlaces kCircuitPlaces[] = {
    {"half-subtractor", "1-bit half-subtractor", "btSubtractor1h", "mExercisesSubtractor1h",
     "half-subtractor.txt"},
    {"full-subtractor", "1-bit full-subtractor", "btSubtractor1f", "mExercisesSubtractor1f",
     "full-subtractor.txt"},
    {"4-bit subtractor", "4-bit full-subtractor", "btSubtractor4f", "mExercisesSubtractor4f",
     "subtractor4.txt"},
    {"adder-subtractor", "4-bit full-adder-subtractor", "btAddSub4f", "mExercisesAddSub4f",
     "addsub4.txt"},
};

// A circuit's name as two places must agree on it: letter case aside (a
// sentence lowers its first letter), every blank a plain one, and in English
// a hyphen as good as a blank, as the captions join all words with hyphens
// ("1-bit-half-subtractor") where the buttons and sentences do not.
QString comparableName(QString text, bool english)
{
    text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    if (english)
        text.replace(QLatin1Char('-'), QLatin1Char(' '));
    return text.toLower();
}

// The built-in exercise sets' texts in `language` (English for an empty
// one), each with the English text it translates.
QList<std::pair<QString, QString>> exerciseTexts(const QString& language)
{
    QList<std::pair<QString, QString>> texts;
    const QDir exercises(QStringLiteral(VOLTARO4_SOURCE_DIR "/resources/exercises"));
    static const QRegularExpression line(
        QStringLiteral("^(task|hint|explain|title)(?:\\.(\\w+))?:\\s*(.*)$"));
    for (const QString& name : exercises.entryList({QStringLiteral("*.txt")})) {
        QFile file(exercises.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        std::map<QString, QString> english; // key, its latest English text
        for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = line.match(text);
            if (!m.hasMatch())
                continue;
            if (m.captured(2).isEmpty())
                english[m.captured(1)] = m.captured(3);
            if (m.captured(2) == language)
                texts.push_back({english[m.captured(1)], m.captured(3)});
        }
    }
    return texts;
}

const logic::Netlist* const kNetlists[] = {&logic::HalfSubtractorCircuit,
                                           &logic::FullSubtractorCircuit,
                                           &logic::Subtractor4Circuit, &logic::AddSub4Circuit};

// A name's words, subscript digits as plain ones: "S₁" and "S1" read alike.
QStringList nameWords(QString name)
{
    for (char16_t digit = 0; digit < 10; ++digit)
        name.replace(QChar(char16_t(0x2080 + digit)), QChar(char16_t(u'0' + digit)));
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (const QRegularExpressionMatch& m : word.globalMatch(name))
        words << m.captured();
    return words;
}

// The About box's texts as the source has them; %1 is the version.
const char* const kAboutTitle = "About \"Voltaro4\"";
const char* const kAboutText = "Electronics simulation.\n"
                               "Using logic gates to make binary subtractor circuits.\n"
                               "\n"
                               "Version %1, the Qt edition for Linux and Windows.";

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void chooseLanguage_data();
    void chooseLanguage();
    void systemLanguage();
    void englishUnlessOurs_data();
    void englishUnlessOurs();

    void everyCatalogueBuiltIn();
    void catalogueComplete_data();
    void catalogueComplete();
    void everyCharacterInTheShippedFaces_data();
    void everyCharacterInTheShippedFaces();
    void releaseTranslatesAll_data();
    void releaseTranslatesAll();

    void texts_data();
    void texts();
    void textsFit_data();
    void textsFit();
    void helpStructure_data();
    void helpStructure();
    void descriptions_data();
    void descriptions();
    void formulaBox_data();
    void formulaBox();
    void helpNamedAlike_data();
    void helpNamedAlike();
    void circuitsNamedAlike_data();
    void circuitsNamedAlike();
    void innerNamesUnlikeSignals_data();
    void innerNamesUnlikeSignals();
    void accessibleNames_data();
    void accessibleNames();
    void typography_data();
    void typography();
    void diagramWords_data();
    void diagramWords();
    void aboutBox_data();
    void aboutBox();
    void clicksAsInEnglish_data();
    void clicksAsInEnglish();

private:
    // Builds the windows in `language` unless they already are; false if the
    // language cannot be set.
    bool useLanguage(const QString& language);
    // The catalogue's translation of `source`; empty if it has none.
    QString translation(const QString& context, const QString& source) const;

    std::unique_ptr<WindowSet> m_windows;
    QString m_language;
    QTranslator m_catalogue;

    // English, as the program shows it with no catalogue.
    std::map<QString, std::map<QString, QString>> m_texts;           // window, where
    std::map<QString, std::map<QString, QString>> m_accessibleNames; // window, object
    QString m_help;
    std::map<QString, QString> m_descriptions; // memo name, text
    std::map<QString, QList<QStringList>> m_clicks;
    QStringList m_operations;             // the adder-subtractor's caption after each click
    std::map<QString, QImage> m_diagrams; // window, its block diagram as painted
};

bool TestLanguages::useLanguage(const QString& language)
{
    if (m_windows && language == m_language)
        return true;
    m_windows.reset();
    if (!SetLanguage(language))
        return false;
    if (!language.isEmpty() &&
        !m_catalogue.load(QStringLiteral("voltaro4_") + language, QStringLiteral(":/i18n")))
        return false;
    m_language = language;
    m_windows = std::make_unique<WindowSet>();
    return true;
}

QString TestLanguages::translation(const QString& context, const QString& source) const
{
    return m_catalogue.translate(context.toUtf8().constData(), source.toUtf8().constData());
}

void TestLanguages::initTestCase()
{
    SetProgramFont();
    QVERIFY(useLanguage(QString()));
    for (const char* name : kWindowNames) {
        QWidget* window = WindowNamed(QLatin1String(name));
        m_texts[QLatin1String(name)] = windowTexts(window);
        const auto widgets = window->findChildren<QWidget*>();
        for (const QWidget* widget : widgets)
            if (!widget->accessibleName().isEmpty())
                m_accessibleNames[QLatin1String(name)][widget->objectName()] =
                    widget->accessibleName();
    }
    m_help =
        ProgramWindow<TfHelp>()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    const auto memos = ProgramWindow<TfSubtractors>()->findChildren<QPlainTextEdit*>();
    for (const QPlainTextEdit* memo : memos)
        m_descriptions[memo->objectName()] = memo->toPlainText();
    QCOMPARE(m_descriptions.size(), std::size_t(4));

    for (const char* name :
         {"half-subtractor", "full-subtractor", "4-bit subtractor", "adder-subtractor"})
        m_clicks[QLatin1String(name)] = clickThrough(WindowNamed(QLatin1String(name)), name);
    for (const char* name : {"4-bit subtractor", "adder-subtractor"})
        m_diagrams[QLatin1String(name)] = diagram(WindowNamed(QLatin1String(name)));
    // The operation captions, again click by click.
    ProgramWindow<TfAddSub4f>()->show();
    for (const QString& area : clicksFor(QStringLiteral("adder-subtractor"))) {
        QTest::mouseClick(ProgramWindow<TfAddSub4f>()->findChild<QAbstractButton*>(area),
                          Qt::LeftButton);
        m_operations << ProgramWindow<TfAddSub4f>()->laOperation()->text();
    }
    ProgramWindow<TfAddSub4f>()->hide();
    QVERIFY(m_operations.contains(QStringLiteral("4 bits binary SUBTRACTION:")));
}

void TestLanguages::cleanupTestCase()
{
    m_windows.reset();
    SetLanguage(QString());
}

void TestLanguages::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages"); // as QLocale::uiLanguages() gives them
    QTest::addColumn<QString>("chosen");          // empty: English

    QTest::newRow("German") << QStringList{"de", "de-Latn-DE", "de-DE"} << "de";
    QTest::newRow("Austrian German, then French")
        << QStringList{"de-AT", "de-Latn-AT", "fr", "fr-Latn-FR", "fr-FR"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    QTest::newRow("European Portuguese reads Brazilian")
        << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "pt_BR";
    QTest::newRow("Latin-American Spanish") << QStringList{"es-419"} << "es";
    QTest::newRow("unknown first, then Italian")
        << QStringList{"ja", "ja-Jpan-JP", "ja-JP", "it-CH"} << "it";
    QTest::newRow("English first, then German")
        << QStringList{"en", "en-Latn-US", "en-US", "de", "de-DE"} << "";
    QTest::newRow("British English") << QStringList{"en-GB", "fr"} << "";
    QTest::newRow("none of ours") << QStringList{"ja", "ru-RU", "zh-Hans-CN"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestLanguages::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseLanguage(uiLanguages), chosen);
}

void TestLanguages::systemLanguage()
{
    // CTest starts this test with LANGUAGE=ja:de, as a user of `LANGUAGE=ja:de ./run.sh`.
    if (qgetenv("LANGUAGE") != "ja:de")
        QSKIP("needs LANGUAGE=ja:de in the environment");
    m_windows.reset();
    QCOMPARE(UseSystemLanguage(), QStringLiteral("de"));
    // Qt's German catalogue came with ours.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    SetLanguage(QString());
}

void TestLanguages::englishUnlessOurs_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("English") << QStringList{"en-US", "en", "de"};
    QTest::newRow("unknown") << QStringList{"ja", "ja-JP"};
    QTest::newRow("nothing") << QStringList{};
}

void TestLanguages::englishUnlessOurs()
{
    QFETCH(QStringList, uiLanguages);
    // After another language, so that its catalogues must really be gone.
    QVERIFY(useLanguage(QStringLiteral("de")));
    m_windows.reset();
    const QString chosen = ChooseLanguage(uiLanguages);
    QCOMPARE(chosen, QString());
    QVERIFY(useLanguage(chosen));

    QCOMPARE(ProgramWindow<TfSubtractors>()->windowTitle(),
             QStringLiteral("Logic gates application: Binary subtractors"));
    QCOMPARE(
        ProgramWindow<TfHelp>()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(),
        m_help);
    for (const auto& [memo, text] : m_descriptions)
        QCOMPARE(ProgramWindow<TfSubtractors>()->findChild<QPlainTextEdit*>(memo)->toPlainText(),
                 text);
    for (const char* name : kWindowNames)
        QVERIFY(windowTexts(WindowNamed(QLatin1String(name))) == m_texts[QLatin1String(name)]);
    // Qt's own texts too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    ProgramWindow<TfAddSub4f>()->show();
    QCOMPARE(ProgramWindow<TfAddSub4f>()->findChild<TShape*>(QStringLiteral("shLedM"))->stateText(),
             QStringLiteral("dark"));
    ProgramWindow<TfAddSub4f>()->hide();
}

void TestLanguages::everyCatalogueBuiltIn()
{
    QStringList built = ProgramLanguages();
    QStringList sources = allCatalogues();
    built.sort();
    sources.sort();
    QCOMPARE(built, sources);
    QVERIFY(sources.size() >= 5);
}

void TestLanguages::catalogueComplete_data()
{
    addLanguageRows();
}

void TestLanguages::catalogueComplete()
{
    QFETCH(QString, language);
    QString error;
    const QList<TsEntry> entries = readCatalogue(language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(entries.size() > 100);
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
            found << m.captured();
        found.sort();
        return found;
    };
    QStringList problems;
    for (const TsEntry& entry : entries) {
        const QString what = entry.context + QStringLiteral(": \"") + shortened(entry.source) + '"';
        if (!entry.type.isEmpty())
            problems << entry.type + QLatin1Char(' ') + what;
        else if (entry.translation.isEmpty())
            problems << QStringLiteral("empty ") + what;
        // %1 and its kind stay, each as often as in the source.
        else if (placeholders(entry.translation) != placeholders(entry.source))
            problems << QStringLiteral("placeholders %1 in ")
                                .arg(placeholders(entry.translation).join(' ')) +
                            what;
    }
    QVERIFY2(
        problems.isEmpty(),
        qPrintable(
            QStringLiteral("%1 of %2 entries to do:\n").arg(problems.size()).arg(entries.size()) +
            problems.join(QLatin1Char('\n'))));
}

void TestLanguages::everyCharacterInTheShippedFaces_data()
{
    addLanguageRows();
}

void TestLanguages::everyCharacterInTheShippedFaces()
{
    // A character the shipped faces lack shows as a box on a machine with no
    // other face, and in a face of other measurements everywhere else.
    QFETCH(QString, language);
    QString error;
    const QList<TsEntry> entries = readCatalogue(language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList problems;
    for (const char* file :
         {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSansMono.ttf"}) {
        const QRawFont face(QString::fromLatin1(file), 17);
        QVERIFY2(face.isValid(), file);
        for (const TsEntry& entry : entries) {
            for (const QString& text : {entry.source, entry.translation}) {
                for (const char32_t c : text.toUcs4()) {
                    if (c >= 0x20 && !face.supportsCharacter(c))
                        problems << QStringLiteral("U+%1 in %2: \"%3\"")
                                        .arg(uint(c), 4, 16, QLatin1Char('0'))
                                        .arg(QString::fromLatin1(file).mid(8), shortened(text));
                }
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestLanguages::releaseTranslatesAll_data()
{
    addLanguageRows();
}

void TestLanguages::releaseTranslatesAll()
{
    QFETCH(QString, language);
#ifdef Q_OS_WIN
    // A Windows build runs this under Wine, which cannot wait for the build
    // machine's lrelease; the catalogues are the same ones the native build checks.
    QSKIP("checked by the build machine's own test run");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QStringLiteral(VOLTARO4_LRELEASE),
                   {QStringLiteral(VOLTARO4_SOURCE_DIR "/translations"
                                                       "/voltaro4_%1.ts")
                        .arg(language),
                    QStringLiteral("-qm"), dir.filePath(QStringLiteral("check.qm"))});
    QVERIFY2(lrelease.waitForFinished(60000), qPrintable(lrelease.errorString()));
    const QString report = QString::fromUtf8(lrelease.readAll());
    QCOMPARE(lrelease.exitCode(), 0);
    static const QRegularExpression generated(
        QStringLiteral("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) "
                       "unfinished\\)"));
    const QRegularExpressionMatch counts = generated.match(report);
    QVERIFY2(counts.hasMatch(), qPrintable(report));
    QVERIFY2(counts.captured(3) == QLatin1String("0"), qPrintable(report));
    QVERIFY2(!report.contains(QLatin1String("untranslated")), qPrintable(report));
    QVERIFY2(counts.captured(1).toInt() > 100, qPrintable(report));
}

void TestLanguages::texts_data()
{
    addLanguageRows();
}

void TestLanguages::texts()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    QString error;
    QSet<QString> translatable; // context and source
    // Context and source, and a translation for each disambiguation: a menu
    // entry may name what a button of the same English text shortens.
    QMultiHash<QString, QString> translations;
    for (const TsEntry& entry : readCatalogue(language, &error)) {
        translatable << entry.context + QLatin1Char('|') + entry.source;
        translations.insert(entry.context + QLatin1Char('|') + entry.source, entry.translation);
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList wrong;
    for (const char* name : kWindowNames) {
        QWidget* window = WindowNamed(QLatin1String(name));
        const QString context = contextOf(window);
        const std::map<QString, QString> shown = windowTexts(window);
        for (const auto& [where, english] : m_texts[QLatin1String(name)]) {
            const QString text = shown.count(where) ? shown.at(where) : QStringLiteral("<none>");
            const QString what = QStringLiteral("%1.%2 \"%3\": ").arg(context, where, english);
            if (english.isEmpty() || !translatable.contains(context + QLatin1Char('|') + english)) {
                // Signal names and values read the same in every language.
                if (text != english)
                    wrong << what + QStringLiteral("changed to \"%1\"").arg(text);
                continue;
            }
            const QString translated = translation(context, english);
            if (translated.isEmpty())
                wrong << what + QStringLiteral("not translated");
            else if (text != translated &&
                     !translations.values(context + QLatin1Char('|') + english).contains(text))
                wrong << what + QStringLiteral("shows \"%1\"").arg(text);
            else if (where == QLatin1String("caption") && text == english)
                wrong << what + QStringLiteral("the caption is the English one");
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestLanguages::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<qreal>("zoom");
    for (const QString& language : catalogueLanguages())
        for (const char* name : kWindowNames)
            for (qreal zoom : {1.0, 0.67, 2.0})
                QTest::addRow("%s %s %d%%", qPrintable(language), name, qRound(zoom * 100))
                    << language << QString::fromLatin1(name) << zoom;
}

void TestLanguages::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(qreal, zoom);
    QVERIFY(useLanguage(language));
    QWidget* w = WindowNamed(window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (window == QLatin1String("adder-subtractor")) // its widest caption
        QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchM")),
                          Qt::LeftButton);
    TZoom::of(w)->setFactor(zoom);

    QStringList cut = textfit::CutOffTexts(w);
    // A label that grew to its text must still lie inside the window.
    const auto labels = w->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        if (label->isVisible() && !label->parentWidget()->rect().contains(label->geometry()))
            cut << QStringLiteral("%1 \"%2\" reaches out of the window")
                       .arg(textfit::where(label), label->text());
    TZoom::of(w)->setFactor(1.0);
    w->hide();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestLanguages::helpStructure_data()
{
    addLanguageRows();
}

void TestLanguages::helpStructure()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    const QString text =
        ProgramWindow<TfHelp>()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    QVERIFY2(text != m_help && text == translation(QStringLiteral("TfHelp"), m_help),
             "the help text is not translated");

    const QStringList english = m_help.split(QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() == english.size(),
             qPrintable(QStringLiteral("%1 lines instead of %2: one line per paragraph")
                            .arg(lines.size())
                            .arg(english.size())));
    const qsizetype table = english.indexOf(QRegularExpression(QStringLiteral("  binary 0 .*")));
    QVERIFY(table > 0);
    QStringList wrong;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QString& line = lines[i];
        const QString where = QStringLiteral("line %1 \"%2\": ").arg(i + 1).arg(shortened(line));
        if (english[i].isEmpty() != line.isEmpty())
            wrong << where + QStringLiteral("empty lines stand where the English has them");
        else if (line.endsWith(QLatin1Char(' ')))
            wrong << where + QStringLiteral("ends in a space");
        else if (isUnderline(english[i]) &&
                 line != QString(lines[i - 1].size(), english[i].front()))
            wrong << where + QStringLiteral("should underline the heading with %1 \"%2\"")
                                 .arg(lines[i - 1].size())
                                 .arg(english[i].front());
        else if (!isUnderline(english[i]) && isUnderline(line))
            wrong << where + QStringLiteral("an underline where the English has none");
        else if (english[i].startsWith(QLatin1String("  ")) && (i < table || i >= table + 6) &&
                 line != english[i])
            wrong << where + QStringLiteral("a worked example stays \"%1\"").arg(english[i]);
        else if (QRegularExpression(QStringLiteral("^\\d\\. ")).match(english[i]).hasMatch() &&
                 !line.startsWith(english[i].left(3)))
            wrong << where + QStringLiteral("should start with \"%1\"").arg(english[i].left(3));
    }

    // The complement table: labels from column 3, numbers from column 20; the
    // sum and its rule one column further left.
    const QString pad18(18, QLatin1Char(' '));
    const QStringList numbers = {"0000", "1111", "1111 +"};
    for (int row = 0; row < 3; ++row) {
        const QString& line = lines[table + row];
        if (line.size() != 19 + numbers[row].size() || !line.startsWith(QLatin1String("  ")) ||
            line.at(2) == QLatin1Char(' ') || line.at(18) != QLatin1Char(' ') ||
            line.mid(19) != numbers[row])
            wrong << QStringLiteral("table row %1 \"%2\": a label from column 3, then \"%3\" "
                                    "from column 20")
                         .arg(row + 1)
                         .arg(line, numbers[row]);
    }
    if (lines[table + 3] != pad18 + QStringLiteral(" 0001"))
        wrong << QStringLiteral("table row 4 stays \"%1\"").arg(english[table + 3]);
    if (lines[table + 4] != pad18 + QStringLiteral("-------"))
        wrong << QStringLiteral("table row 5 stays \"%1\"").arg(english[table + 4]);
    if (!lines[table + 5].startsWith(pad18 + QStringLiteral("10000   (")) ||
        !lines[table + 5].endsWith(QLatin1Char(')')))
        wrong << QStringLiteral("table row 6 \"%1\": 10000 from column 19, then the note in "
                                "brackets")
                     .arg(lines[table + 5]);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestLanguages::descriptions_data()
{
    addLanguageRows();
}

void TestLanguages::descriptions()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    const QString token = QStringLiteral("S3 S2 S1 S0");
    const QString subscripts = QStringLiteral("S₃ S₂ S₁ S₀");
    QStringList wrong;
    for (const auto& [name, english] : m_descriptions) {
        const QString text =
            ProgramWindow<TfSubtractors>()->findChild<QPlainTextEdit*>(name)->toPlainText();
        const QString where = name + QStringLiteral(" \"") + shortened(english) + "\": ";
        // The catalogue holds the text with the token, as the description has it.
        QString source = english;
        const bool substituted = english.contains(subscripts);
        if (substituted)
            source.replace(source.indexOf(subscripts), subscripts.size(), token);
        if (text == english || translation(QStringLiteral("TfSubtractors"), source).isEmpty()) {
            wrong << where + QStringLiteral("not translated");
            continue;
        }
        const QStringList lines = text.split(QLatin1Char('\n'));
        const qsizetype paragraphs = english.count(QLatin1Char('\n')) - 1;
        if (lines.size() != paragraphs + 2)
            wrong << where + QStringLiteral("a heading, its underline and %1 paragraphs, one "
                                            "line each")
                                 .arg(paragraphs);
        else if (lines[1] != QString(lines[0].size(), QLatin1Char('=')))
            wrong << where + QStringLiteral("the underline is as long as the heading");
        if (substituted && (text.count(subscripts) != 1 || text.contains(token) ||
                            !lines.value(3).contains(subscripts)))
            wrong << where + QStringLiteral("\"%1\" once, in the second paragraph").arg(token);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestLanguages::formulaBox_data()
{
    addLanguageRows();
}

void TestLanguages::formulaBox()
{
    // The full-subtractor's formulas: each operand and operator in one column
    // on every line, and the gate operators written as the description of the
    // circuit in the main window writes them.
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    const auto tokens = [](const QString& line) {
        std::map<qsizetype, QString> at; // column, word
        static const QRegularExpression word(QStringLiteral("\\S+"));
        for (const QRegularExpressionMatch& m : word.globalMatch(line))
            at[m.capturedStart()] = m.captured();
        return at;
    };
    const QString shown = ProgramWindow<TfSubtractor1f>()
                              ->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
                              ->toPlainText();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 7);
    const QString description = ProgramWindow<TfSubtractors>()
                                    ->findChild<QPlainTextEdit*>(QStringLiteral("Memo2"))
                                    ->toPlainText();
    QStringList wrong;
    std::map<int, qsizetype> columns; // token index, its column on the first line that has it
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const auto words = tokens(lines[i]);
        int index = 0;
        for (const auto& [column, word] : words) {
            const QString where =
                QStringLiteral("line %1 \"%2\", \"%3\": ").arg(i + 1).arg(lines[i], word);
            if (!columns.count(index))
                columns[index] = column;
            else if (columns[index] != column)
                wrong << where + QStringLiteral("in column %1, the others in %2")
                                     .arg(column + 1)
                                     .arg(columns[index] + 1);
            // Operators stand between the operands: the 4th and 6th words.
            const bool isOperator = index == 3 || index == 5;
            if (isOperator && !QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))
                                   .match(description)
                                   .hasMatch())
                wrong << where + QStringLiteral("an operator the description does not use");
            ++index;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestLanguages::helpNamedAlike_data()
{
    addLanguageRows();
}

void TestLanguages::helpNamedAlike()
{
    // The help has one name: the menu entry that opens it, the window's
    // title and the description that points to it all use it.
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    QString entry =
        ProgramWindow<TfSubtractors>()->findChild<QAction*>(QStringLiteral("mHelpHelp"))->text();
    entry.remove(QLatin1Char('&'));
    QVERIFY(!entry.isEmpty());
    QVERIFY2(ProgramWindow<TfHelp>()->windowTitle().contains(entry),
             qPrintable(ProgramWindow<TfHelp>()->windowTitle()));
    const QString description = ProgramWindow<TfSubtractors>()
                                    ->findChild<QPlainTextEdit*>(QStringLiteral("Memo3"))
                                    ->toPlainText();
    QVERIFY2(description.contains(entry), qPrintable(shortened(description.section('\n', 2, 2))));
}

void TestLanguages::circuitsNamedAlike_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("circuit"); // in kCircuitPlaces
    QStringList languages = catalogueLanguages();
    languages.prepend(QString());
    for (const QString& language : std::as_const(languages))
        for (int c = 0; c < int(std::size(kCircuitPlaces)); ++c)
            QTest::addRow("%s %s", language.isEmpty() ? "en" : qPrintable(language),
                          kCircuitPlaces[c].window)
                << language << c;
}

void TestLanguages::circuitsNamedAlike()
{
    // A circuit has one name in each language, its window's caption: its
    // heading, the main window's button and menu entry, the exercises, the
    // built-in sets and the help all use it. Only the button, of fixed size,
    // may shorten it, and only where the whole name does not fit.
    QFETCH(QString, language);
    QFETCH(int, circuit);
    const CircuitPlaces& places = kCircuitPlaces[circuit];
    QVERIFY(useLanguage(language));
    const bool english = language.isEmpty();
    QWidget* window = WindowNamed(QLatin1String(places.window));
    const QString name = window->windowTitle();
    const QString same = comparableName(name, english);
    QStringList wrong;
    const auto expectName = [&](const QString& where, const QString& text) {
        if (comparableName(text, english) != same)
            wrong << QStringLiteral("%1 \"%2\"").arg(where, text);
    };

    const QString heading = window->findChild<QLabel*>(QStringLiteral("StaticText1"))->text();
    if (heading != name + QLatin1Char('.'))
        wrong << QStringLiteral("heading \"%1\"").arg(heading);
    auto* main = ProgramWindow<TfSubtractors>();
    expectName(QStringLiteral("Exercises menu entry"),
               main->findChild<QAction*>(QLatin1String(places.entry))->text());
    expectName(QStringLiteral("exercises window"),
               QCoreApplication::translate("TExercisesWindow", places.english));
    auto* button = main->findChild<QPushButton*>(QLatin1String(places.button));
    const QString shown = button->text();
    if (comparableName(shown, english) != same) {
        button->setText(name);
        QStringList cut;
        textfit::checkButton(button, cut);
        button->setText(shown);
        if (cut.isEmpty())
            wrong << QStringLiteral("button \"%1\", though the whole name fits it").arg(shown);
    }

    // Every other text that names the circuit in English names it so: the
    // help, the main window's descriptions and the exercises. A 4-bit
    // circuit's name stands for the n-bit one too ("n-bit full-subtractor").
    // A plural names circuits of the kind, not this one.
    QList<std::pair<QRegularExpression, QString>> names; // English, translated
    const auto addName = [&](const QString& englishName, const QString& translated) {
        names.push_back(
            {QRegularExpression(QRegularExpression::escape(comparableName(englishName, true)) +
                                QStringLiteral("(?!\\w)")),
             comparableName(translated, english)});
    };
    addName(QLatin1String(places.english), name);
    if (name.contains(QLatin1Char('4')))
        addName(QString::fromLatin1(places.english).replace(QLatin1Char('4'), QLatin1Char('n')),
                QString(name).replace(QLatin1Char('4'), QLatin1Char('n')));
    QList<std::pair<QString, QString>> texts = exerciseTexts(language);
    if (!english) {
        QString error;
        for (const TsEntry& entry : readCatalogue(language, &error))
            // The button, the menu entry and the caption are checked above.
            if (comparableName(entry.source, true) != comparableName(places.english, true))
                texts.push_back({entry.source, entry.translation});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    for (const auto& [source, text] : std::as_const(texts))
        for (const auto& [englishName, translated] : std::as_const(names))
            if (englishName.match(comparableName(source, true)).hasMatch() &&
                !comparableName(text, english).contains(translated))
                wrong << QStringLiteral("\"%1\" does not name it \"%2\"")
                             .arg(shortened(text), translated);
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("named \"%1\" by its caption, but by\n").arg(name) +
                        wrong.join(QLatin1Char('\n'))));
}

void TestLanguages::innerNamesUnlikeSignals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("circuit"); // in kNetlists
    QStringList languages = catalogueLanguages();
    languages.prepend(QString());
    for (const QString& language : std::as_const(languages))
        for (int c = 0; c < int(std::size(kNetlists)); ++c)
            QTest::addRow("%s %s", language.isEmpty() ? "en" : qPrintable(language),
                          kNetlists[c]->Id.data())
                << language << c;
}

void TestLanguages::innerNamesUnlikeSignals()
{
    // A signal without a label of its own (an inverted B, a carry between
    // full adders, the half adders' sums and carries) is named in words. The
    // words may name the signals its gate takes in ("B₂ inverted"), but no
    // other signal of any circuit: "S1 of bit 1" reads as the sum bit S₁,
    // "C1 of bit 0" as the full-subtractor's C₁.
    QFETCH(QString, language);
    QFETCH(int, circuit);
    QVERIFY(useLanguage(language));
    QSet<QString> signalWords;
    for (const logic::Netlist* netlist : kNetlists) {
        for (const logic::Net& net : netlist->Nets)
            if (!net.Text)
                signalWords << nameWords(NetName(net)).join(QLatin1Char(' '));
        for (const logic::Bus& bus : netlist->Buses)
            signalWords << QString::fromLatin1(bus.Id.data(), qsizetype(bus.Id.size()));
    }
    signalWords << QString::fromLatin1(logic::kCarryIn.data(), qsizetype(logic::kCarryIn.size()));

    const logic::Netlist& netlist = *kNetlists[circuit];
    int named = 0;
    QStringList wrong;
    for (const logic::Gate& gate : netlist.Gates) {
        const logic::Net& net = netlist.Nets[std::size_t(gate.Out)];
        if (!net.Text)
            continue;
        ++named;
        QSet<QString> inputs;
        for (int k = 0; k < gate.inputCount(); ++k)
            inputs << nameWords(NetName(netlist.Nets[std::size_t(gate.In[std::size_t(k)])]))
                          .join(QLatin1Char(' '));
        const QString name = NetName(net);
        for (const QString& word : nameWords(name))
            if (signalWords.contains(word) && !inputs.contains(word))
                wrong << QStringLiteral("\"%1\" reads as the signal %2").arg(name, word);
    }
    // Each 4-bit circuit has such signals; the 1-bit ones label all theirs.
    QVERIFY(named > 0 || netlist.Buses.empty());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestLanguages::accessibleNames_data()
{
    addLanguageRows();
}

void TestLanguages::accessibleNames()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    // The signal a switch or LED is named after: "Switch A₀", "LED Cout (borrow out)".
    static const QRegularExpression signal(QStringLiteral("^(?:Switch|LED) (\\S+)"));
    QStringList wrong;
    for (const auto& [name, names] : m_accessibleNames) {
        QWidget* window = WindowNamed(name);
        for (const auto& [object, english] : names) {
            const QWidget* widget = window->findChild<QWidget*>(object);
            const QString translated = translation(contextOf(window), english);
            const QString where = name + QLatin1Char('.') + object + " \"" + english + "\": ";
            if (translated.isEmpty())
                wrong << where + QStringLiteral("not translated");
            else if (widget->accessibleName() != translated)
                wrong << where + QStringLiteral("reads \"%1\"").arg(widget->accessibleName());
            const QString signalName = signal.match(english).captured(1);
            if (!translated.isEmpty() && !signalName.isEmpty() &&
                !QRegularExpression(
                     QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(signalName)))
                     .match(translated)
                     .hasMatch())
                wrong << where + QStringLiteral("keeps the signal name %1").arg(signalName);
        }
    }
    // An LED's state, which screen readers read out with its name.
    for (const char* state : {"lit", "dark"})
        if (translation(QStringLiteral("TShape"), QLatin1String(state)).isEmpty())
            wrong << QStringLiteral("TShape \"%1\": not translated").arg(state);
    ProgramWindow<TfSubtractor1h>()->show();
    const auto* led = ProgramWindow<TfSubtractor1h>()->findChild<TShape*>(QStringLiteral("shLedA"));
    if (led->stateText() != translation(QStringLiteral("TShape"), QStringLiteral("dark")))
        wrong << QStringLiteral("a dark LED reads \"%1\"").arg(led->stateText());
    ProgramWindow<TfSubtractor1h>()->hide();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestLanguages::diagramWords_data()
{
    addLanguageRows();
}

void TestLanguages::diagramWords()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    // The words the windows register for their pictures.
    for (const char* words : {"Number A", "Result of the subtraction A − B", "Full", "Adder"})
        QVERIFY2(!translation(QStringLiteral("TPicture"), QString::fromUtf8(words)).isEmpty(),
                 qPrintable(QStringLiteral("TPicture \"%1\": not translated").arg(words)));
    for (const auto& [name, english] : m_diagrams) {
        const QImage shown = diagram(WindowNamed(name));
        QCOMPARE(shown.size(), english.size());
        QVERIFY2(shown != english,
                 qPrintable(name + QStringLiteral(": the diagram is in English")));
    }
}

void TestLanguages::aboutBox_data()
{
    addLanguageRows();
}

void TestLanguages::aboutBox()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    // Qt's catalogue is there for the toolkit's buttons.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));

    const QString context = QStringLiteral("TfSubtractors");
    const QString title = translation(context, QLatin1String(kAboutTitle));
    const QString text = translation(context, QLatin1String(kAboutText));
    QVERIFY2(!title.isEmpty(), "the About box's title is not translated");
    QVERIFY2(!text.isEmpty(), "the About box's text is not translated");

    ProgramWindow<TfSubtractors>()->show();
    QString shownTitle, shownText, shownButton;
    int shownHeight = 0, linesHeight = 0;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box) {
            shownTitle = box->windowTitle();
            shownText = box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                shownButton = ok->text();
            // The box wraps a line that is wider than it allows; the text's
            // own line breaks are the only ones it should have.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shownHeight = label->heightForWidth(label->width());
                linesHeight = int(shownText.count(QLatin1Char('\n')) + 1) *
                              QFontMetrics(label->font()).lineSpacing();
            }
        }
        modal->close();
    });
    ProgramWindow<TfSubtractors>()->findChild<QAction*>(QStringLiteral("mHelpAbout"))->trigger();
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownText, text.arg(QLatin1String(kVoltaro4Version)));
    QCOMPARE(shownButton, QCoreApplication::translate("QPlatformTheme", "OK"));
    QVERIFY2(
        shownHeight > 0 && shownHeight <= linesHeight,
        qPrintable(QStringLiteral("a line of the About text wraps: %1 px high for %2 px of lines")
                       .arg(shownHeight)
                       .arg(linesHeight)));
}

void TestLanguages::clicksAsInEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : catalogueLanguages())
        for (const char* name :
             {"half-subtractor", "full-subtractor", "4-bit subtractor", "adder-subtractor"})
            QTest::addRow("%s %s", qPrintable(language), name)
                << language << QString::fromLatin1(name);
}

void TestLanguages::clicksAsInEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QVERIFY(useLanguage(language));
    QWidget* w = WindowNamed(window);
    QCOMPARE(clickThrough(w, window), m_clicks[window]);

    if (window == QLatin1String("adder-subtractor")) {
        w->show();
        const QStringList areas = clicksFor(window);
        for (qsizetype i = 0; i < areas.size(); ++i) {
            QTest::mouseClick(w->findChild<QAbstractButton*>(areas[i]), Qt::LeftButton);
            const QString expected = translation(QStringLiteral("TfAddSub4f"), m_operations[i]);
            QVERIFY2(!expected.isEmpty(),
                     qPrintable(QStringLiteral("\"%1\" is not translated").arg(m_operations[i])));
            QCOMPARE(ProgramWindow<TfAddSub4f>()->laOperation()->text(), expected);
        }
        w->hide();
    }
}

void TestLanguages::typography_data()
{
    addLanguageRows();
}

void TestLanguages::typography()
{
    // Every text of a language, from its catalogue and from the built-in
    // exercise files' lines for it, follows the language's typography.
    QFETCH(QString, language);
    QString error;
    QStringList texts;
    for (const TsEntry& entry : readCatalogue(language, &error))
        texts << entry.translation;
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QDir exercises(QStringLiteral(VOLTARO4_SOURCE_DIR "/resources/exercises"));
    const QRegularExpression line(QStringLiteral("^(?:task|hint|explain|title)\\.%1:\\s*(.*)$")
                                      .arg(QRegularExpression::escape(language)));
    int lines = 0;
    for (const QString& name : exercises.entryList({QStringLiteral("*.txt")})) {
        QFile file(exercises.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (const QRegularExpressionMatch m = line.match(text); m.hasMatch()) {
                texts << m.captured(1);
                ++lines;
            }
        }
    }
    QVERIFY(lines >= 4 * 8); // a task for each built-in exercise at least

    struct Rule {
        const char* what;
        QRegularExpression wrong;
    };
    std::vector<Rule> rules = {
        // The period of a help heading closes the sentence, not the quote.
        {"a period inside a help reference's quotes",
         QRegularExpression(
             QStringLiteral("\\((?:Hilfe|Aide|Ayuda|Guida|Ajuda)[\\s\\x{202F}]?:[^)]*\\."
                            "[\\s\\x{202F}]?[\"“”»]"))},
        // The help's own name: Italian calls it Guida.
        {"a help reference by another name",
         QRegularExpression(QStringLiteral("\\(Aiuto[\\s\\x{202F}]?:"))},
        {"a straight apostrophe", QRegularExpression(QStringLiteral("\\w'\\w"))},
    };
    if (language == QLatin1String("fr")) {
        // A narrow no-break space before the high signs and inside « »: a
        // plain one lets the sign start a line of its own.
        rules.push_back(
            {"a plain space before : ; ? ! or »", QRegularExpression(QStringLiteral(" [:;?!»]"))});
        rules.push_back({"a plain space after «", QRegularExpression(QStringLiteral("« "))});
    }
    // Formulas use the words the prose and the formula box use.
    if (language == QLatin1String("de") || language == QLatin1String("fr"))
        rules.push_back(
            {"AND or OR in a formula", QRegularExpression(QStringLiteral("\\S (?:AND|OR) \\S"))});
    QStringList wrong;
    for (const QString& text : std::as_const(texts))
        for (const Rule& rule : rules)
            if (const QRegularExpressionMatch m = rule.wrong.match(text); m.hasMatch())
                wrong << QStringLiteral("%1: …%2…")
                             .arg(QString::fromUtf8(rule.what),
                                  text.mid(qMax(0, m.capturedStart() - 30), 60));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
