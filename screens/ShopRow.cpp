#include "screens/ShopRow.h"

#include "widgets/GameButton.h"
#include "widgets/Picture.h"
#include "screens/Look.h"
#include "screens/TextFit.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PictureX = 8;
constexpr int PictureSize = 89;
constexpr int TextX = 112;
constexpr QRect ButtonPlace{384, PictureSize - 57, 105, 57};
// Between a text beside the button and the button.
constexpr int ButtonGap = 8;

} // namespace

ShopRow::ShopRow(const QString &picture, const QString &buttonText, QWidget *parent)
    : QWidget(parent)
    , m_texts(new QWidget(this))
    , m_textLayout(new QVBoxLayout(m_texts))
    , m_button(new GameButton(buttonText, this))
{
    setFixedSize(522, Height);

    auto *image = new Picture(picture, this);
    image->setGeometry(PictureX, 0, PictureSize, PictureSize);

    // A long name may run on past the button's left edge, above the button.
    m_texts->setGeometry(TextX, 0, width() - TextX, Height);
    m_textLayout->setContentsMargins(0, 0, 0, 0);
    m_textLayout->setSpacing(0);
    m_textLayout->addStretch(1);

    m_button->setGeometry(ButtonPlace);
    m_button->raise();
    Look::SetFont(m_button, 24, Look::Bold);
    FitButton(m_button);
    m_button->setCursor(Qt::PointingHandCursor);
}

QLabel *ShopRow::addText(const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text);
    // A text too long for the row goes on over two lines instead of being cut.
    label->setWordWrap(true);
    const bool first = m_textLayout->count() == 1;
    // The first text runs above the button; the others stand beside it, so
    // they end before it.
    if (!first)
        label->setMaximumWidth(ButtonPlace.left() - ButtonGap - TextX);
    Look::SetFont(label, 22, first ? Look::Bold : Look::Plain);
    Look::SetTextColour(label, colour.isValid() ? colour : Look::White);
    m_textLayout->insertWidget(m_textLayout->count() - 1, label);
    return label;
}

void ShopRow::setButtonName(const QString &action, const QString &price)
{
    //: A shop button's name for screen readers: %1 what it does, %2 its price.
    m_button->setAccessibleName(price.isEmpty() ? action : tr("%1, %2").arg(action, price));
}
