// Draws the game's SVG icon as a square picture of one size. Run by the build:
// make_icon <icon.svg> <size> <icon.png> for the desktop's icon theme, or
// make_icon <icon.svg> <size> <icon.argb> for the game's windows: the bare
// pixels (premultiplied ARGB, 32 bits each in this machine's order), which the
// game shows without a decoder.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Drawing needs the toolkit, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: make_icon <icon.svg> <size> <icon.png>\n");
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
    bool written = false;
    if (output.endsWith(QLatin1String(".argb"))) {
        QFile pixels(output);
        written = pixels.open(QIODevice::WriteOnly)
                  && pixels.write(reinterpret_cast<const char *>(icon.constBits()), icon.sizeInBytes())
                         == icon.sizeInBytes();
    } else {
        written = icon.save(output, "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(arguments.at(3)));
        return 1;
    }
    return 0;
}
