/*
 * Checks the help material offscreen: the rules text's exact line layout, that each listed SVG
 * loads at its stated size and paints something, that instructionsUrl gives a local file equal to
 * the bundled page and rewrites a copy that differs, the about box's texts, layout and two ways of
 * closing, and that the sample vocabulary reads with no rejects and writes back byte for byte.
 * initTestCase runs before the other slots and registers the resources and test-mode standard
 * paths they rely on.
 */
#include "data/vocabularyfile.h"
#include "filebytes.h"
#include "help/gui/aboutbox.h"
#include "help/gui/instructions.h"
#include "help/rules.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>

namespace {

// Share of pixels that are not fully transparent.
double coverage(const QImage &image)
{
    // Converting to ARGB32 gives every format an alpha channel qAlpha can read; a format without
    // alpha comes out fully opaque and so counts as fully covered.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 opaque = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                ++opaque;
    // The share lies between 0 and 1, for example 52 painted pixels in a 32 by 32 image give
    // 52/1024, about 0.051; an empty image gives 0.0/0.0, which is NaN, and NaN compares false
    // against any threshold.
    return double(opaque) / (argb.width() * argb.height());
}

} // namespace

// QtTest runs these slots in declaration order, and each slot ending in _data fills the rows for
// the slot of the same name without that suffix.
class TestHelp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void rulesText_hasFifteenExactLines();

    void picture_rendersFromResources_data();
    void picture_rendersFromResources();

    void instructionsUrl_givesLocalCopyOfThePage();
    void instructionsUrl_refreshesAStaleCopy();

    void aboutBox_showsItsTexts();
    void aboutBox_closes_data();
    void aboutBox_closes();

    void sampleVocabulary_readsWithoutRejectsAndWritesBackTheSameBytes();
};

void TestHelp::initTestCase()
{
    // Registers the resource collection named parolario, so every ":/..." path below resolves
    // inside this test program.
    Q_INIT_RESOURCE(parolario);
    // In test mode QStandardPaths returns test-only folders, so any file written under standard
    // locations during these tests stays away from the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    // The application name is part of the standard paths, keeping this program's test files apart
    // from those of other programs.
    QCoreApplication::setApplicationName(QStringLiteral("parolario-tst-help"));
}

void TestHelp::rulesText_hasFifteenExactLines()
{
    const QString text = rulesText();
    // With no trailing line end, splitting on CR LF yields exactly the text lines and no empty
    // last element.
    QVERIFY(!text.endsWith(u'\n') && !text.endsWith(u'\r'));
    // CR LF only: no lone line feed or carriage return anywhere.
    QCOMPARE(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
    QCOMPARE(text.count(u'\r'), text.count(QStringLiteral("\r\n")));

    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Fifteen lines means fourteen CR LF separators.
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.first(), QStringLiteral("PARTENZA"));
    QCOMPARE(lines.at(4), QStringLiteral("  - ogni parola completata dà tanti"));
    QCOMPARE(lines.at(10), QStringLiteral("  - da 2 a 3 volte il tempo limite: "));
    QCOMPARE(lines.at(12), QStringLiteral("  - oltre: sempre di più"));
    QCOMPARE(lines.last(), QStringLiteral("  - si dimezza il PREMIO"));
    for (int i = 0; i < lines.size(); ++i)
        if (i != 10)
            QVERIFY2(!lines.at(i).endsWith(u' '), qPrintable(lines.at(i)));
}

