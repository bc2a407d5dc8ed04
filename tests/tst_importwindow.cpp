// "Importa..." and "Esporta..." driven through the main window's File menu,
// with the scripted desktop choosing the files and the import's own dialogs
// answered as a person would, and the box Open shows for a UTF-8 vocabulary.
#include "data/vocabularyfile.h"
#include "entries.h"
#include "exchange/exchange.h"
#include "exchange/gui/importdialogs.h"
#include "filebytes.h"
#include "mainwindowfixture.h"
#include "quiz/gui/optionspanel.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using Icon = DesktopInterface::Icon;

namespace {
// Answers the modal dialogs of the import as they show, in order: each answer
// is given the dialog and must close it. A dialog with no answer left is
// cancelled, so a test never waits on it; every title shown is recorded.
class DialogScript
{
public:
    using Answer = std::function<void(QDialog *)>;

    // The timer polls every 5 ms while any event loop spins, such as a modal dialog's exec; being
    // a member, it stops when the script is destroyed, so a script must live as long as the
    // trigger it answers.
    explicit DialogScript(QList<Answer> answers) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerVisibleDialog(); });
        m_timer.start(5);
    }

    // Window titles of the dialogs handled, in the order they appeared, including those cancelled
    // for lack of an answer.
    QStringList shown;

private:
    // Handles at most one visible dialog per tick and returns; a dialog its answer leaves open is
    // seen again, and recorded again, on the next tick.
    void answerVisibleDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            // The title is recorded before the answer runs, so a dialog whose answer fails still
            // shows in the list.
            shown.append(dialog->windowTitle());
            if (m_answers.isEmpty())
                dialog->reject();
            else
                m_answers.takeFirst()(dialog);
            return;
        }
    }

    QList<Answer> m_answers;
    QTimer m_timer;
};

// Uses the first button box found in the dialog; the standard button must be present in it.
void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
}

// Types a lesson into the lesson question and confirms it.
DialogScript::Answer chooseLesson(const char *lesson)
{
    return [lesson](QDialog *dialog) {
        // A static_cast: the script's order has to put this answer exactly where the lesson
        // question shows, since no check is made here as readSummary makes.
        QSpinBox *box = static_cast<LessonChoiceDialog *>(dialog)->lessonBox();
        // Selecting all first makes the typed digits replace the current value instead of joining
        // it, so "7" gives 7 and not 17.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(lesson));
        clickButton(dialog, QDialogButtonBox::Ok);
    };
}

DialogScript::Answer cancel()
{
    return [](QDialog *dialog) { clickButton(dialog, QDialogButtonBox::Cancel); };
}

struct Summary
{
    QString text, refused;
};

// Reads the summary, then closes it with OK.
DialogScript::Answer readSummary(Summary &summary)
{
    // Captures the Summary by reference, so it must outlive the script's polling; in the tests
    // both are locals of the same function.
    return [&summary](QDialog *dialog) {
        auto *s = qobject_cast<ImportSummaryDialog *>(dialog);
        // If the dialog is not the summary, the failed check returns from the lambda with the
        // dialog still open, and the next tick rejects it, since this answer has already been
        // taken.
        QVERIFY(s);
        summary = {s->summaryText(), s->refusedText()};
        clickButton(dialog, QDialogButtonBox::Ok);
    };
}

// Titles that tests compare against the titles DialogScript records.
const QString lessonQuestion = QStringLiteral("Lezione delle voci importate");
const QString summaryTitle = QStringLiteral("Importazione");

// The entries a file gives back when it is imported into an empty vocabulary.
QList<VocabularyEntry> importedFrom(const QString &path)
{
    // Used to read exported files back, so a round trip holds when the result equals the rows
    // written.
    return applyImportRules(readSourceFile(path), 0, 1).entries;
}
} // namespace

