#include "fakedesktop.h"
#include "quiz/gui/quizwindow.h"
#include "quiz/selection.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them; 4.5 is their minimum for normal text.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double readable = 4.5;

QImage render(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How well the text of a control reads, measured on the pixels: the window is
// rendered as it is and with the control's ink made transparent; the glyphs
// are where the two differ, their ink is the glyph pixel that stands out most
// from what lies under it, and the result is the lowest contrast between that
// ink and any pixel under or around the glyphs. 0 when the text draws nothing.
double textContrast(QWidget *window, QWidget *control)
{
    const QImage shown = render(window);
    const QPalette own = control->palette();
    QPalette noInk = own;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        noInk.setColor(group, control->foregroundRole(), Qt::transparent);
    control->setPalette(noInk);
    const QImage blank = render(window);
    control->setPalette(own);

    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    QRect glyphs;
    QRgb ink = 0;
    double strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb with = shown.pixel(x, y), without = blank.pixel(x, y);
            if (with == without)
                continue;
            glyphs |= QRect(x, y, 1, 1);
            if (const double c = contrast(with, without); c > strongest) {
                strongest = c;
                ink = with;
            }
        }
    if (glyphs.isEmpty())
        return 0;
    glyphs = glyphs.adjusted(-1, -1, 1, 1) & area;
    double worst = 21;
    for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
        for (int x = glyphs.left(); x <= glyphs.right(); ++x)
            worst = std::min(worst, contrast(ink, blank.pixel(x, y)));
    return worst;
}

// Fusion with a dark palette, as a dark desktop gives it; the light palette
// of the same style otherwise.
void usePalette(bool dark)
{
    static const QPalette light = QApplication::palette();
    if (!dark) {
        QApplication::setPalette(light);
        return;
    }
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(p);
}

// A test window over a table of two entries, its first entry presented.
struct OpenTest
{
    FakeDesktop desktop;
    FakeSpeech speech;
    AppState state;
    VocabularyTable table;
    std::unique_ptr<QuizWindow> window;

    OpenTest(TestDirection direction, CountryCode country)
    {
        state.countryCode = country;
        table.appendEntries(
            {{u"12"_s, u"c"_s, u"house"_s, u"casa"_s}, {u"12"_s, u" "_s, u"dog"_s, u"cane"_s}});
        buildSelection(table, state, LessonChoice{}, OrderMode::Forward);
        window = std::make_unique<QuizWindow>(direction, state, table, desktop, speech);
        window->show();
        window->findChild<QPushButton *>(u"Command1"_s)->click();
        // No blinking picture over the captions while they are measured.
        window->findChild<QWidget *>(u"ImOhi"_s)->hide();
        window->findChild<QWidget *>(u"ImHai"_s)->hide();
    }
    QuizWindow *operator->() const { return window.get(); }
};

QString directionName(TestDirection d)
{
    return d == TestDirection::FromEnglish ? u"dall'inglese"_s : u"all'inglese"_s;
}

} // namespace

// How the test windows look: their captions over every flag, their text
// boxes under a dark desktop palette, and the least size they can take.
class TestQuizWindowLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(u"Fusion"_s)); }
    void cleanup() { usePalette(false); }

    void captionsReadOnEveryFlag_data();
    void captionsReadOnEveryFlag();
    void textBoxesReadUnderEveryPalette_data();
    void textBoxesReadUnderEveryPalette();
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
    for (const bool dark : {false, true}) {
        usePalette(dark);
        for (const auto direction : {TestDirection::FromEnglish, TestDirection::IntoEnglish}) {
            OpenTest test(direction, country);
            for (const char *name : {"Label2", "Label3", "Lablez", "Label4"}) {
                auto *label = test->findChild<QLabel *>(QString::fromLatin1(name));
                const QString text = label->text();
                QVERIFY2(!text.isEmpty(), name);
                const double measured = textContrast(test.window.get(), label);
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
    usePalette(dark);
    OpenTest test(TestDirection::FromEnglish, Italy);
    QLineEdit *box = typed.isEmpty() ? test->questionBox() : test->answerBox();
    if (!typed.isEmpty())
        QTest::keyClicks(box, typed);
    const QColor shownIn = box->palette().color(QPalette::Text);
    // No blinking cursor in the pictures.
    test->findChild<QPushButton *>(u"Command3"_s)->setFocus();
    const double measured = textContrast(test.window.get(), box);
    QVERIFY2(measured >= readable, qPrintable(QString::number(measured, 'f', 2)));
    // A wrong letter is still told apart by its colour.
    if (typed == u"cx"_s)
        QVERIFY(shownIn.red() > 2 * std::max(shownIn.green(), shownIn.blue()));
}

void TestQuizWindowLook::smallestWindowKeepsEveryControlWhole_data()
{
    QTest::addColumn<TestDirection>("direction");
    QTest::addColumn<QSize>("designSize");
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
    QVERIFY(test->width() < designSize.width() || test->height() < designSize.height());
    for (const char *name : {"Textin", "Textit", "aiuto", "Label2", "Label3", "Lablez", "Label4",
                             "labpunti", "Command1", "Command2", "Command3", "Voce"}) {
        const auto *control = test->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY2(test->rect().contains(control->geometry()), name);
    }
    // The flag still covers the whole window.
    QCOMPARE(test->findChild<QWidget *>(u"bandiera"_s)->geometry(), test->rect());
}

QTEST_MAIN(TestQuizWindowLook)
#include "tst_quizwindowlook.moc"
