/*
 * Checks which address DesktopShellOpener passes to the desktop for a given text. QDesktopServices
 * lets a program handle a URL scheme itself, so init() routes http and https to a recorder, the
 * test opens one address, and cleanup() gives both schemes back.
 */
#include "windows/DesktopShellOpener.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

// Takes the addresses the desktop would open, so no browser starts.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Has to stay a slot named open taking one QUrl, because QDesktopServices finds it by that
    // name at run time.
    void open(const QUrl &url) { urls.append(url); }
};

class TestShellOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void desktopOpensWebPages_data();
    void desktopOpensWebPages();

private:
    UrlRecorder m_browser;
};

void TestShellOpener::init()
{
    // The recorder outlives a single data row, so addresses from the row before would otherwise
    // still be listed.
    m_browser.urls.clear();
    for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::setUrlHandler(scheme, &m_browser, "open");
}

void TestShellOpener::cleanup()
{
    // The handlers are registered for the whole process and point at m_browser, so they mustn't
    // outlast the test.
    for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::unsetUrlHandler(scheme);
}

// A page given as host and page opens as a secure web page; a full address
// opens as it stands.
void TestShellOpener::desktopOpensWebPages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QUrl>("opened");

    QTest::newRow("host and page") << "www.facebook.com/quenmarrow"
                                   << QUrl(QStringLiteral("https://www.facebook.com/quenmarrow"));
    QTest::newRow("host without www") << "twitter.com/quenmarrow"
                                      << QUrl(QStringLiteral("https://twitter.com/quenmarrow"));
    QTest::newRow("secure address") << "https://example.org/studio"
                                    << QUrl(QStringLiteral("https://example.org/studio"));
    QTest::newRow("plain address") << "http://example.org/studio"
                                   << QUrl(QStringLiteral("http://example.org/studio"));
}

void TestShellOpener::desktopOpensWebPages()
{
    QFETCH(QString, address);
    QFETCH(QUrl, opened);

    DesktopShellOpener().open(address);

    // Comparing the whole list also catches an address opened twice or not at all.
    QCOMPARE(m_browser.urls, QList<QUrl>{opened});
}

QTEST_GUILESS_MAIN(TestShellOpener)
#include "tst_shellopener.moc"
