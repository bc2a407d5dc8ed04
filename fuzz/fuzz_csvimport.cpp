// The CSV and TSV reader fed arbitrary bytes, through the import rules.
// Besides not crashing: every accepted entry is one the vocabulary holds, and
// the accepted table survives an export: written as CSV and as TSV and
// imported again it gives the same table, with nothing refused.

#include "exchange/csvformat.h"
#include "exchange/importrules.h"
#include "fuzzcheck.h"

#include "data/textencoding.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

QString describe(const VocabularyEntry &e)
{
    return shown(e.lesson) + u' ' + shown(e.mark) + u' ' + shown(e.english) + u' ' + shown(e.other);
}

void checkRoundTrip(const QList<VocabularyEntry> &entries, QChar separator)
{
    const ImportResult again = applyImportRules(csvSourceRows(csvBytes(entries, separator)), 0, 1);
    if (!again.refused.isEmpty())
        require(false, "an exported table imports without refusals",
                refusedLineText(again.refused.first()));
    if (again.entries != entries) {
        for (qsizetype i = 0; i < entries.size() && i < again.entries.size(); ++i)
            require(entries[i] == again.entries[i], "an exported table imports the same",
                    describe(entries[i]) + QStringLiteral(" became ") + describe(again.entries[i]));
        require(false, "an exported table imports with the same number of rows");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const SourceRows source = csvSourceRows(bytes);
    // The first byte also chooses the lesson of rows without one.
    const int defaultLesson = size > 0 ? data[0] % 20 + 1 : 1;
    const ImportResult result = applyImportRules(source, 0, defaultLesson);

    require(result.entries.size() + result.refused.size() == source.rows.size(),
            "every row is either imported or refused");
    int previousLine = 0;
    for (const RefusedLine &r : result.refused) {
        require(r.lineNumber > previousLine, "refused lines come in line order");
        require(!r.reason.isEmpty(), "a refused line has a reason");
        previousLine = r.lineNumber;
    }
    for (const VocabularyEntry &e : result.entries) {
        const QString d = describe(e);
        require(e.lesson.size() == 2 && e.lesson >= u"01" && e.lesson <= u"20",
                "the lesson is 01 to 20", d);
        require(e.mark.size() == 1, "the mark is one character", d);
        require(!e.english.isEmpty() && !e.other.isEmpty() && e.english.size() <= 50 &&
                    e.other.size() <= 50,
                "the texts fill 1 to 50 columns", d);
        require(firstCharacterNotStorable(e.english + e.other + e.mark) < 0,
                "the vocabulary file can hold every character", d);
    }
    checkRoundTrip(result.entries, u',');
    checkRoundTrip(result.entries, u'\t');
    return 0;
}
