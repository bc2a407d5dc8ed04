#pragma once

#include <QFrame>

class QLabel;

// The rules panel: the rules of the test and "OK", which closes it.
class RulesPanel : public QFrame
{
    Q_OBJECT
public:
    explicit RulesPanel(QWidget *parent = nullptr);

    // Shows the panel over the client area with the rules text.
    void showRules();

Q_SIGNALS:
    // The panel opened at this size and must fit in the window.
    void needsRoom(const QSize &size);

private:
    QLabel *m_rulesText;
};
