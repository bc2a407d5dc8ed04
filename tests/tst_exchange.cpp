// Import and export without a window: the CSV reader and writer, KVTML, the
// flashcard notes, the import rules, the round trips and --converti.
#include "benchdata.h"
#include "data/vocabularyfile.h"
#include "data/vocabularytable.h"
#include "entries.h"
#include "exchange/csvformat.h"
#include "exchange/exchange.h"
#include "exchange/importrules.h"
#include "exchange/kvtmlformat.h"
#include "filebytes.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using Records = QList<QStringList>;
// Registering these types lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(SourceRow)
Q_DECLARE_METATYPE(ExchangeFormat)

namespace {

// Encodes through QStringEncoder into Windows-1252 bytes, so à, é and € become one byte each,
// bytes that do not form valid UTF-8; the encoding and vocabulary file tests feed them to the
// readers.
QByteArray cp1252(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

// Keeps only the fields of each record, dropping line numbers and flags, so parsed records compare
// with a plain list of string lists.
Records fieldsOf(const QList<CsvRecord> &records)
{
    Records out;
    for (const CsvRecord &r : records)
        out.append(r.fields);
    return out;
}

SourceRow sourceRow(const QString &lesson, const QString &mark, const QString &english,
                    const QString &other)
{
    return {1, lesson, mark, english, other, {}};
}

// Imports a file into an empty vocabulary, rows without a lesson into lesson 1.
ImportResult importFile(const QString &path)
{
    const SourceRows source = readSourceFile(path);
    // A read error is only logged and the rules still run on whatever rows were read, so a failing
    // read shows up as missing entries in the caller's comparison.
    if (!source.error.isEmpty())
        qWarning("%s", qPrintable(source.error));
    // 0 rows are already in the vocabulary, and 1 is the lesson given to rows without one;
    // importRules shows the same argument, 7, giving lesson 07.
    return applyImportRules(source, 0, 1);
}

// Both paths come from macros set when the tests are built: the sample vocabulary of the source
// tree and a test file written by another trainer.
const QString samplePath = QStringLiteral(PAROLARIO_SOURCE_DIR "/examples/inglese-base.eng");
const QString otherTrainerPath = QStringLiteral(PAROLARIO_TEST_DATA "/altro-trainer.kvtml");

} // namespace

class TestExchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lines column holds the line each record starts on, counting every line end, even those
    // inside quotes.
    void csvRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<Records>("records");
        QTest::addColumn<QList<int>>("lines");

