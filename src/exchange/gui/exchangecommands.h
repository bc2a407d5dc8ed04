#pragma once

#include <QWidget>

class DesktopInterface;
class VocabularyTable;
struct AppState;

// "Importa...": asks for a file with the import filters, starting in the
// dialog folder, which then follows the chosen file. Reads it (a file that
// cannot be read is reported in a box), asks the lesson of the rows that have
// none (cancelling changes nothing), puts every row through the editor's
// checks, appends the accepted rows to the table and shows one summary with
// the refused lines. Returns how many rows were appended.
int importIntoTable(VocabularyTable &table, AppState &state, DesktopInterface &desktop,
                    QWidget *parent);

// "Esporta...": asks for a file with the export filters and writes the table
// into it in the format of its extension; the table does not change. A file
// that cannot be written is reported in a box and nothing half-written stays.
// Returns true when the file was written.
bool exportTable(const VocabularyTable &table, AppState &state, DesktopInterface &desktop);
