#pragma once

#include "data/vocabularyentry.h"
#include "importrules.h"

#include <QByteArray>
#include <QList>

// KVTML 2.0, the XML vocabulary format of other trainers.
//
// Reading: every <entry> of <entries> with its translations; the English one
// is the translation of the identifier whose locale is "en" (or whose name is
// English or Inglese), else of the first identifier; the translation is that
// of the first other identifier. Every <container> of <lessons>, nested ones
// included, takes the next lesson number in document order; lessons past the
// twentieth are folded into 20. An entry in no lesson has none of its own.
//
// The critical mark: Parolario writes the critical entries into a container
// named "Critici" under <leitnerboxes>, where KVTML keeps an entry's
// standing; reading marks every entry listed there "c". Marks other than "c"
// mean "not critical" and are not kept.
SourceRows kvtmlSourceRows(const QByteArray &bytes);

// UTF-8 KVTML 2.0: two identifiers (English, and the user's language of
// `countryCode`), the entries in table order, one lesson container
// ("Lezione NN") for every lesson from 1 to the highest one used, empty ones
// included so that the numbers read back the same, and the "Critici" box.
QByteArray kvtmlBytes(const QList<VocabularyEntry> &entries, int countryCode);

inline const QString criticalBoxName = QStringLiteral("Critici");
