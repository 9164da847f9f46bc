#pragma once

#include <QLabel>

// A label for the string to type that marks the letter to type next with a
// bar under it, drawn over the label's own text: the text, its font and its
// place stay as they are. Letters are never joined in ligatures.
class NextLetterLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NextLetterLabel(QWidget *parent = nullptr);

    // Marks the letter at `index` of the text; -1, or past the end, marks none.
    void markNextLetter(qsizetype index);
    qsizetype nextLetter() const { return m_next; }
    // Where the mark of the letter at `index` is drawn; empty for none.
    QRect markRect(qsizetype index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    qsizetype m_next = -1;
};
