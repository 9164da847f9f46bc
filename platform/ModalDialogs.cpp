/*
 * Shows messages and errors in modal boxes and builds their captions and texts. showMessage and
 * showError go through execBox, which blocks until the box is closed; ReportStartupFailure makes
 * its own box without an owner and writes the text to stderr first.
 */
#include "platform/ModalDialogs.h"

#include "platform/GameError.h"
#include "platform/GameWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace {

void execBox(QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QWidget *owner = GameWindow::screenInFront();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    if (owner)
        box.setWindowModality(Qt::WindowModal);
    box.exec();
}

} // namespace

void ModalDialogs::showMessage(const QString &text)
{
    execBox(QMessageBox::NoIcon, ApplicationTitle(), text);
}

void ModalDialogs::showError(const GameError &error)
{
    execBox(QMessageBox::Critical, QStringLiteral("Error"), ErrorBoxText(error.message()));
}

QString ApplicationTitle()
{
    return TitleFromProgramFile(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString TitleFromProgramFile(const QString &fileName)
{
    // Cuts at the first dot: "myGAME.x.bin" gives "Mygame", and a name starting with a dot gives
    // an empty title.
    const QString base = fileName.section(u'.', 0, 0);
    if (base.isEmpty())
        return base;
    return base.left(1).toUpper() + base.mid(1).toLower();
}

QString ErrorBoxText(const QString &message)
{
    // Compares character codes: letters and digits lie above ".", so "Disk full" becomes "Disk
    // full.", while a closing "." or "!" stays as it is.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

int ReportStartupFailure(const GameError &error)
{
    const QString text = error.kind() + QStringLiteral(": ") + ErrorBoxText(error.message());
    std::fprintf(stderr, "%s\n", qPrintable(text));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text, QMessageBox::Ok);
    box.exec();
    return 1;
}
