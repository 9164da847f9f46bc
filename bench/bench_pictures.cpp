#include "widgets/Picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

// What painting a screen's pictures costs the first time they are shown, when
// each drawing is rendered at its size.
class BenchPictures : public QObject
{
    Q_OBJECT

private slots:
    void firstPaint_data();
    void firstPaint();
};

void BenchPictures::firstPaint_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("star field") << ":/pictures/star_field.svg" << QSize(522, 540);
    QTest::newRow("galaxy") << ":/pictures/galaxy.svg" << QSize(522, 525);
    QTest::newRow("earth") << ":/pictures/earth.svg" << QSize(300, 300);
    QTest::newRow("alien") << ":/pictures/alien_mutant_giant.svg" << QSize(89, 89);
}

void BenchPictures::firstPaint()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QBENCHMARK {
        Picture picture(resource);
        picture.resize(size);
        QPixmap target(size);
        picture.render(&target);
    }
}

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
