#include "windows/DesktopShellOpener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopShellOpener::open(const QString &address)
{
    QUrl url(address);
    // The desktop cannot tell "host/page" from a local file without a scheme.
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("https://") + address);
    QDesktopServices::openUrl(url);
}
