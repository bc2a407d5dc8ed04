/*
 * Drives QtDesktop's real QMessageBox dialogs through DesktopInterface and checks which Answer
 * comes back for each keyboard or mouse action. message() runs its box and returns only when the
 * box is answered, so the actions are queued beforehand with script. Each of script's timers fires
 * while the box is up, finds the active modal QMessageBox and runs one step. The escape test has
 * two steps: Escape first, then a click on Yes. answers checks that Enter and Escape each pick a
 * button, and that a box without a title shows the program's name.
 */
#include "platform/gui/qtdesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using Answer = DesktopInterface::Answer;
using Buttons = DesktopInterface::Buttons;

// The real message boxes, answered from the keyboard and the mouse.
class TestQtDesktop : public QObject
{
    Q_OBJECT

    // Runs each step on the box that is showing then, one after the other.
    static void script(QList<std::function<void(QMessageBox *)>> steps)
    {
        // An empty list ends the chain, so no timer is left pending after the last step.
        if (steps.isEmpty())
            return;
        // The list is captured by value and the lambda is mutable, so each timer owns and shortens
        // its own copy of the remaining steps.
        QTimer::singleShot(20, [steps]() mutable {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                // No box is modal yet: poll again in 20 ms with the same steps.
                script(steps); // not shown yet
                return;
            }
            // The step is taken off before it runs, and the rest are rescheduled after it. The
            // next step then acts on whatever box is showing at that point, which is the same box
            // if this step left it open.
            const auto step = steps.takeFirst();
            step(box);
            script(steps);
        });
    }
    // The key comes in as an int so data rows can store Qt keys in an int column.
    static void press(QMessageBox *box, int key) { QTest::keyClick(box, Qt::Key(key)); }
    static void click(QMessageBox *box, QMessageBox::StandardButton which)
    {
        box->button(which)->click();
    }

private Q_SLOTS:
    void escapeNeverAnswersAYesNoQuestion()
    {
        QtDesktop qtDesktop;
        DesktopInterface &desktop = qtDesktop;
        // Captured by reference; the steps run while message() is still blocking, so title is set
        // before the QCOMPARE below reads it.
        QString title;
        script({[](QMessageBox *b) { press(b, Qt::Key_Escape); },
                [&title](QMessageBox *b) {
                    title = b->windowTitle();
                    click(b, QMessageBox::Yes);
                }});
        // The expected Yes can only come from the click in the second step, so the box must still
        // have been open after Escape.
        QCOMPARE(desktop.message(QStringLiteral("Salvare il file e l'esito delle prove ?"),
                                 QStringLiteral("Attenzione !"), Buttons::YesNo),
                 Answer::Yes);
        QCOMPARE(title, QStringLiteral("Attenzione !"));
    }

    void answers_data()
    {
        // Enum values travel through int columns and are cast back in answers(); note that a box
        // with only OK answers Ok even to Escape.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("OK/Cancel, Escape")
            << int(Buttons::OkCancel) << int(Qt::Key_Escape) << int(Answer::Cancel);
        QTest::newRow("OK/Cancel, Enter")
            << int(Buttons::OkCancel) << int(Qt::Key_Return) << int(Answer::Ok);
        QTest::newRow("Yes/No, Enter")
            << int(Buttons::YesNo) << int(Qt::Key_Return) << int(Answer::Yes);
        QTest::newRow("OK, Escape") << int(Buttons::Ok) << int(Qt::Key_Escape) << int(Answer::Ok);
    }
    void answers()
    {
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, answer);
        QtDesktop qtDesktop;
        DesktopInterface &desktop = qtDesktop;
        QString title;
        script({[&title, key](QMessageBox *b) {
            title = b->windowTitle();
            press(b, key);
        }});
        // The empty braces pass no title, which the check below relies on.
        QCOMPARE(int(desktop.message(QStringLiteral("?"), {}, Buttons(buttons))), answer);
        // A box without a title of its own shows the program's name.
        QCOMPARE(title, QStringLiteral("Parolario"));
    }
};

QTEST_MAIN(TestQtDesktop)
#include "tst_qtdesktop.moc"
