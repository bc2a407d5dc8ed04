#pragma once

#include <QFrame>

#include <array>

class QRadioButton;

// The language panel (objectName "FrameNazione"): five options with their flags.
class LanguagePanel : public QFrame
{
    Q_OBJECT
public:
    explicit LanguagePanel(QWidget *parent = nullptr);

    // Selects the option of a country code (any value outside 1..4 selects
    // "Altre") without reporting it as the user's choice.
    void showCode(int countryCode);
    QRadioButton *option(int code) const { return m_options[size_t(code)]; }

Q_SIGNALS:
    void countryChosen(int code); // the user selected an option
    void okClicked();

private:
    std::array<QRadioButton *, 5> m_options{}; // by code: opOth, opIta, opFra, opGer, opSpa
};
