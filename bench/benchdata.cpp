/*
 * Builds the benchmarks' input in the program's own formats: vocabulary files and history logs.
 * Each line is assembled into a QString and the whole text is encoded to Windows-1252 in one step.
 * generatedEntries passes the generated bytes through the real parser.
 */
#include "benchdata.h"

#include "data/vocabularyfile.h"
#include "history/historylog.h"

#include <QDate>
#include <QString>
#include <QStringEncoder>
#include <QTime>
#include <array>

namespace {

// Indexed by w = i % 16; the other list is indexed by (w + i / 16) % 16, so the pairing shifts
// every 16 entries.
const std::array<const char16_t *, 16> englishWords = {
    u"house",  u"to run", u"coffee", u"bread", u"price",  u"window", u"to say", u"tree",
    u"market", u"bridge", u"summer", u"money", u"garden", u"church", u"road",   u"to be"};

const std::array<const char16_t *, 16> otherWords = {
    u"casa",    u"correre", u"caffè",  u"pane",    u"prezzo", u"finestra", u"dire", u"albero",
    u"mercato", u"ponte",   u"estate", u"€ soldi", u"orto",   u"chiesa",   u"via",  u"essere"};

QString padded(const QString &text)
{
    // Pads or cuts to exactly 50 characters, so every field keeps its column.
    return text.leftJustified(50, u' ', true);
}

} // namespace

QByteArray generateVocabularyBytes(int entries, bool allCritical)
{
    QString text;
    // Each entry line is 2+1+1+1+50+50+2 = 107 characters, and the header line is 107 too; the
    // extra 2 covers the two opening lines.
    text.reserve(107 * (entries + 2));
    text += u"@@ 1 1=ita 2=fra 3=ger 4=spa 0=others\r\n";
    text += QStringLiteral("## c #") + QString(45, u'.') + QStringLiteral("#   #") +
            QString(48, u'.') + QStringLiteral("#\r\n");
    for (int i = 0; i < entries; ++i) {
        const int lesson = i % 20 + 1;
        const int w = i % 16;
        // Every fifth entry repeats an English text of an earlier one (a synonym).
        const int n = (i % 5 == 4) ? i / 5 : i;
        QString english = QString::fromUtf16(englishWords[w]) + u' ' + QString::number(n);
        QString other =
            QString::fromUtf16(otherWords[(w + i / 16) % 16]) + u' ' + QString::number(i);
        // i % 6 = 1 adds a bracketed note, 2 adds alternatives, 3 adds accented letters and the
        // euro sign; other values leave the texts plain.
        switch (i % 6) {
        case 1:
            english += u" (also, more)";
            break;
        case 2:
            other += u", città, perché";
            break;
        case 3:
            other += u" [€ è à]";
            break;
        default:
            break;
        }
        // Lessons 1 to 20 are written in two digits: i = 0 gives "01" and i = 19 gives "20".
        text += QString::number(lesson).rightJustified(2, u'0');
        text += u' ';
        // Rows with i % 7 == 3 (3, 10, 17, …) are critical, one in seven, unless allCritical marks
        // every row.
        text += (allCritical || i % 7 == 3) ? u'c' : u' ';
        text += u' ';
        text += padded(english);
        text += padded(other);
        text += u"\r\n";
    }
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

QByteArray generateHistoryLogBytes(int lines)
{
    const std::array<const char16_t *, 5> lessons = {u" TUTTE", u" 3 7", u" 1 2 3", u" 12",
                                                     u" 4 5 6 7 8"};
    const int perDay = 90;
    QString text;
    text.reserve(56 * lines);
    for (int i = 0; i < lines; ++i) {
        const QDate day = QDate(2020, 1, 1).addDays(i / perDay);
        const int inDay = i % perDay;
        // inDay / 10 runs from 0 to 8, so starts go from 7:00 to 15:00, ten lines per hour. The
        // end adds 60 + (inDay % 10) × 300 + i % 37 seconds.
        const QTime start = QTime(7, 0).addSecs(inDay / 10 * 3600);
        const QTime end = start.addSecs(60 + inDay % 10 * 300 + i % 37);
        const int done = 5 + inDay % 10 * 12;
        // Example: i = 97 gives −97 points, while i = 0 gives 0.
        const int points = (i % 97 == 0) ? -(i % 400) : 1000 + done * 7 - i % 50;
        const QStringList fields{historyDateText(day),
                                 historyTimeText(start),
                                 historyTimeText(end),
                                 QStringLiteral("240"),
                                 QString::number(40 - i * 30 / lines),
                                 QString::fromUtf16(lessons[size_t(i / perDay % 5)]),
                                 QString::number(done),
                                 QString::number(points),
                                 QString::number(i % 9)};
        text += fields.join(u';');
        text += u"\r\n";
    }
    // The euro sign and the accented letters each become one byte in this encoding.
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

QList<VocabularyEntry> generatedEntries(int entries, bool allCritical)
{
    return parseVocabularyBytes(generateVocabularyBytes(entries, allCritical)).entries;
}
