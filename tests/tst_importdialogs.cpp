// The import's two small windows, driven offscreen: the summary with its list
// of refused lines, and the question of the lesson for rows without one.
#include "exchange/csvformat.h"
#include "exchange/gui/importdialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// Each test builds its dialog straight from an ImportResult or a row count, with no main window
// behind it.
class TestImportDialogs : public QObject
{
    Q_OBJECT

    static QPushButton *button(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        // Takes the first QDialogButtonBox under the dialog, so it relies on the dialog holding
        // just one such box; the standard button asked for must exist in it.
        return dialog->findChild<QDialogButtonBox *>()->button(which);
    }

private Q_SLOTS:
    // A thousand bad lines: one summary, one list, copied whole.
    void summaryListsEveryRefusedLine()
    {
        QByteArray csv = "dog,cane,1\n";
        for (int i = 0; i < 1000; ++i)
            csv += "cat,gatto,21\n";
        const ImportResult result = applyImportRules(csvSourceRows(csv), 0, 1);
        ImportSummaryDialog dialog(result);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.summaryText(), "Importate 1 voci; 1000 righe non importate");
        // Splitting on newlines gives exactly 1000 parts only if refusedText ends without a
        // trailing newline; one more would make 1001.
        const QStringList lines = dialog.refusedText().split(u'\n');
        QCOMPARE(lines.size(), 1000);
        QCOMPARE(lines.first(), "Riga 2: Nr Lezione fuori dai limiti");
        QCOMPARE(lines.last(), "Riga 1001: Nr Lezione fuori dai limiti");
        auto *list = dialog.findChild<QPlainTextEdit *>();
        QVERIFY(list->isVisible() && list->isReadOnly());
        // A positive scroll range shows that the list is longer than the visible area and so
        // scrolls rather than growing the dialog.
        QVERIFY(list->verticalScrollBar()->maximum() > 0);

        // Emptying the clipboard first keeps leftover text from an earlier copy from making a copy
        // button that does nothing pass.
        QApplication::clipboard()->clear();
        QPushButton *copy = nullptr;
        // The copy button is found by its caption; if several matched, the last one found would be
        // used.
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == "Copia l'elenco")
                copy = b;
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), dialog.refusedText());

        QTest::mouseClick(button(&dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void summaryWithoutRefusedLinesShowsNoList()
    {
        ImportResult result;
        result.entries.append({"01", " ", "dog", "cane"});
        ImportSummaryDialog dialog(result);
        dialog.show();
        QCOMPARE(dialog.summaryText(), "Importate 1 voci; 0 righe non importate");
        QVERIFY(!dialog.findChild<QPlainTextEdit *>()->isVisible());
    }

    void lessonChoice_data()
    {
        QTest::addColumn<QString>("typed"); // empty: nothing typed
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<std::optional<int>>("chosen");
        QTest::newRow("default is 1") << "" << false << std::optional<int>(1);
        QTest::newRow("typed 7") << "7" << false << std::optional<int>(7);
        // Judging by the expected values, typing replaces the shown 1, and a keystroke that would
        // take the value past 20 is not taken, so typing 2 then 5 leaves 2.
        QTest::newRow("typed past 20 stays in range") << "25" << false << std::optional<int>(2);
        QTest::newRow("cancelled") << "5" << true << std::optional<int>();
    }
    void lessonChoice()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(std::optional<int>, chosen);
        std::optional<int> answer = -1;
        // ask blocks in the dialog's own event loop, so this zero-delay timer fires only once the
        // dialog is up and drives it from inside that loop; a failed check inside the lambda
        // leaves only the lambda, and the failure is still recorded.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<LessonChoiceDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->findChild<QLabel *>()->text(),
                     "3 righe non indicano la lezione. In quale lezione importarle?");
            QCOMPARE(dialog->lessonBox()->value(), 1);
            if (!typed.isEmpty())
                QTest::keyClicks(dialog->lessonBox(), typed);
            if (cancel)
                QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
            else
                QTest::keyClick(dialog->lessonBox(), Qt::Key_Return);
        });
        // Three rows lack a lesson; a cancelled dialog gives an empty optional, a confirmed one
        // the spin box value.
        answer = LessonChoiceDialog::ask(3);
        QCOMPARE(answer, chosen);
    }
};

QTEST_MAIN(TestImportDialogs)
#include "tst_importdialogs.moc"
