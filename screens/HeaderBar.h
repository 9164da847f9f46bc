#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The bar across the top of every screen but the home screen: the back
// button "<<" at the left, the title (or another element) in the middle, and
// the help button with the information icon at the right. Escape presses
// "<<".
class HeaderBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 49;

    explicit HeaderBar(const QString &title, QWidget *parent = nullptr);
    // A bar with its own element in the middle in place of a title.
    explicit HeaderBar(QWidget *middle, QWidget *parent = nullptr);

    QPushButton *backButton() const { return m_back; }
    QPushButton *helpButton() const { return m_help; }

private:
    QPushButton *m_back;
    QPushButton *m_help;
};
