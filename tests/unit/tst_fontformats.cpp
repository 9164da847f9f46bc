#include "screens/Look.h"
#include "system/FontFormats.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QRawFont>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

// The upright faces of the game's texts come from their OpenType files, not
// from the Type 1 copies of the same faces installed beside them.
class TestFontFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noUprightType1FaceIsLeftToChoose();
    void gameFacesAreReadFromOpenTypeFiles_data();
    void gameFacesAreReadFromOpenTypeFiles();
};

namespace {

// How many faces of this format (and slant, when given) the set of fonts
// holds (config: the desktop's own settings, or, when null, the ones Qt
// reads).
int facesOfFormat(FcConfig *config, const char *format, int slant = -1)
{
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FONTFORMAT, FcTypeString, format, nullptr);
    if (slant >= 0)
        FcPatternAddInteger(pattern, FC_SLANT, slant);
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet *faces = FcFontList(config, pattern, objects);
    const int count = faces ? faces->nfont : 0;
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return count;
}

} // namespace

void TestFontFormats::initTestCase()
{
    // What the desktop offers, read apart from what the game reads.
    FcConfig *desktop = FcInitLoadConfigAndFonts();
    QVERIFY(desktop);
    const int desktopsType1Faces = facesOfFormat(desktop, "Type 1", FC_SLANT_ROMAN);
    FcConfigDestroy(desktop);
    if (desktopsType1Faces == 0)
        QSKIP("This desktop has no upright Type 1 fonts to leave out.");

    Look::InstallGameFonts();
}

void TestFontFormats::noUprightType1FaceIsLeftToChoose()
{
    QCOMPARE(facesOfFormat(nullptr, "Type 1", FC_SLANT_ROMAN), 0);
    QVERIFY(facesOfFormat(nullptr, "CFF") > 0);
}

void TestFontFormats::gameFacesAreReadFromOpenTypeFiles_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("laidOutFor");
    QTest::addColumn<QString>("face");

    // The faces as the screens set them: the application's for every text,
    // the typing face for the string to type.
    QLabel text;
    QLabel heading;
    Look::SetFont(&heading, 24, Look::Bold);
    QLabel toType;
    Look::SetTypingFont(&toType, 22);
    QLabel toTypeBold;
    Look::SetTypingFont(&toTypeBold, 22, Look::Bold);
    const QString game = QString::fromLatin1(Look::GameFontFamily);
    const QString typing = QString::fromLatin1(Look::TypingFontFamily);
    QTest::newRow("texts") << text.font() << game << QStringLiteral("Nimbus Sans");
    QTest::newRow("headings") << heading.font() << game << QStringLiteral("Nimbus Sans");
    QTest::newRow("string to type") << toType.font() << typing << QStringLiteral("P052");
    QTest::newRow("string to type, bold") << toTypeBold.font() << typing << QStringLiteral("P052");
}

// The same faces as before, each found with its own weight: only the file they
// are read from changed (an OpenType file carries the outlines in a table of
// its own, which a Type 1 file has no place for).
void TestFontFormats::gameFacesAreReadFromOpenTypeFiles()
{
    QFETCH(QFont, font);
    QFETCH(QString, laidOutFor);
    QFETCH(QString, face);

    const QFontInfo chosen(font);
    // A family given by more than one foundry is named with its foundry.
    QCOMPARE(chosen.family().section(QStringLiteral(" ["), 0, 0), face);
    QCOMPARE(chosen.bold(), font.bold());
    QVERIFY(!QRawFont::fromFont(font).fontTable("CFF ").isEmpty());
    // Asked for by the name of the face the screens were laid out for, the
    // same face comes.
    QFont byName(laidOutFor);
    byName.setPixelSize(chosen.pixelSize());
    byName.setBold(font.bold());
    QCOMPARE(QFontInfo(byName).family(), chosen.family());
}

// With --read-ahead, the desktop's font settings are read as the game reads
// them: on a thread of their own, begun before the application is made.
int main(int argc, char *argv[])
{
    const auto readAhead = std::find_if(argv + 1, argv + argc, [](const char *argument) {
        return std::strcmp(argument, "--read-ahead") == 0;
    });
    if (readAhead != argv + argc) {
        std::rotate(readAhead, readAhead + 1, argv + argc);
        --argc;
        StartLeavingOutType1Fonts();
    }
    QApplication application(argc, argv);
    TestFontFormats test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fontformats.moc"
