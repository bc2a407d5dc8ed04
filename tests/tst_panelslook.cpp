// How the panels over the main window and the splash look: every text on
// them reads on what lies under it, under the desktop's light palette and a
// dark one alike.
#include "app/gui/splash.h"
#include "contrast.h"
#include "data/vocabularyfile.h"
#include "entries.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each test switches the palette first, then builds its own MainWindowFixture over the file
// written once in initTestCase, and measures contrast on what the window draws.
class TestPanelsLook : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The two-entry vocabulary file inside m_dir, written in initTestCase and opened by every
    // fixture; m_dir deletes it when the test object goes.
    QString m_file;

    // Opens a panel the way a user does and returns it.
    static QWidget *openPanel(MainWindowFixture &f, const QString &panel)
    {
        // A name not listed here triggers nothing and is only looked up.
        if (panel == u"FrameOpzioni"_s)
            f.lessonsAction->trigger();
        else if (panel == u"FrameNazione"_s)
            f.languageAction->trigger();
        else if (panel == u"FrameRegole"_s)
            f.rulesAction->trigger();
        else if (panel == u"FrameAggiorna"_s) {
            // FrameAggiorna takes two steps: the edit action, then a click on the instructions
            // button.
            f.editAction->trigger();
            f.instructionsButton->click();
        }
        // find takes a const char *, so the name is converted to UTF-8 for the call.
        return f.find(panel.toUtf8().constData());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // With Fusion fixed, the pixels depend on the palette the test sets rather than on the
        // platform's native style.
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(u"lezioni.eng"_s);
        // The first entry is marked "c" and the second is blank-marked.
        QVERIFY(writeVocabularyFile(
                    m_file, {entry("01", "c", "house", "casa"), entry("02", " ", "dog", "cane")}, 1)
                    .ok);
    }
    // A row may have turned the dark palette on; switching it off after each test function keeps
    // the next row from inheriting it.
    void cleanup() { useDarkPalette(false); }

    // Each of four panels is listed under both palettes, giving eight rows; each row names the
    // controls whose text must read.
    void panelTextsRead_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("texts");
        const QStringList options = MainWindowFixture::names(
            "Label6 FrameLezioni FrameOrdine Ckles1 Ckles2 Option1 Option4 Command5");
        const QStringList language =
            MainWindowFixture::names("Label10 opFra opGer opIta opSpa opOth Command2");
        const QStringList rules = MainWindowFixture::names("Label3 Label7 Command6");
        const QStringList instructions = MainWindowFixture::names("Label4 Label5 Command1");
        // Row names come out as, for example, "opzioni, scuro".
        for (const bool dark : {false, true}) {
            const char *look = dark ? "scuro" : "chiaro";
            QTest::addRow("opzioni, %s", look) << dark << u"FrameOpzioni"_s << options;
            QTest::addRow("nazione, %s", look) << dark << u"FrameNazione"_s << language;
            QTest::addRow("regole, %s", look) << dark << u"FrameRegole"_s << rules;
            QTest::addRow("aggiorna, %s", look) << dark << u"FrameAggiorna"_s << instructions;
        }
    }

    void panelTextsRead()
    {
        QFETCH(bool, dark);
        QFETCH(QString, panel);
        QFETCH(QStringList, texts);
        // The palette is set before the fixture exists, so the window is created under it.
        useDarkPalette(dark);
        MainWindowFixture f;
        f.open(m_file);
        // A fixed size keeps the layout, and so the pixels measured, the same on every run.
        f.window.resize(1280, 1000);
        QWidget *shown = openPanel(f, panel);
        QVERIFY(shown->isVisible());
        for (const QString &name : texts) {
            auto *control = shown->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            // Focus draws a frame around the text, not part of it.
            f.window.setFocus();
            // A box's title alone: what it holds has texts of its own.
            const QList<QWidget *> contents =
                qobject_cast<QGroupBox *>(control)
                    ? control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)
                    : QList<QWidget *>();
            // A group box's direct children are hidden only while its title is measured. They are
            // shown again before the next name is looked up.
            for (QWidget *w : contents)
                w->hide();
            // Measured on the whole window, so what lies under the control counts.
            const double measured = textContrast(&f.window, control);
            for (QWidget *w : contents)
                w->show();
            // On failure the message names the control and the ratio to two decimals, for example
            // "Label6: 3.12".
            QVERIFY2(measured >= readable,
                     qPrintable(u"%1: %2"_s.arg(name, QString::number(measured, 'f', 2))));
        }
    }

    // The mark of a chosen radio button or check box stands out from the
    // empty indicator (3:1, the least for the parts of a control).
    void choiceMarksShow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("choice");
        for (const bool dark : {false, true}) {
            const char *look = dark ? "scuro" : "chiaro";
            // Three choices per palette: a language option, an order option and a lesson check
            // box.
            QTest::addRow("nazione, %s", look) << dark << u"FrameNazione"_s << u"opIta"_s;
            QTest::addRow("sequenza, %s", look) << dark << u"FrameOpzioni"_s << u"Option1"_s;
            QTest::addRow("lezione, %s", look) << dark << u"FrameOpzioni"_s << u"Ckles1"_s;
        }
    }

    void choiceMarksShow()
    {
        QFETCH(bool, dark);
        QFETCH(QString, panel);
        QFETCH(QString, choice);
        useDarkPalette(dark);
        MainWindowFixture f;
        f.open(m_file);
        auto *button = openPanel(f, panel)->findChild<QAbstractButton *>(choice);
        QVERIFY(button);
        // Another choice of the group, or none.
        const QList<QAbstractButton *> others =
            button->group() ? button->group()->buttons() : QList<QAbstractButton *>();
        // In a group of two or more, another member is checked: the second if this button comes
        // first, otherwise the first. Without a group, or in a group of one, the button is simply
        // unchecked.
        if (others.size() > 1)
            others.at(others.first() == button ? 1 : 0)->setChecked(true);
        else
            button->setChecked(false);
        // Guards the premise: the first grab must really show the choice unchecked.
        QVERIFY(!button->isChecked());
        const QImage empty = f.window.grab().toImage();
        button->setChecked(true);
        const QImage marked = f.window.grab().toImage();
        double strongest = 0;
        // The button's rectangle in window coordinates; only pixels under the button are compared.
        const QRect area(button->mapTo(&f.window, QPoint(0, 0)), button->size());
        // The strongest contrast of any single pixel between the two grabs decides, so one pixel
        // at 3:1 is enough.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                strongest = std::max(strongest, contrast(empty.pixel(x, y), marked.pixel(x, y)));
        QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest, 'f', 2)));
    }

    void splashTextReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("chiaro") << false;
        QTest::newRow("scuro") << true;
    }

    void splashTextReads()
    {
        QFETCH(bool, dark);
        useDarkPalette(dark);
        Splash splash;
        splash.show();
        // The progress text is measured twice: while loading, then after showReady.
        for (const bool ready : {false, true}) {
            if (ready)
                splash.showReady();
            auto *progress = splash.findChild<QWidget *>(u"Progresso"_s);
            const double measured = textContrast(&splash, progress);
            QVERIFY2(measured >= readable, qPrintable(QString::number(measured, 'f', 2)));
        }
    }
};

// QTEST_MAIN creates a QApplication, which the widgets, styles and window grabs need.
QTEST_MAIN(TestPanelsLook)
#include "tst_panelslook.moc"
