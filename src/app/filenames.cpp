/*
 * Adds the vocabulary extension to a save path, case-insensitively.
 */
#include "filenames.h"

QString withVocabularyExtension(const QString &path)
{
    if (path.right(4).compare(u".eng", Qt::CaseInsensitive) == 0)
        return path;
    return path + QStringLiteral(".eng");
}
