/*
 * Checks the bracket and comma rules for entry texts with data-driven rows. normalize passes each
 * text to normalizeEntryText, and also to normalizeEntryTexts, which works on an English and an
 * other text in place and must give both of them the same result. check compares checkEntrySyntax
 * with a numeric fault code built from the brackets of both texts.
 */
#include "data/entrysyntax.h"

#include <QTest>

class TestEntrySyntax : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a text and the single text expected back; normalize() uses the same row for
    // the pair version too.
    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // No opening bracket after the first character: untouched, commas and blanks included.
        QTest::newRow("no bracket") << "run,walk"
                                    << "run,walk";
        QTest::newRow("no bracket, blanks kept") << "run ,  walk"
                                                 << "run ,  walk";
        QTest::newRow("bracket first") << "(note) word"
                                       << "(note) word";
        QTest::newRow("closing only") << "a b)"
                                      << "a b)";
        QTest::newRow("empty") << ""
                               << "";
        // Blanks before the note shrink to one; what follows the note goes.
        QTest::newRow("cut after note") << "go  (away)  ,leave"
                                        << "go (away)";
        QTest::newRow("blank inserted") << "a(b)"
                                        << "a (b)";
        QTest::newRow("blanks inside") << "a ( b )"
                                       << "a (b)";
        QTest::newRow("square") << "a   [b]"
                                << "a [b]";
        // A square note followed by a round one keeps both, while the next row shows a round note
        // followed by a square one losing the square one.
        QTest::newRow("round wins over square") << "a [b] (c)"
                                                << "a [b] (c)";
        QTest::newRow("second note cut") << "a (b) [c]"
                                         << "a (b)";
        QTest::newRow("unclosed") << "a ( b"
                                  << "a (b";
        // Unlike "closing only", the later opening bracket makes the text change, and it is cut
        // just after the ')' that comes first.
        QTest::newRow("closing before opening") << "a) b (c"
                                                << "a)";
        // Commas become ", " once a bracket was found.
        QTest::newRow("comma before note") << "x ,y (z)"
                                           << "x, y (z)";
        QTest::newRow("commas in note") << "x (y ,z,w)"
                                        << "x (y, z, w)";
        QTest::newRow("comma cut with the rest") << "x (y), z"
                                                 << "x (y)";
        // The search goes on after the comma's old place: a comma moved left
        // by the trimming is passed over, and so is the second of two.
        QTest::newRow("double comma") << "a,,b (c)"
                                      << "a,, b (c)";
        QTest::newRow("blanks then commas") << "a   ,,b (c)"
                                            << "a, ,b (c)";
        // A comma still becomes ", " at the very end, leaving a trailing blank.
        QTest::newRow("trailing comma") << "a (b,"
                                        << "a (b, ";
    }
    // Both sides of the pair version get the same input, so each must equal the single-text
    // result.
    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(normalizeEntryText(text), expected);

        QString english = text;
        QString other = text;
        normalizeEntryTexts(english, other);
        QCOMPARE(english, expected);
        QCOMPARE(other, expected);
    }

    // English codes are 1 for a lone (, 10 for a lone ), 2 for a lone [ and 20 for a lone ]; a
    // text mixing both kinds gets all four, 1 + 2 + 10 + 20 = 33. The other text uses four times
    // these, 4, 8, 40 and 80, so its mixed case gives 132.
    void check_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("result");
        QTest::newRow("both empty") << ""
                                    << "" << 0;
        QTest::newRow("commas never fault") << "a, b"
                                            << ",x," << 0;
        QTest::newRow("round pair") << "a (b)"
                                    << "c (d)" << 0;
        QTest::newRow("square pair") << "a [b]"
                                     << "c [d]" << 0;
        QTest::newRow("repeats do not count") << "a (b) (c)"
                                              << "" << 0;
        QTest::newRow("english open") << "a (b"
                                      << "" << 1;
        QTest::newRow("english close") << "a b)"
                                       << "" << 10;
        QTest::newRow("english open square") << "a [b"
                                             << "" << 2;
        QTest::newRow("english close square") << "a b]"
                                              << "" << 20;
        QTest::newRow("english mixed") << "a [b] (c)"
                                       << "" << 33;
        QTest::newRow("english all four") << "(a) [b]"
                                          << "" << 33;
        // The other text is only looked at when the English one passes.
        QTest::newRow("english fault hides other") << "a (b"
                                                   << "x (y" << 1;
        QTest::newRow("other open") << "a (b)"
                                    << "x (y" << 4;
        QTest::newRow("other close") << ""
                                     << "x y)" << 40;
        QTest::newRow("other open square") << ""
                                           << "x [y" << 8;
        QTest::newRow("other close square") << ""
                                            << "x y]" << 80;
        QTest::newRow("other mixed") << ""
                                     << "x (y) [z]" << 132;
    }
    void check()
    {
        QFETCH(QString, english);
        QFETCH(QString, other);
        QFETCH(int, result);
        QCOMPARE(checkEntrySyntax(english, other), result);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object, as these functions
// work on strings alone.
QTEST_APPLESS_MAIN(TestEntrySyntax)
#include "tst_entrysyntax.moc"
