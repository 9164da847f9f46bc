#pragma once

#include <QWidget>

class QLabel;

// A bar 41 high under the header with two counts, each after its caption:
// one at the left and one at the right.
class CountsBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 41;

    struct Count
    {
        QString caption;
        QColor colour;
    };

    CountsBar(const Count &left, const Count &right, QWidget *parent = nullptr);

    QLabel *leftCount() const { return m_left; }
    QLabel *rightCount() const { return m_right; }

private:
    QLabel *m_left;
    QLabel *m_right;
};
