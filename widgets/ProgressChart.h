#pragma once

#include <QWidget>

#include <optional>
#include <vector>

// A line chart of the player's speed and accuracy over a row of games, the
// oldest on the left, drawn by the game itself: speed against the scale on
// the left, accuracy (0 to 100%) against the one on the right.
class ProgressChart : public QWidget
{
    Q_OBJECT

public:
    struct Game
    {
        double speed = 0; // characters a minute
        std::optional<double> accuracy; // percent; none without a letter typed
    };

    explicit ProgressChart(QWidget *parent = nullptr);

    void setGames(std::vector<Game> games);
    const std::vector<Game> &games() const { return m_games; }
    // The top of the speed scale: a round number above the fastest game.
    double speedScale() const;

    QSize sizeHint() const override;

    static inline const QColor SpeedColour = QColor(0x40, 0xE0, 0xD0);
    static inline const QColor AccuracyColour = QColor(0xFF, 0xB3, 0x47);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Game> m_games;
};
