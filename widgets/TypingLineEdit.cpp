#include "widgets/TypingLineEdit.h"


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

// Control characters (line breaks, tabs, Ctrl-Z and the rest below the
// blank, and DEL) would break the save file's lines or end it early.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Drops control characters however they arrive: typed, pasted, from the
// context menu, dragged or set from code.
class NoControlCharacterValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &cursor) const override
    {
        qsizetype kept = 0;
        int keptBeforeCursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (isControl(input[i]))
                continue;
            if (i < cursor)
                ++keptBeforeCursor;
            input[kept++] = input[i];
        }
        if (kept < input.size()) {
            input.truncate(kept);
            cursor = keptBeforeCursor;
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
    // The field inserts a key's text when it begins with a printable
    // character; control characters in it are dropped on the way in.
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint();
}

} // namespace

TypingLineEdit::TypingLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new NoControlCharacterValidator(this));
}

bool TypingLineEdit::firesTyping(const QKeyEvent *event) const
{
    if (event->matches(QKeySequence::Cut))
        return true;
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
    if (lineBreak >= 0)
        clip.truncate(lineBreak);
    insert(clip);
}
