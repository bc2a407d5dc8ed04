/*
 * Returns the rules of the test as fixed lines joined into one string.
 */
#include "rules.h"

#include <QStringList>

QString rulesText()
{
    // Leading and trailing blanks are part of the text (the eleventh line ends with one).
    static const QStringList lines = {
        QStringLiteral("PARTENZA"),
        QStringLiteral("  - all'inizio vengono assegnati"),
        QStringLiteral("    1000 punti"),
        QStringLiteral(" PREMIO"),
        QStringLiteral("  - ogni parola completata d\u00e0 tanti"),
        QStringLiteral("    punti quante sono le sue lettere"),
        QStringLiteral(" PENALITA' PER RITARDATA RISPOSTA"),
        QStringLiteral("  - nel tempo limite: zero punti"),
        QStringLiteral("  - da 1 a 2 volte il tempo limite:"),
        QStringLiteral("    un punto circa ogni secondo"),
        QStringLiteral("  - da 2 a 3 volte il tempo limite: "),
        QStringLiteral("    due punti circa ogni secondo"),
        QStringLiteral("  - oltre: sempre di pi\u00f9"),
        QStringLiteral(" PENALITA' PER UTILIZZO DELL'AIUTO"),
        QStringLiteral("  - si dimezza il PREMIO"),
    };
    // join puts CR LF only between lines, so the text ends without a line break; the list is a
    // function-local static, built once on the first call.
    return lines.join(QStringLiteral("\r\n"));
}
