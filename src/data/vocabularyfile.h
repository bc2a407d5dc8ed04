#pragma once

#include "platform/fileio.h"

#include "vocabularyentry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The vocabulary file (".eng"): Windows-1252 text, lines ended by CR LF (a lone
// CR also ends a line, a lone LF is an ordinary character). Lines of fewer than
// three characters are skipped, "##" starts a comment, "@@" a language line
// whose column 4 is the country code digit; every other line is an entry:
// lesson in columns 1-2, mark in column 4, English text in 6-55, the other
// text in 56-105.

// An entry line the reader left out.
struct RejectedLine
{
    enum class Reason {
        Brackets,  // the texts misuse brackets or commas
        Lesson,    // the lesson is not a whole number from 0 to 20
        Form,      // a text, once its brackets and commas are put in form, grows past its
                   // 50 columns, starts or ends with a blank, or changes again
        Characters // a UTF-8 file's line holds a character Windows-1252 has no byte for
    };
    int lineNumber = 0; // counts every physical line from 1
    Reason reason = Reason::Brackets;
    QString lessonField;    // columns 1-4 after the one-digit rule
    QString english, other; // normalised texts (as read, for Characters)
    QString character;      // for Characters: the first such character, as a user reads it
};

struct VocabularyFileContents
{
    QList<VocabularyEntry> entries;
    QList<int> entryLines;          // the line number of each entry
    std::optional<int> countryCode; // from the last language line, if any
    QList<RejectedLine> rejected;   // in line order
    bool truncated = false;         // more than 32767 entries: the rest was not read
    // The file was UTF-8 (a byte order mark, or valid UTF-8 with multi-byte
    // sequences): the window says once that it will be saved in Windows-1252.
    bool decodedAsUtf8 = false;
};

struct ReadResult
{
    bool ok = false;
    QString error; // why the file could not be read
    VocabularyFileContents contents;
};

// The largest file Open reads: far more than the 32767 entries of about 110
// bytes a vocabulary can hold, and far less than a text Qt can still decode.
constexpr qint64 MaxVocabularyFileBytes = 64 * 1024 * 1024;

// Reads a whole vocabulary file, which must be a regular file of at most
// MaxVocabularyFileBytes; anything else is refused before it is read. Shows nothing: the caller
// reports the rejected lines (rejectedLineMessage) and a truncation (truncatedFileMessage).
ReadResult readVocabularyFile(const QString &path);
// Why a word file (a vocabulary, or a list to import) could not be read, in an
// Italian sentence; empty when it was read.
QString sourceFileError(const QString &path, const FileReadResult &file);
VocabularyFileContents parseVocabularyBytes(const QByteArray &bytes);

inline const QString rejectedLineTitle = QStringLiteral("Riga ignorata ...");
// The five lines, joined by CR LF, of the box that reports a rejected line.
QString rejectedLineMessage(const RejectedLine &line);
// What is wrong with a line refused for its form: "supera i 50 caratteri",
// "inizia o finisce con uno spazio" or "cambierebbe ancora a ogni lettura".
QString formFault(const RejectedLine &line);
QString truncatedFileMessage();
// Said once after reading a file with decodedAsUtf8.
QString utf8FileMessage();

struct WriteResult
{
    bool ok = false;
    QString error; // why nothing was written
};

// The language line, the header line and one line per entry, each ended by CR
// LF, in Windows-1252. Assumes every entry is writable (see below).
QByteArray vocabularyFileBytes(const QList<VocabularyEntry> &entries, int countryCode);

// Empty when every entry can be written and reads back the same; else a
// message naming the first row (1-based) that cannot, or
// savedFileLooksUtf8Message() when the Windows-1252 bytes of the whole table
// would be taken for UTF-8 when the file is read again ("Ã©" would become "é").
QString unwritableEntryError(const QList<VocabularyEntry> &entries);
QString savedFileLooksUtf8Message();

// True when a normalised entry text, once saved, reads back as the same text:
// it fits its 50 columns and a second normalisation leaves it unchanged.
bool textReadsBackUnchanged(const QString &text);

// Replaces the file as a whole (replaceFileContents): on any failure, a full
// disk included, the old file stays as it was and the error names the
// system's reason. Refuses entries that would not read back the same.
WriteResult writeVocabularyFile(const QString &path, const QList<VocabularyEntry> &entries,
                                int countryCode);
