#pragma once

#include <QBasicTimer>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// A picture from the game's resources, stretched to fill the widget.
//
// A picture as big as a page (a background) is drawn from its drawing each
// time it is painted, only where it is painted: it is painted seldom, and a
// kept rendering of it would hold a megabyte. Smaller pictures, and pictures
// that take clicks (they answer with movement over themselves), keep a
// rendering per size, shared by all the pictures that show the same drawing
// at the same size. While the size of such a picture keeps changing (the
// Earth pulsing, a window being resized) its last rendering is stretched; a
// fresh one is made once the size has settled.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(const QString &resource, QWidget *parent = nullptr);
    ~Picture() override;

protected:
    // For pictures that keep their rendering whatever their size.
    void keepRendering();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QSize pixelSize() const;
    bool keepsRendering() const;
    // Takes the shared rendering at the present size, making it if need be.
    void renderAtPresentSize();
    void releaseRendering();

    QString m_resource;
    bool m_alwaysKeeps = false;
    // Held while the picture is drawn from it each time.
    std::shared_ptr<QSvgRenderer> m_drawing;
    QString m_renderingKey;
    QPixmap m_rendered;
    QBasicTimer m_settling;
};
