#include "entrysyntax.h"

#include <utility>

namespace {

// Weights of "(", ")", "[", "]" in the English text; the other text's are four times these.
constexpr int OpenRound = 1;
constexpr int CloseRound = 10;
constexpr int OpenSquare = 2;
constexpr int CloseSquare = 20;

int bracketSum(QStringView text, int scale)
{
    int sum = 0;
    if (text.contains(u'('))
        sum += OpenRound;
    if (text.contains(u')'))
        sum += CloseRound;
    if (text.contains(u'['))
        sum += OpenSquare;
    if (text.contains(u']'))
        sum += CloseSquare;
    return sum * scale;
}

// 0-based index of the first `first`, or of the first `second` when there is no `first`; -1 if
// neither.
qsizetype firstOf(QStringView text, QChar first, QChar second)
{
    const qsizetype at = text.indexOf(first);
    return at >= 0 ? at : text.indexOf(second);
}

} // namespace

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QString normalizeEntryText(const QString &text)
{
    // The opening bracket must stand after the first character; otherwise the
    // text stays as it is, commas included.
    const qsizetype open = firstOf(text, u'(', u'[');
    if (open < 1)
        return text;

    const QStringView view(text);
    QString result;
    result.reserve(text.size() + 8);
    result += trimBlanks(view.first(open));
    result += u' ';
    result += view[open];
    result += trimBlanks(view.sliced(open + 1));

    // Nothing after the note: cut behind the first closing bracket.
    const qsizetype close = firstOf(result, u')', u']');
    if (close >= 1) {
        const QChar bracket = result.at(close);
        result = trimBlanks(QStringView(result).first(close)).toString() + bracket;
    }

    // Every comma that is not the first character becomes ", " with the blanks
    // around it removed. The search goes on one place after where the comma was
    // found, so a comma moved to the left by the trimming is not found again.
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = result.indexOf(u',', start);
        if (comma < 1)
            break;
        const QStringView r(result);
        QString rewritten;
        rewritten.reserve(result.size() + 1);
        rewritten += trimBlanks(r.first(comma));
        rewritten += u", ";
        rewritten += trimBlanks(r.sliced(comma + 1));
        result = std::move(rewritten);
        start = comma + 1;
    }
    return result;
}

void normalizeEntryTexts(QString &english, QString &other)
{
    english = normalizeEntryText(english);
    other = normalizeEntryText(other);
}

int checkEntrySyntax(const QString &english, const QString &other)
{
    const int englishSum = bracketSum(english, 1);
    if (englishSum != 0 && englishSum != OpenRound + CloseRound &&
        englishSum != OpenSquare + CloseSquare)
        return englishSum;
    const int otherSum = bracketSum(other, 4);
    if (otherSum != 0 && otherSum != 4 * (OpenRound + CloseRound) &&
        otherSum != 4 * (OpenSquare + CloseSquare))
        return otherSum;
    return 0;
}
