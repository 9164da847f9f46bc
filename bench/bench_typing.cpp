#include "GameSession.h"

#include "system/DesktopKeymap.h"
#include "widgets/TypingLineEdit.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_Typing.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

// What a keystroke costs the typing screen's handler: the sound, the
// comparison, for a wrong letter the entry's mark and the screen reader's
// news of what was typed for what (the key probes type "x" and BackSpace in
// turn), and for the keystroke that completes the string, its sound and the
// next string dealt.
// The keys come back to back, or 8 ms apart as from a very fast typist (the
// processor's caches have then gone cold, and the handler's two calls into
// the system, a look for the sound file and waking the thread of sounds, cost
// most). Only the handler is timed, each call on its own, so the figure is
// its median.
class BenchTyping : public QObject
{
    Q_OBJECT

private slots:
    void keystrokeHandler_data();
    void keystrokeHandler();
    void keymapReadAtAGamesStart();
};

namespace {

constexpr int Keystrokes = 500;

enum class Key { Letter, WrongLetter, CompletingLetter };

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

} // namespace

Q_DECLARE_METATYPE(Key)

void BenchTyping::keystrokeHandler_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<int>("millisecondsBetweenKeys");

    QTest::newRow("a letter, back to back") << Key::Letter << 0;
    QTest::newRow("a letter, 8 ms apart") << Key::Letter << 8;
    QTest::newRow("a wrong letter after a BackSpace, 8 ms apart") << Key::WrongLetter << 8;
    QTest::newRow("the letter that completes the string, back to back") << Key::CompletingLetter << 0;
    QTest::newRow("the letter that completes the string, 8 ms apart") << Key::CompletingLetter << 8;
}

void BenchTyping::keystrokeHandler()
{
    QFETCH(Key, key);
    QFETCH(int, millisecondsBetweenKeys);

    GameSession game;
    game.start();
    Form1->DifficultyButtonOnClickExecute(Difficulty::Hard);
    QVERIFY(Form2->isVisible());
    Form2->WordEdit->setText(QStringLiteral("?"));
    // The sounds get ready while the start message is up.
    QTest::qWait(500);

    std::vector<double> micros;
    QElapsedTimer clock;
    for (int keystroke = 0; keystroke < Keystrokes; ++keystroke) {
        if (key == Key::CompletingLetter)
            Form2->WordEdit->setText(Form2->WordLabel->text());
        if (key == Key::WrongLetter) {
            // The BackSpace before it takes the last mistake away, untimed.
            Form2->WordEdit->clear();
            Form2->WordEditTyping();
            const QChar first = Form2->WordLabel->text().front();
            Form2->WordEdit->setText(first == u'x' ? QStringLiteral("y") : QStringLiteral("x"));
            if (millisecondsBetweenKeys > 0)
                QTest::qWait(millisecondsBetweenKeys);
        }
        clock.start();
        Form2->WordEditTyping();
        micros.push_back(clock.nsecsElapsed() / 1e3);
        if (millisecondsBetweenKeys > 0)
            QTest::qWait(millisecondsBetweenKeys);
    }
    qInfo("keystroke handler: median %.1f us, 90th percentile %.1f us", percentile(micros, 0.5),
          percentile(micros, 0.9));
}

// What reading the desktop's keymap costs the start of a game (one request
// to the X server and its answer, and the keys' characters looked up); run
// under an X server with -platform xcb.
void BenchTyping::keymapReadAtAGamesStart()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("The keymap is read from an X server: run with -platform xcb");
    std::vector<double> micros;
    QElapsedTimer clock;
    for (int read = 0; read < 200; ++read) {
        clock.start();
        const KeyboardLayout keys = DesktopKeyboardLayout();
        micros.push_back(clock.nsecsElapsed() / 1e3);
        QVERIFY(keys.strokeOf(u'a').found());
    }
    qInfo("keymap read: median %.1f us, 90th percentile %.1f us", percentile(micros, 0.5), percentile(micros, 0.9));
}

QTEST_MAIN(BenchTyping)
#include "bench_typing.moc"
