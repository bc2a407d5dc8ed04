/*
 * Checks how a quiz window looks under the Fusion style. It measures the contrast of its captions,
 * text boxes and buttons against the readable threshold from contrast.h, under light and dark
 * palettes and over every flag, and checks that every control stays inside the window at its least
 * size. OpenTest builds each window over a two-entry table with the first entry presented and the
 * blinking pictures hidden. cleanup puts the light palette back after each test, so the rows do
 * not depend on each other.
 */
#include "contrast.h"
#include "fakedesktop.h"
#include "quiz/gui/quizwindow.h"
#include "quiz/selection.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A test window over a table of two entries, its first entry presented.
struct OpenTest
{
    FakeDesktop desktop;
    FakeSpeech speech;
    AppState state;
    VocabularyTable table;
    // Declared last, so the window is destroyed before the table, state, desktop and speech it was
    // built with.
    std::unique_ptr<QuizWindow> window;

    OpenTest(TestDirection direction, CountryCode country)
    {
        state.countryCode = country;
        table.appendEntries(
            {{u"12"_s, u"c"_s, u"house"_s, u"casa"_s}, {u"12"_s, u" "_s, u"dog"_s, u"cane"_s}});
        // A forward selection makes the click below present "house", the critical entry.
        buildSelection(table, state, LessonChoice{}, OrderMode::Forward);
        window = std::make_unique<QuizWindow>(direction, state, table, desktop, speech);
        window->show();
        // Presenting an entry fills the question box and the captions, which are measured next.
        window->findChild<QPushButton *>(u"Command1"_s)->click();
        // No blinking picture over the captions while they are measured.
        window->findChild<QWidget *>(u"ImOhi"_s)->hide();
        window->findChild<QWidget *>(u"ImHai"_s)->hide();
    }
    QuizWindow *operator->() const { return window.get(); }
};

QString directionName(TestDirection d)
{
    // Used only in failure messages. Every direction other than FromEnglish, including Dictation,
    // reads "all'inglese".
    return d == TestDirection::FromEnglish ? u"dall'inglese"_s : u"all'inglese"_s;
}

} // namespace

// How the test windows look: their captions over every flag, their text
// boxes under a dark desktop palette, and the least size they can take.
class TestQuizWindowLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fusion is set once for the whole run, so the measured colours and sizes do not depend on the
    // platform style.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(u"Fusion"_s)); }
    void cleanup() { useDarkPalette(false); }

    void captionsReadOnEveryFlag_data();
    void captionsReadOnEveryFlag();
    void textBoxesReadUnderEveryPalette_data();
    void textBoxesReadUnderEveryPalette();
    void buttonsReadUnderEveryPalette_data();
    void buttonsReadUnderEveryPalette();
    void smallestWindowKeepsEveryControlWhole_data();
    void smallestWindowKeepsEveryControlWhole();
};

void TestQuizWindowLook::captionsReadOnEveryFlag_data()
{
    QTest::addColumn<CountryCode>("country");
    QTest::newRow("italiano") << Italy;
    QTest::newRow("francese") << France;
    QTest::newRow("tedesco") << Germany;
    QTest::newRow("spagnolo") << Spain;
    QTest::newRow("altre") << OtherCountry;
}

void TestQuizWindowLook::captionsReadOnEveryFlag()
{
    QFETCH(CountryCode, country);
    // Each country row opens four windows, one for each palette and direction. Every caption must
    // be non-empty and readable.
    for (const bool dark : {false, true}) {
        useDarkPalette(dark);
        for (const auto direction : {TestDirection::FromEnglish, TestDirection::IntoEnglish}) {
            OpenTest test(direction, country);
            for (const char *name : {"Label2", "Label3", "Lablez", "Label4"}) {
                auto *label = test->findChild<QLabel *>(QString::fromLatin1(name));
                const QString text = label->text();
                QVERIFY2(!text.isEmpty(), name);
                const double measured = textContrast(test.window.get(), label);
                // A failure names the case, for example: dall'inglese "house" (scuro) Label3:
                // 2.10.
                QVERIFY2(measured >= readable,
                         qPrintable(u"%1 \"%2\" %3%4: %5"_s.arg(
                             directionName(direction), text, dark ? u"(scuro) "_s : QString(),
                             QString::fromLatin1(name), QString::number(measured, 'f', 2))));
            }
        }
    }
}

