#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The colours of the light panels over the client area.
inline const QColor lightGreen{0xC0, 0xFF, 0xC0};
inline const QColor lightYellow{0xFF, 0xFF, 0xC0};

// Gives a panel over the client area its light background and, with it, the
// colours that read there whatever the desktop's palette: dark texts, a grey
// for disabled ones, and white boxes with dark marks for its radio buttons
// and check boxes. Its push buttons keep the desktop's colours, a text with a
// colour of its own keeps it, and the panel's children take all this from
// its palette, so no style sheet may be set on the panel or its containers.
inline void applyLightPanelLook(QWidget *panel, const QColor &background = lightGreen)
{
    QPalette light = panel->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        light.setColor(group, QPalette::Window, background);
        light.setColor(group, QPalette::Base, Qt::white);
        const QColor ink = group == QPalette::Disabled ? QColor(0x6E, 0x6E, 0x6E) : Qt::black;
        light.setColor(group, QPalette::WindowText, ink);
        light.setColor(group, QPalette::Text, ink);
    }
    panel->setPalette(light);
    panel->setAutoFillBackground(true);
}
