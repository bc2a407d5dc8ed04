#include "vocabularyfile.h"

#include "entrysyntax.h"
#include "platform/fileio.h"
#include "textencoding.h"
#include "vocabularytable.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr int TextWidth = 50;
constexpr qsizetype EnglishColumn = 5; // 0-based start of columns 6-55
constexpr qsizetype OtherColumn = EnglishColumn + TextWidth;
constexpr const char *Codec = "windows-1252";

const QString &lessonText(int lesson)
{
    static const std::array<QString, 21> texts = [] {
        std::array<QString, 21> t;
        for (int i = 0; i <= 20; ++i)
            t[i] = QString::number(i).rightJustified(2, u'0');
        return t;
    }();
    return texts[lesson];
}

QString markText(QChar mark)
{
    // The two usual marks share one string each instead of allocating per row.
    static const QString blank = QStringLiteral(" ");
    static const QString critical = QStringLiteral("c");
    if (mark == u' ')
        return blank;
    if (mark == u'c')
        return critical;
    return QString(mark);
}

// The lesson number 0..20 of a two-character lesson, or -1.
int lessonNumber(QChar tens, QChar units)
{
    if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9')
        return -1;
    const int n = (tens.unicode() - u'0') * 10 + (units.unicode() - u'0');
    return n <= 20 ? n : -1;
}

bool isLessonBlank(QChar c)
{
    return c == u' ';
}

enum class LineKind { Skipped, Language, Entry };

LineKind lineKind(QStringView line)
{
    if (line.size() < 3)
        return LineKind::Skipped;
    if (line[0] == u'#' && line[1] == u'#')
        return LineKind::Skipped;
    if (line[0] == u'@' && line[1] == u'@')
        return LineKind::Language;
    return LineKind::Entry;
}

// Reads one entry line (at least three characters). Returns true and fills
// `entry`, or false and fills `rejected` (all but its line number).
bool parseEntryLine(QStringView line, VocabularyEntry &entry, RejectedLine &rejected)
{
    // A lesson of one character beside a blank gets a leading "0".
    QChar tens = line[0];
    QChar units = line[1];
    const bool padded = isLessonBlank(tens) != isLessonBlank(units);
    if (padded) {
        units = isLessonBlank(tens) ? units : tens;
        tens = u'0';
    }
    const int lesson = lessonNumber(tens, units);
    const QChar mark = line.size() > 3 ? line[3] : QChar(u' ');

    const QString englishRead = trimBlanks(line.mid(EnglishColumn, TextWidth)).toString();
    const QString otherRead = trimBlanks(line.mid(OtherColumn, TextWidth)).toString();
    QString english = englishRead;
    QString other = otherRead;
    normalizeEntryTexts(english, other);

    // A text the normalisation left as it was is trimmed, fits its columns and
    // stays the same when normalised again; only a changed one is looked at twice.
    const auto readsBack = [](const QString &read, const QString &normalised) {
        return normalised == read || textReadsBackUnchanged(normalised);
    };
    const bool lessonOk = lesson >= 0;
    const bool textsOk = checkEntrySyntax(english, other) == 0 && readsBack(englishRead, english) &&
                         readsBack(otherRead, other);
    if (lessonOk && textsOk) {
        entry.lesson = lessonText(lesson);
        entry.mark = markText(mark);
        entry.english = std::move(english);
        entry.other = std::move(other);
        return true;
    }
    rejected.reason = !lessonOk                               ? RejectedLine::Reason::Lesson
                      : checkEntrySyntax(english, other) != 0 ? RejectedLine::Reason::Brackets
                                                              : RejectedLine::Reason::Form;
    // Columns 1-4 as the lesson rule left them (a line of three has no column 4).
    rejected.lessonField = QString(tens) + units;
    rejected.lessonField += line.mid(2, 2);
    rejected.english = std::move(english);
    rejected.other = std::move(other);
    return false;
}

// A line of a UTF-8 file whose columns 1-105 hold a character Windows-1252
// has no byte for: true, and `rejected` filled (all but its line number).
bool refuseUnencodable(QStringView line, RejectedLine &rejected)
{
    const QStringView columns =
        line.first(std::min<qsizetype>(line.size(), OtherColumn + TextWidth));
    const qsizetype bad = firstCharacterNotInWindows1252(columns);
    if (bad < 0)
        return false;
    rejected.reason = RejectedLine::Reason::Characters;
    rejected.lessonField = columns.first(std::min<qsizetype>(columns.size(), 4)).toString();
    rejected.english = trimBlanks(columns.mid(EnglishColumn, TextWidth)).toString();
    rejected.other = trimBlanks(columns.mid(OtherColumn, TextWidth)).toString();
    rejected.character = describeCharacter(columns, bad);
    return true;
}

