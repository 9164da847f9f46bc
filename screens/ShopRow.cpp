#include "screens/ShopRow.h"

#include "platform/Picture.h"
#include "screens/Look.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ShopRow::ShopRow(const QString &picture, const QString &buttonText, QWidget *parent)
    : QWidget(parent)
    , m_texts(new QWidget(this))
    , m_textLayout(new QVBoxLayout(m_texts))
    , m_button(new QPushButton(buttonText, this))
{
    setFixedSize(522, Height);

    auto *image = new Picture(picture, this);
    image->setGeometry(8, 0, 89, 89);

    // A long name may run on past the button's left edge, above the button.
    m_texts->setGeometry(112, 0, width() - 112, Height);
    m_textLayout->setContentsMargins(0, 0, 0, 0);
    m_textLayout->setSpacing(0);
    m_textLayout->addStretch(1);

    m_button->setGeometry(384, 89 - 57, 105, 57);
    m_button->raise();
    Look::SetFont(m_button, 24, Look::Bold);
    m_button->setCursor(Qt::PointingHandCursor);
}

QLabel *ShopRow::addText(const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text);
    // A text too long for the row goes on over two lines instead of being cut.
    label->setWordWrap(true);
    const bool first = m_textLayout->count() == 1;
    Look::SetFont(label, 22, first ? Look::Bold : Look::Plain);
    Look::SetTextColour(label, colour.isValid() ? colour : Look::White);
    m_textLayout->insertWidget(m_textLayout->count() - 1, label);
    return label;
}
