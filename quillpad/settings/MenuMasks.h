#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>


namespace quillpad::settings {

// The six masks that decide which code commands the editor offers: bit b of a mask enables
// the command(s) of its row in MenuMaskTable. Zero until read.
struct MenuMasks {
    enum class Mask { Mode, CharacterSet, Color, Attribute, Option, Animation };
    static constexpr int Count = 6;

    // What [Settings] "MenuItems" reads as when it is missing.
    static constexpr char DefaultText[] = "7FFFF,03FFF,01FFF,003FF,07FFF,001FF";

    quint32 modeMask = 0;
    quint32 characterSetMask = 0;
    quint32 colorMask = 0;
    quint32 attributeMask = 0;
    quint32 optionMask = 0;
    quint32 animationMask = 0;

    static MenuMasks defaults() { return parse(DefaultText); }

    // The masks as scanf reads "%lX,%lX,%lX,%lX,%lX,%lX" from the text: reading stops at the
    // first number that cannot be read or the first place where the "," is missing, and the
    // masks not reached stay 0.
    static MenuMasks parse(QByteArrayView text);
    // The same, from `at` on; `at` moves past what was read.
    static MenuMasks parse(QByteArrayView text, qsizetype &at);
    // "%lX,%lX,%lX,%lX,%lX,%lX".
    QByteArray text() const;

    quint32 mask(Mask which) const;
    quint32 &mask(Mask which);
    bool hasBit(Mask which, int bit) const { return bit >= 0 && bit < 32 && (mask(which) >> bit & 1u) != 0; }

    // Whether the code command is offered: its bit is set and the message window shows its
    // codes. False for a command no mask governs (MenuMaskTable::bitOf has no row for it).
    bool isEnabled(int commandId, bool codesShown) const;

    // Modes and animations go in at Fill without the Line Position dialog: attribute bit 8
    // set with bit 4 clear.
    bool insertsAtFillWithoutAsking() const;
    // Attribute bit 9: the Line Position dialog offers Left and Right (not for animations),
    // and Scroll asks for its position.
    bool offersLeftAndRight() const { return hasBit(Mask::Attribute, 9); }
    bool scrollAsksPosition() const { return hasBit(Mask::Attribute, 9); }
    // Colour bit 12: Shadow On asks for a shadow colour first.
    bool shadowAsksColor() const { return hasBit(Mask::Color, 12); }

    friend bool operator==(const MenuMasks &, const MenuMasks &) = default;
};

} // namespace quillpad::settings