QString headerLine()
{
    return QStringLiteral("## c #") + QString(45, u'.') + QStringLiteral("#   #") +
           QString(48, u'.') + u'#';
}

QString languageLine(int countryCode)
{
    // The number as a signed decimal with a blank in the place of a plus sign.
    return QStringLiteral("@@") + (countryCode >= 0 ? QStringLiteral(" ") : QString()) +
           QString::number(countryCode) + QStringLiteral(" 1=ita 2=fra 3=ger 4=spa 0=others");
}

// The byte Windows-1252 writes for a character, or -1 when it has none. ASCII
// and the Latin-1 range from U+00A0 on keep their own codes; the characters the
// code page puts at 0x80-0x9F (the euro sign, typographic quotes...) come from
// the converter itself, taken once.
bool isOwnByte(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

int codePageByte(char16_t c)
{
    if (isOwnByte(c))
        return c;
    using Pair = std::pair<char16_t, int>;
    static const std::vector<Pair> upper = [] {
        std::vector<Pair> pairs;
        QStringDecoder decoder(Codec);
        QStringEncoder encoder(Codec);
        for (int byte = 0x80; byte <= 0x9F; ++byte) {
            const QString decoded = decoder.decode(QByteArray(1, char(byte)));
            // Only characters that also encode back to the same byte.
            if (decoded.size() == 1 && !decoder.hasError() &&
                encoder.encode(decoded) == QByteArray(1, char(byte)) && !encoder.hasError())
                pairs.emplace_back(decoded[0].unicode(), byte);
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }();
    const auto found = std::lower_bound(upper.begin(), upper.end(), Pair(c, 0));
    return found != upper.end() && found->first == c ? found->second : -1;
}

// What the save check needs to know of a text, found in one pass.
struct TextScan
{
    bool fitsCodePage = true; // every character is one byte of Windows-1252
    bool lineEnd = false;     // a CR, which would end the line early
    bool brackets = false;    // round or square brackets: normalising can change it
    bool ascii = true;        // every character is below 128
};

TextScan scanText(QStringView text)
{
    TextScan scan;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x80)
            scan.ascii = false;
        if (c == u'\r')
            scan.lineEnd = true;
        else if (c == u'(' || c == u')' || c == u'[' || c == u']')
            scan.brackets = true;
        else if (!isOwnByte(c) && codePageByte(c) < 0)
            scan.fitsCodePage = false;
    }
    return scan;
}

// Whether an English or other text comes back unchanged from its 50 columns:
// no line end inside, no blanks at its ends (the reader trims them), already
// normalised (the reader normalises; without brackets it changes nothing).
bool textSurvivesColumns(const QString &text, const TextScan &scan)
{
    return !scan.lineEnd && trimBlanks(text).size() == text.size() &&
           (!scan.brackets || normalizeEntryText(text) == text);
}

// Appends the text in Windows-1252, one byte per character. A character the
// code page lacks (never in an entry the save check let through) leaves the
// rest of the text to the converter, which puts its replacement there.
void appendEncoded(QByteArray &out, QStringView text, QStringEncoder &encoder)
{
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *bytes = out.data() + at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const int byte = isOwnByte(c) ? c : codePageByte(c);
        if (byte < 0) {
            out.truncate(at + i);
            out += encoder.encode(text.sliced(i));
            return;
        }
        bytes[i] = char(byte);
    }
}

void appendEntryLineBytes(QByteArray &out, const VocabularyEntry &entry, QStringEncoder &encoder)
{
    appendEncoded(out, entry.lesson, encoder);
    out += ' ';
    appendEncoded(out, entry.mark, encoder);
    out += ' ';
    appendEncoded(out, entry.english, encoder);
    out.append(std::max<qsizetype>(0, TextWidth - entry.english.size()), ' ');
    appendEncoded(out, entry.other, encoder);
    out.append(std::max<qsizetype>(0, TextWidth - entry.other.size()), ' ');
    out += "\r\n";
}

QString cannotSave(int row, const QString &why)
{
    return QStringLiteral("La voce nr. %1 non può essere salvata: %2").arg(row).arg(why);
}

