#include "widgets/Picture.h"
#include "widgets/TabFrameStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionTabWidgetFrame>
#include <QTest>

// What painting a screen's pictures costs the first time they are shown, when
// each drawing is rendered at its size, and what painting the frame round the
// home screen's pages costs.
class BenchPictures : public QObject
{
    Q_OBJECT

private slots:
    void firstPaint_data();
    void firstPaint();
    void tabFrame_data();
    void tabFrame();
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

// The frame round the home screen's pages, as the style draws it (its lines
// shared out among the toolkit's threads) and stretched from a small one.
void BenchPictures::tabFrame_data()
{
    QTest::addColumn<bool>("stretched");
    QTest::newRow("drawn by the style") << false;
    QTest::newRow("stretched from a small one") << true;
}

void BenchPictures::tabFrame()
{
    QFETCH(bool, stretched);
    const QStyle *style = stretched ? TabFrameStyle::shared() : QApplication::style();
    QStyleOptionTabWidgetFrame frame;
    frame.rect = QRect(0, 36, 522, 538);
    frame.palette = QApplication::palette();
    frame.state = QStyle::State_Enabled;
    QImage window(522, 574, QImage::Format_RGB32);
    QPainter painter(&window);
    QBENCHMARK {
        style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
    }
}

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
