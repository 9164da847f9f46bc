/*
 * Emits typing() for input that edits text: printable keys, deletions, cuts, pastes and committed
 * input-method text. Whether a key counts is decided before the base class handles it, and the
 * signal follows afterwards, so listeners see the changed text. A paste takes its own path, ahead
 * of the others, to keep just the first line.
 */
#include "platform/TypingLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

namespace {

qsizetype firstLineBreak(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    }
    return -1;
}

// Drops line breaks that arrive by the context menu or by dragging.
class SingleLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        // The input is repaired in place and accepted, so no edit is refused: a dropped "ab\ncd"
        // becomes "abcd".
        if (firstLineBreak(input) >= 0) {
            input.remove(u'\r');
            input.remove(u'\n');
        }
        return Acceptable;
    }
};

bool isDeletion(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
}

bool insertsText(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    // Enter, Tab and Escape carry control characters as text, which stops them here.
    for (QChar c : text) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

} // namespace

TypingLineEdit::TypingLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new SingleLineValidator(this));
}

bool TypingLineEdit::firesTyping(const QKeyEvent *event) const
{
    if (event->matches(QKeySequence::Cut))
        return true;
    // Deleting in an empty field fires nothing; asked after the edit, removing the last character
    // would look the same.
    if (isDeletion(event))
        return !text().isEmpty();
    return insertsText(event);
}

void TypingLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFirstLine();
        event->accept();
        emit typing();
        return;
    }
    const bool fires = firesTyping(event);
    QLineEdit::keyPressEvent(event);
    if (fires)
        emit typing();
}

void TypingLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const bool fires = !event->commitString().isEmpty();
    QLineEdit::inputMethodEvent(event);
    if (fires)
        emit typing();
}

void TypingLineEdit::pasteFirstLine()
{
    if (isReadOnly())
        return;
    QString clip = QGuiApplication::clipboard()->text();
    const qsizetype lineBreak = firstLineBreak(clip);
    // The clipboard text "ab\ncd" inserts "ab", where the validator alone would give "abcd".
    if (lineBreak >= 0)
        clip.truncate(lineBreak);
    insert(clip);
}
