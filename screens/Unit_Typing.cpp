#include "screens/Unit_Typing.h"

#include "platform/Handler.h"
#include "platform/SoundPlayer.h"
#include "platform/TypingLineEdit.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TForm2 *Form2 = nullptr;

namespace {

QLabel *scoreLabel(const QString &text, const QColor &colour = QColor())
{
    auto *label = new QLabel(text);
    Look::SetFont(label, 18, Look::Bold);
    if (colour.isValid())
        Look::SetTextColour(label, colour);
    return label;
}

QWidget *bar(int height)
{
    auto *result = new QWidget;
    result->setPalette(QApplication::palette());
    result->setAutoFillBackground(true);
    result->setFixedHeight(height);
    return result;
}

} // namespace

QString RandomWord()
{
    return QString();
}

TForm2::TForm2(QWidget *parent)
    : GameWindow(Placement::CentredOverMainWindow, parent)
    , Label1(new QLabel(QStringLiteral("Typing Easy")))
    , Coins(scoreLabel(QStringLiteral("0"), Look::Green))
    , Time(scoreLabel(QStringLiteral("0"), Look::Crimson))
    , WordLabel(new QLabel)
    , WordEdit(new TypingLineEdit)
    , Timer1(new QTimer(this))
    , MediaPlayer1(new SoundPlayer(this))
{
    Label1->setAlignment(Qt::AlignCenter);
    Look::SetFont(Label1, 24, Look::Bold);
    auto *header = new HeaderBar(Label1);
    Button1 = header->backButton();
    Button2 = header->helpButton();

    QWidget *wordBar = bar(49);
    auto *wordLayout = new QHBoxLayout(wordBar);
    wordLayout->addWidget(WordLabel, 0, Qt::AlignCenter);
    WordLabel->setFont(QFont(QString::fromLatin1(Look::TypingFontFamily)));
    Look::SetFont(WordLabel, 22, Look::Bold);

    WordEdit->setFixedHeight(35);
    WordEdit->setFont(QFont(QString::fromLatin1(Look::TypingFontFamily)));
    Look::SetFont(WordEdit, 20);
    WordEdit->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(createScoreBar());
    layout->addWidget(wordBar);
    auto *entryRow = new QHBoxLayout;
    entryRow->setContentsMargins(5, 5, 5, 5);
    entryRow->addWidget(WordEdit);
    layout->addLayout(entryRow);
    layout->addStretch(1);

    Timer1->setInterval(1000);
    MediaPlayer1->setFileName(QStringLiteral("type.wav"));
    connectHandlers();
}

QWidget *TForm2::createScoreBar()
{
    QWidget *result = bar(41);
    auto *layout = new QHBoxLayout(result);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(scoreLabel(QStringLiteral("Coins:")));
    layout->addWidget(Coins);
    layout->addStretch(1);
    layout->addWidget(scoreLabel(QStringLiteral("Time:")));
    layout->addWidget(Time);
    return result;
}

void TForm2::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm2::Button1Click));
}

void TForm2::Button1Click()
{
    Leave();
    Timer1->stop();
}
