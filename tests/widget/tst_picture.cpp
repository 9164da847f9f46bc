#include "base/AfterRepaints.h"
#include "widgets/Drawing.h"
#include "widgets/Picture.h"
#include "widgets/StarField.h"
#include "widgets/WhenFirstShown.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

// A page's picture keeps the part behind a field typed in, and the field's
// repaints show the page as it was drawn whole. Work put after the repaints
// runs once the repaint asked for before it has been made.
class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void fieldRepaintedOverItsPartShowsThePageAsDrawnWhole_data();
    void fieldRepaintedOverItsPartShowsThePageAsDrawnWhole();
    void drawingIsOneSharedReadingOfItsSvg_data();
    void drawingIsOneSharedReadingOfItsSvg();
    void starFieldDrawnByCodeIsItsDrawing_data();
    void starFieldDrawnByCodeIsItsDrawing();
    void workAfterRepaintsFollowsTheRepaintAskedForBefore();
    void workAfterRepaintsOfAnotherThreadOrAGoneContext();
    void workWhenFirstOnScreenFollowsTheFirstPaint();
};

namespace {

// A field that leaves its page to show through, so the picture's own pixels
// are what the field's repaint shows.
class SeeThroughField : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {}
};

// A widget that counts its paints.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// The page painted only where `area` is, as a repaint of that area paints it.
QImage paintedAt(QWidget &page, const QRect &area)
{
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    page.render(&image, area.topLeft(), QRegion(area));
    return image.copy(area);
}

// What draw paints on an image of the size and format, filled with ground first.
QImage drawnOn(QSize size, QImage::Format format, const QColor &ground, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, format);
    image.fill(ground);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
}

// The most any colour of a pixel differs between two images of one size.
int largestDifference(const QImage &one, const QImage &other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

} // namespace

void TestPicture::fieldRepaintedOverItsPartShowsThePageAsDrawnWhole_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QRect>("field");
    QTest::addColumn<bool>("opaque");
    // The star field is the pages' background, which covers its page (nothing
    // under it is painted); the logo has see-through parts.
    const QRect nameField(5, 54, 512, 48);
    QTest::newRow("star field, the name field's place") << QStringLiteral(":/pictures/star_field.svg") << nameField << false;
    QTest::newRow("star field covering its page") << QStringLiteral(":/pictures/star_field.svg") << nameField << true;
    QTest::newRow("logo, a corner") << QStringLiteral(":/pictures/studio_logo.svg") << QRect(0, 0, 60, 30) << false;
}

void TestPicture::fieldRepaintedOverItsPartShowsThePageAsDrawnWhole()
{
    QFETCH(QString, drawing);
    QFETCH(QRect, field);
    QFETCH(bool, opaque);
    Picture page(drawing);
    page.setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    page.resize(522, 574);
    auto *typedIn = new SeeThroughField(&page);
    typedIn->setGeometry(field);
    page.keepPartBehind(typedIn);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage whole = paintedAt(page, page.rect()).copy(field);
    // A page that covers itself leaves nothing of what was under it.
    if (opaque) {
        const QImage part = paintedAt(page, field);
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x)
                QVERIFY2(part.pixel(x, y) != QColor(Qt::magenta).rgb(), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
    }

    // The first keystroke renders the part, the next ones show it again.
    for (int key = 0; key < 3; ++key)
        QCOMPARE(paintedAt(page, field), whole);
    // So does a blink of the cursor, a piece of the part.
    const QRect cursor(field.left() + 10, field.top() + 4, 2, field.height() - 8);
    QCOMPARE(paintedAt(page, cursor), whole.copy(cursor.translated(-field.topLeft())));

    // A page of another size renders its part afresh.
    page.resize(400, 500);
    QCoreApplication::processEvents();
    Picture smaller(drawing);
    smaller.resize(400, 500);
    // (Scaled, a pixel here and there may round the other way.)
    QVERIFY(largestDifference(paintedAt(page, field), paintedAt(smaller, smaller.rect()).copy(field)) <= 1);
}

// Everything that shows one of the game's drawings at the same time shares
// one reading of its SVG, which draws as Qt's renderer draws that file; the
// reading goes when the last of them lets go.
void TestPicture::drawingIsOneSharedReadingOfItsSvg_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the studio's logo") << QStringLiteral(":/pictures/studio_logo.svg") << QSize(162, 162);
    QTest::newRow("an alien, stretched") << QStringLiteral(":/pictures/alien_giant.svg") << QSize(89, 120);
}