// Why a text that passed the bracket check cannot stay as it is; empty when it can.
QString formFault(const QString &text)
{
    if (text.size() > TextWidth)
        return QStringLiteral("supera i 50 caratteri");
    if (trimBlanks(text).size() != text.size())
        return QStringLiteral("inizia o finisce con uno spazio");
    if (normalizeEntryText(text) != text)
        return QStringLiteral("cambierebbe ancora a ogni lettura");
    return {};
}

} // namespace

QString formFault(const RejectedLine &line)
{
    const QString fault = formFault(line.english);
    return fault.isEmpty() ? formFault(line.other) : fault;
}

bool textReadsBackUnchanged(const QString &text)
{
    return text.size() <= TextWidth && trimBlanks(text).size() == text.size() &&
           normalizeEntryText(text) == text;
}

VocabularyFileContents parseVocabularyBytes(const QByteArray &bytes)
{
    VocabularyFileContents contents;
    const QString text = decodeTextFile(bytes, false, &contents.decodedAsUtf8);
    contents.entries.reserve(std::min<qsizetype>(text.size() / 100 + 1, VocabularyTable::MaxRows));
    contents.entryLines.reserve(contents.entries.capacity());

    const qsizetype size = text.size();
    qsizetype pos = 0;
    int lineNumber = 0;
    VocabularyEntry entry;
    RejectedLine rejected;
    while (pos < size) {
        // A line ends at CR LF or at a lone CR; the last one may have no end.
        qsizetype end = text.indexOf(u'\r', pos);
        if (end < 0)
            end = size;
        const QStringView line = QStringView(text).sliced(pos, end - pos);
        pos = end + 1;
        if (pos < size && text[pos] == u'\n')
            ++pos;
        ++lineNumber;

        switch (lineKind(line)) {
        case LineKind::Skipped:
            break;
        case LineKind::Language: {
            const QChar digit = line.size() > 3 ? line[3] : QChar();
            contents.countryCode = (digit >= u'0' && digit <= u'9') ? digit.unicode() - u'0' : 0;
            break;
        }
        case LineKind::Entry:
            if (contents.entries.size() >= VocabularyTable::MaxRows) {
                contents.truncated = true;
                return contents;
            }
            if (contents.decodedAsUtf8 && refuseUnencodable(line, rejected)) {
                rejected.lineNumber = lineNumber;
                contents.rejected.append(std::move(rejected));
                rejected = RejectedLine();
            } else if (parseEntryLine(line, entry, rejected)) {
                contents.entries.append(std::move(entry));
                contents.entryLines.append(lineNumber);
                entry = VocabularyEntry();
            } else {
                rejected.lineNumber = lineNumber;
                contents.rejected.append(std::move(rejected));
                rejected = RejectedLine();
            }
            break;
        }
    }
    return contents;
}

QString sourceFileError(const QString &path, const FileReadResult &file)
{
    const QString cannotOpen = QStringLiteral("Impossibile aprire il file %1: %2");
    switch (file.status) {
    case FileReadResult::Status::Read:
        return {};
    case FileReadResult::Status::CannotOpen:
        return cannotOpen.arg(path, file.reason);
    case FileReadResult::Status::NotAFile:
        return cannotOpen.arg(
            path,
            QStringLiteral("non è un file di dati (è una cartella, una pipe o un dispositivo)"));
    case FileReadResult::Status::TooLarge:
        return cannotOpen.arg(
            path, QStringLiteral("supera i 64 MiB, troppo per un vocabolario (32767 voci, il "
                                 "massimo, occupano meno di 4 MiB)"));
    case FileReadResult::Status::ReadFailed:
        break;
    }
    return QStringLiteral("Impossibile leggere il file %1: %2").arg(path, file.reason);
}

ReadResult readVocabularyFile(const QString &path)
{
    ReadResult result;
    const FileReadResult file = readRegularFile(path, MaxVocabularyFileBytes);
    result.error = sourceFileError(path, file);
    result.ok = result.error.isEmpty();
    if (result.ok)
        result.contents = parseVocabularyBytes(file.bytes);
    return result;
}

QString rejectedLineMessage(const RejectedLine &line)
{
    QString first;
    switch (line.reason) {
    case RejectedLine::Reason::Lesson:
        first = QStringLiteral("La riga nr. %1 ha un numero di lezione non valido");
        break;
    case RejectedLine::Reason::Brackets:
        first = QStringLiteral("La riga nr. %1 usa male le parentesi o le virgole");
        break;
    case RejectedLine::Reason::Form:
        first = QStringLiteral("La riga nr. %1 ha un testo che, sistemate parentesi e virgole, ") +
                formFault(line);
        break;
    case RejectedLine::Reason::Characters:
        first = QStringLiteral("La riga nr. %1 contiene un carattere che il vocabolario non può "
                               "salvare: ");
        break;
    }
    return first.arg(line.lineNumber) + line.character + QStringLiteral("\r\n\r\n  Lezione = ") +
           line.lessonField + QStringLiteral("\r\n  Inglese = ") + line.english +
           QStringLiteral("\r\n  Italiano= ") + line.other;
}

