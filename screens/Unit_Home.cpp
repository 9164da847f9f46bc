#include "screens/Unit_Home.h"

#include "sound/SoundPlayer.h"
#include "widgets/GameButton.h"
#include "windows/Handler.h"
#include "widgets/Picture.h"
#include "widgets/ToggleSwitch.h"
#include "widgets/TypingLineEdit.h"
#include "widgets/StarField.h"
#include "widgets/WhenFirstShown.h"
#include "progress/GameSettings.h"
#include "progress/Unit_Savegame.h"
#include "screens/Game.h"
#include "screens/Look.h"
#include "screens/ProgressDisplay.h"
#include "screens/StatisticsPage.h"
#include "screens/TextFit.h"

#include <QCloseEvent>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

TForm1 *Form1 = nullptr;

namespace {

QString ScreenName()
{
    //: The home window's title and the name screen readers give it.
    return TForm1::tr("Zephyrand – Home");
}

const QString StarField = QStringLiteral(":/pictures/star_field.svg");
const QString LeadDeveloper = QStringLiteral("Mira Quenell");

QString AboutNote()
{
    return TForm1::tr(
        "Please note that this game is still in development and none of the things you see now is "
        "final work. We still have a lot of things to do, change and improve in the game.\n"
        "\n"
        "If you have any ideas on how we can improve the game, then please make sure to contact us "
        "and let us know. Thanks!");
}

// Where the texts of the profile and About pages stand.
constexpr int LabelMargin = 5;
constexpr int CaptionX = 5;
constexpr int TotalX = 155;
constexpr int GetMoreX = 272;
constexpr int AboutCaptionX = 21;
constexpr int AboutValueX = 219;
// A switch stands on a panel of its own, under its caption.
constexpr QRect SwitchPanel{8, 0, 385, 49};
constexpr QRect SwitchOnPanel{8, 8, 369, 32};
constexpr int CapitalsCaptionY = 245;
constexpr int CapitalsSwitchY = 280;
// The sounds' switch comes under the capitals' one, spaced as that is from its caption.
constexpr int SoundsCaptionY = 345;
constexpr int SoundsSwitchY = SoundsCaptionY + (CapitalsSwitchY - CapitalsCaptionY);
// The keyboard's under the sounds', spaced alike.
constexpr int KeyboardCaptionY = SoundsCaptionY + (SoundsCaptionY - CapitalsCaptionY);
constexpr int KeyboardSwitchY = KeyboardCaptionY + (CapitalsSwitchY - CapitalsCaptionY);
// The page ends under the keyboard's switch: the practice of weak letters
// shares its row, each switch on half of it.
constexpr int HalfRow = GameWindow::ClientSize.width() / 2;
constexpr QRect HalfSwitchPanel{8, 0, HalfRow - 16, 49};

// A tab page: the star field stretched behind whatever lies on it. Its sky
// covers the page edge to edge, so nothing under the page is painted again
// when a field on it is (each keystroke in the name field).
class StarFieldPage : public Picture
{
public:
    StarFieldPage()
        : Picture(StarField)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void draw(QPainter &painter) const override { DrawStarField(painter, rect()); }
};

QLabel *label(const QString &text, int size, int style, const QColor &colour, QWidget *parent = nullptr)
{
    auto *result = new QLabel(text, parent);
    Look::SetFont(result, size, style);
    Look::SetTextColour(result, colour);
    result->setContentsMargins(LabelMargin, 0, LabelMargin, 0);
    return result;
}

// A bold label placed at its point. Its text ends before textEnd, where the
// text of whatever stands to its right begins (see TextFit).
QLabel *placedLabel(QWidget *page, const QString &text, QPoint at, int size, const QColor &colour,
                    int textEnd = std::numeric_limits<int>::max())
{
    QLabel *result = label(text, size, Look::Bold, colour, page);
    FitTexts({result}, textEnd - at.x() - LabelMargin);
    result->adjustSize();
    result->move(at);
    return result;
}

QPushButton *button(const QString &text, QWidget *parent = nullptr)
{
    auto *result = new GameButton(text, parent);
    Look::SetFont(result, 24);
    result->setCursor(Qt::PointingHandCursor);
    return result;
}

// A switch on its panel, at the panel's height on the page, named as its caption says.
ToggleSwitch *placedSwitch(QWidget *page, int y, const QString &name, const QRect &place = SwitchPanel)
{
    auto *panel = new QWidget(page);
    panel->setGeometry(place.translated(0, y));
    auto *result = new ToggleSwitch(panel);
    result->setGeometry(QRect(SwitchOnPanel.topLeft(), place.size() - QSize(16, 17)));
    result->setAccessibleName(name);
    return result;
}

QPushButton *difficultyButton(const QString &text)
{
    QPushButton *result = button(text);
    result->setFixedHeight(48);
    return result;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : GameWindow(Placement::CentredOnDesktop, parent)
    , TabControl1(new QTabWidget(this))
{
    setAccessibleName(ScreenName());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabControl1);

    // Before the tabs: each tab added is measured in the bar's font.
    Look::SetFont(TabControl1->tabBar(), 22, Look::Bold);
    TabControl1->addTab(createHomeTab(), tr("Home", "tab"));
    TabControl1->addTab(createProfileTab(), tr("Profile", "tab"));
    TabControl1->addTab(createAboutTab(), tr("About", "tab"));
    TabControl1->addTab(createStatisticsTab(), tr("Statistics", "tab"));

    showProgress();
    connectHandlers();
}

QWidget *TForm1::createHomeTab()
{
    auto *page = new StarFieldPage;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 20, 5, 0);
    layout->setSpacing(0);
    layout->addWidget(label(tr("Choose a difficulty:"), 24, Look::Bold | Look::Underlined, Look::White));
    layout->addSpacing(5);
    QPushButton **buttons[] = {&Button1, &Button2, &Button3};
    for (std::size_t i = 0; i < DifficultyRules().size(); ++i) {
        const DifficultyRule &rule = DifficultyRules()[i];
        QPushButton *difficulty = difficultyButton(ShownName(rule));
        ConnectHandler(difficulty, &QPushButton::clicked, this, &TForm1::DifficultyButtonOnClickExecute, rule.difficulty);
        *buttons[i] = difficulty;
        layout->addSpacing(15);
        layout->addWidget(difficulty);
        layout->addWidget(label(LengthDescription(rule), 21, Look::Plain, Look::White));
    }
    layout->addStretch(1);
    return page;
}

