#include "mimicor/display/ColorGate.h"

#include "mimicor/display/DisplayColor.h"

namespace mimicor::display {

namespace {

char reducedColor(const DisplayCapabilities &display, char color)
{
    if (display.colorCount == 1)
        return '1';
    if (display.colorCount == 3) {
        switch (color) {
        case '4':
            return '1';
        case '5':
            return '2';
        case '6':
        case '7':
        case '8':
            return '3';
        default:
            break;
        }
    }
    return color;
}

} // namespace

void selectColor(GateTokens &tokens, const DisplayCapabilities &display, char color, quint32 rgb)
{
    // On a display that is not full colour, "Z" and "Y" are unknown characters.
    if ((color == 'Z' || color == 'Y') && !display.fullColor())
        color = '?';
    color = reducedColor(display, color);

    quint16 value = 0;
    switch (color) {
    case '1': value = 0x7C00; break;
    case '2': value = 0x03E0; break;
    case '3': value = 0x7EE0; break;
    case '4': value = 0x5C00; break;
    case '5': value = 0x02E0; break;
    case '6': value = 0x5DE0; break;
    case '7': value = 0x7DE0; break;
    case '8': value = 0x7FE0; break;
    case '9': value = ColorValue::Multicolor1; break;
    case 'A': value = ColorValue::Multicolor2; break;
    case 'B': value = ColorValue::Multicolor3; break;
    case 'C': value = ColorValue::Autocolor; break;
    case 'Z': value = DisplayColor::fromRgb(rgb); break;
    case 'Y':
        tokens.append(gateToken(GateOp::ShadowColor, DisplayColor::fromRgb(rgb)));
        return;
    default:
        return;
    }
    tokens.append(gateToken(GateOp::Color, value));
}

} // namespace mimicor::display