QString truncatedFileMessage()
{
    return QStringLiteral("Il vocabolario può contenere al massimo 32767 voci: le righe "
                          "seguenti non sono state lette");
}

QString savedFileLooksUtf8Message()
{
    return QStringLiteral("Il vocabolario non può essere salvato: rileggendo il file i suoi "
                          "caratteri accentati sarebbero presi per UTF-8 e cambierebbero");
}

QString utf8FileMessage()
{
    return QStringLiteral("Il file è scritto in UTF-8: sarà salvato nella codifica propria dei "
                          "vocabolari (Windows-1252).");
}

QByteArray vocabularyFileBytes(const QList<VocabularyEntry> &entries, int countryCode)
{
    QStringEncoder encoder(Codec);
    QByteArray bytes;
    bytes.reserve((entries.size() + 2) * 107);
    appendEncoded(bytes, languageLine(countryCode), encoder);
    bytes += "\r\n";
    appendEncoded(bytes, headerLine(), encoder);
    bytes += "\r\n";
    for (const VocabularyEntry &entry : entries)
        appendEntryLineBytes(bytes, entry, encoder);
    return bytes;
}

QString unwritableEntryError(const QList<VocabularyEntry> &entries)
{
    QStringEncoder encoder(Codec);
    QByteArray line;
    // A file that is valid UTF-8 with multi-byte sequences is read as UTF-8:
    // the lines are cut at ASCII line ends, so the whole file is such when
    // every line with a byte past ASCII is, and at least one has one.
    bool everyLineUtf8 = true;
    bool anyMultiByte = false;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const VocabularyEntry &entry = entries.at(i);
        const int row = int(i + 1);
        if (entry.english.size() > TextWidth)
            return cannotSave(row, QStringLiteral("il testo inglese supera i 50 caratteri"));
        if (entry.other.size() > TextWidth)
            return cannotSave(row, QStringLiteral("la traduzione supera i 50 caratteri"));
        const TextScan lesson = scanText(entry.lesson);
        const TextScan mark = scanText(entry.mark);
        const TextScan english = scanText(entry.english);
        const TextScan other = scanText(entry.other);
        if (!lesson.fitsCodePage || !mark.fitsCodePage || !english.fitsCodePage ||
            !other.fitsCodePage)
            return cannotSave(row, QStringLiteral("contiene caratteri che il file non può "
                                                  "rappresentare"));
        // The line must read back as the same entry. The lesson is two digits
        // from 00 to 20 (anything else is padded, rejected or taken for a
        // comment or language line), the mark one character other than a line
        // end, the texts survive their columns and pass the bracket check.
        const bool same = entry.lesson.size() == 2 &&
                          lessonNumber(entry.lesson[0], entry.lesson[1]) >= 0 &&
                          entry.mark.size() == 1 && !mark.lineEnd &&
                          textSurvivesColumns(entry.english, english) &&
                          textSurvivesColumns(entry.other, other) &&
                          ((!english.brackets && !other.brackets) ||
                           checkEntrySyntax(entry.english, entry.other) == 0);
        if (everyLineUtf8 && !(lesson.ascii && mark.ascii && english.ascii && other.ascii)) {
            line.clear();
            appendEntryLineBytes(line, entry, encoder);
            if (isMultiByteUtf8(line))
                anyMultiByte = true;
            else
                everyLineUtf8 = false;
        }
        if (!same)
            return cannotSave(row, QStringLiteral("rileggendo il file non sarebbe più la stessa"));
    }
    if (everyLineUtf8 && anyMultiByte)
        return savedFileLooksUtf8Message();
    return {};
}

WriteResult writeVocabularyFile(const QString &path, const QList<VocabularyEntry> &entries,
                                int countryCode)
{
    WriteResult result;
    result.error = unwritableEntryError(entries);
    if (!result.error.isEmpty())
        return result;

    const QByteArray bytes = vocabularyFileBytes(entries, countryCode);
    QString reason;
    if (!replaceFileContents(path, bytes, &reason)) {
        result.error = QStringLiteral("Impossibile salvare il file %1: %2").arg(path, reason);
        return result;
    }
    result.ok = true;
    return result;
}