        QTest::newRow("comma") << "house,casa\r\ndog,cane\r\n"
                               << QChar(u',') << Records{{"house", "casa"}, {"dog", "cane"}}
                               << QList<int>{1, 2};
        QTest::newRow("semicolon, commas in the text")
            << "house;casa, dimora\ndog;cane\n"
            << QChar(u';') << Records{{"house", "casa, dimora"}, {"dog", "cane"}}
            << QList<int>{1, 2};
        QTest::newRow("tab, commas and semicolons in the text")
            << "go, leave\tandare; partire, uscire\ndog\tcane" << QChar(u'\t')
            << Records{{"go, leave", "andare; partire, uscire"}, {"dog", "cane"}}
            << QList<int>{1, 2};
        // Semicolons inside quotes are not counted when the separator is chosen, so the comma
        // still wins.
        QTest::newRow("quoted separator decides nothing")
            << "\"a;b\",c\n\"d;e\",f\n"
            << QChar(u',') << Records{{"a;b", "c"}, {"d;e", "f"}} << QList<int>{1, 2};
        QTest::newRow("doubled quotes")
            << "\"say \"\"hi\"\"\",\"dire \"\"ciao\"\"\"\n"
            << QChar(u',') << Records{{"say \"hi\"", "dire \"ciao\""}} << QList<int>{1};
        QTest::newRow("line ends inside quotes count for the next line")
            << "\"two\r\nlines\",x\r\n\"three\nmore\rlines\",y\r\nlast,z" << QChar(u',')
            << Records{{"two\r\nlines", "x"}, {"three\nmore\rlines", "y"}, {"last", "z"}}
            << QList<int>{1, 3, 6};
        QTest::newRow("lone CR ends a record, blank lines skipped")
            << "a,b\r\r\n\nc,d\r" << QChar(u',') << Records{{"a", "b"}, {"c", "d"}}
            << QList<int>{1, 4};
        QTest::newRow("empty fields and a quote inside a field")
            << "a,,\nb,it\"s,\n"
            << QChar(u',') << Records{{"a", "", ""}, {"b", "it\"s", ""}} << QList<int>{1, 2};
        QTest::newRow("one column")
            << "house\ndog\n"
            << QChar(u',') << Records{{"house"}, {"dog"}} << QList<int>{1, 2};
    }
    void csvRecords()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(Records, records);
        QFETCH(QList<int>, lines);

        // The detected separator is also the one used for parsing, so a wrong detection fails the
        // record comparison as well.
        QCOMPARE(detectSeparator(text), separator);
        const QList<CsvRecord> parsed = parseCsv(text, separator);
        QCOMPARE(fieldsOf(parsed), records);
        QList<int> parsedLines;
        for (const CsvRecord &r : parsed) {
            parsedLines.append(r.lineNumber);
            // None of these inputs leaves a quote open.
            QVERIFY(!r.unclosedQuote);
        }
        QCOMPARE(parsedLines, lines);
    }

    // UTF-8 with and without a byte order mark, UTF-16 with one, and
    // Windows-1252 when the bytes are not UTF-8: the same words every time.
    void csvEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("father,papà\r\nwhy,perché €\r\n");
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + text.toUtf8();
        QTest::newRow("Windows-1252") << cp1252(text);
        // The FF FE mark is followed by the string's own UTF-16 code units as they lie in memory.
        QByteArray utf16("\xFF\xFE", 2);
        utf16 += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 with BOM") << utf16;
    }
    void csvEncodings()
    {
        QFETCH(QByteArray, bytes);
        // With no header and two columns, every row gets the default lesson 1, stored as 01, and a
        // blank mark.
        const ImportResult result = applyImportRules(csvSourceRows(bytes), 0, 1);
        QCOMPARE(result.refused.size(), 0);
        QCOMPARE(result.entries, (QList<VocabularyEntry>{entry("01", " ", "father", "papà"),
                                                         entry("01", " ", "why", "perché €")}));
    }

    // The columns a header names, in any order and case; without one the
    // columns are English, translation, lesson, mark.
    void csvHeaders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SourceRow>("row");
        QTest::addColumn<int>("rows");

        // A header row produces no row of its own; the rows column counts only the data lines.
        QTest::newRow("own export") << "lezione,critico,inglese,traduzione\n07,c,dog,cane\n"
                                    << sourceRow("07", "c", "dog", "cane") << 1;
        // Critical yes gives mark c, and the lesson keeps the text given, 3 and not 03; padding
        // happens only in the import rules.
        QTest::newRow("English names, reordered, extra column")
            << "Translation;Note;English;Critical;Lesson\ncane;pet;dog;yes;3\n"
            << sourceRow("3", "c", "dog", "cane") << 1;
        QTest::newRow("two named columns") << "INGLESE\tItaliano\ndog\tcane\n"
                                           << sourceRow("", "", "dog", "cane") << 1;
        QTest::newRow("no header: four columns") << "dog,cane,5,c\ncat,gatto,5,\n"
                                                 << sourceRow("5", "c", "dog", "cane") << 2;
        QTest::newRow("no header: two columns") << "dog,cane\n"
                                                << sourceRow("", "", "dog", "cane") << 1;
        // Only one of the two names is a known column, so the line is taken as data and both lines
        // become rows.
        QTest::newRow("half a header is data") << "inglese,gatto\ndog,cane\n"
                                               << sourceRow("", "", "inglese", "gatto") << 2;
    }
    void csvHeaders()
    {
        QFETCH(QString, text);
        QFETCH(SourceRow, row);
        QFETCH(int, rows);
        // Only the first row's four texts are compared, not its line number or problem.
        const SourceRows source = csvSourceRows(text.toUtf8());
        QCOMPARE(source.rows.size(), rows);
        const SourceRow &first = source.rows.first();
        QCOMPARE(first.english, row.english);
        QCOMPARE(first.other, row.other);
        QCOMPARE(first.lesson, row.lesson);
        QCOMPARE(first.mark, row.mark);
    }

    // Every row passes the editor's checks; a refused row keeps its line
    // number and says why.
    void importRules_data()
    {
        QTest::addColumn<SourceRow>("row");
        QTest::addColumn<VocabularyEntry>("stored");
        QTest::addColumn<QString>("reason");

        const QString en50(50, u'e');
        // A lesson of 3 is padded to 03, and an empty mark is stored as a blank.
        QTest::newRow("accepted, padded lesson")
            << sourceRow("3", "c", "dog", "cane") << entry("03", "c", "dog", "cane") << "";
        QTest::newRow("no lesson takes the chosen one")
            << sourceRow(" ", "", "dog", "cane") << entry("07", " ", "dog", "cane") << "";
        QTest::newRow("normalised until it settles")
            << sourceRow("1", "", "x ,y (z)", "a,b") << entry("01", " ", "x, y (z)", "a,b") << "";
        QTest::newRow("English uses the file's 50 columns")
            << sourceRow("1", "", en50, "b") << entry("01", " ", en50, "b") << "";
        // English may fill all 50 columns; one character more is refused.
        QTest::newRow("51 columns") << sourceRow("1", "", en50 + u'e', "b") << VocabularyEntry{}
                                    << "Lunghezza errata in qualche campo";
        QTest::newRow("missing translation")
            << sourceRow("1", "", "dog", "") << VocabularyEntry{} << "Qualche dato è mancante";
        QTest::newRow("lesson 21") << sourceRow("21", "", "dog", "cane") << VocabularyEntry{}
                                   << "Nr Lezione fuori dai limiti";
        QTest::newRow("lesson 0") << sourceRow("0", "", "dog", "cane") << VocabularyEntry{}
                                  << "Nr Lezione fuori dai limiti";
        QTest::newRow("brackets") << sourceRow("1", "", "a (b", "c") << VocabularyEntry{}
                                  << "Errore nell'uso delle parentesi";
        // A refused character is named with its code point, even past U+FFFF as the emoji row
        // shows, and a line break is given by its code alone.
        QTest::newRow("schwa") << sourceRow("1", "", "ago", "fa ə") << VocabularyEntry{}
                               << "Carattere non ammesso nel vocabolario: «ə» (U+0259)";
        QTest::newRow("Greek") << sourceRow("1", "", "alpha α", "alfa") << VocabularyEntry{}
                               << "Carattere non ammesso nel vocabolario: «α» (U+03B1)";
        QTest::newRow("emoji") << sourceRow("1", "", "cat", "gatto 🐈") << VocabularyEntry{}
                               << "Carattere non ammesso nel vocabolario: «🐈» (U+1F408)";
        QTest::newRow("line break") << sourceRow("1", "", "two\nlines", "x") << VocabularyEntry{}
                                    << "Carattere non ammesso nel vocabolario: (U+000A)";
        QTest::newRow("mark outside the code page")
            << sourceRow("1", "ж", "dog", "cane") << VocabularyEntry{}
            << "Carattere non ammesso nel vocabolario: «ж» (U+0436)";
        // A row the reader has already marked with a problem is refused with that text as the
        // reason.
        SourceRow broken;
        broken.problem = QStringLiteral("Virgolette aperte e mai chiuse");
        QTest::newRow("unreadable row")
            << broken << VocabularyEntry{} << "Virgolette aperte e mai chiuse";
    }
    void importRules()
    {
        QFETCH(SourceRow, row);
        QFETCH(VocabularyEntry, stored);
        QFETCH(QString, reason);
        row.lineNumber = 42;
        SourceRows source;
        source.rows = {row};
        // The table is empty and 7 is the lesson for rows without one. An accepted row must give
        // exactly the stored entry, and a refused one nothing but its reason.
        const ImportResult result = applyImportRules(source, 0, 7);
        if (reason.isEmpty()) {
            QCOMPARE(result.entries, QList<VocabularyEntry>{stored});
            QVERIFY(result.refused.isEmpty());
        } else {
            QVERIFY(result.entries.isEmpty());
            QCOMPARE(result.refused.size(), 1);
            QCOMPARE(refusedLineText(result.refused.first()), "Riga 42: " + reason);
        }
    }

    void rowsWithoutLessonAreCounted()
    {
        // Without a header the third column is the lesson: dog has lesson 3 and cat none, and the
        // row with the unclosed quote is not counted, so the result is 1.
        const SourceRows source = csvSourceRows("dog,cane,3\ncat,gatto\n\"open,x\n");
        QCOMPARE(rowsWithoutLesson(source), 1);
    }

    // A thousand bad lines among good ones: one summary, each line listed.
    void manyRefusedLinesGiveOneSummary()
    {
        QByteArray csv = "inglese,italiano,lezione\n";
        for (int i = 0; i < 1500; ++i)
            csv += i % 3 == 0 ? QByteArray("dog,cane,1\n") : QByteArray("dog,cane,99\n");
        csv += "\"never closed,x\n";
        const ImportResult result = applyImportRules(csvSourceRows(csv), 0, 1);
        QCOMPARE(importSummary(result), "Importate 500 voci; 1001 righe non importate");
        QCOMPARE(refusedLineText(result.refused.first()), "Riga 3: Nr Lezione fuori dai limiti");
        QCOMPARE(refusedLineText(result.refused.last()),
                 "Riga 1502: Virgolette aperte e mai chiuse");
    }

    // The table holds 32767 rows: rows past the room left are refused one by one.
    void rowCap()
    {
        SourceRows source;
        for (int i = 0; i < 4; ++i)
            source.rows.append({i + 2, "1", "", "w" + QString::number(i), "x", {}});
        source.rows[1].lesson = "25";
        const ImportResult result = applyImportRules(source, VocabularyTable::MaxRows - 2, 1);
        QCOMPARE(result.entries.size(), 2);
        QCOMPARE(result.entries.last().english, "w2");
        QCOMPARE(refusedLineText(result.refused.at(0)), "Riga 3: Nr Lezione fuori dai limiti");
        QCOMPARE(refusedLineText(result.refused.at(1)),
                 "Riga 5: Il vocabolario può contenere al massimo 32767 voci");
        QCOMPARE(importSummary(result), "Importate 2 voci; 2 righe non importate");
    }

    // A file of another trainer: the identifiers name English as the second
    // language; a nested lesson takes the next number; an entry without
    // English and one with a schwa are refused at their lines.
    void kvtmlOfAnotherTrainer()
    {
        const SourceRows source = readSourceFile(otherTrainerPath);
        QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
        // The file's identifiers are read as country code 1.
        QCOMPARE(source.countryCode, std::optional<int>(1));
        const ImportResult result = applyImportRules(source, 0, 1);
        QCOMPARE(result.entries, (QList<VocabularyEntry>{
                                     entry("01", " ", "fork", "forchetta"),
                                     entry("01", " ", "spoon", "cucchiaio"),
                                     entry("01", " ", "why (question)", "perché"),
                                     entry("02", " ", "ticket", "biglietto"),
                                     entry("03", " ", "platform", "binario"),
                                 }));
        QStringList refused;
        for (const RefusedLine &r : result.refused)
            refused.append(refusedLineText(r));
        QCOMPARE(refused, (QStringList{"Riga 66: Qualche dato è mancante",
                                       "Riga 71: Carattere non ammesso nel vocabolario: «ə» "
                                       "(U+0259)"}));
        QCOMPARE(importSummary(result), "Importate 5 voci; 2 righe non importate");

        // Written by us and read back: the same entries.
        VocabularyTable table;
        table.appendEntries(result.entries);
        // Marking the second entry makes the round trip carry a mark as well.
        table.setMark(2, "c");
        // Writes the entries as KVTML bytes and reads them back through the same rules, with no
        // file in between.
        const ImportResult again =
            applyImportRules(kvtmlSourceRows(kvtmlBytes(table.entries(), 1)), 0, 1);
        QVERIFY(again.refused.isEmpty());
        QCOMPARE(again.entries, table.entries());
    }

    void kvtmlLessonsPastTwentyAreFolded()
    {
        // Entries w0 to w22 go in, and containers 0 to 21 each hold entry i. So entry i is in
        // lesson i + 1, and entry 22 is in no lesson.
        QByteArray xml = "<kvtml version=\"2.0\"><entries>";
        for (int i = 0; i < 23; ++i)
            xml += QStringLiteral("<entry id=\"%1\"><translation id=\"0\"><text>w%1</text>"
                                  "</translation><translation id=\"1\"><text>p%1</text>"
                                  "</translation></entry>")
                       .arg(i)
                       .toUtf8();
        xml += "</entries><lessons>";
        for (int i = 0; i < 22; ++i)
            xml += QStringLiteral("<container><name>L%1</name><entry id=\"%1\"/></container>")
                       .arg(i)
                       .toUtf8();
        xml += "</lessons></kvtml>";
        // Lesson 4 is the default here, so the entry in no lesson gets 04, while entries 19 to 21,
        // lessons 20 to 22 by position, all go to lesson 20.
        const ImportResult result = applyImportRules(kvtmlSourceRows(xml), 0, 4);
        QCOMPARE(result.entries.size(), 23);
        QCOMPARE(result.entries.at(18).lesson, "19");
        QCOMPARE(result.entries.at(19).lesson, "20");
        QCOMPARE(result.entries.at(21).lesson, "20");
        QCOMPARE(result.entries.at(22).lesson, "04"); // in no lesson
        QCOMPARE(importSummary(result), "Importate 23 voci; 0 righe non importate\nLe lezioni "
                                        "oltre la ventesima sono state riunite nella lezione 20.");
    }

    void kvtmlThatCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // Each message carries the line and, after the colon, the XML reader's own text.
        QTest::newRow("not XML") << QByteArray("dog,cane\n")
                                 << "Il file non è un XML valido (riga 1): Start tag expected.";
        QTest::newRow("other XML")
            << QByteArray("<html><body/></html>") << "Il file non è un vocabolario KVTML";
        QTest::newRow("version 1") << QByteArray("<kvtml version=\"1.0\"></kvtml>")
                                   << "Il file è un vocabolario KVTML 1.0: si leggono solo i "
                                      "KVTML 2.0";
        QTest::newRow("cut short")
            << QByteArray("<kvtml version=\"2.0\">\n<entries><entry id=\"0\">")
            << "Il file KVTML non è valido (riga 2): Premature end of document.";
    }
    // Any of these errors leaves no rows at all.
    void kvtmlThatCannotBeRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const SourceRows source = kvtmlSourceRows(bytes);
        QCOMPARE(source.error, error);
        QVERIFY(source.rows.isEmpty());
    }

    void ankiNotes()
    {
        const QList<VocabularyEntry> entries = {entry("03", "c", "to say \"hi\"", "salutare"),
                                                entry("12", " ", "why", "perché")};
        // English that contains quotes is written quoted, with its quotes doubled. Each note's
        // tags are lezione::NN plus critico when the mark is c, and a blank mark adds no tag.
        QCOMPARE(QString::fromUtf8(ankiNotesBytes(entries)),
                 "#separator:tab\n#html:false\n#columns:Inglese\tTraduzione\tTags\n"
                 "#tags column:3\n"
                 "\"to say \"\"hi\"\"\"\tsalutare\tlezione::03 critico\n"
                 "why\tperché\tlezione::12\n");
    }

    // Export, then import into an empty vocabulary: the same lessons, marks
    // and texts, for the sample vocabulary and for a full generated one.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("vocabulary");
        QTest::addColumn<QString>("extension");
        // Four formats for each of two vocabularies make eight rows.
        for (const char *ext : {"csv", "tsv", "kvtml", "eng"}) {
            QTest::addRow("sample to %s", ext) << "sample" << ext;
            QTest::addRow("32767 entries to %s", ext) << "generated" << ext;
        }
    }
    void roundTrips()
    {
        QFETCH(QString, vocabulary);
        QFETCH(QString, extension);
        QTemporaryDir dir;
        QString eng = samplePath;
        // The generated vocabulary is written from generateVocabularyBytes into the temporary
        // directory; the sample is read from the source tree.
        if (vocabulary == "generated") {
            eng = dir.filePath("generato.eng");
            QVERIFY(writeAll(eng, generateVocabularyBytes()));
        }
        const ReadResult read = readVocabularyFile(eng);
        QVERIFY(read.ok && read.contents.rejected.isEmpty());
        const QList<VocabularyEntry> &original = read.contents.entries;
        // The original must read without refusals and hold over 100 entries, so an empty or
        // cut-short read cannot pass the round trip.
        QVERIFY(original.size() > 100);

        const QString exported = dir.filePath("esportato." + extension);
        // An empty string means the export succeeded.
        QCOMPARE(exportVocabulary(exported, original, 1), QString());
        // Reads the exported file back into an empty vocabulary with lesson 1 as the default;
        // every entry must come back equal and in the same order.
        const ImportResult imported = importFile(exported);
        QCOMPARE(imported.refused.size(), 0);
        QCOMPARE(imported.entries.size(), original.size());
        QCOMPARE(imported.entries, original);
    }

    void exportToAFolderThatDoesNotExist()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("manca/esportato.csv");
        const QString error = exportVocabulary(path, {entry("01", " ", "dog", "cane")}, 1);
        QVERIFY(error.startsWith("Impossibile salvare il file " + path));
        // The failed export creates neither the missing folder nor any file in the temporary
        // directory.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void convert_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("csv to eng")
            << "lista.csv"
            << "lista.eng" << 0
            << QStringList{"Importate 2 voci; 2 righe non importate",
                           "Riga 3: Nr Lezione fuori dai limiti",
                           "Riga 5: Carattere non ammesso nel vocabolario: «ŋ» (U+014B)"};
        QTest::newRow("csv to notes")
            << "lista.csv"
            << "note.txt" << 0
            << QStringList{"Importate 2 voci; 2 righe non importate",
                           "Riga 3: Nr Lezione fuori dai limiti",
                           "Riga 5: Carattere non ammesso nel vocabolario: «ŋ» (U+014B)"};
        // Exit code 1 is for a file that cannot be read or written, and 2 for formats the
        // conversion does not take; convert() replaces %1 with the temporary directory's path.
        QTest::newRow("missing input")
            << "manca.csv"
            << "lista.eng" << 1
            << QStringList{"Impossibile aprire il file %1/manca.csv: No such file or directory"};
        // The import report comes before the write error, so the input is read in full even when
        // the output cannot be saved.
        QTest::newRow("unwritable output")
            << "lista.csv"
            << "manca/lista.kvtml" << 1
            << QStringList{"Importate 2 voci; 2 righe non importate",
                           "Riga 3: Nr Lezione fuori dai limiti",
                           "Riga 5: Carattere non ammesso nel vocabolario: «ŋ» (U+014B)",
                           "Impossibile salvare il file %1/manca/lista.kvtml: No such file or "
                           "directory"};
        const QStringList unusable = {"Conversione impossibile: si legge da .eng, .csv, .tsv o "
                                      ".kvtml e si scrive in .eng, .csv, .tsv, .kvtml o .txt"};
        QTest::newRow("notes cannot be read") << "note.txt"
                                              << "lista.eng" << 2 << unusable;
        QTest::newRow("unknown output") << "lista.csv"
                                        << "lista.doc" << 2 << unusable;
    }
    void convert()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(int, exitCode);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        QVERIFY(writeAll(dir.filePath("lista.csv"),
                         "inglese;italiano;lezione\ndog;cane\ncat;gatto;30\nsun;sole;2\n"
                         "sing;cantare ŋ;2\n"));
        QVERIFY(writeAll(dir.filePath("note.txt"), "#separator:tab\n"));

        QString err;
        QTextStream stream(&err);
        QCOMPARE(convertVocabularyFiles(dir.filePath(in), dir.filePath(out), stream), exitCode);
        // The directory path is filled in here, once the QTemporaryDir exists.
        for (QString &m : messages)
            m.replace("%1", dir.path());
        QCOMPARE(err.split(u'\n', Qt::SkipEmptyParts), messages);
        // The output must exist exactly when the conversion succeeds.
        QCOMPARE(QFile::exists(dir.filePath(out)), exitCode == 0);
        // The notes file is not read back, so its text is searched for the sun note. Other outputs
        // are imported again and must hold dog in lesson 01 and sun in lesson 02.
        if (exitCode == 0 && out.endsWith(".txt"))
            QVERIFY(readAll(dir.filePath(out)).contains("sun\tsole\tlezione::02\n"));
        else if (exitCode == 0)
            QCOMPARE(importFile(dir.filePath(out)).entries,
                     (QList<VocabularyEntry>{entry("01", " ", "dog", "cane"),
                                             entry("02", " ", "sun", "sole")}));
    }

    // A vocabulary file read for the import keeps its refusals in line order
    // among rows the import rules refuse.
    void vocabularyFileImport()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("vecchio.eng");
        // Builds one fixed-width line: lesson and mark, a blank, English padded to 50 and the
        // other text padded to 50, ended by CRLF.
        auto line = [](const QString &lessonAndMark, const QString &en, const QString &ot) {
            return lessonAndMark + u' ' + en.leftJustified(50) + ot.leftJustified(50) + "\r\n";
        };
        QVERIFY(writeAll(path, cp1252("@@ 3\r\n" + line("01 c", "dog", "Hund") +
                                      line("00  ", "zero", "null") + line("02  ", "a (b", "c") +
                                      line("02  ", "cat", "Katze"))));
        const SourceRows source = readSourceFile(path);
        QCOMPARE(source.countryCode, std::optional<int>(3));
        const ImportResult result = applyImportRules(source, 0, 1);
        QCOMPARE(result.entries, (QList<VocabularyEntry>{entry("01", "c", "dog", "Hund"),
                                                         entry("02", " ", "cat", "Katze")}));
        QCOMPARE(refusedLineText(result.refused.at(0)), "Riga 3: Nr Lezione fuori dai limiti");
        QCOMPARE(refusedLineText(result.refused.at(1)), "Riga 4: Errore nell'uso delle parentesi");
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, enough for reading and writing files.
QTEST_GUILESS_MAIN(TestExchange)
#include "tst_exchange.moc"
