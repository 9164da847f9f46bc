#include "widgets/TypingLineEdit.h"

#include "widgets/Contrast.h"


#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <QValidator>

#include <algorithm>
#include <cmath>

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

// Dark enough to read on a light entry, light enough on a dark one.
const QColor DarkRed = QColor(0xB3, 0x00, 0x1B);
const QColor LightRed = QColor(0xFF, 0x8A, 0x94);

} // namespace

QFont LettersApart(QFont font)
{
    // Without shaping, Latin text is drawn glyph by glyph from the font's
    // character map, and no ligature is formed; the letters keep their
    // widths and places otherwise.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

TypingLineEdit::TypingLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new NoControlCharacterValidator(this));
}

QColor TypingLineEdit::MistakeColourOn(const QColor &background)
{
    return ContrastRatio(DarkRed, background) >= ContrastRatio(LightRed, background) ? DarkRed : LightRed;
}

QColor TypingLineEdit::mistakeColour() const
{
    return MistakeColourOn(palette().color(QPalette::Base));
}

void TypingLineEdit::markMistakeFrom(qsizetype from)
{
    // A mark in place over as many letters as before is still right.
    if (from == m_mistakeFrom && (from < 0 || text().size() == m_markedLength))
        return;
    m_mistakeFrom = from;
    showMistakeMark();
}

void TypingLineEdit::showMistakeMark()
{
    // The line edit draws ranges of its text in formats of their own only
    // for an input method's text, so the mark comes in as such a format,
    // with no text composed or committed. It holds until the next mark.
    QList<QInputMethodEvent::Attribute> marks;
    if (m_mistakeFrom >= 0 && m_mistakeFrom < text().size()) {
        const QColor colour = mistakeColour();
        QTextCharFormat wrong;
        wrong.setForeground(colour);
        wrong.setFontUnderline(true);
        wrong.setUnderlineColor(colour);
        const int length = int(text().size() - m_mistakeFrom);
        marks.append({QInputMethodEvent::TextFormat, int(m_mistakeFrom) - cursorPosition(), length, wrong});
    }
    m_markedLength = text().size();
    QInputMethodEvent mark(QString(), marks);
    QLineEdit::inputMethodEvent(&mark);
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

void TypingLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::PreferNoShaping))
        setFont(LettersApart(font()));
    // A new desktop palette may need the other red.
    if (event->type() == QEvent::PaletteChange && m_mistakeFrom >= 0)
        showMistakeMark();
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
