// Draws one of the game's SVG drawings as a square PNG of one size: its icon
// for the desktop's icon theme and the game's windows, and the help buttons'
// icon. Run by the build:
// make_icon <drawing.svg> <size> <icon.png>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Drawing needs Qt, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: make_icon <drawing.svg> <size> <icon.png>\n");
        return 2;
    }
    QSvgRenderer picture(arguments.at(1));
    const int size = arguments.at(2).toInt();
    if (!picture.isValid() || size <= 0) {
        std::fprintf(stderr, "make_icon: cannot draw %s at %s pixels\n", qPrintable(arguments.at(1)),
                     qPrintable(arguments.at(2)));
        return 1;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    picture.render(&painter);
    painter.end();
    const QString output = arguments.at(3);
    if (!icon.save(output, "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(arguments.at(3)));
        return 1;
    }
    return 0;
}
