/*
 * Paints a keyboard from two kinds of kept pixmap: one of all keys unlit, and one for each key
 * that has been lit. lightCharacter() turns a character into up to two key indices, m_litKey and
 * m_litShift, and asks for a repaint of only the keys concerned; paintEvent() then copies the
 * dirty part of the unlit picture and lays the lit keys over it. Both kinds are drawn by drawKey()
 * within keyArea() when first needed. Whatever changes the layout, size, font or fills has to call
 * forgetPictures(), or old pixels stay on the screen.
 */
#include "widgets/OnScreenKeyboard.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

using Finger = KeyboardLayout::Finger;

// A row is a little lower than a key is wide, as on a real keyboard.
constexpr double RowPitch = 0.9;
// Half of it is taken off each side of a key, so neighbours stand this far apart.
constexpr double Gap = 2;
constexpr int LitFrame = 3;
const QColor KeyEdge = QColor(0x50, 0x50, 0x50);
const QColor LitLetter = QColor(0xFF, 0xFF, 0xFF);

bool isShift(const KeyboardLayout::Key &key)
{
    return key.name == "LFSH" || key.name == "RTSH";
}

bool isBackspace(const KeyboardLayout::Key &key)
{
    return key.name == "BKSP";
}

// Shift's and Backspace's marks are drawn, not written: the game's faces
// have no arrow symbols, and another face found and read for two keys
// would cost the typing screen a quarter of a megabyte.
// The shapes are in a square of side 1 around the key's middle.
QPolygonF shiftArrow()
{
    return QPolygonF({{0, -0.5}, {0.5, 0}, {0.22, 0}, {0.22, 0.5}, {-0.22, 0.5}, {-0.22, 0}, {-0.5, 0}});
}

QPolygonF backspaceArrow()
{
    return QPolygonF({{-0.55, 0}, {-0.2, -0.35}, {0.55, -0.35}, {0.55, 0.35}, {-0.2, 0.35}});
}

// Scales the unit square to the font's pixel size, so the marks grow with the letters. The
// painter's font must be sized in pixels, as keyFont() makes it: pixelSize() is -1 for one sized
// in points.
void drawMark(QPainter &painter, const QRectF &area, const KeyboardLayout::Key &key)
{
    const double side = painter.font().pixelSize();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center());
    painter.scale(side, side);
    QPen outline = painter.pen();
    // The scale applies to the pen too: at a side of 15 the width is 0.1, which comes out as 1.5
    // pixels again.
    outline.setWidthF(1.5 / side);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    if (isShift(key)) {
        painter.drawPolygon(shiftArrow());
    } else {
        painter.drawPolygon(backspaceArrow());
        painter.drawLine(QLineF(0.02, -0.15, 0.32, 0.15));
        painter.drawLine(QLineF(0.02, 0.15, 0.32, -0.15));
    }
    painter.restore();
}

