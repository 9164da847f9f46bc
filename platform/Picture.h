#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture from the game's resources, stretched to fill the widget. The
// drawing is rendered once per size and kept.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(const QString &resource, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    QPixmap m_rendered;
};
