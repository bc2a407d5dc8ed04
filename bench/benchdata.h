#pragma once

#include "data/vocabularyentry.h"

#include <QByteArray>
#include <QList>

#include <benchmark/benchmark.h>

// A vocabulary file of the given number of entries, as the program writes it
// (Windows-1252, CR LF): a language line, the header line and entries spread
// over all 20 lessons, some marked critical (or all of them), some with a note
// in brackets or alternatives after commas, accented letters and the euro sign,
// and English texts that repeat so that synonyms exist.
QByteArray generateVocabularyBytes(int entries = 32767, bool allCritical = false);

// The entries of that file, as the reader gives them.
QList<VocabularyEntry> generatedEntries(int entries, bool allCritical = false);

// A history log of the given number of lines, nine fields each, CR LF.
QByteArray generateHistoryBytes(int lines);

// The table sizes every operation is measured at: a small vocabulary, a
// large one, and the most the file format holds.
void tableSizes(benchmark::internal::Benchmark *b);

// Bytes the heap holds right now (in use, not merely reserved).
double heapBytesInUse();
