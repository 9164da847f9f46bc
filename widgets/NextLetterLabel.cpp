#include "widgets/NextLetterLabel.h"

#include "widgets/TypingLineEdit.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Room under the letters for the mark, kept on both sides so that the text
// stays centred where it was.
constexpr int MarkRoom = 5;

} // namespace

NextLetterLabel::NextLetterLabel(QWidget *parent)
    : QLabel(parent)
{
    setContentsMargins(2, MarkRoom, 2, MarkRoom);
    setFont(LettersApart(font()));
}

void NextLetterLabel::markNextLetter(qsizetype index)
{
    if (index >= text().size())
        index = -1;
    if (index == m_next)
        return;
    // Only the two letters' marks are drawn again, not the string.
    const QRect old = markRect(m_next);
    m_next = index;
    update(old.united(markRect(m_next)));
}

QRect NextLetterLabel::markRect(qsizetype index) const
{
    const QString shown = text();
    if (index < 0 || index >= shown.size())
        return {};
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    // The label draws its one line left-aligned and centred in height.
    const int left = area.left() + metrics.horizontalAdvance(shown.left(index));
    const int width = std::max(metrics.horizontalAdvance(shown.at(index)), 4);
    const int textBottom = area.top() + (area.height() + metrics.height()) / 2;
    const int thickness = std::max(3, metrics.lineWidth() * 2);
    return {left, std::min(textBottom + 1, height() - thickness), width, thickness};
}

void NextLetterLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    const QRect mark = markRect(m_next);
    if (mark.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(mark, palette().color(foregroundRole()));
}

void NextLetterLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::PreferNoShaping))
        setFont(LettersApart(font()));
}
