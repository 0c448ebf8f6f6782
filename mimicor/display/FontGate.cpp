#include "mimicor/display/FontGate.h"

namespace mimicor::display {

char fontFallback(const DisplayCapabilities &display, char position, char font)
{
    const bool largeAllowedHere = position != '0' || display.hasOption(OptionBit::LargeFontsInFill);
    const char lesser = display.hasFont(FontBit::Font5) ? '5' : '3';
    switch (font) {
    case '4':
        return display.hasFont(FontBit::Font4) ? font : '3';
    case '5':
        return display.hasFont(FontBit::Font5) ? font : '3';
    case '6':
    case '7':
    case 'Y':
        return display.hasFont(FontBit::Fonts67Y) ? font : lesser;
    case '8':
        return display.hasFont(FontBit::Font8) && largeAllowedHere ? font : lesser;
    case '9':
    case 'A':
    case 'Z':
        return display.hasFont(FontBit::Fonts9AZ) && largeAllowedHere ? font : '3';
    default:
        return font;
    }
}

int internalFont(const DisplayCapabilities &display, char font)
{
    const bool eightRows = display.rows == 8;
    const bool tall = display.rows > 16;
    switch (font) {
    case '1':
    case '2':
    case 'W':
        return 1;
    case '3':
    case 'X':
        return eightRows ? 5 : 2;
    case '4':
        return eightRows ? 7 : 4;
    case '5':
        return eightRows ? 6 : 3;
    case '6':
    case '7':
    case 'Y':
        return 8;
    case '8':
        return tall ? 10 : 12;
    case '9':
    case 'A':
    case 'Z':
        return tall ? 9 : 11;
    default:
        return 0;
    }
}

void selectFont(GateTokens &tokens, GateState &state, const DisplayCapabilities &display, char font)
{
    const char chosen = fontFallback(display, state.position, font);
    const int internal = internalFont(display, chosen);
    if (internal == 0)
        return;
    tokens.append(gateToken(GateOp::Font, quint16(internal)));
    state.font = chosen;
}

} // namespace mimicor::display