void TestPicture::drawingIsOneSharedReadingOfItsSvg()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const auto drawn = [size](const std::function<void(QPainter &)> &draw) {
        return drawnOn(size, QImage::Format_ARGB32_Premultiplied, Qt::transparent, draw);
    };
    const QRectF bounds(QPointF(0, 0), size);
    QSvgRenderer renderer(resource);
    QVERIFY(renderer.isValid());
    const QImage bySvg = drawn([&](QPainter &painter) { renderer.render(&painter, bounds); });

    std::shared_ptr<QSvgRenderer> shown = DrawingOf(resource);
    QCOMPARE(DrawingOf(resource), shown);
    QVERIFY(DrawingOf(QStringLiteral(":/pictures/earth.svg")) != shown);
    const QImage byDrawing = drawn([&](QPainter &painter) { shown->render(&painter, bounds); });
    QVERIFY(bySvg != drawn([](QPainter &) {}));
    QCOMPARE(byDrawing, bySvg);

    const std::weak_ptr<QSvgRenderer> read = shown;
    shown.reset();
    QVERIFY(read.expired());
}

// The pages draw their star field by code: it is the drawing, stretched to
// the page as the drawing is, to within the rounding of its blends.
void TestPicture::starFieldDrawnByCodeIsItsDrawing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("the drawing's own size") << QSize(522, 574);
    QTest::newRow("a home page, under its tabs") << QSize(522, 540);
    QTest::newRow("smaller, stretched") << QSize(400, 500);
}

void TestPicture::starFieldDrawnByCodeIsItsDrawing()
{
    QFETCH(QSize, size);
    const auto drawn = [size](const std::function<void(QPainter &)> &draw) {
        return drawnOn(size, QImage::Format_RGB32, Qt::magenta, draw);
    };
    const QRectF page(QPointF(0, 0), size);
    const QImage byCode = drawn([&](QPainter &painter) { DrawStarField(painter, page); });
    QSvgRenderer drawing(QStringLiteral(":/pictures/star_field.svg"));
    QVERIFY(drawing.isValid());
    const QImage byDrawing = drawn([&](QPainter &painter) { drawing.render(&painter, page); });

    // (A star left out or misplaced differs by a hundred or more.)
    QVERIFY2(largestDifference(byCode, byDrawing) <= 8, qPrintable(QString::number(largestDifference(byCode, byDrawing))));
}

void TestPicture::workAfterRepaintsFollowsTheRepaintAskedForBefore()
{
    QWidget window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *field = new PaintCounter(&window);
    field->setGeometry(10, 10, 50, 20);
    field->show();
    QCoreApplication::processEvents();

    const int before = field->paints;
    field->update();
    int paintsSeen = -1;
    AfterRepaints(&window, [&] { paintsSeen = field->paints; });
    QCOMPARE(paintsSeen, -1);
    QTRY_COMPARE(paintsSeen, before + 1);
}

// Work put off until a window is on the screen runs once, after its first
// paint; for a window on the screen already, after the repaints asked for.
void TestPicture::workWhenFirstOnScreenFollowsTheFirstPaint()
{
    PaintCounter window;
    window.resize(100, 100);
    int paintsSeen = -1;
    int runs = 0;
    WhenFirstOnScreen(&window, [&] {
        paintsSeen = window.paints;
        ++runs;
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QCOMPARE(paintsSeen, 1);

    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QCOMPARE(runs, 1);

    const int before = window.paints;
    window.update();
    WhenFirstOnScreen(&window, [&] { paintsSeen = window.paints; });
    QTRY_COMPARE(paintsSeen, before + 1);
}

void TestPicture::workAfterRepaintsOfAnotherThreadOrAGoneContext()
{
    bool ranThere = false;
    std::unique_ptr<QThread> elsewhere(QThread::create([&] { AfterRepaints(nullptr, [&] { ranThere = true; }); }));
    elsewhere->start();
    QVERIFY(elsewhere->wait(5000));
    QVERIFY(ranThere);

    bool ran = false;
    auto context = std::make_unique<QObject>();
    AfterRepaints(context.get(), [&] { ran = true; });
    context.reset();
    bool after = false;
    AfterRepaints(qApp, [&] { after = true; });
    QTRY_VERIFY(after);
    QVERIFY(!ran);
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
