/*
 * Runs the editor's work area. loadRow, startNewEntry, keyPressed and the three edit operations
 * move the session between the states listed with the class, keeping the loaded row and the C, M
 * and A flags in step. The table changes only after checkWorkArea passes; a fault or a refusal is
 * shown through the desktop interface.
 */
#include "editorsession.h"

#include "data/vocabularytable.h"
#include "platform/desktop.h"

EditorSession::EditorSession(VocabularyTable &table, DesktopInterface &desktop)
    : m_table(table), m_desktop(desktop)
{}

void EditorSession::startNewEntry()
{
    m_loadedRow = 0;
    m_canDelete = false;
    m_canModify = false;
    m_canAdd = true;
}

VocabularyEntry EditorSession::loadRow(int row)
{
    m_loadedRow = row;
    m_canDelete = true;
    m_canModify = false;
    m_canAdd = false;
    return m_table.entry(row);
}

void EditorSession::keyPressed()
{
    // With A enabled (no row loaded, or after a delete) a key leaves M off; only a loaded row
    // becomes modifiable.
    if (!m_canAdd)
        m_canModify = true;
}

EditorSession::KeyResult EditorSession::keyDown(Field field, const QString &text, int key)
{
    KeyResult result;
    result.text = text;
    // Focus keys return Pass with the text unchanged and do not count as a change to the row.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return result;
    result.action = KeyAction::Type;
    keyPressed();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    auto colour = [](bool red) { return red ? TextColour::Red : TextColour::Black; };

    switch (field) {
    case Field::Lesson:
        // The key acts on the last two characters: the field can briefly hold
        // three, which the length check refuses.
        if (text.size() > 2)
            result.text = text.right(2);
        break;
    case Field::Mark:
        // The key then types the mark after this blank, which the check trims.
        result.text = QStringLiteral(" ");
        break;
    case Field::English:
        // Red when the text, before this key acts, is already longer than its column allows.
        result.colour = colour(text.size() > MaxEnglishLength);
        break;
    case Field::Other:
        // In the new-entry state Enter adds; with a row loaded Enter modifies and other keys leave
        // the colour unchanged.
        if (m_canAdd) {
            if (enter)
                result.action = KeyAction::Add;
            else
                result.colour = colour(text.size() > MaxOtherLength);
        } else if (enter) {
            result.action = KeyAction::Modify;
        }
        break;
    }
    return result;
}

bool EditorSession::validate(const WorkAreaTexts &texts, VocabularyEntry &entry)
{
    const CheckedEntry checked = checkWorkArea(texts);
    if (checked.fault != EntryFault::None) {
        m_desktop.message(faultMessage(checked));
        return false;
    }
    entry = checked.entry;
    return true;
}

bool EditorSession::loadedRowExists() const
{
    return m_loadedRow >= 1 && m_loadedRow <= m_table.count();
}

EditorSession::Outcome EditorSession::add(const WorkAreaTexts &texts)
{
    // Cleared first, so a failed or refused add leaves no row loaded for modify or delete.
    m_loadedRow = 0;
    if (m_table.count() >= VocabularyTable::MaxRows) {
        m_desktop.message(fullTableMessage());
        return Outcome::Failed;
    }
    VocabularyEntry entry;
    if (!validate(texts, entry))
        return Outcome::Failed;

    // Each row with the same English text asks separately, and a single No refuses the add.
    for (int i = 1; i <= m_table.count(); ++i) {
        const VocabularyEntry &existing = m_table.entry(i);
        if (existing.english != entry.english)
            continue;
        const auto answer = m_desktop.message(duplicateQuestion(existing), duplicateTitle(),
                                              DesktopInterface::Buttons::YesNo);
        if (answer != DesktopInterface::Answer::Yes)
            return Outcome::Refused;
    }

    m_table.appendEntry(entry);
    startNewEntry();
    return Outcome::Added;
}

EditorSession::Outcome EditorSession::modify(const WorkAreaTexts &texts)
{
    // Rejects row 0 and a row number past the end, such as row 5 of a table a delete has cut to 4
    // rows.
    if (!loadedRowExists())
        return Outcome::Nothing;
    VocabularyEntry entry;
    if (!validate(texts, entry))
        return Outcome::Failed;
    m_table.replaceEntry(m_loadedRow, entry);
    // The row stays loaded: back to the row-loaded state.
    m_canDelete = true;
    m_canModify = false;
    m_canAdd = false;
    return Outcome::Modified;
}

EditorSession::Outcome EditorSession::remove()
{
    if (!loadedRowExists())
        return Outcome::Nothing;
    m_table.removeEntry(m_loadedRow);
    // The work area keeps the deleted entry and its row number: "A" adds it again.
    m_canDelete = false;
    m_canModify = false;
    m_canAdd = true;
    return Outcome::Deleted;
}

QString EditorSession::outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Refused:
        return QStringLiteral("Aggiunta - NON ESEGUITA");
    case Outcome::Added:
        return QStringLiteral("Aggiunta - OK");
    case Outcome::Modified:
        return QStringLiteral("Modifica - OK");
    case Outcome::Deleted:
        return QStringLiteral("Cancellazione - OK");
    case Outcome::Nothing:
    case Outcome::Failed:
        break;
    }
    return {};
}

QString EditorSession::countText() const
{
    // No blank after the equals sign: 12 rows give "Numero voci =12".
    return QStringLiteral("Numero voci =") + QString::number(m_table.count());
}

QString EditorSession::fullTableMessage()
{
    return QStringLiteral("Il vocabolario ha già 32767 voci: non se ne possono aggiungere altre");
}
