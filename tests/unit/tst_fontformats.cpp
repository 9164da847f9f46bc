#include "screens/Look.h"

#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

#include <fontconfig/fontconfig.h>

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
// holds (config: the desktop's own settings, or, when null, the ones the
// toolkit reads).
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
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("face");

    const QString game = QString::fromLatin1(Look::GameFontFamily);
    const QString typing = QString::fromLatin1(Look::TypingFontFamily);
    QTest::newRow("texts") << game << false << QStringLiteral("Nimbus Sans");
    QTest::newRow("headings") << game << true << QStringLiteral("Nimbus Sans");
    QTest::newRow("string to type") << typing << false << QStringLiteral("P052");
    QTest::newRow("string to type, bold") << typing << true << QStringLiteral("P052");
}

// The same faces as before, each found with its own weight: only the file they
// are read from changed (an OpenType file carries the outlines in a table of
// its own, which a Type 1 file has no place for).
void TestFontFormats::gameFacesAreReadFromOpenTypeFiles()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QString, face);

    QFont font(family);
    font.setPixelSize(24);
    font.setBold(bold);
    const QFontInfo chosen(font);
    // A family given by more than one foundry is named with its foundry.
    QCOMPARE(chosen.family().section(QStringLiteral(" ["), 0, 0), face);
    QCOMPARE(chosen.bold(), bold);
    QVERIFY(!QRawFont::fromFont(font).fontTable("CFF ").isEmpty());
}

QTEST_MAIN(TestFontFormats)
#include "tst_fontformats.moc"
