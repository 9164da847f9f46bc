#include "GameSession.h"

#include "widgets/LabelNumber.h"
#include "progress/GameHistory.h"
#include "progress/ProgressTexts.h"
#include "screens/Look.h"
#include "screens/TextFit.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"
#include "system/Translations.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <limits>
#include <memory>

// Run once with the URW faces the screens were laid out for and once with
// only DejaVu installed (FONTCONFIG_FILE): ZEPHYRAND_TEST_FACES names which.
// Each runs in English and in every language the game speaks (LANG).
class TestTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countsShowTheWidestNumber_data();
    void countsShowTheWidestNumber();
    void captionsFitTheirPlaces_data();
    void captionsFitTheirPlaces();
    void gameFacesKeepTheLaidOutSizes_data();
    void gameFacesKeepTheLaidOutSizes();

private:
    std::unique_ptr<GameSession> m_session;
    bool m_gameFaces = false;
    bool m_translated = false;
};

namespace {

enum class Screen { HomeTab, ProfileTab, AboutTab, StatisticsTab, Typing, CoinShop, Tapping, AlienShop };

QWidget *windowOf(Screen screen)
{
    switch (screen) {
    case Screen::HomeTab:
    case Screen::ProfileTab:
    case Screen::AboutTab:
    case Screen::StatisticsTab:
        Form1->TabControl1->setCurrentIndex(int(screen) - int(Screen::HomeTab));
        return Form1;
    case Screen::Typing:
        return Form2;
    case Screen::CoinShop:
        return Form3;
    case Screen::Tapping:
        return Form4;
    case Screen::AlienShop:
        return Form5;
    }
    return nullptr;
}

// A history with figures wider than any player reaches, for the Statistics
// tab: thousands of games, four-digit speeds.
void writeWidestHistory(const GameFolder &folder)
{
    QFile file(folder.filePath(HistoryFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const DifficultyRule &rule : DifficultyRules()) {
        GameSummary summary;
        summary.difficulty = rule.difficulty;
        summary.games = 8888;
        summary.fastest.seconds = 90;
        summary.fastest.rightKeys = 14998;
        summary.mostAccurate.letterKeys = 14999;
        summary.mostAccurate.rightKeys = 14998;
        file.write((GameHistoryFormat::LineOf(summary) + QStringLiteral("\r\n")).toLatin1());
    }
    GameRecord last;
    last.difficulty = Difficulty::Medium;
    last.figures.seconds = 90;
    last.figures.letterKeys = 15001;
    last.figures.rightKeys = 14998;
    for (const char16_t letter : {u'W', u'M', u'Q'})
        last.figures.misses[TypingFigures::LetterIndex(letter)] = 1;
    file.write((GameHistoryFormat::LineOf(last) + QStringLiteral("\r\n")).toLatin1());
}

// Lays out whatever the last change asked for, as the event loop would.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

QRect inWindow(const QWidget *widget, const QRect &rect)
{
    return rect.translated(widget->mapTo(widget->window(), QPoint()));
}

// The part of the widget the player can see: its rectangle cut by every
// parent's up to its window. A scrolled page counts whole: scrolling shows
// the rest.
QRect visibleRect(const QWidget *widget)
{
    QRect visible = inWindow(widget, widget->rect());
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        const QWidget *grandParent = parent->parentWidget();
        if (grandParent && qobject_cast<const QAbstractScrollArea *>(grandParent->parentWidget()))
            break; // parent is the viewport of a scroll area, widget the page it scrolls
        visible &= inWindow(parent, parent->rect());
        if (parent->isWindow())
            break;
    }
    return visible;
}

// Where a text drawn into area with these flags puts its letters, in the
// area's coordinates: the pixels it actually paints, wherever they fall.
QRect inkOf(const QFont &font, const QRect &area, int flags, const QString &text)
{
    const QFontMetrics metrics(font);
    const int room = metrics.horizontalAdvance(text) + metrics.height();
    const QRect canvas = area.adjusted(-room, -room, room, room);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.translate(-canvas.topLeft());
    // Qt cuts a text at its rectangle: drawn uncut, it shows what was cut.
    painter.drawText(area, flags | Qt::TextDontClip, text);
    painter.end();

    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(canvas.topLeft());
}

QRect inkOf(const QLabel *label)
{
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return inWindow(label, inkOf(label->font(), area, flags, label->text()));
}

QRect buttonContents(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

QRect inkOf(const QPushButton *button)
{
    return inWindow(button, inkOf(button->font(), buttonContents(button), Qt::AlignCenter | Qt::TextShowMnemonic,
                                  button->text()));
}

// One thing drawn on a screen: where its letters are, if it shows a text,
// and what no other text may touch (a label's letters, a button's frame,
// the whole of anything else).
struct Element
{
    const QWidget *widget;
    QRect ink;
    QRect area;
};

bool related(const QWidget *a, const QWidget *b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

QList<Element> elementsOn(QWidget *window)
{
    QList<Element> elements;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const QRect whole = inWindow(widget, widget->rect());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty())
                elements.append({label, inkOf(label), inkOf(label)});
        } else if (auto *button = qobject_cast<QPushButton *>(widget); button && !button->text().isEmpty()) {
            elements.append({button, inkOf(button), whole});
        } else if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
                   || qobject_cast<QAbstractScrollArea *>(widget) || qobject_cast<QTabBar *>(widget)
                   || widget->inherits("Picture")) {
            elements.append({widget, QRect(), whole});
        }
    }
    return elements;
}

