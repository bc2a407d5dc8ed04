// The vocabulary file reader fed arbitrary bytes. Besides not crashing, every
// table it accepts must survive a save: it can be written, reads back as the
// same table, and writing that again gives the same bytes.

#include "data/entrysyntax.h"
#include "data/textencoding.h"
#include "data/vocabularyfile.h"
#include "data/vocabularytable.h"
#include "fuzzcheck.h"

#include <QByteArray>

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
    return 0;
}
