#pragma once

#include "entryedit.h"

class DesktopInterface;
class VocabularyTable;

// The editor's work area without its window: which row is loaded (nOld), the
// enabled state of the three edit buttons "C", "M" and "A", and the add,
// modify and delete operations with their checks and messages.
//
// States of the work area:            C    M    A    loaded row
//   new entry (opened, cleared, sorted, added)   off  off  on   0
//   row loaded (row click, modify)    on   off  off  row
//   row changed (a key with a row)    on   on   off  row
//   after a delete                    off  off  on   unchanged
class EditorSession
{
public:
    enum class Outcome {
        Nothing, // no row loaded: modify and delete do nothing
        Failed,  // a check failed; its box was shown
        Refused, // the user declined to add a duplicate
        Added,
        Modified,
        Deleted,
    };

    EditorSession(VocabularyTable &table, DesktopInterface &desktop);

    int loadedRow() const { return m_loadedRow; }
    bool canDelete() const { return m_canDelete; }
    bool canModify() const { return m_canModify; }
    bool canAdd() const { return m_canAdd; }

    // New-entry state: no row loaded, only "A" usable.
    void startNewEntry();
    // Loads row `row` (1-based) and returns its texts for the four fields.
    VocabularyEntry loadRow(int row);
    // Any key in a field: with a row loaded (A disabled) "M" becomes usable.
    void keyPressed();

    // The four fields of the work area.
    enum class Field { Lesson, Mark, English, Other };
    enum class TextColour { Unchanged, Black, Red };
    enum class KeyAction {
        Pass,   // a key that moves the focus (Tab): no key of the field
        Type,   // the key goes on to change the field's text
        Add,    // Enter: add the work area, then back to the English field
        Modify, // Enter: modify the loaded row
    };
    struct KeyResult
    {
        KeyAction action = KeyAction::Pass;
        QString text;                              // the field's text before the key acts
        TextColour colour = TextColour::Unchanged; // the field's new text colour
    };
    // A key pressed in `field` while it holds `text`, before the key changes
    // it (`key` is a Qt::Key). Runs keyPressed() for every key of the field;
    // Add and Modify swallow the key.
    KeyResult keyDown(Field field, const QString &text, int key);

    // The edit operations. Add asks about every row with the same English text.
    Outcome add(const WorkAreaTexts &texts);
    Outcome modify(const WorkAreaTexts &texts);
    Outcome remove();

    // The text of the outcome label for an outcome; empty when it does not change.
    static QString outcomeText(Outcome outcome);
    // The row count shown after an add or a delete: "Numero voci =" and the count.
    QString countText() const;
    static QString fullTableMessage();

private:
    bool validate(const WorkAreaTexts &texts, VocabularyEntry &entry);
    bool loadedRowExists() const;

    VocabularyTable &m_table;
    DesktopInterface &m_desktop;
    int m_loadedRow = 0;
    bool m_canDelete = false;
    bool m_canModify = false;
    bool m_canAdd = true;
};