void TestHelp::picture_rendersFromResources_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // One size shared by the toolbar pictures and the two pointer pictures below.
    const QSize toolbar(32, 32);
    for (const char *name : {"open", "save", "history", "read", "listen", "edit", "lessons",
                             "toenglish", "none", "help"})
        QTest::newRow(name) << QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(name))
                            << toolbar;
    for (const char *name : {"italy", "france", "germany", "spain", "others", "english"})
        QTest::newRow(name) << QStringLiteral(":/flags/%1.svg").arg(QLatin1String(name))
                            << QSize(60, 40);
    // addRow takes a printf-style name, giving rows face0 to face3, each loading the file with the
    // same number.
    for (int i = 0; i < 4; ++i)
        QTest::addRow("face%d", i) << QStringLiteral(":/faces/face%1.svg").arg(i) << QSize(37, 35);
    QTest::newRow("vai") << QStringLiteral(":/test/vai.svg") << QSize(48, 48);
    QTest::newRow("soccorso") << QStringLiteral(":/test/soccorso.svg") << QSize(48, 48);
    QTest::newRow("ritorno") << QStringLiteral(":/test/ritorno.svg") << QSize(48, 48);
    QTest::newRow("voce") << QStringLiteral(":/test/voce.svg") << QSize(36, 28);
    QTest::newRow("ohi") << QStringLiteral(":/test/ohi.svg") << QSize(104, 81);
    QTest::newRow("hai") << QStringLiteral(":/test/hai.svg") << QSize(104, 81);
    QTest::newRow("test background") << QStringLiteral(":/test/background.svg") << QSize(600, 400);
    QTest::newRow("main background") << QStringLiteral(":/main/background.svg") << QSize(300, 200);
    QTest::newRow("splash") << QStringLiteral(":/main/splash.svg") << QSize(525, 400);
    QTest::newRow("splash banner") << QStringLiteral(":/main/splash-banner.svg") << QSize(401, 43);
    QTest::newRow("app icon") << QStringLiteral(":/main/app-icon.svg") << QSize(64, 64);
    QTest::newRow("pointer edit") << QStringLiteral(":/main/pointer-edit.svg") << toolbar;
    QTest::newRow("pointer listen") << QStringLiteral(":/main/pointer-listen.svg") << toolbar;
}

void TestHelp::picture_rendersFromResources()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    // As a plain picture, at its own size.
    const QPixmap picture(path);
    // A null pixmap means the file is not in the resources or could not be decoded; the path is
    // printed to tell which row failed.
    QVERIFY2(!picture.isNull(), qPrintable(path));
    // QPixmap loads an SVG at its own declared size, so this checks the drawing's dimensions, not
    // a scaled copy.
    QCOMPARE(picture.size(), size);

    // As an icon, the way buttons and labels show it; a drawing the renderer
    // cannot read comes out blank, so something must actually be painted.
    const QPixmap shown = QIcon(path).pixmap(size);
    QVERIFY(!shown.isNull());
    // More than 5% of the pixels must carry some alpha.
    QVERIFY2(coverage(shown.toImage()) > 0.05, qPrintable(path));
}

void TestHelp::instructionsUrl_givesLocalCopyOfThePage()
{
    const QUrl url = instructionsUrl();
    // A file: URL, so toLocalFile below gives a plain path that readAll can open.
    QVERIFY(url.isLocalFile());
    const QByteArray page = readAll(url.toLocalFile());
    // The local copy must equal the resource byte for byte.
    QCOMPARE(page, readAll(QStringLiteral(":/help/istruzioni.html")));

    // An Italian page in UTF-8 that names the program's own commands and options.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(page);
    // The decoder records any invalid UTF-8 sequence, so no error after decoding the whole page
    // means every byte was valid.
    QVERIFY(!utf8.hasError());
    QVERIFY(text.contains(QStringLiteral("charset=\"utf-8\"")));
    for (const QString &word :
         {QStringLiteral("A caso"), QStringLiteral("Avanti"), QStringLiteral("Indietro"),
          QStringLiteral("Critici"), QStringLiteral("Soccorso"), QStringLiteral("Azzera risultati"),
          QStringLiteral("Scelta nazione"), QStringLiteral("Si/No suoni"),
          QStringLiteral("1000 punti"), QStringLiteral("più")})
        QVERIFY2(text.contains(word), qPrintable(word));
}

void TestHelp::instructionsUrl_refreshesAStaleCopy()
{
    const QString path = instructionsUrl().toLocalFile();
    {
        // The inner scope closes stale on exit, so its bytes are on disk before instructionsUrl is
        // called again.
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stale.write("<html>an older page</html>");
    }
    // The same path is returned and, below, its contents are back to those of the resource.
    QCOMPARE(instructionsUrl().toLocalFile(), path);
    QCOMPARE(readAll(path), readAll(QStringLiteral(":/help/istruzioni.html")));
}

