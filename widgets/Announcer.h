#pragma once

#include <QWidget>

// Speaks news to a screen reader without showing anything or moving the
// keyboard: a new string to type, the totals after a purchase. It is the
// screen's status line, empty and unpainted; each piece of news appears in
// it as a notification, which screen readers speak as it appears, without
// a word about what it is (one in a status line needs none). A new name or
// description on the focused control would be the plainer way, but Qt 6.4
// reports those changes without their text, and Orca 43 speaks nothing then.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // Tells the news once the repaints already asked for are on the screen.
    void announce(const QString &news);

signals:
    // The news just given, as a screen reader is told it.
    void announced(const QString &news);

private:
    void tell(const QString &news);

    QWidget *m_notification = nullptr;
};

// The letters as a listener needs them to type them: one at a time, each
// capital called so ("LUFu" is "capital L, capital U, capital F, u").
QString SpeltOut(const QString &letters);
