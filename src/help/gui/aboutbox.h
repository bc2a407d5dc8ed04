#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box (objectName "Form4"): the program's icon, name and version,
// what it is for, its licence and an OK button. Fixed size, no minimise or
// maximise button; OK or the close box closes it.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    // Shows a fresh about box modally over parent and returns when it is closed.
    static void showModal(QWidget *parent);

    QLabel *versionLabel() const { return m_versionLabel; }
    QPushButton *okButton() const { return m_okButton; }

private:
    QLabel *m_versionLabel = nullptr; // "Parolario Versione 8"
    QPushButton *m_okButton = nullptr;
};

// What the main window's "Informazioni" runs.
inline void showAboutBox(QWidget *parent)
{
    AboutBox::showModal(parent);
}