QString describe(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return QLatin1Char('"') + label->text() + QLatin1Char('"');
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return QStringLiteral("button \"") + button->text() + QLatin1Char('"');
    return QString::fromLatin1(widget->metaObject()->className());
}

// What is wrong with the texts on the window (or with one of them): letters
// outside the text's visible place, or over another element.
QStringList misfits(QWidget *window, const QWidget *only = nullptr)
{
    QStringList found;
    const QList<Element> elements = elementsOn(window);
    for (const Element &text : elements) {
        if (text.ink.isNull() || (only && text.widget != only))
            continue;
        QRect place = visibleRect(text.widget);
        if (auto *button = qobject_cast<const QPushButton *>(text.widget))
            place &= inWindow(button, buttonContents(button));
        if (!place.contains(text.ink)) {
            found << QStringLiteral("%1 draws %2 outside %3")
                         .arg(describe(text.widget), QDebug::toString(text.ink), QDebug::toString(place));
        }
        for (const Element &other : elements) {
            if (!related(text.widget, other.widget) && text.ink.intersects(other.area))
                found << QStringLiteral("%1 runs over %2").arg(describe(text.widget), describe(other.widget));
        }
    }
    return found;
}

// The note on the About page shows whole: its lines end inside it, and they
// are as wide as the note, with no scroll bar taking room.
QStringList noteMisfits(QPlainTextEdit *note)
{
    QTextDocument *document = note->document();
    qreal bottom = 0;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
        bottom += document->documentLayout()->blockBoundingRect(block).height();
    QStringList found;
    if (bottom > note->viewport()->height())
        found << QStringLiteral("the note's lines end at %1, below its %2 pixels").arg(bottom).arg(note->viewport()->height());
    if (note->viewport()->width() != note->width() - 2 * note->frameWidth())
        found << QStringLiteral("the note's scroll bar takes room from its lines");
    return found;
}

QStringList tabMisfits(QTabBar *tabs)
{
    QStringList found;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) > tabs->tabRect(i).width())
            found << QStringLiteral("tab \"%1\" is wider than its tab").arg(tabs->tabText(i));
    }
    return found;
}

// Every count at once at its widest, eleven characters: "-2147483648".
void showTheWidestCounts()
{
    constexpr int widest = std::numeric_limits<int>::min();
    for (Progress::Value total : {Progress::TotalCoins, Progress::TotalAliens})
        GameProgress->setText(total, WidestCount());
    for (AlienKind kind : {AlienKind::Standard, AlienKind::MutantStandard, AlienKind::Giant, AlienKind::MutantGiant})
        GameProgress->setText(Progress::OwnedValue(kind), OwnedText(widest));
    GameProgress->setText(Progress::CoinsPerTap, CoinsPerTapText(WidestCount()));
    // A level as wide as the widest, whose upgrade costs the widest.
    GameProgress->setText(Progress::TappingPowerLevel, LevelText(QStringLiteral("-1073741824")));
    for (QLabel *count : {Form2->Coins, Form2->Time, Form4->Coins})
        ShowValue(count, widest);
}

// Gives the label of a count, once the screens exist.
using CountLabel = QLabel *(*)();

} // namespace

Q_DECLARE_METATYPE(Screen)
Q_DECLARE_METATYPE(CountLabel)