QWidget *TForm1::createProfileTab()
{
    auto *page = new StarFieldPage;
    PlayerName = new TypingLineEdit;
    Look::SetFont(PlayerName, 24);
    PlayerName->setPlaceholderText(tr("Enter a Player Name"));
    PlayerName->setFixedHeight(48);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel *nameCaption = label(tr("Player Name:"), 24, Look::Bold | Look::Underlined, Look::White);
    nameCaption->setBuddy(PlayerName);
    layout->addWidget(nameCaption);
    layout->addSpacing(5);
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(5, 0, 5, 0);
    nameRow->addWidget(PlayerName);
    layout->addLayout(nameRow);
    layout->addStretch(1);
    // Each keystroke repaints the field: the sky behind it is kept.
    page->keepPartBehind(PlayerName);

    // Each total shows the widest count in full; its "Get more" stands right
    // after it, further right than first laid out where the count needs it.
    const struct {
        QString caption;
        int y;
        QLabel **total;
        QPushButton **more;
        QString moreName;
    } totals[] = {
        {tr("Total Coins:"), 157, &TotalCoins, &Button5, tr("Get more coins")},
        {tr("Total Aliens:"), 189, &TotalAliens, &Button4, tr("Get more aliens")},
    };
    for (const auto &row : totals) {
        placedLabel(page, row.caption, {CaptionX, row.y}, 24, Look::White, TotalX + LabelMargin);
        QLabel *total = placedLabel(page, QStringLiteral("0"), {TotalX, row.y}, 24, Look::OnPage(Look::Green));
        const int totalWidth = std::max(GetMoreX - TotalX, WidthForCounts(total));
        total->resize(totalWidth, total->height());
        QPushButton *more = button(tr("Get more", "coins or aliens"), page);
        more->setGeometry(TotalX + totalWidth, row.y, 121, 32);
        FitButton(more);
        more->setAccessibleName(row.moreName);
        *row.total = total;
        *row.more = more;
    }

    const QString switchCaption = tr("Enable capital letters for 100 coins bonus:");
    const int pageEnd = GameWindow::ClientSize.width() - LabelMargin;
    placedLabel(page, switchCaption, {CaptionX, CapitalsCaptionY}, 24, Look::White, pageEnd);
    Switch1 = placedSwitch(page, CapitalsSwitchY, switchCaption);

    placedLabel(page, tr("Sounds:"), {CaptionX, SoundsCaptionY}, 24, Look::White, pageEnd);
    SoundsSwitch = placedSwitch(page, SoundsSwitchY, tr("Sounds", "the switch that plays or silences the sounds"));
    // The settings file is read when the switch first shows, not at the start.
    WhenFirstShown(SoundsSwitch, [this] { SoundsSwitch->setChecked(SoundPlayer::soundsOn()); });

    placedLabel(page, tr("Keyboard:"), {CaptionX, KeyboardCaptionY}, 24, Look::White, HalfRow);
    KeyboardSwitch = placedSwitch(page, KeyboardSwitchY,
                                  tr("Keyboard", "the switch that shows or hides the keyboard on the typing screen"),
                                  HalfSwitchPanel);
    WhenFirstShown(KeyboardSwitch, [this] { KeyboardSwitch->setChecked(Form2->KeyboardShown()); });

    placedLabel(page, tr("Practice weak letters:"), {HalfRow + CaptionX, KeyboardCaptionY}, 24, Look::White, pageEnd);
    PracticeSwitch = placedSwitch(page, KeyboardSwitchY,
                                  tr("Practice weak letters", "the switch that deals more of the letters missed"),
                                  HalfSwitchPanel.translated(HalfRow, 0));
    WhenFirstShown(PracticeSwitch, [this] { PracticeSwitch->setChecked(Form2->PracticeWeakLetters()); });
    return page;
}

