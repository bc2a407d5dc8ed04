// splitAlternatives on arbitrary texts (one character per byte), and on the
// same text after the entry normalisation, as the tests meet it in the table.
// The split must end, give trimmed parts of the text, and agree with the
// synonym search's offersAlternative.

#include "data/entrysyntax.h"
#include "data/vocabularyfile.h"
#include "fuzzcheck.h"
#include "quiz/alternatives.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

void checkSplit(const QString &text)
{
    const QStringList alternatives = splitAlternatives(text);
    const QString d = shown(text) + QStringLiteral(" gave ") + shown(alternatives.join(u'|'));
    require(!alternatives.isEmpty(), "a text has at least one alternative", d);
    require(alternatives.size() <= text.count(u',') + 2,
            "at most a head and one alternative per comma and bracket", d);
    if (!text.contains(u'(')) {
        require(alternatives == QStringList{text.trimmed()},
                "a text without \"(\" is its own single alternative", d);
    }
    for (const QString &a : alternatives) {
        require(a == a.trimmed(), "alternatives are trimmed", d);
        require(text.contains(a), "alternatives are parts of the text", d);
        require(offersAlternative(text, a), "the synonym search finds every alternative", d);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString raw = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    checkSplit(raw);

    // A text as the table holds it: normalised, well bracketed, readable.
    const QString text = normalizeEntryText(trimBlanks(raw).toString());
    if (checkEntrySyntax(text, QString()) != 0 || !textReadsBackUnchanged(text))
        return 0;
    checkSplit(text);
    const QStringList alternatives = splitAlternatives(text);
    if (text.indexOf(u'(') >= 1) {
        // Nothing follows the closing parenthesis, so only the head keeps commas.
        for (qsizetype i = 1; i < alternatives.size(); ++i)
            require(!alternatives[i].contains(u','), "alternatives in parentheses hold no comma",
                    shown(text) + QStringLiteral(" gave ") + shown(alternatives.join(u'|')));
    }
    return 0;
}
