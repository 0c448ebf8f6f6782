#pragma once

#include <QByteArray>

namespace platform {
class Clock;
}

namespace mimicor::screen {

// What a field shows when it is placed: the time, a date in one of ten forms, or a fixed
// temperature, as bytes of the sign's character set (0xA9 is the degree glyph).
struct FieldContext {
    int columns = 0;      // the display's width in dots
    int font = 1;         // the current internal font
    bool clock24 = false; // the window's 24-hour clock setting
};

QByteArray FieldText(char code, const platform::Clock &clock, const FieldContext &context);

} // namespace mimicor::screen
