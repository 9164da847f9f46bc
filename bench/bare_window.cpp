#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The floor of the start-up figures: the least a Qt Widgets program does to
// put a window of the game's size on the screen. A label gives its first
// paint something to show over the plain page.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(522, 574);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world")));
    window.show();
    return app.exec();
}
