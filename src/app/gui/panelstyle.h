#pragma once

#include <QString>

// The style of the light green panels over the client area. Their texts are
// dark whatever the desktop's palette, so that they read on the light green;
// a text with a colour of its own keeps it.
inline QString lightPanelStyleSheet(const QString &panelName)
{
    return QStringLiteral("QFrame#%1 { background: #C0FFC0; }"
                          " #%1 QLabel, #%1 QRadioButton, #%1 QCheckBox { color: black; }")
        .arg(panelName);
}
