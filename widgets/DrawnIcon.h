#pragma once

#include <QIcon>
#include <QIconEngine>

// An icon drawn from one of the game's SVG drawings at whatever size it is
// shown. An icon made straight from the SVG file would have Qt load
// its icon and image plugins, and with them a dozen picture decoders that the
// game never uses, into every start.
class DrawnIcon : public QIconEngine
{
public:
    static QIcon of(const QString &resource);

    explicit DrawnIcon(const QString &resource);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    QString m_resource;
};
