#include "vocabularyfile.h"

#include "entrysyntax.h"
#include "platform/fileio.h"
#include "textencoding.h"
#include "vocabularytable.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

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

    QString english = trimBlanks(line.mid(EnglishColumn, TextWidth)).toString();
    QString other = trimBlanks(line.mid(OtherColumn, TextWidth)).toString();
    normalizeEntryTexts(english, other);

    const bool lessonOk = lesson >= 0;
    const bool textsOk = checkEntrySyntax(english, other) == 0 && textReadsBackUnchanged(english) &&
                         textReadsBackUnchanged(other);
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

void appendEntryLine(QString &out, const VocabularyEntry &entry)
{
    out += entry.lesson;
    out += u' ';
    out += entry.mark;
    out += u' ';
    out += entry.english;
    out += QString(std::max<qsizetype>(0, TextWidth - entry.english.size()), u' ');
    out += entry.other;
    out += QString(std::max<qsizetype>(0, TextWidth - entry.other.size()), u' ');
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
    QString text;
    text.reserve((entries.size() + 2) * 107);
    text += languageLine(countryCode);
    text += u"\r\n";
    text += headerLine();
    text += u"\r\n";
    for (const VocabularyEntry &entry : entries) {
        appendEntryLine(text, entry);
        text += u"\r\n";
    }
    QStringEncoder encoder(Codec);
    return encoder.encode(text);
}

QString unwritableEntryError(const QList<VocabularyEntry> &entries)
{
    QString line;
    VocabularyEntry readBack;
    RejectedLine rejected;
    QStringEncoder encoder(Codec);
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

        line.clear();
        appendEntryLine(line, entry);
        const QByteArray bytes = encoder.encode(line);
        if (encoder.hasError() || bytes.size() != line.size())
            return cannotSave(row, QStringLiteral("contiene caratteri che il file non può "
                                                  "rappresentare"));
        if (everyLineUtf8 && std::any_of(bytes.cbegin(), bytes.cend(), [](char b) {
                return static_cast<unsigned char>(b) >= 0x80;
            })) {
            if (isMultiByteUtf8(bytes))
                anyMultiByte = true;
            else
                everyLineUtf8 = false;
        }

        // The line must come back as the same entry, and as exactly one line.
        const bool same = entry.lesson.size() == 2 && entry.mark.size() == 1 &&
                          !line.contains(u'\r') && lineKind(line) == LineKind::Entry &&
                          parseEntryLine(line, readBack, rejected) && readBack == entry;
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
