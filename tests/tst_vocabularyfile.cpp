#include "data/vocabularyfile.h"
#include "data/vocabularytable.h"
#include "filebytes.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray cp1252(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

// An entry line as the program writes it, without its line end.
QString line(const QString &lessonAndMark, const QString &english, const QString &other)
{
    return lessonAndMark + u' ' + english.leftJustified(50) + other.leftJustified(50);
}

VocabularyEntry entry(const QString &lesson, const QString &mark, const QString &english,
                      const QString &other)
{
    return {lesson, mark, english, other};
}

const QString fixturePath = QStringLiteral(PAROLARIO_TEST_DATA "/accenti.eng");

} // namespace

class TestVocabularyFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fixture written in the program's own form: Windows-1252 with accented
    // letters and the euro sign, a 50-character text in each column.
    void fixtureRoundTrip()
    {
        const ReadResult read = readVocabularyFile(fixturePath);
        QVERIFY2(read.ok, qPrintable(read.error));
        const VocabularyFileContents &c = read.contents;
        QCOMPARE(c.countryCode, std::optional<int>(1));
        QVERIFY(c.rejected.isEmpty());
        QVERIFY(!c.truncated);
        QCOMPARE(c.entries.size(), 7);
        QCOMPARE(c.entries.at(0), entry("01", " ", "coffee", "caffè"));
        QCOMPARE(c.entries.at(1), entry("01", "c", "price (in shops)", "prezzo: 5 €"));
        QCOMPARE(c.entries.at(4), entry("12", "C", "why [question]", "perché [domanda]"));
        QCOMPARE(c.entries.at(5).other, "€");
        QCOMPARE(c.entries.at(6).english.size(), 50);
        QCOMPARE(c.entries.at(6).other.size(), 50);

        QTemporaryDir dir;
        const QString copy = dir.filePath("copia.eng");
        const WriteResult written = writeVocabularyFile(copy, c.entries, *c.countryCode);
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(readAll(copy), readAll(fixturePath));
    }

    // A hand-made file: after one read and save, reading and saving again
    // changes nothing, byte for byte.
    void handMadeFileSettles()
    {
        const QByteArray bytes =
            cp1252("@@ 2 first language line\r\n"
                   "## a comment\r\n"
                   "\r\n" +
                   line("05 c", "go  (away)  ,leave", "andare via") + "\r" +
                   line("20 x", "x ,y (z)", "à, è") + "\r\n" + line("1  C", "one", "uno") +
                   "\r\n@@ 4\r\n" + line("00  ", "zero", "cero"));
        const VocabularyFileContents first = parseVocabularyBytes(bytes);
        QCOMPARE(first.countryCode, std::optional<int>(4));
        QCOMPARE(first.entries, QList<VocabularyEntry>({entry("05", "c", "go (away)", "andare via"),
                                                        entry("20", "x", "x, y (z)", "à, è"),
                                                        entry("01", "C", "one", "uno"),
                                                        entry("00", " ", "zero", "cero")}));

        const QByteArray saved = vocabularyFileBytes(first.entries, *first.countryCode);
        // Comments and the first language line are gone; every line ends in CR LF.
        QVERIFY(saved.startsWith("@@ 4 1=ita 2=fra 3=ger 4=spa 0=others\r\n## c #....."));
        QCOMPARE(saved.count("\r\n"), 6);
        QVERIFY(saved.endsWith("cero" + QByteArray(46, ' ') + "\r\n"));
        const VocabularyFileContents second = parseVocabularyBytes(saved);
        QCOMPARE(second.entries, first.entries);
        QCOMPARE(second.countryCode, first.countryCode);
        QCOMPARE(vocabularyFileBytes(second.entries, *second.countryCode), saved);
    }

    void writtenShape()
    {
        const QByteArray bytes =
            vocabularyFileBytes({entry("03", "c", "tree", "albero")}, VocabularyTable::MaxRows);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 4); // three lines and the empty rest after the last CR LF
        QCOMPARE(lines.at(0), "@@ 32767 1=ita 2=fra 3=ger 4=spa 0=others\r");
        QCOMPARE(lines.at(1),
                 "## c #" + QByteArray(45, '.') + "#   #" + QByteArray(48, '.') + "#\r");
        QCOMPARE(lines.at(2),
                 "03 c tree" + QByteArray(46, ' ') + "albero" + QByteArray(44, ' ') + '\r');
        QCOMPARE(lines.at(3), "");
        QVERIFY(vocabularyFileBytes({}, -1).startsWith("@@-1 1=ita"));
    }

    // Letters of the code page outside ASCII are written as its single bytes,
    // the ones shared with Latin-1 and the ones it places at 0x80-0x9F alike,
    // and the save check lets them through.
    void codePageLetters()
    {
        const QList<VocabularyEntry> rows{
            entry("20", "x", "“quoted” ‘so’ – — …", "€ Œ œ Š š Ž ž Ÿ ƒ"),
            entry("00", " ", "àèéìòù ÀÉ ñ ß ÿ", "« » ° ¿ ¡  x")};
        QCOMPARE(unwritableEntryError(rows), QString());
        const QByteArray bytes = vocabularyFileBytes(rows, 1);
        QByteArray expected = "20 x \x93quoted\x94 \x91so\x92 \x96 \x97 \x85";
        expected += QByteArray(50 - 19, ' ') + "\x80 \x8c \x9c \x8a \x9a \x8e \x9e \x9f \x83";
        expected += QByteArray(50 - 17, ' ') + "\r\n";
        expected +=
            "00   \xe0\xe8\xe9\xec\xf2\xf9 \xc0\xc9 \xf1 \xdf \xff" + QByteArray(50 - 15, ' ');
        expected += "\xab \xbb \xb0 \xbf \xa1 \xa0x" + QByteArray(50 - 12, ' ') + "\r\n";
        QCOMPARE(bytes.mid(39 + 107), expected);
        QCOMPARE(parseVocabularyBytes(bytes).entries, rows);
    }

    // A line ends at CR LF or a lone CR; a lone LF belongs to the line; the
    // last line needs no end. Every physical line counts for the numbers.
    void lineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<int>("rejectedLine");
        const QString bad = line("01  ", "a (b", "");
        QTest::newRow("crlf") << line("01  ", "a", "") + "\r\n" + line("01  ", "b", "") + "\r\n" +
                                     bad + "\r\n"
                              << QStringList{"a", "b"} << 3;
        QTest::newRow("lone cr") << line("01  ", "a", "") + "\r" + bad + "\r" +
                                        line("01  ", "b", "")
                                 << QStringList{"a", "b"} << 2;
        QTest::newRow("blank lines count")
            << "\r\n\r\n" + line("01  ", "a", "") + "\r\n \r\nab\r\n## x\r\n@@ 1\r\n" + bad
            << QStringList{"a"} << 8;
        QTest::newRow("lone lf is a character")
            << "01   one\ntwo" + QString(43, ' ') + "x\r\n" + bad << QStringList{"one\ntwo"} << 2;
        QTest::newRow("lf cr") << line("01  ", "a", "") + "\n\r" + bad << QStringList{"a"} << 2;
        QTest::newRow("empty file") << "" << QStringList{} << 0;
    }
    void lineEnds()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, english);
        QFETCH(int, rejectedLine);
        const VocabularyFileContents c = parseVocabularyBytes(cp1252(text));
        QStringList read;
        for (const VocabularyEntry &e : c.entries)
            read.append(e.english);
        QCOMPARE(read, english);
        if (rejectedLine == 0) {
            QVERIFY(c.rejected.isEmpty());
        } else {
            QCOMPARE(c.rejected.size(), 1);
            QCOMPARE(c.rejected.at(0).lineNumber, rejectedLine);
        }
    }

    // Columns 1-4 of an entry line: lesson, separator, mark; a one-digit
    // lesson gets a leading 0, and any lesson that is not 0 to 20 is rejected.
    void lessonAndMark_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("lesson"); // empty: rejected for its lesson
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("reported");
        QTest::newRow("two digits") << "12 c"
                                    << "12"
                                    << "c"
                                    << "";
        QTest::newRow("digit then blank") << "7  x"
                                          << "07"
                                          << "x"
                                          << "";
        QTest::newRow("mark is column 4, not 3") << "5 c "
                                                 << "05"
                                                 << " "
                                                 << "";
        QTest::newRow("blank then digit") << " 9 C"
                                          << "09"
                                          << "C"
                                          << "";
        QTest::newRow("zero") << "00  "
                              << "00"
                              << " "
                              << "";
        QTest::newRow("twenty") << "20  "
                                << "20"
                                << " "
                                << "";
        QTest::newRow("mark not a separator") << "01xcy"
                                              << "01"
                                              << "c"
                                              << "";
        QTest::newRow("twenty-one") << "21  "
                                    << ""
                                    << ""
                                    << "21  ";
        QTest::newRow("two blanks") << "   c"
                                    << ""
                                    << ""
                                    << "   c";
        QTest::newRow("letters") << "ab c"
                                 << ""
                                 << ""
                                 << "ab c";
        QTest::newRow("digit and letter") << "7a  "
                                          << ""
                                          << ""
                                          << "7a  ";
        QTest::newRow("padded letter") << " a c"
                                       << ""
                                       << ""
                                       << "0a c";
        QTest::newRow("sign") << "+5  "
                              << ""
                              << ""
                              << "+5  ";
    }
    void lessonAndMark()
    {
        QFETCH(QString, field);
        QFETCH(QString, lesson);
        QFETCH(QString, mark);
        QFETCH(QString, reported);
        const QString text =
            field.left(4) + field.mid(4) + u' ' + QString("word").leftJustified(50) + "parola";
        const VocabularyFileContents c = parseVocabularyBytes(cp1252("## c\r\n" + text));
        if (lesson.isEmpty()) {
            QVERIFY(c.entries.isEmpty());
            QCOMPARE(c.rejected.size(), 1);
            QCOMPARE(c.rejected.at(0).reason, RejectedLine::Reason::Lesson);
            QCOMPARE(c.rejected.at(0).lessonField, reported);
            QCOMPARE(rejectedLineMessage(c.rejected.at(0)),
                     "La riga nr. 2 ha un numero di lezione non valido\r\n\r\n"
                     "  Lezione = " +
                         reported + "\r\n  Inglese = word\r\n  Italiano= parola");
        } else {
            QVERIFY(c.rejected.isEmpty());
            QCOMPARE(c.entries, QList<VocabularyEntry>({entry(lesson, mark, "word", "parola")}));
        }
    }

    // Short lines, texts cut at their columns, and language lines.
    void columnsAndKinds()
    {
        const QString overflow =
            "01   " + QString(50, 'e') + "  spills over" + QString(40, ' ') + "beyond column 105";
        const VocabularyFileContents c = parseVocabularyBytes(
            cp1252("@@ 3\r\n01 \r\n02 c\r\n03 c short\r\n" + overflow + "\r\n@@ \r\n@@\r\n"));
        QCOMPARE(c.entries,
                 QList<VocabularyEntry>({entry("01", " ", "", ""), entry("02", "c", "", ""),
                                         entry("03", "c", "short", ""),
                                         entry("01", " ", QString(50, 'e'), "spills over")}));
        // The last language line counts, even without a column 4 ("@@" alone is a short line).
        QCOMPARE(c.countryCode, std::optional<int>(0));

        QCOMPARE(parseVocabularyBytes("@@ 3 x\r\n@@ 9").countryCode, std::optional<int>(9));
        QCOMPARE(parseVocabularyBytes("@@ x3").countryCode, std::optional<int>(0));
        QCOMPARE(parseVocabularyBytes("## c\r\n").countryCode, std::nullopt);
        const VocabularyFileContents empty = parseVocabularyBytes(vocabularyFileBytes({}, 2));
        QVERIFY(empty.entries.isEmpty());
        QCOMPARE(empty.countryCode, std::optional<int>(2));
    }

    // Lines whose texts cannot stay in the table as read: brackets misused,
    // or normalised texts that would not read back the same after a save,
    // each with a first line that says which.
    void rejectedTexts_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("normEnglish");
        QTest::addColumn<QString>("normOther");
        QTest::addColumn<QString>("why");
        const QString brackets = "usa male le parentesi o le virgole";
        const QString form = "ha un testo che, sistemate parentesi e virgole, ";
        QTest::newRow("english open") << "a  (b"
                                      << "x"
                                      << "a (b"
                                      << "x" << brackets;
        QTest::newRow("other mixed") << "a"
                                     << "x [y] (z)"
                                     << "a"
                                     << "x [y] (z)" << brackets;
        // Its brackets pass; the comma after "(" gets a blank that ends the text.
        QTest::newRow("ends with a blank") << ")(,"
                                           << "x"
                                           << ") (, "
                                           << "x" << form + "inizia o finisce con uno spazio";
        // 49 characters that grow past 50 columns when the commas get their blanks.
        const QString crowded = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v (w,x)";
        QTest::newRow("grows past 50")
            << crowded << "x"
            << "a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v (w, x)"
            << "x" << form + "supera i 50 caratteri";
        // The note is cut at the first closing bracket, which leaves a text
        // whose next normalisation would put a blank before "[".
        QTest::newRow("normalises differently again")
            << "go[away] (x"
            << "x"
            << "go[away]"
            << "x" << form + "cambierebbe ancora a ogni lettura";
    }
    void rejectedTexts()
    {
        QFETCH(QString, english);
        QFETCH(QString, other);
        QFETCH(QString, normEnglish);
        QFETCH(QString, normOther);
        QFETCH(QString, why);
        const VocabularyFileContents c = parseVocabularyBytes(
            cp1252(line("01 c", "fine", "bene") + "\r\n" + line(" 4 c", english, other)));
        QCOMPARE(c.entries.size(), 1);
        QCOMPARE(c.rejected.size(), 1);
        const RejectedLine &r = c.rejected.at(0);
        QCOMPARE(rejectedLineMessage(r), "La riga nr. 2 " + why +
                                             "\r\n"
                                             "\r\n"
                                             "  Lezione = 04 c\r\n"
                                             "  Inglese = " +
                                             normEnglish + "\r\n  Italiano= " + normOther);
        QCOMPARE(rejectedLineTitle, "Riga ignorata ...");
    }

    // UTF-8 files (a byte order mark, or valid UTF-8 with multi-byte
    // sequences) are decoded as UTF-8; every other file as Windows-1252, as
    // before. A UTF-8 line Windows-1252 cannot hold is refused with its reason.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("other");

        const QString papa = "@@ 1\r\n" + line("01  ", "father", "papà");
        QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + papa.toUtf8() << true << "papà";
        QTest::newRow("ASCII with BOM")
            << QByteArray("\xEF\xBB\xBF@@ 1\r\n") + line("01  ", "father", "papa").toLatin1()
            << true << "papa";
        QTest::newRow("UTF-8 without BOM") << papa.toUtf8() << true << "papà";
        QTest::newRow("Windows-1252") << cp1252(papa) << false << "papà";
        QTest::newRow("ASCII") << papa.toUtf8().replace("à", "a") << false << "papa";
        // "Ã©" in Windows-1252 is C3 A9, valid UTF-8 for "é": taken as UTF-8.
        QTest::newRow("Windows-1252 that is valid UTF-8")
            << cp1252("@@ 1\r\n" + line("01  ", "father", "papÃ©")) << true << "papé";
        // A single broken sequence makes the whole file Windows-1252.
        QTest::newRow("mostly UTF-8, one Windows-1252 byte")
            << papa.toUtf8() + "\r\n" + cp1252(line("02  ", "why", "perché")) << false
            << "papÃ\u00A0";
        QTest::newRow("overlong UTF-8 form is no UTF-8")
            << QByteArray("@@ 1\r\n") + line("01  ", "slash", "x").toLatin1() + "\xC0\xAF" << false
            << "x";
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, other);
        const VocabularyFileContents c = parseVocabularyBytes(bytes);
        QCOMPARE(c.decodedAsUtf8, utf8);
        QVERIFY(c.rejected.isEmpty());
        QCOMPARE(c.entries.first().other, other);
        QCOMPARE(c.countryCode, std::optional<int>(1));
    }

    void utf8LinesWindows1252CannotHold()
    {
        const QByteArray bytes =
            ("@@ 1\r\n" + line("01  ", "father", "papà") + "\r\n" +
             line("02 c", "schwa", "ə muta") + "\r\n" + line("03  ", "cat 🐈", "gatto") + "\r\n" +
             line("04  ", "dog", "cane") + "\r\n")
                .toUtf8();
        const VocabularyFileContents c = parseVocabularyBytes(bytes);
        QVERIFY(c.decodedAsUtf8);
        QCOMPARE(c.entries, (QList<VocabularyEntry>{entry("01", " ", "father", "papà"),
                                                    entry("04", " ", "dog", "cane")}));
        QCOMPARE(c.rejected.size(), 2);
        QCOMPARE(c.rejected.at(0).reason, RejectedLine::Reason::Characters);
        QCOMPARE(rejectedLineMessage(c.rejected.at(0)),
                 "La riga nr. 3 contiene un carattere che il vocabolario non può salvare: «ə» "
                 "(U+0259)\r\n\r\n  Lezione = 02 c\r\n  Inglese = schwa\r\n  Italiano= ə muta");
        QCOMPARE(c.rejected.at(1).lineNumber, 4);
        QCOMPARE(c.rejected.at(1).character, "«🐈» (U+1F408)");
        QCOMPARE(utf8FileMessage(), "Il file è scritto in UTF-8: sarà salvato nella codifica "
                                    "propria dei vocabolari (Windows-1252).");

        // Saved, it is Windows-1252 again and reads back the same.
        const QByteArray saved = vocabularyFileBytes(c.entries, 1);
        QVERIFY(saved.contains("pap\xE0"));
        const VocabularyFileContents again = parseVocabularyBytes(saved);
        QVERIFY(!again.decodedAsUtf8);
        QCOMPARE(again.entries, c.entries);
    }

    // More than 32767 entries: the first 32767 are read and the rest is not.
    void tooManyEntries_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("exactly full") << int(VocabularyTable::MaxRows) << false;
        QTest::newRow("one too many") << VocabularyTable::MaxRows + 1 << true;
    }
    void tooManyEntries()
    {
        QFETCH(int, lines);
        QFETCH(bool, truncated);
        QByteArray bytes = "@@ 1\r\n";
        for (int i = 1; i <= lines; ++i)
            bytes += "01 c " + QByteArray::number(i) + "\r\n";
        bytes += "@@ 3\r\n";
        const VocabularyFileContents c = parseVocabularyBytes(bytes);
        QCOMPARE(c.truncated, truncated);
        QCOMPARE(c.entries.size(), VocabularyTable::MaxRows);
        QCOMPARE(c.entries.last().english, "32767");
        // The language line after the cut is not read.
        QCOMPARE(c.countryCode, std::optional<int>(truncated ? 1 : 3));
        QCOMPARE(truncatedFileMessage(), "Il vocabolario può contenere al massimo 32767 voci: "
                                         "le righe seguenti non sono state lette");
    }

    // What Open cannot read is refused before it is read, with the reason.
    void readErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << "missing.eng"
                                 << "No such file or directory";
        const QString notAFile =
            "non è un file di dati (è una cartella, una pipe o un dispositivo)";
        QTest::newRow("folder") << "folder.eng" << notAFile;
        // A pipe with no writer would block an ordinary open; the device never ends.
        QTest::newRow("pipe") << "pipe.eng" << notAFile;
        QTest::newRow("device") << "/dev/zero" << notAFile;
        QTest::newRow("one byte past the bound")
            << "huge.eng"
            << "supera i 64 MiB, troppo per un vocabolario (32767 voci, il massimo, occupano "
               "meno di 4 MiB)";
    }
    void readErrors()
    {
        QFETCH(QString, path);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.eng"));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.eng")).constData(), 0600), 0);
        QFile huge(dir.filePath("huge.eng"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(MaxVocabularyFileBytes + 1));
        const QString file = QDir(dir.path()).filePath(path); // "/dev/zero" stays as it is
        const ReadResult r = readVocabularyFile(file);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, "Impossibile aprire il file " + file + ": " + why);
        QVERIFY(r.contents.entries.isEmpty());
    }

    // A file of exactly the largest size is read: three entries, then zeros.
    void fileAtTheSizeBound()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("padded.eng"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray start = vocabularyFileBytes(
            {entry("01", " ", "a", "x"), entry("02", "c", "b", "y"), entry("03", " ", "c", "z")},
            1);
        QCOMPARE(file.write(start), start.size());
        QVERIFY(file.resize(MaxVocabularyFileBytes));
        file.close();
        const ReadResult r = readVocabularyFile(file.fileName());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.contents.entries.size(), 3);
        QCOMPARE(r.contents.rejected.size(), 1); // the line of zeros
    }

    // Rows that would not read back the same are refused with the row's
    // number, and the old file stays as it was.
    void writerRefuses_data()
    {
        QTest::addColumn<VocabularyEntry>("bad");
        QTest::addColumn<QString>("why");
        QTest::newRow("english too long")
            << entry("01", " ", QString(51, 'e'), "x") << "il testo inglese supera i 50 caratteri";
        QTest::newRow("other too long")
            << entry("01", " ", "x", QString(51, 'o')) << "la traduzione supera i 50 caratteri";
        QTest::newRow("not windows-1252") << entry("01", " ", "tea", "茶")
                                          << "contiene caratteri che il file non può rappresentare";
        QTest::newRow("outside the basic plane")
            << entry("01", " ", "smile", "\U0001F600")
            << "contiene caratteri che il file non può rappresentare";
        const QString differs = "rileggendo il file non sarebbe più la stessa";
        QTest::newRow("line break") << entry("01", " ", "a\rb", "x") << differs;
        QTest::newRow("leading blank") << entry("01", " ", " a", "x") << differs;
        QTest::newRow("not normalised") << entry("01", " ", "a ,b (c)", "x") << differs;
        QTest::newRow("bracket fault") << entry("01", " ", "a (b", "x") << differs;
        QTest::newRow("padded lesson") << entry(" 5", " ", "a", "x") << differs;
        QTest::newRow("lesson 21") << entry("21", " ", "a", "x") << differs;
        QTest::newRow("comment lesson") << entry("##", " ", "a", "x") << differs;
        QTest::newRow("empty mark") << entry("01", "", "a", "x") << differs;
    }
    void writerRefuses()
    {
        QFETCH(VocabularyEntry, bad);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath("v.eng");
        QVERIFY(writeAll(path, "old contents"));
        const WriteResult r = writeVocabularyFile(path, {entry("01", "c", "fine", "bene"), bad}, 1);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, "La voce nr. 2 non può essere salvata: " + why);
        QCOMPARE(readAll(path), "old contents");
    }

    // Windows-1252 bytes that are valid UTF-8 as a whole would read back as
    // other letters; one byte that is no UTF-8 anywhere in the file saves them.
    void writerRefusesFilesThatReadBackAsUtf8()
    {
        const QList<VocabularyEntry> ambiguous = {entry("01", " ", "fine", "bene"),
                                                  entry("01", " ", "typo", "papÃ©")};
        QCOMPARE(unwritableEntryError(ambiguous), savedFileLooksUtf8Message());
        QList<VocabularyEntry> plain = ambiguous;
        plain.append(entry("02", " ", "why", "perché"));
        QCOMPARE(unwritableEntryError(plain), QString());
        QCOMPARE(parseVocabularyBytes(vocabularyFileBytes(plain, 1)).entries, plain);
    }

    void failedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("v.eng");
        QVERIFY(writeAll(path, "old contents"));
        QList<VocabularyEntry> many(200, entry("01", " ", "word", "parola"));

        // The disk "fills up" halfway through the save (a file size limit,
        // which also holds for root).
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const WriteResult full = writeVocabularyFile(path, many, 1);
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!full.ok);
        QVERIFY(full.error.startsWith("Impossibile salvare il file " + path + ": "));
        QCOMPARE(readAll(path), "old contents");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"v.eng"});

        // A folder in the place of the file, and a folder that does not exist.
        QVERIFY(QDir(dir.path()).mkdir("folder.eng"));
        QVERIFY(!writeVocabularyFile(dir.filePath("folder.eng"), many, 1).ok);
        QVERIFY(QFileInfo(dir.filePath("folder.eng")).isDir());
        QVERIFY(!writeVocabularyFile(dir.filePath("none/v.eng"), many, 1).ok);

        // Without the limit the same save replaces the file.
        QVERIFY(writeVocabularyFile(path, many, 1).ok);
        const int languageLine = 37 + 2, headerLine = 105 + 2, entryLine = 105 + 2;
        QCOMPARE(readAll(path).size(), languageLine + headerLine + 200 * entryLine);
    }
};

QTEST_APPLESS_MAIN(TestVocabularyFile)
#include "tst_vocabularyfile.moc"
