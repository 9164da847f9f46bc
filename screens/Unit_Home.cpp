#include "screens/Unit_Home.h"

#include "platform/Handler.h"
#include "platform/Picture.h"
#include "platform/ToggleSwitch.h"
#include "platform/TypingLineEdit.h"
#include "progress/Unit_Savegame.h"
#include "screens/Game.h"
#include "screens/Look.h"
#include "screens/ProgressDisplay.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Typing.h"

#include <QCloseEvent>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TForm1 *Form1 = nullptr;

namespace {

const QString StarField = QStringLiteral(":/pictures/star_field.svg");
const QString LeadDeveloper = QStringLiteral("Mira Quenell");
const QString AboutNote = QStringLiteral(
    "Please note that this game is still in development and none of the things you see now is "
    "final work. We still have a lot of things to do, change and improve in the game.\n"
    "\n"
    "If you have any ideas on how we can improve the game, then please make sure to contact us "
    "and let us know. Thanks!");

// A tab page: the star field stretched behind whatever lies on it.
class StarFieldPage : public Picture
{
public:
    StarFieldPage() : Picture(StarField) {}
};

QLabel *label(const QString &text, int size, int style, const QColor &colour, QWidget *parent = nullptr)
{
    auto *result = new QLabel(text, parent);
    Look::SetFont(result, size, style);
    Look::SetTextColour(result, colour);
    result->setContentsMargins(5, 0, 5, 0);
    return result;
}

QLabel *placedLabel(QWidget *page, const QString &text, int x, int y, int size, const QColor &colour)
{
    QLabel *result = label(text, size, Look::Bold, colour, page);
    result->adjustSize();
    result->move(x, y);
    return result;
}

QPushButton *button(const QString &text, QWidget *parent = nullptr)
{
    auto *result = new QPushButton(text, parent);
    Look::SetFont(result, 24);
    result->setCursor(Qt::PointingHandCursor);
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
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabControl1);

    TabControl1->addTab(createHomeTab(), QStringLiteral("Home"));
    TabControl1->addTab(createProfileTab(), QStringLiteral("Profile"));
    TabControl1->addTab(createAboutTab(), QStringLiteral("About"));
    Look::SetFont(TabControl1->tabBar(), 22, Look::Bold);

    showProgress();
    connectHandlers();
}

QWidget *TForm1::createHomeTab()
{
    auto *page = new StarFieldPage;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 20, 5, 0);
    layout->setSpacing(0);
    layout->addWidget(label(QStringLiteral("Choose a difficulty:"), 24, Look::Bold | Look::Underlined, Look::White));
    layout->addSpacing(5);
    QPushButton **buttons[] = {&Button1, &Button2, &Button3};
    for (std::size_t i = 0; i < DifficultyRules().size(); ++i) {
        const DifficultyRule &rule = DifficultyRules()[i];
        QPushButton *difficulty = difficultyButton(rule.name.toString());
        connect(difficulty, &QPushButton::clicked, this,
                Handler(this, &TForm1::DifficultyButtonOnClickExecute, rule.difficulty));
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
    PlayerName->setPlaceholderText(QStringLiteral("Enter a Player Name"));
    PlayerName->setFixedHeight(48);
    Look::SetFont(PlayerName, 24);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label(QStringLiteral("Player Name:"), 24, Look::Bold | Look::Underlined, Look::White));
    layout->addSpacing(5);
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(5, 0, 5, 0);
    nameRow->addWidget(PlayerName);
    layout->addLayout(nameRow);
    layout->addStretch(1);

    placedLabel(page, QStringLiteral("Total Coins:"), 5, 157, 24, Look::White);
    TotalCoins = placedLabel(page, QStringLiteral("0"), 155, 157, 24, Look::Green);
    TotalCoins->setMinimumWidth(272 - 155);
    Button5 = button(QStringLiteral("Get more"), page);
    Button5->setGeometry(272, 157, 121, 32);

    placedLabel(page, QStringLiteral("Total Aliens:"), 5, 189, 24, Look::White);
    TotalAliens = placedLabel(page, QStringLiteral("0"), 155, 189, 24, Look::Green);
    TotalAliens->setMinimumWidth(272 - 155);
    Button4 = button(QStringLiteral("Get more"), page);
    Button4->setGeometry(272, 189, 121, 32);

    const QString switchCaption = QStringLiteral("Enable capital letters for 100 coins bonus:");
    placedLabel(page, switchCaption, 5, 245, 24, Look::White);
    auto *panel = new QWidget(page);
    panel->setGeometry(8, 280, 385, 49);
    Switch1 = new ToggleSwitch(panel);
    Switch1->setGeometry(8, 8, 369, 32);
    Switch1->setAccessibleName(switchCaption);
    return page;
}

QWidget *TForm1::createAboutTab()
{
    auto *page = new StarFieldPage;
    QLabel *title = label(QStringLiteral("Zephyrand"), 24, Look::Bold | Look::Underlined, Look::White, page);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setGeometry(0, 0, GameWindow::ClientSize.width(), 50);

    const struct { QString left; QString right; int y; } facts[] = {
        {QStringLiteral("Version:"), QStringLiteral("1.0.1 Beta"), 69},
        {QStringLiteral("Developed by: "), QStringLiteral("Quenmarrow"), 269},
        {QStringLiteral("Lead Developer:"), LeadDeveloper, 301},
    };
    for (const auto &fact : facts) {
        placedLabel(page, fact.left, 21, fact.y, 22, Look::White);
        placedLabel(page, fact.right, 219, fact.y, 22, Look::RoyalBlue);
    }
    placedLabel(page, QStringLiteral("Logo:"), 21, 101, 22, Look::White);
    auto *logo = new Picture(QStringLiteral(":/pictures/studio_logo.svg"), page);
    logo->setGeometry(220, 105, 162, 162);

    auto *memo = new QPlainTextEdit(AboutNote, page);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Look::SetFont(memo, 16, Look::Italic);
    memo->setGeometry(21, title->height() + 280, GameWindow::ClientSize.width() - 2 * 21, 140);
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
    connect(PlayerName, &QLineEdit::textChanged, GameProgress,
            [](const QString &name) { GameProgress->setText(Progress::PlayerName, name); });
    connect(Switch1, &ToggleSwitch::toggled, GameProgress,
            [](bool on) { GameProgress->setOn(Progress::CapitalLetters, on); });
    connect(PlayerName, &TypingLineEdit::typing, this, Handler(this, &TForm1::PlayerNameTyping));
    connect(Switch1, &ToggleSwitch::clicked, this, Handler(this, &TForm1::PlayerNameTyping));
    connect(Button5, &QPushButton::clicked, this, Handler(this, &TForm1::Button5Click));
    connect(Button4, &QPushButton::clicked, this, Handler(this, &TForm1::Button4Click));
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

void TForm1::PlayerNameTyping()
{
    SaveProgress();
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

void TForm1::closeEvent(QCloseEvent *event)
{
    // The game decides for itself when it is over (see QuitGame): the window
    // stays until then.
    event->ignore();
    QuitGame();
}
