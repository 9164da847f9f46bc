#include "screens/HeaderBar.h"

#include "widgets/GameButton.h"
#include "screens/Look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

QLabel *makeTitle(const QString &title)
{
    auto *label = new QLabel(title);
    label->setAlignment(Qt::AlignCenter);
    Look::SetFont(label, 24, Look::Bold);
    return label;
}

} // namespace

HeaderBar::HeaderBar(const QString &title, QWidget *parent)
    : HeaderBar(makeTitle(title), parent)
{
}

HeaderBar::HeaderBar(QWidget *middle, QWidget *parent)
    : QWidget(parent)
    , m_back(new GameButton(QStringLiteral("<<")))
    , m_help(new GameButton)
{
    Look::SetDesktopLook(this);
    setFixedHeight(Height);

    m_back->setFixedSize(Height, Height);
    Look::SetFont(m_back, 26, Look::Bold);
    m_back->setAccessibleName(tr("Back", "the button that leaves the screen"));
    m_help->setFixedSize(Height, Height);
    m_help->setIcon(Look::IconOfPngs(QStringLiteral(":/help-icon/%1x%1.png"), {45, 90}));
    m_help->setIconSize({45, 45});
    m_help->setAccessibleName(tr("Help"));
    // A click on either leaves the keyboard where the player had it (in the
    // typing game, the entry); Tab still reaches them.
    for (QPushButton *button : {m_back, m_help})
        button->setFocusPolicy(Qt::TabFocus);

    // Escape goes back as "<<" does: it presses the button, whose click the
    // screen hears.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Held down, it goes back one screen, not on through the ones under it.
    escape->setAutoRepeat(false);
    connect(escape, &QShortcut::activated, m_back, &QPushButton::click);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_back);
    layout->addWidget(middle, 1);
    layout->addWidget(m_help);
}