void TestTextFits::initTestCase()
{
    Look::InstallGameFonts();
    const QString faces = qEnvironmentVariable("ZEPHYRAND_TEST_FACES");
    QVERIFY2(faces == u"urw" || faces == u"dejavu", "ZEPHYRAND_TEST_FACES is urw or dejavu");
    m_gameFaces = faces == u"urw";
    // The run checks the faces it claims to: the game's own, or the stand-in.
    const QString family = QFontInfo(QFont(QString::fromLatin1(Look::GameFontFamily))).family();
    QVERIFY2(family.startsWith(m_gameFaces ? u"Nimbus Sans" : u"DejaVu Sans"), qPrintable(family));
    // The screens in the desktop's language, as the game shows them; a run
    // that asks for another language checks that one.
    InstallTranslations();
    m_translated = TForm1::tr("Choose a difficulty:") != u"Choose a difficulty:";
    const QString language = QLocale().name().left(2);
    QVERIFY2(m_translated == (language == u"de" || language == u"fr"), qPrintable(QLocale().name()));
}

void TestTextFits::init()
{
    m_session = std::make_unique<GameSession>();
    writeWidestHistory(m_session->folder);
    m_session->start();
    // Every screen open, as a player reaches them.
    Form1->DifficultyButtonOnClickExecute(Difficulty::Hard);
    Form1->Button5Click();
    Form3->Button3Click();
    Form1->Button4Click();
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2),
                            static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4),
                            static_cast<QWidget *>(Form5)})
        QVERIFY(QTest::qWaitForWindowExposed(window));
    Form2->Timer1->stop();
}

void TestTextFits::cleanup()
{
    m_session.reset();
}

// Every total and count shows its widest value, eleven characters, whole at
// its own size, with every other count at its widest too: nothing cuts it,
// nothing stands on it, whatever the faces.
void TestTextFits::countsShowTheWidestNumber_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<CountLabel>("count");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("home total coins") << Screen::ProfileTab << CountLabel([] { return Form1->TotalCoins; }) << 24;
    QTest::newRow("home total aliens") << Screen::ProfileTab << CountLabel([] { return Form1->TotalAliens; }) << 24;
    QTest::newRow("coin shop total coins") << Screen::CoinShop << CountLabel([] { return Form3->TotalCoins; }) << 18;
    QTest::newRow("coin shop total aliens") << Screen::CoinShop << CountLabel([] { return Form3->TotalAliens; }) << 18;
    QTest::newRow("coins per tap") << Screen::CoinShop << CountLabel([] { return Form3->Coins_per_tap; }) << 22;
    QTest::newRow("tapping power level") << Screen::CoinShop << CountLabel([] { return Form3->TappingPowerLevel; }) << 22;
    QTest::newRow("upgrade cost") << Screen::CoinShop << CountLabel([] { return Form3->TappingPowerUpgradeCost; }) << 22;
    QTest::newRow("alien shop total coins") << Screen::AlienShop << CountLabel([] { return Form5->TotalCoins; }) << 18;
    QTest::newRow("alien shop total aliens") << Screen::AlienShop << CountLabel([] { return Form5->TotalAliens; }) << 18;
    QTest::newRow("standard aliens owned") << Screen::AlienShop << CountLabel([] { return Form5->StandardAlien; }) << 22;
    QTest::newRow("mutant standard aliens owned")
        << Screen::AlienShop << CountLabel([] { return Form5->MutantStandardAlien; }) << 22;
    QTest::newRow("giant aliens owned") << Screen::AlienShop << CountLabel([] { return Form5->GiantAlien; }) << 22;
    QTest::newRow("mutant giant aliens owned")
        << Screen::AlienShop << CountLabel([] { return Form5->MutantGiantAlien; }) << 22;
    QTest::newRow("typing coins") << Screen::Typing << CountLabel([] { return Form2->Coins; }) << 18;
    QTest::newRow("typing time") << Screen::Typing << CountLabel([] { return Form2->Time; }) << 18;
    QTest::newRow("tapping coins") << Screen::Tapping << CountLabel([] { return Form4->Coins; }) << 24;
}

void TestTextFits::countsShowTheWidestNumber()
{
    QFETCH(Screen, screen);
    QFETCH(CountLabel, count);
    QFETCH(int, pixelSize);

    showTheWidestCounts();
    QWidget *window = windowOf(screen);
    settle();
    QLabel *label = count();
    QVERIFY2(label->text().contains(QRegularExpression(QStringLiteral("-\\d{10}"))), qPrintable(label->text()));
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(misfits(window, label).join(u"; "), QString());
    QCOMPARE(window->size(), GameWindow::ClientSize);
}

