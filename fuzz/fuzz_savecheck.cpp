// The save check decides on an entry's fields whether its line would read
// back as the same entry. Here it is held against doing exactly that: write
// the line, read it back and compare. And the writer, which copies most
// characters byte for byte, is held against the converter encoding the whole
// line. The input is four fields in UTF-8, separated by the byte 0x1F: lesson,
// mark, English text, other text.

#include "data/vocabularyfile.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QStringEncoder>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\x1f');
    if (parts.size() != 4)
        return 0;
    const VocabularyEntry entry{QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]),
                                QString::fromUtf8(parts[2]), QString::fromUtf8(parts[3])};

    const QString error = unwritableEntryError({entry});
    const QByteArray written = vocabularyFileBytes({entry}, 1);
    const VocabularyFileContents readBack = parseVocabularyBytes(written);
    const bool survives = readBack.rejected.isEmpty() && readBack.entries.size() == 1 &&
                          readBack.entries.first() == entry;
    const QString detail = shown(entry.lesson) + u' ' + shown(entry.mark) + u' ' +
                           shown(entry.english) + u' ' + shown(entry.other) + u' ' + error;
    require(error.isEmpty() == survives,
            "an entry passes the save check exactly when its written line reads back as itself",
            detail);
    if (error.isEmpty()) {
        const QString line = entry.lesson + u' ' + entry.mark + u' ' +
                             entry.english.leftJustified(50) + entry.other.leftJustified(50) +
                             QStringLiteral("\r\n");
        QStringEncoder encoder("windows-1252");
        const QByteArray encoded = encoder.encode(line);
        require(written.endsWith(encoded) && written.size() == 39 + 107 + 107,
                "the entry line is written as the converter encodes it", detail);
    }
    return 0;
}
