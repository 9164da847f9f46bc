#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture from the game's resources, stretched to fill the widget.
//
// A still picture is drawn from its drawing each time it is painted, only
// where it is painted: pictures are painted seldom, and a kept rendering of
// a page's background would hold a megabyte. A picture on the move (its size
// changing frame after frame, as the pulsing Earth's does) or under movement
// (it takes clicks and answers them with movement over itself) keeps a
// rendering per size instead, shared by all the pictures that show the same
// drawing at the same size. While its size keeps changing the last rendering
// is stretched. Once the size has settled, a picture under movement renders
// afresh at it, and a picture that was on the move is still again.
//
// A still picture keeps one small part rendered: the part behind a small
// widget on it that is painted again and again (the field typed in), so that
// a keystroke there does not draw the whole drawing anew. It goes when the
// picture is hidden. A picture whose drawing covers it edge to edge says so
// with Qt::WA_OpaquePaintEvent: nothing under it is painted with it, and its
// kept part is copied onto the screen rather than blended.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(const QString &resource, QWidget *parent = nullptr);
    ~Picture() override;

protected:
    // For pictures that keep their rendering whatever their size.
    void keepRendering();
    // Draws the picture over the whole widget: its drawing, unless a picture
    // draws itself by code.
    virtual void draw(QPainter &painter) const;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QSize pixelSize() const;
    // Takes the shared rendering at the present size, making it if need be.
    void renderAtPresentSize();
    void releaseRendering();
    // The small widget on the picture that covers the whole area, if any.
    QRect smallWidgetAround(const QRect &area) const;
    void paintPart(QPainter &painter, const QRect &part);
    void dropPart();

    QString m_resource;
    bool m_underMovement = false;
    bool m_moving = false;
    QString m_renderingKey;
    QPixmap m_rendered;
    QBasicTimer m_settling;
    QElapsedTimer m_lastResize;
    QRect m_partRect;
    QPixmap m_part;
};
