#pragma once

#include "data/appstate.h"

#include <QFrame>

#include <array>

class QButtonGroup;
class QRadioButton;

// The language panel: five options with their
// flags, and "OK", which closes it.
class LanguagePanel : public QFrame
{
    Q_OBJECT
public:
    explicit LanguagePanel(QWidget *parent = nullptr);

    // Selects the option of a country code (any value outside 1..4 selects
    // "Altre") without reporting it as the user's choice.
    void showCode(CountryCode countryCode);
    // Shows the panel over the client area and asks for the room it needs.
    void open();

Q_SIGNALS:
    // The panel opened at this size and must fit in the window.
    void needsRoom(const QSize &size);
    void countryChosen(CountryCode code); // the user selected an option

private:
    void addOption(QButtonGroup *group, CountryCode code, const QString &name,
                   const QString &pictureName, int top);

    std::array<QRadioButton *, 5> m_options{}; // by country code
};