// Drives Import and Export through the main window's menu actions, checking the dialogs shown, the
// boxes raised, the table afterwards and whether Save is offered.
class TestImportWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once in initTestCase and shared by every test, which open it; one export case also uses
    // it as a plain file standing where a folder should be.
    QString m_file;
    // Three rows mixing two lessons, a critical flag and a parenthesis, so a round trip covers
    // each of these fields.
    const QList<VocabularyEntry> m_rows = {entry("01", "c", "house", "casa"),
                                           entry("02", " ", "dog (pet)", "cane"),
                                           entry("01", " ", "cat", "gatto")};

    // A window with m_file open and just saved: Save is no longer offered.
    struct Fixture : MainWindowFixture
    {
        // Opens and saves first so that Save starts off, then drops the recorded dialogs so each
        // test counts only the dialogs it causes.
        explicit Fixture(const QString &file)
        {
            open(file);
            saveTo(file);
            QVERIFY2(!saveAction->isEnabled(), "Save still offered after saving");
            desktop.openDialogs.clear();
            desktop.saveDialogs.clear();
        }
        // Member initialisers run after the MainWindowFixture base is built and before the
        // constructor body, so the actions are looked up before the file is opened.
        QAction *importAction = find<QAction>("menuImporta");
        QAction *exportAction = find<QAction>("menuEsporta");
    };

    // Creates the parent folders first, so a name such as "liste/nuove.csv" needs no separate
    // mkdir.
    void writeList(const QString &name, const QByteArray &bytes)
    {
        QDir(m_dir.path()).mkpath(QFileInfo(m_dir.filePath(name)).path());
        QVERIFY(writeAll(m_dir.filePath(name), bytes));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("lezioni.eng"));
        QVERIFY(writeVocabularyFile(m_file, m_rows, 3).ok);
    }

    // Builds a bare fixture so the commands can be seen off before any vocabulary is open.
    void commandsGoWithSave()
    {
        MainWindowFixture f;
        auto *importAction = f.find<QAction>("menuImporta");
        auto *exportAction = f.find<QAction>("menuEsporta");
        QCOMPARE(MainWindowFixture::caption(importAction), QStringLiteral("Importa..."));
        QCOMPARE(MainWindowFixture::caption(exportAction), QStringLiteral("Esporta..."));
        QVERIFY(!importAction->isEnabled() && !exportAction->isEnabled());
        f.open(m_file);
        QVERIFY(importAction->isEnabled() && exportAction->isEnabled());
        // The reading view and the history disable Save, and these with it.
        f.readAction->trigger();
        QVERIFY(!importAction->isEnabled() && !exportAction->isEnabled());
        f.readAction->trigger();
        f.historyAction->trigger();
        QVERIFY(!importAction->isEnabled() && !exportAction->isEnabled());
    }

    // Good and bad lines, two without a lesson: one question, one summary,
    // the good rows appended and Save offered again.
    void importAppendsTheGoodLinesAndSummarises()
    {
        Fixture f(m_file);
        writeList(QStringLiteral("liste/nuove.csv"),
                  QStringLiteral("inglese;italiano;lezione;critico\n"
                                 "tree;albero;;\n"
                                 "bird;uccello;9;c\n"
                                 "a (b;x;1;\n"
                                 "schwa;ə;2;\n"
                                 "city;città;21;\n"
                                 "fish;pesce;;\n")
                      .toUtf8());
        Summary summary;
        // The answers run in the order the dialogs appear: first the single question for both rows
        // without a lesson, then the summary.
        DialogScript script({chooseLesson("7"), readSummary(summary)});
        f.desktop.openResults.enqueue(m_dir.filePath(QStringLiteral("liste/nuove.csv")));
        f.importAction->trigger();

        QCOMPARE(script.shown, QStringList({lessonQuestion, summaryTitle}));
        QCOMPARE(summary.text, QStringLiteral("Importate 3 voci; 3 righe non importate"));
        QCOMPARE(summary.refused,
                 QStringLiteral("Riga 4: Errore nell'uso delle parentesi\n"
                                "Riga 5: Carattere non ammesso nel vocabolario: «ə» (U+0259)\n"
                                "Riga 6: Nr Lezione fuori dai limiti"));
        QVERIFY(f.desktop.boxes.isEmpty());
        // The lesson is stored in two digits, so the 7 typed becomes "07"; the flag is "c" or a
        // blank.
        const QList<VocabularyEntry> appended = {entry("07", " ", "tree", "albero"),
                                                 entry("09", "c", "bird", "uccello"),
                                                 entry("07", " ", "fish", "pesce")};
        QCOMPARE(f.window.table().entries(), m_rows + appended);
        QVERIFY(f.saveAction->isEnabled());

        QCOMPARE(f.desktop.openDialogs.size(), 1);
        QCOMPARE(f.desktop.openDialogs[0].title, QStringLiteral("Scegli il file da importare"));
        QCOMPARE(f.desktop.openDialogs[0].folder, m_dir.path());
        QCOMPARE(f.desktop.openDialogs[0].filters, importFilters());
        // Both the remembered dialog folder and the process's current directory follow the folder
        // of the chosen file.
        QCOMPARE(f.window.state().dialogFolder, m_dir.filePath(QStringLiteral("liste")));
        QCOMPARE(QDir::current(), QDir(m_dir.filePath(QStringLiteral("liste"))));
        // The lessons the import brought can be chosen for a test.
        auto *options = f.window.findChild<OptionsPanel *>();
        QVERIFY(options->lessonBox(7)->isEnabled());
        QVERIFY(options->lessonBox(9)->isEnabled());
        // The table holds only lessons 01, 02, 07 and 09, so lesson 3 stays off.
        QVERIFY(!options->lessonBox(3)->isEnabled());
        // Restores the current directory so later tests resolve paths from the temporary folder
        // again.
        QDir::setCurrent(m_dir.path());
    }

    void importChangesNothingWhen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents"); // none: no such file
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("box"); // how the one box begins, or no box

        // No name means no open result is queued, which the test treats as the file dialog being
        // cancelled.
        QTest::newRow("file dialog cancelled") << QString() << QByteArray() << QStringList() << "";
        QTest::newRow("missing file")
            << "manca.csv" << QByteArray() << QStringList() << "Impossibile aprire il file ";
        QTest::newRow("unknown type") << "parole.xls" << QByteArray("dog,cane\n") << QStringList()
                                      << "Non si possono importare file di questo tipo: parole.xls";
        // "dog,cane" carries no lesson, so the lesson question shows and the script's one cancel
        // answers it.
        QTest::newRow("lesson question cancelled")
            << "senza.csv" << QByteArray("dog,cane\n") << QStringList{lessonQuestion} << "";
    }
    void importChangesNothingWhen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, box);
        Fixture f(m_file);
        // Empty contents mean no file is written, which makes the "missing file" case.
        if (!contents.isEmpty())
            writeList(name, contents);
        if (!name.isEmpty())
            f.desktop.openResults.enqueue(m_dir.filePath(name));
        // Only the cancel is needed; rows that show no dialog never use it.
        DialogScript script({cancel()});
        f.importAction->trigger();

        QCOMPARE(script.shown, dialogs);
        QCOMPARE(f.desktop.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QVERIFY2(f.desktop.boxes[0].text.startsWith(box), qPrintable(f.desktop.boxes[0].text));
            QCOMPARE(f.desktop.boxes[0].icon, Icon::Critical);
        }
        QCOMPARE(f.window.table().entries(), m_rows);
        // Save still being off shows the import did not mark the vocabulary as changed.
        QVERIFY(!f.saveAction->isEnabled());
    }

    // The editor and the listening view show the count of the grown table.
    void importRefreshesTheOpenView_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("count");
        // The two views word the count differently, with and without a space after "=".
        QTest::newRow("editor") << false << "Totale voci = 5";
        QTest::newRow("listening") << true << "Totale voci =5";
    }
    void importRefreshesTheOpenView()
    {
        QFETCH(bool, listening);
        QFETCH(QString, count);
        Fixture f(m_file);
        QAction *view = listening ? f.listenAction : f.editAction;
        view->trigger();
        // Two tab-separated rows with lesson 4, one critical: the table grows from 3 to 5 rows,
        // and with house and fish the critical rows come to 2.
        writeList(QStringLiteral("due.tsv"), "fish\tpesce\t4\tc\nbird\tuccello\t4\t\n");
        Summary summary;
        // Both rows carry a lesson, so only the summary shows and needs an answer.
        DialogScript script({readSummary(summary)});
        f.desktop.openResults.enqueue(m_dir.filePath(QStringLiteral("due.tsv")));
        f.importAction->trigger();

        QCOMPARE(summary.text, QStringLiteral("Importate 2 voci; 0 righe non importate"));
        QVERIFY(view->isChecked());
        QCOMPARE(f.rowCount->text(), count);
        if (listening)
            QCOMPARE(f.criticalCount->text(), QStringLiteral("Soli i Critici (2)"));
        QVERIFY(f.saveAction->isEnabled());
    }

    // Each format written from the window reads back as the same table, and
    // exporting leaves the table and Save as they were.
    void exportWritesTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("CSV") << "fuori/lista.csv";
        QTest::newRow("KVTML") << "fuori/lista.kvtml";
        QTest::newRow("vocabulary") << "fuori/lista.eng";
    }
    void exportWritesTheTable()
    {
        QFETCH(QString, name);
        Fixture f(m_file);
        // The target folder is made beforehand; the test does not rely on export creating it.
        QDir(m_dir.path()).mkpath(QStringLiteral("fuori"));
        const QString path = m_dir.filePath(name);
        f.desktop.saveResults.enqueue(path);
        f.exportAction->trigger();

        QVERIFY(f.desktop.boxes.isEmpty());
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        QCOMPARE(f.desktop.saveDialogs[0].title, QStringLiteral("Scegli il file in cui esportare"));
        // The proposed name is the vocabulary's name with a .csv extension, whatever format is
        // then chosen.
        QCOMPARE(f.desktop.saveDialogs[0].proposedName, QStringLiteral("lezioni.csv"));
        QCOMPARE(f.desktop.saveDialogs[0].filters, exportFilters());
        // The exported file is read back through the import rules and must give the written rows.
        QCOMPARE(importedFrom(path), m_rows);
        QCOMPARE(f.window.table().entries(), m_rows);
        QVERIFY(!f.saveAction->isEnabled());
        // Exporting does not change which file the window has open.
        QCOMPARE(f.window.state().currentFilePath, m_file);
        QCOMPARE(f.window.state().dialogFolder, m_dir.filePath(QStringLiteral("fuori")));
        QDir::setCurrent(m_dir.path());
    }

    void exportFailureLeavesNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        // Even root cannot create a file inside a plain file.
        QTest::newRow("folder is a file") << "lezioni.eng/lista.csv"
                                          << "Impossibile salvare il file ";
        QTest::newRow("unknown type") << "lista.xls"
                                      << "Non si possono esportare file di questo tipo: lista.xls";
    }
    void exportFailureLeavesNoFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, box);
        Fixture f(m_file);
        const QString path = m_dir.filePath(name);
        f.desktop.saveResults.enqueue(path);
        f.exportAction->trigger();

        QCOMPARE(f.desktop.boxes.size(), 1);
        QVERIFY2(f.desktop.boxes[0].text.startsWith(box), qPrintable(f.desktop.boxes[0].text));
        QCOMPARE(f.desktop.boxes[0].icon, Icon::Critical);
        // Neither the target nor any other file with "lista" in its name, such as a half-written
        // one, may be left in the target's folder.
        QVERIFY(!QFileInfo::exists(path));
        // For the "folder is a file" case this folder is the vocabulary file itself, which lists
        // no entries.
        const QStringList left = QDir(QFileInfo(path).path()).entryList(QDir::Files);
        QVERIFY2(left.filter(QStringLiteral("lista")).isEmpty(), qPrintable(left.join(u' ')));
        QCOMPARE(f.window.table().entries(), m_rows);
        QDir::setCurrent(m_dir.path());
    }

    // A vocabulary written as UTF-8 opens with one box that says so, before
    // the boxes of the lines Windows-1252 cannot hold.
    void openSaysOnceThatTheFileWasUtf8_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("schwaLine");
        QTest::newRow("Windows-1252") << QByteArray() << false << false;
        QTest::newRow("UTF-8") << QByteArray() << true << false;
        // The three bytes of the UTF-8 byte order mark, written before the text.
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") << true << false;
        QTest::newRow("UTF-8, a letter Windows-1252 lacks") << QByteArray() << true << true;
    }
    void openSaysOnceThatTheFileWasUtf8()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(bool, utf8);
        QFETCH(bool, schwaLine);
        QList<VocabularyEntry> rows = {entry("01", " ", "daddy", "papà"),
                                       entry("02", " ", "coffee", "caffè")};
        if (schwaLine)
            rows.append(entry("03", " ", "schwa", QStringLiteral("¤")));
        // The file bytes are built in Windows-1252, which holds à and è as single bytes.
        const QByteArray cp1252 = vocabularyFileBytes(rows, 1);
        QString text = QStringDecoder("windows-1252").decode(cp1252);
        // ¤ exists in Windows-1252 but ə does not, so after this swap the third row can only be
        // written in UTF-8.
        text.replace(QChar(0x00A4), QChar(0x0259)); // a letter only UTF-8 holds
        const QString path = m_dir.filePath(QStringLiteral("utf8.eng"));
        // The prefix goes only with the UTF-8 form; the Windows-1252 case writes the bytes
        // unchanged.
        QVERIFY(writeAll(path, utf8 ? prefix + text.toUtf8() : cp1252));

        MainWindowFixture f;
        f.open(path);
        const QStringList texts = f.desktop.texts();
        QStringList expected;
        if (utf8)
            expected << utf8FileMessage();
        // When the file is UTF-8, its message must be the first box text shown.
        QCOMPARE(texts.mid(0, expected.size()), expected);
        // The row with ə adds one more box, the last one, under the title used for rejected lines.
        QCOMPARE(f.desktop.boxes.size(), expected.size() + (schwaLine ? 1 : 0));
        if (schwaLine)
            QCOMPARE(f.desktop.boxes.last().title, rejectedLineTitle);
        // Only the first two rows load; the ə row is left out of the table.
        QCOMPARE(f.window.table().entries(), rows.mid(0, 2));
    }
};

QTEST_MAIN(TestImportWindow)
#include "tst_importwindow.moc"
