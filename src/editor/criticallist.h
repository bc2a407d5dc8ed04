#pragma once

#include "columnsort.h"

class VocabularyTable;

// Refills `copies` with the rows of `full` whose mark is exactly "c", in the
// order of `full`; a list in sorted mode is then sorted by its settings.
void rebuildCriticalList(const VocabularyTable &full, VocabularyTable &copies,
                         const ListSort &sort);