void TestQuizWindowLook::textBoxesReadUnderEveryPalette_data()
{
    QTest::addColumn<bool>("dark");
    // "ca" is a right start of "casa" and "cx" has a wrong second letter.
    QTest::addColumn<QString>("typed"); // empty: the question box is measured
    QTest::newRow("question, light") << false << QString();
    QTest::newRow("question, dark") << true << QString();
    QTest::newRow("right letters, light") << false << u"ca"_s;
    QTest::newRow("right letters, dark") << true << u"ca"_s;
    QTest::newRow("wrong letter, light") << false << u"cx"_s;
    QTest::newRow("wrong letter, dark") << true << u"cx"_s;
}

void TestQuizWindowLook::textBoxesReadUnderEveryPalette()
{
    QFETCH(bool, dark);
    QFETCH(QString, typed);
    useDarkPalette(dark);
    OpenTest test(TestDirection::FromEnglish, Italy);
    QLineEdit *box = typed.isEmpty() ? test->questionBox() : test->answerBox();
    if (!typed.isEmpty())
        QTest::keyClicks(box, typed);
    // The ink is read before focus moves, while the box still shows what was typed.
    const QColor shownIn = box->palette().color(QPalette::Text);
    // No blinking cursor in the pictures.
    test->findChild<QPushButton *>(u"Command3"_s)->setFocus();
    const double measured = textContrast(test.window.get(), box);
    QVERIFY2(measured >= readable, qPrintable(QString::number(measured, 'f', 2)));
    // A wrong letter is still told apart by its colour.
    if (typed == u"cx"_s)
        QVERIFY(shownIn.red() > 2 * std::max(shownIn.green(), shownIn.blue()));
}

void TestQuizWindowLook::buttonsReadUnderEveryPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<TestDirection>("direction");
    for (const bool dark : {false, true}) {
        const char *look = dark ? "scuro" : "chiaro";
        QTest::addRow("dall'inglese, %s", look) << dark << TestDirection::FromEnglish;
        QTest::addRow("all'inglese, %s", look) << dark << TestDirection::IntoEnglish;
        QTest::addRow("dettato, %s", look) << dark << TestDirection::Dictation;
    }
}

void TestQuizWindowLook::buttonsReadUnderEveryPalette()
{
    QFETCH(bool, dark);
    QFETCH(TestDirection, direction);
    useDarkPalette(dark);
    OpenTest test(direction, Italy);
    // Command3 and labpunti are checked in every direction. Ripeti is added only for dictation,
    // and each must be visible.
    QStringList names{u"Command3"_s, u"labpunti"_s};
    if (direction == TestDirection::Dictation)
        names << u"Ripeti"_s;
    for (const QString &name : names) {
        auto *control = test->findChild<QWidget *>(name);
        QVERIFY2(control && control->isVisible(), qPrintable(name));
        const double measured = textContrast(test.window.get(), control);
        QVERIFY2(measured >= readable,
                 qPrintable(u"%1: %2"_s.arg(name, QString::number(measured, 'f', 2))));
    }
}

void TestQuizWindowLook::smallestWindowKeepsEveryControlWhole_data()
{
    QTest::addColumn<TestDirection>("direction");
    QTest::addColumn<QSize>("designSize");
    // The two directions start at design sizes that differ by three pixels in width.
    QTest::newRow("dall'inglese") << TestDirection::FromEnglish << QSize(600, 400);
    QTest::newRow("all'inglese") << TestDirection::IntoEnglish << QSize(603, 400);
}

void TestQuizWindowLook::smallestWindowKeepsEveryControlWhole()
{
    QFETCH(TestDirection, direction);
    QFETCH(QSize, designSize);
    OpenTest test(direction, France);
    QCOMPARE(test->size(), designSize);

    test->resize(200, 120);
    // The window must have shrunk in at least one dimension, so the containment checks run at a
    // size below the design size.
    QVERIFY(test->width() < designSize.width() || test->height() < designSize.height());
    for (const char *name : {"Textin", "Textit", "aiuto", "Label2", "Label3", "Lablez", "Label4",
                             "labpunti", "Command1", "Command2", "Command3", "Voce"}) {
        const auto *control = test->findChild<QWidget *>(QString::fromLatin1(name));
        // Each control's geometry must lie wholly within the window's rectangle.
        QVERIFY2(test->rect().contains(control->geometry()), name);
    }
    // The flag still covers the whole window.
    QCOMPARE(test->findChild<QWidget *>(u"bandiera"_s)->geometry(), test->rect());
}

QTEST_MAIN(TestQuizWindowLook)
#include "tst_quizwindowlook.moc"
