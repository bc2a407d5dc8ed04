/*
 * The two dialogs of an import. ImportSummaryDialog shows importSummary's text and the refused
 * lines, formatted by refusedLineText, in a read-only text box with a copy button.
 * LessonChoiceDialog holds a spin box limited to FirstLesson..LastLesson, and its static ask runs
 * it modally and turns Cancel into an empty optional.
 */
#include "importdialogs.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Every widget is created with the dialog as parent, so Qt deletes them with it; the members only
// point at them.
ImportSummaryDialog::ImportSummaryDialog(const ImportResult &result, QWidget *parent)
    : QDialog(parent), m_summaryLabel(new QLabel(importSummary(result), this)),
      m_refusedList(new QPlainTextEdit(this)),
      m_copyButton(new QPushButton(QStringLiteral("Copia l'elenco"), this))
{
    setWindowTitle(QStringLiteral("Importazione"));
    QStringList lines;
    lines.reserve(result.refused.size());
    for (const RefusedLine &line : result.refused)
        lines.append(refusedLineText(line));
    m_refusedList->setReadOnly(true);
    // Without wrapping, each refused line stays one text line, so refusedText holds exactly one
    // refused line per line.
    m_refusedList->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_refusedList->setPlainText(lines.join(u'\n'));
    m_refusedList->setAccessibleName(QStringLiteral("Righe non importate"));

    auto *listLabel = new QLabel(QStringLiteral("Righe non importate:"), this);
    listLabel->setBuddy(m_refusedList);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // A button in ActionRole does not emit accepted or rejected, so copying leaves the dialog
    // open.
    buttons->addButton(m_copyButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_copyButton, &QPushButton::clicked, this, &ImportSummaryDialog::copyRefusedLines);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summaryLabel);
    layout->addWidget(listLabel);
    layout->addWidget(m_refusedList, 1);
    layout->addWidget(buttons);

    // With nothing refused only the summary and OK stay visible at the layout's own size; the
    // larger size gives the list room when it is shown.
    const bool anyRefused = !result.refused.isEmpty();
    listLabel->setVisible(anyRefused);
    m_refusedList->setVisible(anyRefused);
    m_copyButton->setVisible(anyRefused);
    if (anyRefused)
        resize(560, 360);
}

QString ImportSummaryDialog::summaryText() const
{
    return m_summaryLabel->text();
}

QString ImportSummaryDialog::refusedText() const
{
    return m_refusedList->toPlainText();
}

void ImportSummaryDialog::copyRefusedLines()
{
    // The clipboard gets the list's plain text as shown, one refused line per line.
    QGuiApplication::clipboard()->setText(refusedText());
}

LessonChoiceDialog::LessonChoiceDialog(int rowsWithoutLesson, QWidget *parent)
    : QDialog(parent), m_lessonBox(new QSpinBox(this))
{
    setWindowTitle(QStringLiteral("Lezione delle voci importate"));
    // One row gives the singular question; for example 3 gives "3 righe non indicano la
    // lezione...".
    auto *question = new QLabel(
        rowsWithoutLesson == 1
            ? QStringLiteral("Una riga non indica la lezione. In quale lezione importarla?")
            : QStringLiteral("%1 righe non indicano la lezione. In quale lezione importarle?")
                  .arg(rowsWithoutLesson),
        this);
    question->setWordWrap(true);
    // The range keeps any typed value between FirstLesson and LastLesson, so lesson() is always a
    // valid lesson.
    m_lessonBox->setRange(FirstLesson, LastLesson);
    m_lessonBox->setValue(FirstLesson);
    auto *lessonLabel = new QLabel(QStringLiteral("&Lezione:"), this);
    lessonLabel->setBuddy(m_lessonBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(lessonLabel);
    row->addWidget(m_lessonBox);
    row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Focus and selection let the user type a number that replaces the default 1 at once.
    m_lessonBox->setFocus();
    m_lessonBox->selectAll();
}

int LessonChoiceDialog::lesson() const
{
    return m_lessonBox->value();
}

std::optional<int> LessonChoiceDialog::ask(int rowsWithoutLesson, QWidget *parent)
{
    LessonChoiceDialog dialog(rowsWithoutLesson, parent);
    // Anything but acceptance (Cancel, Escape, closing the window) gives nullopt, which stops the
    // import.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.lesson();
}