// Every caption, button text and the About note fit their places on every
// screen and stand on nothing else; no screen grows past its size.
void TestTextFits::captionsFitTheirPlaces_data()
{
    QTest::addColumn<Screen>("screen");

    QTest::newRow("home: Home") << Screen::HomeTab;
    QTest::newRow("home: Profile") << Screen::ProfileTab;
    QTest::newRow("home: About") << Screen::AboutTab;
    QTest::newRow("typing") << Screen::Typing;
    QTest::newRow("coin shop") << Screen::CoinShop;
    QTest::newRow("tapping") << Screen::Tapping;
    QTest::newRow("alien shop") << Screen::AlienShop;
    QTest::newRow("home: Statistics") << Screen::StatisticsTab;
}

void TestTextFits::captionsFitTheirPlaces()
{
    QFETCH(Screen, screen);

    QWidget *window = windowOf(screen);
    settle();
    QStringList found = misfits(window);
    if (screen == Screen::AboutTab)
        found += noteMisfits(Form1->findChild<QPlainTextEdit *>());
    if (window == Form1)
        found += tabMisfits(Form1->TabControl1->tabBar());
    QCOMPARE(found.join(u"; "), QString());
    QCOMPARE(window->size(), GameWindow::ClientSize);
}

// With the faces the screens were laid out for, no text is made smaller to
// fit: only a stand-in face may shrink a caption.
void TestTextFits::gameFacesKeepTheLaidOutSizes_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("profile: total coins") << Screen::ProfileTab << "Total Coins:" << 24;
    QTest::newRow("profile: total aliens") << Screen::ProfileTab << "Total Aliens:" << 24;
    QTest::newRow("profile: get more") << Screen::ProfileTab << "Get more" << 24;
    QTest::newRow("profile: capital letters")
        << Screen::ProfileTab << "Enable capital letters for 100 coins bonus:" << 24;
    QTest::newRow("about: version") << Screen::AboutTab << "Version:" << 22;
    QTest::newRow("about: logo") << Screen::AboutTab << "Logo:" << 22;
    QTest::newRow("about: developed by") << Screen::AboutTab << "Developed by: " << 22;
    QTest::newRow("about: lead developer") << Screen::AboutTab << "Lead Developer:" << 22;
    QTest::newRow("about: studio") << Screen::AboutTab << "Quenmarrow" << 22;
    QTest::newRow("about: note") << Screen::AboutTab << "" << 16;
    QTest::newRow("typing: coins") << Screen::Typing << "Coins:" << 18;
    QTest::newRow("typing: time") << Screen::Typing << "Time:" << 18;
    QTest::newRow("coin shop: total coins") << Screen::CoinShop << "Total Coins:" << 18;
    QTest::newRow("coin shop: total aliens") << Screen::CoinShop << "Total Aliens:" << 18;
    QTest::newRow("coin shop: go") << Screen::CoinShop << "GO" << 24;
    QTest::newRow("coin shop: upgrade") << Screen::CoinShop << "Upgrade" << 24;
    QTest::newRow("coin shop: buy") << Screen::CoinShop << "Buy" << 24;
    QTest::newRow("alien shop: total coins") << Screen::AlienShop << "Total Coins:" << 18;
    QTest::newRow("alien shop: total aliens") << Screen::AlienShop << "Total Aliens:" << 18;
    QTest::newRow("alien shop: buy") << Screen::AlienShop << "Buy" << 24;
}

void TestTextFits::gameFacesKeepTheLaidOutSizes()
{
    QFETCH(Screen, screen);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    if (!m_gameFaces)
        QSKIP("a stand-in face may shrink captions");
    if (m_translated)
        QSKIP("a translated caption may be shrunk to fit; its counts never are (countsShowTheWidestNumber)");

    QWidget *window = windowOf(screen);
    QList<QWidget *> shown;
    if (text.isEmpty())
        shown.append(window->findChild<QPlainTextEdit *>());
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text() == text)
            shown.append(label);
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == text)
            shown.append(button);
    }
    QVERIFY(!shown.isEmpty());
    for (const QWidget *widget : std::as_const(shown))
        QCOMPARE(widget->font().pixelSize(), pixelSize);
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
