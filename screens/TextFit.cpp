#include "screens/TextFit.h"

#include "base/IntText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace {

// Below this a caption would no longer be read comfortably; it is never
// reached with the faces the game installs or their common stand-ins.
constexpr int SmallestPixelSize = 9;

bool shrink(QWidget *widget)
{
    QFont font = widget->font();
    if (font.pixelSize() <= SmallestPixelSize)
        return false;
    font.setPixelSize(font.pixelSize() - 1);
    widget->setFont(font);
    return true;
}

// The width a label draws a text of one line in, as the label measures it.
int singleLineWidth(const QLabel *label, const QString &text)
{
    return label->fontMetrics().size(Qt::TextSingleLine, text).width();
}

// How far down the note's last line ends, its paragraphs laid out as the note
// lays them out: wrapped at word boundaries, each line below the one before
// by its height and any negative leading.
qreal linesHeight(const QString &text, const QFont &font, qreal width)
{
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        qreal top = 0;
        qreal bottom = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            bottom = top + line.height();
            top = bottom + std::min<qreal>(std::ceil(line.leading()), 0);
        }
        layout.endLayout();
        height += bottom;
    }
    return height;
}

} // namespace

QString WidestCount()
{
    return IntToStr(std::numeric_limits<int>::min());
}

int WidthForCounts(const QLabel *label)
{
    const QMargins margins = label->contentsMargins();
    return singleLineWidth(label, WidestCount()) + margins.left() + margins.right() + 2 * label->margin();
}

int TextWidth(const QLabel *label)
{
    return singleLineWidth(label, label->text());
}

void FitTexts(std::initializer_list<QLabel *> labels, int width)
{
    const auto total = [labels] {
        int sum = 0;
        for (const QLabel *label : labels)
            sum += TextWidth(label);
        return sum;
    };
    bool shrunk = true;
    while (shrunk && total() > width) {
        shrunk = false;
        for (QLabel *label : labels)
            shrunk = shrink(label) || shrunk;
    }
}

void FitButton(QPushButton *button)
{
    QStyleOptionButton frame;
    frame.initFrom(button);
    const int width = button->style()->subElementRect(QStyle::SE_PushButtonContents, &frame, button).width();
    while (button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() > width && shrink(button)) {
    }
}

void FitNote(QPlainTextEdit *note)
{
    note->ensurePolished();
    // Fitted whole, the note never needs a scroll bar; one shown while it
    // was still small would keep its lines narrower than they are.
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const qreal margin = note->document()->documentMargin();
    const QRect inside = note->rect().adjusted(note->frameWidth(), note->frameWidth(), -note->frameWidth(),
                                               -note->frameWidth());
    const qreal width = inside.width() - 2 * margin;
    const qreal height = inside.height() - margin;
    while (linesHeight(note->toPlainText(), note->font(), width) > height && shrink(note)) {
    }
}
