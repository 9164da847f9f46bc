#include "screens/CountsBar.h"

#include "windows/GameWindow.h"
#include "screens/Look.h"
#include "widgets/Contrast.h"
#include "screens/TextFit.h"
#include "widgets/WhenFirstShown.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int Margin = 5;

QLabel *barLabel(const QString &text)
{
    auto *label = new QLabel(text);
    Look::SetFont(label, 18, Look::Bold);
    return label;
}

} // namespace

CountsBar::CountsBar(const Count &left, const Count &right, QWidget *parent)
    : QWidget(parent)
    , m_left(barLabel(QStringLiteral("0")))
    , m_right(barLabel(QStringLiteral("0")))
{
    Look::SetDesktopLook(this);
    // The bar has the desktop's colours, light or dark: the counts keep the
    // game's colours where they read on it, and take the nearest shade that
    // does where not.
    const QColor bar = palette().color(QPalette::Window);
    Look::SetTextColour(m_left, ReadableOn(left.colour, bar));
    Look::SetTextColour(m_right, ReadableOn(right.colour, bar));
    setFixedHeight(Height);

    QLabel *leftCaption = barLabel(left.caption);
    QLabel *rightCaption = barLabel(right.caption);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(Margin, 0, Margin, 0);
    layout->addWidget(leftCaption);
    layout->addWidget(m_left);
    layout->addStretch(1);
    layout->addWidget(rightCaption);
    layout->addWidget(m_right);

    // Both counts show the widest count in full; the captions make room.
    // Measured when the bar first shows: no screen with a bar is the first.
    WhenFirstShown(this, [this, layout, leftCaption, rightCaption] {
        const int gaps = 2 * Margin + (layout->count() - 1) * layout->spacing();
        FitTexts({leftCaption, rightCaption},
                 GameWindow::ClientSize.width() - gaps - WidthForCounts(m_left) - WidthForCounts(m_right));
    });

    // A screen reader reads each count with its caption.
    for (const auto &[caption, count] : {std::pair(leftCaption, m_left), std::pair(rightCaption, m_right)}) {
        caption->setBuddy(count);
        QString what = caption->text();
        if (what.endsWith(QLatin1Char(':')))
            what.chop(1);
        count->setAccessibleDescription(what);
    }
}
