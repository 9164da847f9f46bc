#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

// A picture from the game's resources, stretched to fill the widget.
//
// A picture is drawn from its drawing each time it is painted, only where it
// is painted: pictures are painted seldom, and a kept rendering of a page's
// background would hold a megabyte. The screen that shows it says where more
// is worth keeping, by one call each:
// - keepRendering(): a picture under movement (it takes clicks and answers
//   them with movement over itself) keeps a rendering at its size, shared by
//   all the pictures that show the same drawing at the same size, and renders
//   afresh once a new size has settled;
// - stretchWhileResized(): a picture on the move (its size changing frame
//   after frame, as the pulsing Earth's does) keeps the same rendering and
//   stretches it while its size keeps changing, and is drawn afresh again once
//   the size has settled;
// - keepPartBehind(child): a picture keeps the part behind that child, a
//   small widget on it painted again and again (the field typed in), so that
//   a keystroke there does not draw the whole drawing anew. The part goes when
//   the picture is hidden or resized.
// A picture whose drawing covers it edge to edge says so with
// Qt::WA_OpaquePaintEvent: nothing under it is painted with it, and its kept
// part is copied onto the screen rather than blended.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(const QString &resource, QWidget *parent = nullptr);
    ~Picture() override;

    void keepRendering();
    void stretchWhileResized();
    void keepPartBehind(QWidget *child);

protected:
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
    // Where the kept part is, when the area lies within it; else empty.
    QRect partAround(const QRect &area) const;
    void paintPart(QPainter &painter, const QRect &part);
    void dropPart();

    QString m_resource;
    bool m_underMovement = false;
    bool m_stretchWhileResized = false;
    bool m_moving = false;
    QPointer<QWidget> m_partChild;
    QString m_renderingKey;
    QPixmap m_rendered;
    QBasicTimer m_settling;
    QElapsedTimer m_lastResize;
    QRect m_partRect;
    QPixmap m_part;
};