void TestHelp::aboutBox_showsItsTexts()
{
    AboutBox box;
    box.show();
    QCOMPARE(box.objectName(), QStringLiteral("Form4"));
    QCOMPARE(box.windowTitle(), QStringLiteral("   Informazioni"));
    QCOMPARE(box.minimumSize(), box.maximumSize()); // fixed border
    // Neither minimize nor maximize buttons, but a close button, in the title bar.
    QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);

    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Parolario Versione 8"));
    const auto *icon = box.findChild<QLabel *>(QStringLiteral("appIcon"));
    // The icon label must exist and hold a pixmap.
    QVERIFY(icon && !icon->pixmap().isNull());
    QStringList texts;
    // Texts of all labels are joined with spaces, so the licence phrase may be spread over more
    // than one label.
    for (const QLabel *label : box.findChildren<QLabel *>())
        texts << label->text();
    QVERIFY(texts.join(' ').contains(
        QStringLiteral("GNU General Public License, versione 3 o successiva")));

    const auto *ok = box.findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));

    // Laid out: everything inside the box, nothing over anything else, and
    // every text whole in its place.
    const QList<QWidget *> parts = box.findChildren<QWidget *>();
    for (const QWidget *part : parts) {
        QVERIFY2(box.rect().contains(part->geometry()), qPrintable(part->objectName()));
        // Every pair is checked in both orders; a widget is skipped only against itself.
        for (const QWidget *other : parts)
            QVERIFY2(part == other || !part->geometry().intersects(other->geometry()),
                     qPrintable(part->objectName() + " / " + other->objectName()));
        // Labels holding a picture are skipped: only text labels must fit their text.
        if (const auto *label = qobject_cast<const QLabel *>(part);
            label && label->pixmap().isNull()) {
            // A wrapping label needs the height heightForWidth gives at its current width; any
            // other label needs its size hint in both height and width.
            const int need = label->wordWrap() ? label->heightForWidth(label->width())
                                               : label->sizeHint().height();
            QVERIFY2(label->height() >= need, qPrintable(label->text()));
            QVERIFY2(label->wordWrap() || label->width() >= label->sizeHint().width(),
                     qPrintable(label->text()));
        }
    }
}

void TestHelp::aboutBox_closes_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("OK") << true;
    QTest::newRow("close box") << false;
}

void TestHelp::aboutBox_closes()
{
    QFETCH(bool, byOk);
    QWidget owner;
    // The owner is shown so the modal box has a visible parent.
    owner.show();

    bool sawBox = false;
    // A zero timer fires once the event loop runs, here inside the modal loop of showModal, so the
    // lambda finds the box while it is open.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget());
        // With no modal AboutBox active, sawBox stays false and the check below fails; the guard
        // then closes whatever is open.
        if (!box)
            return;
        sawBox = box->isVisible() && box->isModal();
        if (byOk)
            QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        else
            box->close();
    });
    // Returns only once the box is closed; a box left open would hang here.
    QTimer guard;
    guard.setSingleShot(true);
    // After five seconds the guard closes any active modal widget, so a box the script failed to
    // close cannot keep the test waiting.
    connect(&guard, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    guard.start(5000);
    AboutBox::showModal(&owner);
    QVERIFY(guard.isActive()); // closed by the script, not by the guard
    QVERIFY(sawBox);
    // Loaded afresh each time: nothing is left behind.
    QVERIFY(owner.findChildren<AboutBox *>().isEmpty());
}

void TestHelp::sampleVocabulary_readsWithoutRejectsAndWritesBackTheSameBytes()
{
    // The macro gives the source tree path, and adjacent string literals join at compile time into
    // the sample's full path.
    const QString path = QStringLiteral(PAROLARIO_SOURCE_DIR "/examples/inglese-base.eng");
    const ReadResult read = readVocabularyFile(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    const VocabularyFileContents &contents = read.contents;
    // Rejected lines are printed before the check, so a failure shows which lines they were.
    for (const RejectedLine &rejected : contents.rejected)
        qWarning() << "rejected line" << rejected.lineNumber << rejected.english << rejected.other;
    QVERIFY(contents.rejected.isEmpty());
    QVERIFY(!contents.truncated);
    QCOMPARE(contents.countryCode, std::optional<int>(1));

    QSet<QString> lessons;
    int critical = 0, alternatives = 0, notes = 0;
    bool accented = false;
    for (const VocabularyEntry &e : contents.entries) {
        lessons.insert(e.lesson);
        // isCritical gives a bool, added as 0 or 1; the next two lines count entries with a
        // parenthesis or a bracket in either text.
        critical += e.isCritical();
        alternatives += e.other.contains(u'(') || e.english.contains(u'(');
        notes += e.other.contains(u'[') || e.english.contains(u'[');
        accented = accented || e.other.contains(u'à') || e.other.contains(u'è');
    }
    QVERIFY(contents.entries.size() >= 150);
    QCOMPARE(lessons.size(), 8);
    QVERIFY(critical > 0);
    QVERIFY(alternatives > 0);
    QVERIFY(notes > 0);
    QVERIFY(accented); // Windows-1252 letters decoded, not lost

    // Writing the entries back with the file's own country code must give the very bytes read, so
    // reading and writing lose nothing.
    QCOMPARE(vocabularyFileBytes(contents.entries, *contents.countryCode), readAll(path));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
