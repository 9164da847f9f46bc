#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

// A line chart of the player's speed and accuracy over a row of games, the
// oldest on the left, drawn by the game itself: speed against the scale on
// the left, accuracy (0 to 100%) against the one on the right, each scale
// named with its unit. Games of each kind (a difficulty) have a mark of
// their own, and a line joins each kind's games alone; a key under the
// chart names the kinds. Under the axis of games stand the days they were
// played: each day's first game is dated, as room allows.
class ProgressChart : public QWidget
{
    Q_OBJECT

public:
    // The kinds have these marks, in this order.
    enum class Mark { Circle, Square, Triangle };
    static constexpr int Kinds = 3;

    struct Game
    {
        double speed = 0; // characters a minute
        std::optional<double> accuracy; // percent; none without a letter typed
        int kind = 0; // 0 to Kinds - 1
        QDate day; // the day it was played
    };

    explicit ProgressChart(QWidget *parent = nullptr);

    void setGames(std::vector<Game> games);
    const std::vector<Game> &games() const { return m_games; }
    // The kinds' names, for the key: one for each kind, in their order.
    void setKindNames(const QStringList &names);
    // The top of the speed scale: a round number above the fastest game.
    double speedScale() const;

    // Where the chart draws the game at `index` along its axis.
    double xOf(std::size_t index) const;
    // The games dated under the axis at the chart's width: the first of each
    // day whose date has room beside the one before.
    std::vector<std::size_t> datedGames() const;
    // A day as it is written under the axis, in the player's language ("3 Jan").
    static QString DayText(const QDate &day);

    QSize sizeHint() const override;

    static inline const QColor SpeedColour = QColor(0x40, 0xE0, 0xD0);
    static inline const QColor AccuracyColour = QColor(0xFF, 0xB3, 0x47);
    static inline const QColor AxisColour = QColor(0xD8, 0xD8, 0xD8);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea() const;
    QFont smallFont() const;

    std::vector<Game> m_games;
    QStringList m_kindNames;
};
