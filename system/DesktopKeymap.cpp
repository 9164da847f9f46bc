#include "system/DesktopKeymap.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

#include <cstring>

namespace {

// The character a key symbol stands for; empty for one that types none.
QString characterOf(KeySym symbol)
{
    // Latin-1 symbols are their own code points; the rest of Unicode is
    // offset by 0x1000000.
    if ((symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF))
        return QString(QChar(char16_t(symbol)));
    if (symbol >= 0x1000100 && symbol <= 0x110FFFF) {
        const char32_t codePoint = char32_t(symbol - 0x1000000);
        return QString::fromUcs4(&codePoint, 1);
    }
    // Dead keys, shown as the accent they put on the next letter.
    switch (symbol) {
    case 0xFE50: return QStringLiteral("`");
    case 0xFE51: return QStringLiteral("´");
    case 0xFE52: return QStringLiteral("^");
    case 0xFE53: return QStringLiteral("~");
    case 0xFE57: return QStringLiteral("¨");
    default: return {};
    }
}

// The shift level a key reaches with Shift alone, as its key type maps it.
int shiftLevel(XkbDescPtr keymap, KeyCode code, int group)
{
    const XkbKeyTypePtr type = XkbKeyKeyType(keymap, code, group);
    for (int entry = 0; entry < type->map_count; ++entry) {
        if (type->map[entry].active && type->map[entry].mods.mask == ShiftMask)
            return type->map[entry].level;
    }
    return 0;
}

void readKeys(Display *display, XkbDescPtr keymap, KeyboardLayout &layout)
{
    XkbStateRec state;
    const int chosenGroup = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
    for (int code = keymap->min_key_code; code <= keymap->max_key_code; ++code) {
        const char *name = keymap->names->keys[code].name;
        const int groups = XkbKeyNumGroups(keymap, code);
        if (groups == 0)
            continue;
        // A key with fewer groups than the one chosen wraps around, as the server has it.
        const int group = chosenGroup % groups;
        const int levels = XkbKeyGroupWidth(keymap, code, group);
        const int shifted = shiftLevel(keymap, code, group);
        const KeySym alone = XkbKeySymEntry(keymap, code, 0, group);
        const KeySym withShift = shifted < levels ? XkbKeySymEntry(keymap, code, shifted, group) : alone;
        layout.setCharacters(QByteArray(name, int(strnlen(name, XkbKeyNameLength))), characterOf(alone),
                             characterOf(withShift));
    }
}

} // namespace

KeyboardLayout DesktopKeyboardLayout()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return KeyboardLayout::UsQwerty();
    XkbDescPtr keymap = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!keymap)
        return KeyboardLayout::UsQwerty();
    KeyboardLayout layout = KeyboardLayout::Unmapped();
    if (XkbGetNames(display, XkbKeyNamesMask, keymap) == Success && keymap->names && keymap->names->keys)
        readKeys(display, keymap, layout);
    XkbFreeKeyboard(keymap, XkbAllComponentsMask, True);
    // Keys named otherwise than a PC keyboard's give the game nothing to draw.
    return layout.strokeOf(u'a').found() ? layout : KeyboardLayout::UsQwerty();
}
