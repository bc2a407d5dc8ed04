/*
 * Turns a header click into a sort. interpretHeaderClick reads the last direction from the
 * header's trailing mark, flips it and picks the column by name. sortByHeaderClick writes the new
 * mark back into that column's header, then sorts.
 */
#include "columnsort.h"

HeaderClick interpretHeaderClick(const QString &headerText)
{
    QString text = headerText;
    // A header without a mark gets a blank, so chopped(1) always drops one character: "INGLESE"
    // gives name "INGLESE", mark ">" and ascending order.
    if (!text.endsWith(u'>') && !text.endsWith(u'<'))
        text.append(u' ');
    HeaderClick click;
    click.name = text.chopped(1);
    const QChar oldMark = text.back();
    if (oldMark == u'>') {
        click.mark = QStringLiteral("<");
        click.order = Qt::DescendingOrder;
    } else {
        click.mark = QStringLiteral(">");
        click.order = Qt::AscendingOrder;
    }
    if (click.name == u"L")
        click.column = VocabularyTable::LessonColumn;
    else if (click.name == u"C")
        click.column = VocabularyTable::MarkColumn;
    else if (click.name == u"INGLESE")
        click.column = VocabularyTable::EnglishColumn;
    else
        click.column = VocabularyTable::OtherColumn;
    return click;
}

ListSort sortByHeaderClick(VocabularyTable &table, int section)
{
    const HeaderClick click =
        interpretHeaderClick(table.headerData(section, Qt::Horizontal).toString());
    table.setHeaderData(click.column, Qt::Horizontal, click.headerText());
    table.sortRows(click.column, click.order);
    return {true, click.column, click.order};
}
