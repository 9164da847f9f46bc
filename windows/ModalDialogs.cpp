#include "windows/ModalDialogs.h"

#include "base/GameError.h"
#include "windows/GameWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWindow>

#include <cstdio>

namespace {

// A desktop may still be activating the screen that showed the box when the
// box appears, and hand the keyboard to that screen after the box has had it
// (GNOME's, with an opening screen). The screen is blocked by the box, so the
// keys would go nowhere: the box takes the keyboard back.
void keepKeyboardOnBox(QMessageBox &box, QWidget *owner)
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box, owner](QWindow *focused) {
        if (focused && box.isVisible() && focused == owner->windowHandle())
            box.activateWindow();
    });
}

QMessageBox::StandardButton execBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::Ok)
{
    QWidget *owner = GameWindow::screenInFront();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(icon, caption, text, buttons, owner);
    box.setDefaultButton(defaultButton);
    if (owner) {
        box.setWindowModality(Qt::WindowModal);
        keepKeyboardOnBox(box, owner);
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

// A start-up that cannot go on is told on standard error and, for a player
// who started the game from the desktop, in a box.
void tellAtStartup(const QString &text, bool inABox)
{
    // Written first, as exec() below returns only once the box is closed.
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (!inABox)
        return;
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ModalDialogs", "Application Error"), text,
                    QMessageBox::Ok);
    box.exec();
}

// Without a display (Qt drawing off the screen, or nowhere) a box
// would wait for a click no one can give.
bool boxesCanBeSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

void ModalDialogs::showMessage(const QString &text)
{
    execBox(QMessageBox::NoIcon, ApplicationTitle(), text);
}

void ModalDialogs::showError(const GameError &error)
{
    execBox(QMessageBox::Critical, QCoreApplication::translate("ModalDialogs", "Error", "a box's title"),
            ErrorBoxText(error.message()));
}

void ModalDialogs::showErrorAside(const GameError &error)
{
    QWidget *owner = GameWindow::screenInFront();
    if (!owner)
        owner = QApplication::activeWindow();
    auto *box = new QMessageBox(QMessageBox::Critical, QCoreApplication::translate("ModalDialogs", "Error", "a box's title"),
                                ErrorBoxText(error.message()), QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Neither modal nor given the keyboard: the keys typed after it stay
    // where the player types them.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
}

bool ModalDialogs::askQuestion(const QString &text)
{
    // Escape counts as No, since Qt takes the only button with the No role as the escape button.
    return execBox(QMessageBox::Question, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

QString ApplicationTitle()
{
    return TitleFromProgramFile(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString TitleFromProgramFile(const QString &fileName)
{
    // "myGame.v2.exe" gives "myGame", then "Mygame"; a name starting with a dot gives an empty
    // title.
    const QString base = fileName.section(u'.', 0, 0);
    if (base.isEmpty())
        return base;
    return base.left(1).toUpper() + base.mid(1).toLower();
}

QString ErrorBoxText(const QString &message)
{
    // The empty check must come first, as back() needs a character. "Slot 7" becomes "Slot 7.",
    // while "Stop!" stays, "!" sorting before ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString ErrorReportText(const GameError &error)
{
    QString text = error.kind() + QStringLiteral(": ") + ErrorBoxText(error.message());
    if (!error.whereToLook().isEmpty())
        text += u'\n' + error.whereToLook();
    return text;
}

int ReportStartupFailure(const GameError &error)
{
    tellAtStartup(ErrorReportText(error), true);
    return 1;
}

int ReportLaunchRefused(const QString &refusal)
{
    tellAtStartup(refusal, boxesCanBeSeen());
    return 1;
}
