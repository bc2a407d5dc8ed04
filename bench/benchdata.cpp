#include "benchdata.h"

#include "data/vocabularyfile.h"

#include <QString>
#include <QStringEncoder>

#include <malloc.h>

#include <array>

namespace {

const std::array<const char16_t *, 16> englishWords = {
    u"house",  u"to run", u"coffee", u"bread", u"price",  u"window", u"to say", u"tree",
    u"market", u"bridge", u"summer", u"money", u"garden", u"church", u"road",   u"to be"};

const std::array<const char16_t *, 16> otherWords = {
    u"casa",    u"correre", u"caffè",  u"pane",    u"prezzo", u"finestra", u"dire", u"albero",
    u"mercato", u"ponte",   u"estate", u"€ soldi", u"orto",   u"chiesa",   u"via",  u"essere"};

QString padded(const QString &text)
{
    return text.leftJustified(50, u' ', true);
}

} // namespace

QByteArray generateVocabularyBytes(int entries, bool allCritical)
{
    QString text;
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
        text += QString::number(lesson).rightJustified(2, u'0');
        text += u' ';
        text += (allCritical || i % 7 == 3) ? u'c' : u' ';
        text += u' ';
        text += padded(english);
        text += padded(other);
        text += u"\r\n";
    }
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

QList<VocabularyEntry> generatedEntries(int entries, bool allCritical)
{
    return parseVocabularyBytes(generateVocabularyBytes(entries, allCritical)).entries;
}

QByteArray generateHistoryBytes(int lines)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(lines) * 56);
    for (int i = 0; i < lines; ++i) {
        const int day = i % 28 + 1;
        const int minute = i % 60;
        bytes += QStringLiteral("%1/10/2026;09:%2:05;10:%2:31;%3;%4; 3 7 12;%5;%6;%7\r\n")
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(minute, 2, 10, QLatin1Char('0'))
                     .arg(240 + i % 500)
                     .arg(i % 40)
                     .arg(i % 90)
                     .arg(1000 - i % 300)
                     .arg(i % 7)
                     .toLatin1();
    }
    return bytes;
}

void tableSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(8000)->Arg(32767);
}

double heapBytesInUse()
{
    return double(mallinfo2().uordblks);
}
