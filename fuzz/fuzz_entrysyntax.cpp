// normalizeEntryTexts and checkEntrySyntax on two arbitrary texts (the input
// split at its first NUL byte, one character per byte). Checks the bracket
// check against its rule, that the normalisation only reshapes blanks and
// commas and cuts behind the note, and that a text whose normalisation is not
// stable never gets past the reader.

#include "data/entrysyntax.h"
#include "data/vocabularyfile.h"
#include "fuzzcheck.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

// The four bracket signs a text holds, as bits: ( ) [ ].
int bracketKinds(const QString &text)
{
    return (text.contains(u'(') ? 1 : 0) | (text.contains(u')') ? 2 : 0) |
           (text.contains(u'[') ? 4 : 0) | (text.contains(u']') ? 8 : 0);
}

// No brackets, both parentheses alone, or both square brackets alone.
bool bracketsWellUsed(const QString &text)
{
    const int kinds = bracketKinds(text);
    return kinds == 0 || kinds == (1 | 2) || kinds == (4 | 8);
}

QString withoutBlanksAndCommas(QString text)
{
    text.remove(u' ');
    text.remove(u',');
    return text;
}

void checkNormalisation(const QString &text, const QString &normal)
{
    const QString d = shown(text) + QStringLiteral(" became ") + shown(normal);
    const qsizetype open = text.indexOf(u'(') >= 0 ? text.indexOf(u'(') : text.indexOf(u'[');
    if (open < 1) {
        require(normal == text, "a text without an opening bracket after its start stays", d);
        return;
    }
    require(normal.size() <= text.size() + 1 + text.count(u','),
            "normalising adds at most a blank before the bracket and one after each comma", d);
    require((bracketKinds(normal) & ~bracketKinds(text)) == 0,
            "normalising brings in no bracket sign", d);
    // Apart from blanks and commas the result is a beginning of the text.
    require(withoutBlanksAndCommas(text).startsWith(withoutBlanksAndCommas(normal)),
            "normalising only reshapes blanks and commas and cuts the end", d);
    require(normal.count(u',') <= text.count(u','), "normalising adds no comma", d);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = bytes.indexOf('\0');
    // The callers hand over texts without blanks at their ends.
    const QString rawEnglish =
        trimBlanks(QString::fromLatin1(nul < 0 ? bytes : bytes.first(nul))).toString();
    const QString rawOther =
        trimBlanks(QString::fromLatin1(nul < 0 ? QByteArray() : bytes.sliced(nul + 1))).toString();

    QString english = rawEnglish;
    QString other = rawOther;
    normalizeEntryTexts(english, other);
    checkNormalisation(rawEnglish, english);
    checkNormalisation(rawOther, other);

    const int result = checkEntrySyntax(english, other);
    const QString d =
        shown(english) + u' ' + shown(other) + QStringLiteral(" gave ") + QString::number(result);
    require((result == 0) == (bracketsWellUsed(english) && bracketsWellUsed(other)),
            "the check passes exactly the texts that use brackets well", d);
    require(result >= 0 && result <= 4 * (1 + 10 + 2 + 20), "the check gives a weight sum", d);

    // A text whose normalisation is not stable would read back differently
    // after a save: it must not pass as a readable text.
    for (const QString &t : {english, other}) {
        if (normalizeEntryText(t) != t)
            require(!textReadsBackUnchanged(t), "an unstable text is refused",
                    shown(t) + QStringLiteral(" normalises to ") + shown(normalizeEntryText(t)));
    }
    return 0;
}
