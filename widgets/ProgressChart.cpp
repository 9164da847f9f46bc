/*
 * Draws two lines over the same games, speed against the left scale and accuracy against the right
 * one. setGames() replaces the data and asks for a repaint; paintEvent() then works everything out
 * afresh from m_games and the widget's size: pane, grid with both scales, key, and last the lines.
 * The grid is shared, so each of its lines stands for a quarter of either scale.
 */
#include "widgets/ProgressChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 8;
constexpr int ScaleWidth = 40;
constexpr int LegendHeight = 22;
constexpr int Dot = 3;

} // namespace

ProgressChart::ProgressChart(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ProgressChart::setGames(std::vector<Game> games)
{
    m_games = std::move(games);
    update();
}

// The 1 added keeps the fastest game below the top edge: 95 gives 96 / 40, rounded up to 3, so
// 120; exactly 40 gives 80 rather than 40. With no games the scale is 40, so the division by it in
// paintEvent() is never by zero.
double ProgressChart::speedScale() const
{
    double fastest = 0;
    for (const Game &game : m_games)
        fastest = std::max(fastest, game.speed);
    // Steps of 40 characters a minute (10 a grid line): the lines keep their place as the
    // player gets a little faster.
    return std::max(40.0, std::ceil((fastest + 1) / 40.0) * 40.0);
}

QSize ProgressChart::sizeHint() const
{
    return {480, 220};
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A dark pane of its own, so the lines read over any picture behind.
    painter.fillRect(rect(), QColor(0, 0, 0, 190));

    // Room is left for a scale on both sides and the key above: at 480 by 220 the plot starts at
    // (48, 30) and measures 384 by 182.
    const QRectF plot = QRectF(rect()).adjusted(ScaleWidth + Margin, LegendHeight + Margin,
                                                 -(ScaleWidth + Margin), -Margin);
    // At 96 pixels wide or less, or 38 high or less, only the pane is drawn.
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    QFont small = font();
    small.setPixelSize(12);
    painter.setFont(small);

    const double top = speedScale();
    const QColor grid(0x60, 0x60, 0x60);
    for (int step = 0; step <= 4; ++step) {
        // y grows downwards, so step 0 is the bottom line. With a top of 120 the steps read 0, 30,
        // 60, 90 and 120 on the left.
        const double y = plot.bottom() - plot.height() * step / 4;
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const QRectF leftLabel(0, y - 8, ScaleWidth + Margin / 2, 16);
        const QRectF rightLabel(plot.right() + Margin / 2, y - 8, ScaleWidth, 16);
        painter.setPen(SpeedColour);
        painter.drawText(leftLabel, Qt::AlignRight | Qt::AlignVCenter, QString::number(std::lround(top * step / 4)));
        painter.setPen(AccuracyColour);
        //: A mark of the chart's accuracy scale: 0% to 100%.
        painter.drawText(rightLabel, Qt::AlignLeft | Qt::AlignVCenter, tr("%1%").arg(25 * step));
    }
    painter.setPen(SpeedColour);
    painter.drawText(QRectF(Margin, 0, width() / 2.0, LegendHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     //: The chart's key for the line of speeds.
                     tr("— characters a minute"));
    painter.setPen(AccuracyColour);
    painter.drawText(QRectF(width() / 2.0, 0, width() / 2.0 - Margin, LegendHeight), Qt::AlignRight | Qt::AlignVCenter,
                     //: The chart's key for the line of accuracies.
                     tr("— accuracy"));

    if (m_games.empty())
        return;
    // Games are spaced evenly in the order given: five on a plot 384 wide stand 96 apart. A single
    // game goes in the middle, as the spacing would divide by zero.
    const auto x = [&](std::size_t i) {
        return m_games.size() == 1 ? plot.center().x() : plot.left() + plot.width() * i / (m_games.size() - 1);
    };
    const auto draw = [&](const QColor &colour, auto valueOf, double scale) {
        QPainterPath line;
        bool started = false;
        painter.setPen(QPen(colour, 2));
        painter.setBrush(colour);
        for (std::size_t i = 0; i < m_games.size(); ++i) {
            const std::optional<double> value = valueOf(m_games[i]);
            // A game without a value gets no dot, and the line runs straight from the game before
            // it to the one after.
            if (!value)
                continue;
            const QPointF point(x(i), plot.bottom() - plot.height() * std::clamp(*value / scale, 0.0, 1.0));
            if (started)
                line.lineTo(point);
            else
                line.moveTo(point);
            started = true;
            painter.drawEllipse(point, Dot, Dot);
        }
        // drawPath() fills with the current brush, so the one used for the dots must go or the
        // area under the line would be filled in.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    };
    // Accuracy is drawn first, so the speed line lies on top where they cross.
    draw(AccuracyColour, [](const Game &game) { return game.accuracy; }, 100.0);
    draw(SpeedColour, [](const Game &game) { return std::optional<double>(game.speed); }, top);
}