// What a key shows: a letter as its capital, as keycaps print it; another
// character alone, with what Shift gives beside it where that differs.
QString capOf(const KeyboardLayout::Key &key)
{
    if (key.alone.size() == 1 && key.alone.front().isLetter())
        return key.shifted;
    // A key giving "1" alone and "!" with Shift shows "! 1"; one that gives a space is trimmed to
    // an empty cap.
    if (key.alone.trimmed().isEmpty() || key.shifted == key.alone || key.shifted.isEmpty())
        return key.alone.trimmed();
    return key.shifted + u' ' + key.alone;
}

} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget *parent)
    : QWidget(parent)
    , m_keys(KeyboardLayout::UsQwerty())
{
    // A picture only: keys and clicks go where they would without it.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void OnScreenKeyboard::setKeys(const KeyboardLayout &keys)
{
    m_keys = keys;
    // The lit indices point into the old layout's list of keys and mean nothing in the new one.
    m_litKey = -1;
    m_litShift = -1;
    forgetPictures();
    update();
}

void OnScreenKeyboard::lightCharacter(QChar character)
{
    const KeyboardLayout::Stroke stroke = character.isNull() ? KeyboardLayout::Stroke() : m_keys.strokeOf(character);
    const int key = stroke.key;
    // Shift is looked up from the key, as which of the two is lit depends on the key it goes with.
    const int shift = stroke.found() && stroke.shift ? m_keys.shiftFor(stroke.key) : -1;
    if (key == m_litKey && shift == m_litShift)
        return;
    const int before[] = {m_litKey, m_litShift};
    m_litKey = key;
    m_litShift = shift;
    // Keys that go dark need a repaint as much as those that light up; updateKey() skips the -1 of
    // a key that is none.
    for (const int changed : {before[0], before[1], key, shift})
        updateKey(changed);
}

QList<QByteArray> OnScreenKeyboard::litKeys() const
{
    QList<QByteArray> lit;
    for (const int key : {m_litKey, m_litShift}) {
        if (key >= 0)
            lit.append(m_keys.keys()[key].name);
    }
    return lit;
}

QRect OnScreenKeyboard::keyRect(const QByteArray &name) const
{
    const int key = m_keys.indexOf(name);
    return key < 0 ? QRect() : keyArea(key).toAlignedRect();
}

QColor OnScreenKeyboard::fillOf(const QByteArray &name) const
{
    const int key = m_keys.indexOf(name);
    if (key < 0)
        return {};
    // Being lit outranks both the finger colours and the letter fills, as in drawKey().
    return isLit(key) ? LitColour : unlitFill(key);
}

void OnScreenKeyboard::setLetterFills(const QHash<QChar, QColor> &fills, const QColor &others)
{
    m_letterFills = fills;
    m_otherFill = others;
    forgetPictures();
    update();
}

QColor OnScreenKeyboard::unlitFill(int key) const
{
    const KeyboardLayout::Key &shown = m_keys.keys()[key];
    if (m_letterFills.isEmpty())
        return FingerColour(shown.finger);
    // The map holds small letters, so the key's own character is lowered before the lookup. Keys
    // that give no single character, and letters missing from the map, fall through to the colour
    // for others.
    if (shown.alone.size() == 1)
        return m_letterFills.value(shown.alone.front().toLower(), m_otherFill);
    return m_otherFill;
}

QColor OnScreenKeyboard::FingerColour(Finger finger)
{
    // A touch-typing chart's colours, the same for both hands' like fingers,
    // the index fingers apart; light, for the dark letters on them.
    switch (finger) {
    case Finger::LeftPinky:
    case Finger::RightPinky:
        return {0xF2, 0xA6, 0xC8};
    case Finger::LeftRing:
    case Finger::RightRing:
        return {0xF7, 0xD8, 0x8C};
    case Finger::LeftMiddle:
    case Finger::RightMiddle:
        return {0xA8, 0xDB, 0xA8};
    case Finger::LeftIndex:
        return {0x9C, 0xC8, 0xF0};
    case Finger::RightIndex:
        return {0xF5, 0xB9, 0x8A};
    case Finger::Thumb:
        break;
    }
    return {0xD0, 0xD0, 0xD0};
}

QSize OnScreenKeyboard::sizeHint() const
{
    return {450, heightForWidth(450)};
}

QSize OnScreenKeyboard::minimumSizeHint() const
{
    return {300, heightForWidth(300)};
}

int OnScreenKeyboard::heightForWidth(int width) const
{
    const double unit = width / KeyboardLayout::RowWidth;
    // Adding 0.5 before the cut to int rounds to the nearest pixel.
    return int(unit * RowPitch * KeyboardLayout::Rows + 0.5);
}

QRectF OnScreenKeyboard::keyArea(int key) const
{
    const KeyboardLayout::Key &shown = m_keys.keys()[key];
    const double unit = width() / KeyboardLayout::RowWidth;
    const double pitch = unit * RowPitch;
    // Positions and widths in the layout are in key units, scaled by the widget's width alone; the
    // height follows only if the widget has the one heightForWidth() gives.
    return QRectF(shown.x * unit, shown.row * pitch, shown.width * unit, pitch).adjusted(Gap / 2, Gap / 2, -Gap / 2,
                                                                                          -Gap / 2);
}

bool OnScreenKeyboard::isLit(int key) const
{
    return key >= 0 && (key == m_litKey || key == m_litShift);
}

void OnScreenKeyboard::updateKey(int key)
{
    // The area is fractional, so it is widened to whole pixels, with one more around it for the
    // antialiased edge.
    if (key >= 0)
        update(keyArea(key).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void OnScreenKeyboard::drawKey(QPainter &painter, int key, bool lit) const
{
    const QRectF area = keyArea(key);
    const KeyboardLayout::Key &shown = m_keys.keys()[key];
    const double radius = 3;
    if (lit) {
        painter.setPen(QPen(LitLetter, LitFrame));
        painter.setBrush(LitColour);
        // A pen is centred on the outline it draws. Moving the outline in by half the frame, 1.5
        // for a frame of 3, keeps the whole frame inside the key's area.
        painter.drawRoundedRect(area.adjusted(LitFrame / 2.0, LitFrame / 2.0, -LitFrame / 2.0, -LitFrame / 2.0),
                                radius, radius);
    } else {
        painter.setPen(QPen(KeyEdge, 1));
        painter.setBrush(unlitFill(key));
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    painter.setPen(lit ? LitLetter : LetterColour);
    if (isShift(shown) || isBackspace(shown))
        drawMark(painter, area, shown);
    else
        painter.drawText(area, Qt::AlignCenter, capOf(shown));
}

QFont OnScreenKeyboard::keyFont() const
{
    // The letters grow with the keys, a little under half a key high.
    QFont letters = font();
    // Keys 30 pixels wide get letters of 13 (13.5 cut down); below 20 pixels a key the floor of 9
    // holds.
    letters.setPixelSize(std::max(9, int(width() / KeyboardLayout::RowWidth * 0.45)));
    return letters;
}

const QPixmap &OnScreenKeyboard::unlitPicture()
{
    if (m_unlit.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // The pixmap has the screen's real pixels, while its ratio lets drawKey() go on in widget
        // coordinates.
        m_unlit = QPixmap(size() * ratio);
        m_unlit.setDevicePixelRatio(ratio);
        m_unlit.fill(Qt::transparent);
        QPainter painter(&m_unlit);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(keyFont());
        for (int key = 0; key < m_keys.keys().size(); ++key)
            drawKey(painter, key, false);
    }
    return m_unlit;
}

// Draws the key on its first lighting and keeps it under its index. The reference points into the
// hash, so use it before another key is inserted.
const QPixmap &OnScreenKeyboard::litPicture(int key)
{
    auto kept = m_lit.find(key);
    if (kept == m_lit.end()) {
        const qreal ratio = devicePixelRatioF();
        const QRect area = keyArea(key).toAlignedRect();
        QPixmap picture(area.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(keyFont());
        // Moves the key's place in the widget to the picture's corner, so drawKey() can use
        // keyArea() unchanged.
        painter.translate(-area.topLeft());
        drawKey(painter, key, true);
        painter.end();
        kept = m_lit.insert(key, picture);
    }
    return *kept;
}

void OnScreenKeyboard::forgetPictures()
{
    m_unlit = QPixmap();
    m_lit.clear();
}

void OnScreenKeyboard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QPixmap &unlit = unlitPicture();
    const qreal ratio = unlit.devicePixelRatio();
    // The source rectangle is counted in the pixmap's own pixels: at a ratio of 2, a dirty area at
    // (10, 20) of 30 by 40 is copied from (20, 40), 60 by 80.
    painter.drawPixmap(dirty, unlit, QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio).toRect());
    for (const int key : {m_litKey, m_litShift}) {
        if (key < 0)
            continue;
        const QRect area = keyArea(key).toAlignedRect();
        if (!dirty.intersects(area))
            continue;
        // The unlit key's antialiased edge stays under the lit one's.
        painter.drawPixmap(area.topLeft(), litPicture(key));
    }
}

void OnScreenKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each key's area and letter size come from the width, so no kept picture fits the new size.
    forgetPictures();
}

void OnScreenKeyboard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // keyFont() starts from the widget's font, so a new one leaves the drawn letters out of date.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        forgetPictures();
}