QWidget *TForm1::createAboutTab()
{
    auto *page = new StarFieldPage;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Nothing on the page is progress: it is made when the player first looks
    // at it, and the start of the game does not wait for its texts.
    WhenFirstShown(page, [layout] {
        QWidget *about = createAboutFacts();
        layout->addWidget(about);
        about->show();
    });
    return page;
}

QWidget *TForm1::createAboutFacts()
{
    auto *page = new QWidget;
    QLabel *title = label(QStringLiteral("Zephyrand"), 24, Look::Bold | Look::Underlined, Look::White, page);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setGeometry(0, 0, GameWindow::ClientSize.width(), 50);

    const struct { QString left; QString right; int y; } facts[] = {
        {tr("Version:"), tr("1.0.1 Beta"), 69},
        {tr("Developed by: "), QStringLiteral("Quenmarrow"), 269},
        {tr("Lead Developer:"), LeadDeveloper, 301},
    };
    const int pageEnd = GameWindow::ClientSize.width();
    for (const auto &fact : facts) {
        placedLabel(page, fact.left, {AboutCaptionX, fact.y}, 22, Look::White, AboutValueX + LabelMargin);
        placedLabel(page, fact.right, {AboutValueX, fact.y}, 22, Look::OnPage(Look::RoyalBlue), pageEnd - LabelMargin);
    }
    placedLabel(page, tr("Logo:"), {AboutCaptionX, 101}, 22, Look::White, AboutValueX + LabelMargin);
    auto *logo = new Picture(QStringLiteral(":/pictures/studio_logo.svg"), page);
    logo->setGeometry(220, 105, 162, 162);

    auto *memo = new QPlainTextEdit(AboutNote(), page);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setAccessibleName(tr("Note", "the About tab's note to players"));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Look::SetFont(memo, 16, Look::Italic);
    memo->setGeometry(AboutCaptionX, title->height() + 280, pageEnd - 2 * AboutCaptionX, 140);
    // A narrower margin than Qt's own lets the note's last line show
    // whole, without a scroll bar.
    memo->document()->setDocumentMargin(2);
    WhenFirstShown(memo, [memo] { FitNote(memo); });
    return page;
}

