#include "screens/Unit_TapAliens.h"

#include "widgets/ClickablePicture.h"
#include "windows/Dialogs.h"
#include "windows/Handler.h"
#include "base/IntText.h"
#include "widgets/LabelNumber.h"
#include "progress/GameRules.h"
#include "progress/Progress.h"
#include "progress/Unit_Savegame.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"
#include "widgets/Contrast.h"
#include "screens/Game.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

TForm4 *Form4 = nullptr;

namespace {

QString ScreenName()
{
    return TForm4::tr("Zephyrand – Tapping");
}

QString HelpText()
{
    return TForm4::tr("Tap aliens to collect coins.");
}

const QString GalaxyPicture = QStringLiteral(":/pictures/galaxy.svg");
const QString EarthPicture = QStringLiteral(":/pictures/earth.svg");
// The header shows a bare number and the Earth is a picture: these tell a
// screen reader what they are.
QString CoinsDescription()
{
    return TForm4::tr("Coins of this visit");
}

QString EarthName()
{
    return TForm4::tr("Earth", "the planet the player taps");
}

QString GalaxyName()
{
    return TForm4::tr("Tap the Earth");
}

constexpr QSize GalaxySize{522, 525};
constexpr float EarthSize = 300;
constexpr float PulseGrowthPerStep = 2.5f;
// Eight growing steps of 2.5 come to 20, against a resting size of 300.
constexpr int PulseGrowingSteps = 8;
// About one frame of the screen per step, so the player sees the pulse.
constexpr int PulseStepMilliseconds = 16;

} // namespace

TForm4::TForm4(QWidget *parent)
    : GameWindow(Placement::CentredOverMainWindow, parent)
    , Coins(new QLabel(QStringLiteral("0")))
    , Timer1(new QTimer(this))
    , m_pulses(PulseGrowthPerStep, PulseGrowingSteps)
{
    setAccessibleName(ScreenName());
    Coins->setAlignment(Qt::AlignCenter);
    Look::SetFont(Coins, 24, Look::Bold);
    Coins->setAccessibleDescription(CoinsDescription());
    auto *header = new HeaderBar(Coins, this);
    // The counter stands on the desktop's bar, light or dark.
    Look::SetTextColour(Coins, ReadableOn(Look::Green, header->palette().color(QPalette::Window)));
    header->setGeometry(0, 0, GameWindow::ClientSize.width(), HeaderBar::Height);
    Button1 = header->backButton();
    Button2 = header->helpButton();

    Image3 = new ClickablePicture(GalaxyPicture, this);
    Image3->setGeometry({QPoint(0, HeaderBar::Height), GalaxySize});
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setAccessibleName(GalaxyName());
    // Space and Enter tap from the moment the screen opens.
    Image3->setFocus();
    setTabOrder(Image3, Button1);
    setTabOrder(Button1, Button2);
    TapImage = new Picture(EarthPicture, Image3);
    // It pulses: a new size every frame.
    TapImage->stretchWhileResized();
    TapImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    TapImage->setAccessibleName(EarthName());
    placeEarth();

    Timer1->setInterval(PulseStepMilliseconds);
    connectHandlers();
}

void TForm4::connectHandlers()
{
    ConnectHandler(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    ConnectHandler(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    ConnectHandler(Image3, &ClickablePicture::clicked, this, &TForm4::Image3Click);
    ConnectHandler(Image3, &ClickablePicture::doubleClicked, this, &TForm4::Image3DblClick);
    ConnectHandler(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);
}

void TForm4::BankVisit()
{
    // The coins move: once in the total they leave the counter, so a save
    // that fails and a second way out never bank them again.
    GameProgress->BankCoins(ValueOf(Coins));
    ShowValue(Coins, 0);
}

void TForm4::Button1Click()
{
    Leave();
    // The coins must be in the total before the save, and Leave() has already run should the save
    // throw.
    BankVisit();
    SaveProgress();
}

void TForm4::Button2Click()
{
    ShowMessage(HelpText());
}

void TForm4::Image3Click()
{
    AddToValue(Coins, Form3->Cpt);
    pulseEarth();
}

void TForm4::Image3DblClick()
{
    // Saturating, so that a large Cpt cannot wrap the product round.
    AddToValue(Coins, SaturatingMultiply(DoubleClickTaps, Form3->Cpt));
}

void TForm4::Timer1Timer()
{
    m_pulses.advance();
    placeEarth();
    // Asked after the Earth is placed, so the last step is drawn before the ticking ends.
    if (!m_pulses.isRunning())
        Timer1->stop();
}

// After Button1Click() the counter is at 0, so running this as well adds nothing to the total.
void TForm4::FormClose()
{
    BankVisit();
    SaveProgress();
}

void TForm4::pulseEarth()
{
    m_pulses.start();
    // Starting a running QTimer restarts its interval: clicks less than 16 ms apart would keep
    // putting off the next step.
    if (!Timer1->isActive())
        Timer1->start();
}

void TForm4::placeEarth()
{
    const float size = EarthSize + m_pulses.growth();
    QRectF earth(0, 0, size, size);
    // In Image3's own coordinates, as TapImage is its child. The centre is at x = 261, so the left
    // edge is at 111 for a size of 300 and at 101 for 320.
    earth.moveCenter(QRectF(Image3->rect()).center());
    TapImage->setGeometry(earth.toRect());
}
