#pragma once

#include <QString>

// The colours of the light panels over the client area.
inline const QString lightGreen = QStringLiteral("#C0FFC0");
inline const QString lightYellow = QStringLiteral("#FFFFC0");

// The style of a light panel over the client area. Its texts are dark
// whatever the desktop's palette, so that they read on the light background;
// a disabled one is a grey that still reads there, and a text with a colour
// of its own keeps it. A style sheet breaks the passing of the client area's
// palette to the panel's children, so the colours are set here and not there.
inline QString lightPanelStyleSheet(const QString &panelName,
                                    const QString &background = lightGreen)
{
    return QStringLiteral("QFrame#%1 { background: %2; }"
                          " #%1 QLabel, #%1 QRadioButton, #%1 QCheckBox, #%1 QGroupBox"
                          " { color: black; }"
                          " #%1 QRadioButton:disabled, #%1 QCheckBox:disabled { color: #6E6E6E; }")
        .arg(panelName, background);
}