QWidget *TForm1::createStatisticsTab()
{
    auto *page = new StarFieldPage;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The history is read when the player first looks at it, not at the start.
    WhenFirstShown(page, [this, layout] {
        Statistics = new StatisticsPage;
        layout->addWidget(Statistics);
        Statistics->show();
    });
    return page;
}

void TForm1::showProgress()
{
    ShowProgressText(TotalCoins, Progress::TotalCoins);
    ShowProgressText(TotalAliens, Progress::TotalAliens);
    FollowProgress(Progress::PlayerName, PlayerName, [this] {
        // Setting the same text again would move the player's cursor.
        if (PlayerName->text() != GameProgress->text(Progress::PlayerName))
            PlayerName->setText(GameProgress->text(Progress::PlayerName));
    });
    FollowProgress(Progress::CapitalLetters, Switch1,
                   [this] { Switch1->setChecked(GameProgress->isOn(Progress::CapitalLetters)); });
}

void TForm1::connectHandlers()
{
    // Every edit of the name and every flip of the switch is the player's
    // progress at once; typing events and clicks also save it.
    ConnectHandler(PlayerName, &QLineEdit::textChanged, this, &TForm1::PlayerNameChange);
    ConnectHandler(Switch1, &ToggleSwitch::toggled, this, &TForm1::Switch1Toggle);
    ConnectHandler(PlayerName, &TypingLineEdit::typing, this, &TForm1::PlayerNameTyping);
    ConnectHandler(Switch1, &ToggleSwitch::clicked, this, &TForm1::PlayerNameTyping);
    ConnectHandler(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    ConnectHandler(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    ConnectHandler(SoundsSwitch, &ToggleSwitch::clicked, this, &TForm1::SoundsSwitchClick);
    ConnectHandler(KeyboardSwitch, &ToggleSwitch::clicked, this, &TForm1::KeyboardSwitchClick);
    ConnectHandler(PracticeSwitch, &ToggleSwitch::clicked, this, &TForm1::PracticeSwitchClick);
    // Ctrl+Q ends the game from any screen, as closing this window does.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, nullptr, nullptr, Qt::ApplicationShortcut);
    ConnectHandler(quit, &QShortcut::activated, this, QuitGame);
}

void TForm1::FormCreate()
{
    EnsureDefaultSavefile();
}

void TForm1::FormShow()
{
    LoadProgress();
}

void TForm1::DifficultyButtonOnClickExecute(::Difficulty difficulty)
{
    Difficulty = difficulty;
    Form2->Open();
}

void TForm1::PlayerNameChange()
{
    GameProgress->setText(Progress::PlayerName, PlayerName->text());
}

void TForm1::Switch1Toggle()
{
    GameProgress->setOn(Progress::CapitalLetters, Switch1->isChecked());
}

void TForm1::PlayerNameTyping()
{
    // Every key saves: the name field must never wait for the disk.
    SaveProgressInBackground();
}

void TForm1::Button5Click()
{
    Form3->Open();
    Form3->DeriveTappingFields();
}

void TForm1::Button4Click()
{
    Form5->Open();
}

void TForm1::SoundsSwitchClick()
{
    // Heard or not from now on, even when the choice cannot be kept for the
    // next run (the error box then says why).
    SoundPlayer::setSoundsOn(SoundsSwitch->isChecked());
    GameSettings settings = GameSettings::read();
    settings.soundsOn = SoundsSwitch->isChecked();
    settings.write();
}

void TForm1::KeyboardSwitchClick()
{
    // Shown or not from the next game on, even when the choice cannot be
    // kept for the next run (the error box then says why).
    Form2->ShowKeyboard(KeyboardSwitch->isChecked());
    GameSettings settings = GameSettings::read();
    settings.keyboardShown = KeyboardSwitch->isChecked();
    settings.write();
}

void TForm1::PracticeSwitchClick()
{
    // In force from the next game on, even when the choice cannot be kept
    // for the next run (the error box then says why).
    Form2->SetPracticeWeakLetters(PracticeSwitch->isChecked());
    GameSettings settings = GameSettings::read();
    settings.practiceWeakLetters = PracticeSwitch->isChecked();
    settings.write();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The game decides for itself when it is over (see QuitGame): the window
    // stays until then.
    event->ignore();
    QuitGame();
}
