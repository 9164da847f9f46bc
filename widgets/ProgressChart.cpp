#include "widgets/ProgressChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 8;
constexpr int ScaleWidth = 40;
constexpr int LegendHeight = 22;
constexpr int DaysHeight = 18;
constexpr int KeyHeight = 20;
constexpr double Dot = 3.5;
// Room kept between two dates under the axis.
constexpr double DateGap = 6;

using Mark = ProgressChart::Mark;

Mark markOf(int kind)
{
    return Mark(std::clamp(kind, 0, ProgressChart::Kinds - 1));
}

// Each kind's line is drawn its own way as well, for a reader who cannot
// tell the marks apart at a glance.
Qt::PenStyle lineOf(int kind)
{
    switch (markOf(kind)) {
    case Mark::Circle:
        return Qt::SolidLine;
    case Mark::Square:
        return Qt::DashLine;
    case Mark::Triangle:
        break;
    }
    return Qt::DotLine;
}

void drawMark(QPainter &painter, Mark mark, const QPointF &at)
{
    switch (mark) {
    case Mark::Circle:
        painter.drawEllipse(at, Dot, Dot);
        return;
    case Mark::Square:
        painter.drawRect(QRectF(at.x() - Dot, at.y() - Dot, 2 * Dot, 2 * Dot));
        return;
    case Mark::Triangle: {
        const double side = Dot * 1.3;
        const QPointF corners[] = {{at.x(), at.y() - side}, {at.x() - side, at.y() + side * 0.8},
                                   {at.x() + side, at.y() + side * 0.8}};
        painter.drawPolygon(corners, 3);
        return;
    }
    }
}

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

void ProgressChart::setKindNames(const QStringList &names)
{
    m_kindNames = names;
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
    return {480, 240};
}

QRectF ProgressChart::plotArea() const
{
    return QRectF(rect()).adjusted(ScaleWidth + Margin, LegendHeight + Margin, -(ScaleWidth + Margin),
                                   -(DaysHeight + KeyHeight + Margin));
}

QFont ProgressChart::smallFont() const
{
    QFont small = font();
    small.setPixelSize(12);
    return small;
}

double ProgressChart::xOf(std::size_t index) const
{
    const QRectF plot = plotArea();
    // Half a step in from each edge, so the first and last games' dates fit.
    const double step = plot.width() / std::max<std::size_t>(m_games.size(), 1);
    return plot.left() + step * (index + 0.5);
}

QString ProgressChart::DayText(const QDate &day)
{
    //: How a day is written under the chart's axis of games, in QDate::toString's format ("3 Jan"); short.
    return day.toString(tr("d MMM"));
}

std::vector<std::size_t> ProgressChart::datedGames() const
{
    std::vector<std::size_t> dated;
    const QFontMetricsF metrics(smallFont());
    double freeFrom = 0;
    for (std::size_t i = 0; i < m_games.size(); ++i) {
        if (!m_games[i].day.isValid() || (i > 0 && m_games[i].day == m_games[i - 1].day))
            continue;
        const double half = metrics.horizontalAdvance(DayText(m_games[i].day)) / 2;
        const double left = xOf(i) - half;
        if (left < freeFrom || xOf(i) + half > width())
            continue;
        dated.push_back(i);
        freeFrom = xOf(i) + half + DateGap;
    }
    return dated;
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A dark pane of its own, so the lines read over any picture behind.
    painter.fillRect(rect(), QColor(0, 0, 0, 190));

    const QRectF plot = plotArea();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    painter.setFont(smallFont());

    const double top = speedScale();
    const QColor grid(0x60, 0x60, 0x60);
    for (int step = 0; step <= 4; ++step) {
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
                     //: The chart's key for the lines of speeds, on the scale at its left.
                     tr("Speed, characters a minute"));
    painter.setPen(AccuracyColour);
    painter.drawText(QRectF(width() / 2.0, 0, width() / 2.0 - Margin, LegendHeight), Qt::AlignRight | Qt::AlignVCenter,
                     //: The chart's key for the lines of accuracies, on the scale at its right.
                     tr("Accuracy, percent right"));

    // The axis of games, a tick for each, and the days they were played.
    painter.setPen(AxisColour);
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    for (std::size_t i = 0; i < m_games.size(); ++i)
        painter.drawLine(QPointF(xOf(i), plot.bottom()), QPointF(xOf(i), plot.bottom() + 3));
    for (const std::size_t i : datedGames()) {
        painter.drawLine(QPointF(xOf(i), plot.bottom()), QPointF(xOf(i), plot.bottom() + 6));
        painter.drawText(QRectF(xOf(i) - 50, plot.bottom() + 4, 100, DaysHeight), Qt::AlignHCenter | Qt::AlignTop,
                         DayText(m_games[i].day));
    }

    // The key of the kinds: each one's mark and line, and its name.
    const QRectF key(plot.left(), height() - KeyHeight - Margin / 2.0, plot.width(), KeyHeight);
    const QFontMetricsF metrics(painter.font());
    double x = key.left();
    for (int kind = 0; kind < std::min<int>(Kinds, m_kindNames.size()); ++kind) {
        painter.setPen(QPen(AxisColour, 1.5, lineOf(kind)));
        painter.drawLine(QPointF(x, key.center().y()), QPointF(x + 22, key.center().y()));
        painter.setBrush(AxisColour);
        drawMark(painter, markOf(kind), QPointF(x + 11, key.center().y()));
        painter.setBrush(Qt::NoBrush);
        painter.drawText(QRectF(x + 27, key.top(), key.width(), key.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         m_kindNames[kind]);
        x += 27 + metrics.horizontalAdvance(m_kindNames[kind]) + 16;
    }

    if (m_games.empty())
        return;
    const auto draw = [&](const QColor &colour, auto valueOf, double scale) {
        for (int kind = 0; kind < Kinds; ++kind) {
            QPainterPath line;
            bool started = false;
            painter.setBrush(colour);
            for (std::size_t i = 0; i < m_games.size(); ++i) {
                const std::optional<double> value = valueOf(m_games[i]);
                if (markOf(m_games[i].kind) != markOf(kind) || !value)
                    continue;
                const QPointF point(xOf(i), plot.bottom() - plot.height() * std::clamp(*value / scale, 0.0, 1.0));
                if (started)
                    line.lineTo(point);
                else
                    line.moveTo(point);
                started = true;
                painter.setPen(QPen(colour, 1));
                drawMark(painter, markOf(kind), point);
            }
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colour, 2, lineOf(kind)));
            painter.drawPath(line);
        }
    };
    draw(AccuracyColour, [](const Game &game) { return game.accuracy; }, 100.0);
    draw(SpeedColour, [](const Game &game) { return std::optional<double>(game.speed); }, top);
}
