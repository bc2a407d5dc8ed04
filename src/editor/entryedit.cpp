#include "entryedit.h"

#include "data/entrysyntax.h"
#include "data/textencoding.h"

#include <QRegularExpression>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool tooLong(const VocabularyEntry &e, int maxEnglishLength)
{
    return e.lesson.size() > 2 || e.mark.size() > 1 || e.english.size() > maxEnglishLength ||
           e.other.size() > MaxOtherLength;
}

// Correct texts settle after a second pass (the first can leave a comma
// unspaced when blanks stood before an earlier one); this bounds the passes.
constexpr int MaxNormalisingPasses = 8;

// The text without the blanks around its commas.
QString withoutCommaBlanks(QString text)
{
    static const QRegularExpression blanksAroundComma(QStringLiteral(" *, *"));
    return text.replace(blanksAroundComma, QStringLiteral(","));
}

// Normalises both texts until they read back as they are stored. False when
// they do not settle, or when a later pass changes more than the blanks
// around commas: the first pass then opened the note at a parenthesis that
// comes after a note in square brackets, and cut the text at the wrong
// bracket.
bool settleEntryTexts(QString &english, QString &other)
{
    normalizeEntryTexts(english, other);
    const QString firstEnglish = english;
    const QString firstOther = other;
    for (int pass = 1; pass < MaxNormalisingPasses; ++pass) {
        QString nextEnglish = english;
        QString nextOther = other;
        normalizeEntryTexts(nextEnglish, nextOther);
        if (nextEnglish == english && nextOther == other)
            return pass == 1 || // settled at once, the usual case
                   (withoutCommaBlanks(english) == withoutCommaBlanks(firstEnglish) &&
                    withoutCommaBlanks(other) == withoutCommaBlanks(firstOther));
        english = std::move(nextEnglish);
        other = std::move(nextOther);
    }
    return false;
}

} // namespace

CheckedEntry checkWorkArea(const WorkAreaTexts &texts, int maxEnglishLength)
{
    CheckedEntry result;
    VocabularyEntry &e = result.entry;
    e.lesson = trimBlanks(texts.lesson).toString();
    e.mark = trimBlanks(texts.mark).toString();
    e.english = trimBlanks(texts.english).toString();
    e.other = trimBlanks(texts.other).toString();
    if (e.lesson.size() == 1)
        e.lesson.prepend(u'0');
    if (e.mark.isEmpty())
        e.mark = QStringLiteral(" ");

    if (tooLong(e, maxEnglishLength)) {
        result.fault = EntryFault::Length;
    } else if (e.lesson.isEmpty() || e.english.isEmpty() || e.other.isEmpty()) {
        result.fault = EntryFault::Missing;
    } else if (!isAsciiDigit(e.lesson.at(0)) || !isAsciiDigit(e.lesson.at(1)) || e.lesson < u"01" ||
               e.lesson > u"20") {
        // Every other part of the program reads the lesson as a number 1..20.
        result.fault = EntryFault::LessonRange;
    } else {
        if (!settleEntryTexts(e.english, e.other) || checkEntrySyntax(e.english, e.other) > 0)
            result.fault = EntryFault::Brackets;
        else if (tooLong(e, maxEnglishLength))
            result.fault = EntryFault::Length;
    }
    if (result.fault == EntryFault::None) {
        for (const QString *text : {&e.mark, &e.english, &e.other}) {
            const qsizetype bad = firstCharacterNotStorable(*text);
            if (bad >= 0) {
                result.fault = EntryFault::Characters;
                result.character = describeCharacter(*text, bad);
                break;
            }
        }
    }
    return result;
}

QString faultMessage(EntryFault fault)
{
    switch (fault) {
    case EntryFault::None:
        break;
    case EntryFault::Length:
        return QStringLiteral("Lunghezza errata in qualche campo");
    case EntryFault::Missing:
        return QStringLiteral("Qualche dato è mancante");
    case EntryFault::LessonRange:
        return QStringLiteral("Nr Lezione fuori dai limiti");
    case EntryFault::Brackets:
        return QStringLiteral("Errore nell'uso delle parentesi");
    case EntryFault::Characters:
        return QStringLiteral("Carattere non ammesso nel vocabolario");
    }
    return {};
}

QString faultMessage(const CheckedEntry &checked)
{
    if (checked.fault == EntryFault::Characters)
        return faultMessage(checked.fault) + QStringLiteral(": ") + checked.character;
    return faultMessage(checked.fault);
}

QString duplicateQuestion(const VocabularyEntry &existing)
{
    return QStringLiteral("Voce già presente in Lez.= ") + existing.lesson +
           QStringLiteral("\r\n Eng.= ") + existing.english + QStringLiteral("\r\n Oth.= ") +
           existing.other + QStringLiteral("\r\n\r\n Aggiungere egualmente?");
}
