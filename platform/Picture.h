#pragma once

#include <QBasicTimer>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture from the game's resources, stretched to fill the widget. The
// drawing is rendered once per size, and pictures showing the same drawing
// at the same size share that rendering (the home screen's three pages show
// one star field). While the size keeps changing (the Earth pulsing, a window
// being resized) the last rendering is stretched; a fresh one is made once the
// size has settled.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(const QString &resource, QWidget *parent = nullptr);
    ~Picture() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QSize pixelSize() const;
    // Takes the shared rendering at the present size, making it if need be.
    void renderAtPresentSize();
    void releaseRendering();

    QString m_resource;
    QString m_renderingKey;
    QPixmap m_rendered;
    QBasicTimer m_settling;
};
