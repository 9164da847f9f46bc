#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// One offer of a shop: its picture (89 × 89) at the left, its texts in the
// middle and its button (105 × 57) at the right.
class ShopRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 105;

    ShopRow(const QString &picture, const QString &buttonText, QWidget *parent = nullptr);

    // The first text of a row is bold; texts are white unless a colour is given.
    QLabel *addText(const QString &text, const QColor &colour = QColor());
    QPushButton *button() const { return m_button; }
    // What a screen reader calls the button: what it does, then the price
    // where there is one ("Buy Standard Alien, 100 coins"). The shown
    // "Buy" or "GO" alone would not tell one row's button from another's.
    void setButtonName(const QString &action, const QString &price = QString());

private:
    QWidget *m_texts;
    QVBoxLayout *m_textLayout;
    QPushButton *m_button;
};
