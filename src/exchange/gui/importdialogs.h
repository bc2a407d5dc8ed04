#pragma once

#include "exchange/importrules.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The end of an import: one summary ("Importate N voci; M righe non
// importate") and a scrollable list of the refused lines, each with its line
// number and reason, which the user can select or copy whole.
class ImportSummaryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImportSummaryDialog(const ImportResult &result, QWidget *parent = nullptr);

    QString summaryText() const;
    QString refusedText() const; // one refused line per text line

public Q_SLOTS:
    void copyRefusedLines(); // puts the whole list on the clipboard

private:
    QLabel *m_summaryLabel;
    QPlainTextEdit *m_refusedList;
    QPushButton *m_copyButton;
};

// Asks which lesson the rows of an import without a lesson of their own go
// to: a number from 1 to 20, 1 unless the user changes it.
class LessonChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LessonChoiceDialog(int rowsWithoutLesson, QWidget *parent = nullptr);

    int lesson() const;
    QSpinBox *lessonBox() const { return m_lessonBox; }

    // Shows the dialog modally: the chosen lesson, or nothing when the user
    // cancels (the import then stops).
    static std::optional<int> ask(int rowsWithoutLesson, QWidget *parent = nullptr);

private:
    QSpinBox *m_lessonBox;
};
