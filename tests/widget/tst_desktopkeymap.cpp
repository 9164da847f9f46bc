#include "GameSession.h"
#include "RecordingSoundModule.h"

#include "system/DesktopKeymap.h"
#include "widgets/OnScreenKeyboard.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_Typing.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

// The keyboard the game draws is the desktop's: the characters each key
// gives are read from the X server's keymap, as `setxkbmap` chose it, and
// the typing screen lights the keys of that map. Runs in an X server of its
// own (on_xserver.sh), whose keymap it changes.
class TestDesktopKeymap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void keysGiveTheKeymapsCharacters_data();
    void keysGiveTheKeymapsCharacters();
    void keyboardLightsTheKeysOfTheKeymap_data();
    void keyboardLightsTheKeysOfTheKeymap();
    void eachGameDrawsTheLayoutChosenBeforeIt();
};

namespace {

void chooseLayout(const QString &layout)
{
    QProcess setxkbmap;
    setxkbmap.start(QStringLiteral("setxkbmap"), {layout});
    QVERIFY2(setxkbmap.waitForFinished(10000), qPrintable(setxkbmap.errorString()));
    QCOMPARE(setxkbmap.exitCode(), 0);
}

} // namespace

void TestDesktopKeymap::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestDesktopKeymap::keysGiveTheKeymapsCharacters_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("alone");
    QTest::addColumn<QString>("shifted");

    QTest::newRow("us, top letters' first") << "us" << QByteArray("AD01") << "q" << "Q";
    QTest::newRow("us, y") << "us" << QByteArray("AD06") << "y" << "Y";
    QTest::newRow("us, bottom letters' first") << "us" << QByteArray("AB01") << "z" << "Z";
    QTest::newRow("us, semicolon") << "us" << QByteArray("AC10") << ";" << ":";
    QTest::newRow("us, digit") << "us" << QByteArray("AE01") << "1" << "!";
    QTest::newRow("de, z") << "de" << QByteArray("AD06") << "z" << "Z";
    QTest::newRow("de, y") << "de" << QByteArray("AB01") << "y" << "Y";
    QTest::newRow("de, umlaut") << "de" << QByteArray("AC10") << "ö" << "Ö";
    QTest::newRow("de, sharp s") << "de" << QByteArray("AE11") << "ß" << "?";
    QTest::newRow("de, dead accents") << "de" << QByteArray("AE12") << "´" << "`";
    QTest::newRow("fr, a") << "fr" << QByteArray("AD01") << "a" << "A";
    QTest::newRow("fr, q") << "fr" << QByteArray("AC01") << "q" << "Q";
    QTest::newRow("fr, w") << "fr" << QByteArray("AB01") << "w" << "W";
    QTest::newRow("fr, m") << "fr" << QByteArray("AC10") << "m" << "M";
    QTest::newRow("fr, digit with Shift") << "fr" << QByteArray("AE01") << "&" << "1";
    QTest::newRow("fr, e acute") << "fr" << QByteArray("AE02") << "é" << "2";
}

void TestDesktopKeymap::keysGiveTheKeymapsCharacters()
{
    QFETCH(QString, layout);
    QFETCH(QByteArray, key);
    QFETCH(QString, alone);
    QFETCH(QString, shifted);

    chooseLayout(layout);
    const KeyboardLayout read = DesktopKeyboardLayout();
    const KeyboardLayout::Key *found = read.key(key);
    QVERIFY(found);
    QCOMPARE(found->alone, alone);
    QCOMPARE(found->shifted, shifted);
}

// The key lit for a letter is where the keymap puts it, and a capital
// lights the other hand's Shift.
void TestDesktopKeymap::keyboardLightsTheKeysOfTheKeymap_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QList<QByteArray>>("lit");

    QTest::newRow("us, z") << "us" << QChar(u'z') << QList<QByteArray>{"AB01"};
    QTest::newRow("de, z") << "de" << QChar(u'z') << QList<QByteArray>{"AD06"};
    QTest::newRow("fr, z") << "fr" << QChar(u'z') << QList<QByteArray>{"AD02"};
    QTest::newRow("us, capital A") << "us" << QChar(u'A') << QList<QByteArray>{"AC01", "RTSH"};
    QTest::newRow("fr, capital A") << "fr" << QChar(u'A') << QList<QByteArray>{"AD01", "RTSH"};
    QTest::newRow("fr, capital M") << "fr" << QChar(u'M') << QList<QByteArray>{"AC10", "LFSH"};
    QTest::newRow("de, capital Y") << "de" << QChar(u'Y') << QList<QByteArray>{"AB01", "RTSH"};
}

void TestDesktopKeymap::keyboardLightsTheKeysOfTheKeymap()
{
    QFETCH(QString, layout);
    QFETCH(QChar, letter);
    QFETCH(QList<QByteArray>, lit);

    chooseLayout(layout);
    OnScreenKeyboard keyboard;
    keyboard.setKeys(DesktopKeyboardLayout());
    keyboard.lightCharacter(letter);
    QCOMPARE(keyboard.litKeys(), lit);
}

// The typing screen reads the keymap as each game starts: a layout chosen
// between two games is the one the next game draws.
void TestDesktopKeymap::eachGameDrawsTheLayoutChosenBeforeIt()
{
    RecordingSoundModule sounds;
    GameSession game;
    game.start();
    for (const auto &[layout, y] : {std::pair{"us", "AD06"}, std::pair{"de", "AB01"}, std::pair{"us", "AD06"}}) {
        chooseLayout(QString::fromLatin1(layout));
        Form1->DifficultyButtonOnClickExecute(Difficulty::Easy);
        QVERIFY(Form2->Keyboard->isVisible());
        QCOMPARE(Form2->Keyboard->keys().strokeOf(u'y').key, Form2->Keyboard->keys().indexOf(y));
        Form2->Button1Click();
    }
}

QTEST_MAIN(TestDesktopKeymap)
#include "tst_desktopkeymap.moc"
