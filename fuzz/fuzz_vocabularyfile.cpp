// The vocabulary file reader fed arbitrary bytes. Besides not crashing, every
// table it accepts must survive a save: it can be written, reads back as the
// same table, and writing that again gives the same bytes. The save itself
// goes to a disk that fills up at a byte chosen from the input: the file is
// then either the new bytes (and the save said so) or still the old ones.

#include "../tests/support/fulldisk.h"
#include "data/entrysyntax.h"
#include "data/textencoding.h"
#include "data/vocabularyfile.h"
#include "data/vocabularytable.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString describe(const VocabularyEntry &e)
{
    return shown(e.lesson) + u' ' + shown(e.mark) + u' ' + shown(e.english) + u' ' + shown(e.other);
}

void checkEntry(const VocabularyEntry &e)
{
    const QString d = describe(e);
    require(e.lesson.size() == 2 && e.lesson[0].isDigit() && e.lesson[1].isDigit() &&
                e.lesson.toInt() <= 20,
            "the lesson is two digits from 00 to 20", d);
    require(e.mark.size() == 1, "the mark is one character", d);
    require(e.english.size() <= 50 && e.other.size() <= 50, "the texts fit their 50 columns", d);
    require(trimBlanks(e.english).size() == e.english.size() &&
                trimBlanks(e.other).size() == e.other.size(),
            "the texts have no blanks at their ends", d);
    require(normalizeEntryText(e.english) == e.english && normalizeEntryText(e.other) == e.other,
            "normalising an accepted text again changes nothing", d);
    require(checkEntrySyntax(e.english, e.other) == 0, "accepted texts pass the bracket check", d);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "the saved file can be read");
    return file.readAll();
}

// Replaces the file of the previous run with `written` on a disk with room
// for a number of bytes taken from the input (or enough room).
void saveOnFillingDisk(const QByteArray &input, const QByteArray &written)
{
    static QTemporaryDir dir(scratchFolderTemplate());
    static const QString path = dir.filePath(QStringLiteral("v.eng"));
    if (!QFile::exists(path))
        require(replaceFileContents(path, "@@ 1\r\n", nullptr), "the first file can be written");
    const QByteArray old = fileBytes(path);
    const qint64 room = qint64(qHash(input) % size_t(written.size() + 2)) - 1;
    const qint64 piece = qint64(qHash(input, 1) % 8192) + 1;
    QString reason;
    const bool saved = replaceFileContents(path, written, &reason, diskWithRoom(room, piece));
    require(saved == (room < 0 || room >= written.size()),
            "a save succeeds exactly when every byte fits", reason);
    require(saved || !reason.isEmpty(), "a failed save says why");
    require(fileBytes(path) == (saved ? written : old),
            "the file holds the new bytes after a save, else the old ones");
    require(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("v.eng")},
            "no temporary file is left behind");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const VocabularyFileContents read = parseVocabularyBytes(bytes);

    for (const VocabularyEntry &e : read.entries)
        checkEntry(e);
    require(!read.truncated || read.entries.size() == VocabularyTable::MaxRows,
            "only a full table is cut short");
    int previousLine = 0;
    for (const RejectedLine &r : read.rejected) {
        require(r.lineNumber > previousLine, "rejected lines come in line order");
        previousLine = r.lineNumber;
    }
    const int country = read.countryCode.value_or(0);
    require(country >= 0 && country <= 9, "the country code is one digit");

    // Save and read back. Windows-1252 bytes that happen to be valid UTF-8
    // would read back as other letters: such a table is refused, not saved.
    const QString unwritable = unwritableEntryError(read.entries);
    const QByteArray written = vocabularyFileBytes(read.entries, country);
    if (isMultiByteUtf8(written)) {
        require(unwritable == savedFileLooksUtf8Message(),
                "a table that would read back as UTF-8 is refused", unwritable);
        return 0;
    }
    require(unwritable.isEmpty(), "every accepted table can be saved", unwritable);
    require(written.size() == 39 + 107 + 107 * read.entries.size(),
            "every saved entry line has 105 columns");
    const VocabularyFileContents again = parseVocabularyBytes(written);
    require(again.rejected.isEmpty() && !again.truncated, "a saved file reads back whole");
    require(again.countryCode == country, "a saved file keeps its country code");
    if (again.entries != read.entries) {
        for (qsizetype i = 0; i < read.entries.size() && i < again.entries.size(); ++i)
            require(read.entries[i] == again.entries[i], "a saved table reads back the same",
                    describe(read.entries[i]) + QStringLiteral(" became ") +
                        describe(again.entries[i]));
        require(false, "a saved table reads back with the same number of rows");
    }
    require(vocabularyFileBytes(again.entries, country) == written,
            "saving the table read back gives the same bytes");
    saveOnFillingDisk(bytes, written);
    return 0;
}
