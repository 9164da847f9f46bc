#pragma once

#include <QLineEdit>

// A one-line text field that fires typing() after each edit made from the
// keyboard: every key that inserts text, Backspace or Delete in a field that
// is not empty (even when nothing is removed), and cut or paste by keyboard
// (even when nothing changes). Keys that do not edit, edits from the context
// menu and text set from code fire nothing. The field stays on one line: a
// paste stops at the first line break, and no way in lets a line break or
// any other control character through.
class TypingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TypingLineEdit(QWidget *parent = nullptr);

signals:
    void typing();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool firesTyping(const QKeyEvent *event) const;
    void pasteFirstLine();
};
