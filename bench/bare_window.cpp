#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

// The floor of the start-up figures: the least a Qt Widgets program does to
// put a window of the game's size on the screen. A label gives its first
// paint something to show over the plain page. With --line-edit it also has
// a line edit with the keyboard: the floor of the keystrokes' figures.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool lineEdit = app.arguments().contains(QStringLiteral("--line-edit"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(522, 574);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world")));
    if (lineEdit) {
        auto *edit = new QLineEdit;
        layout->addWidget(edit);
        edit->setFocus();
    }
    window.show();
    return app.exec();
}
