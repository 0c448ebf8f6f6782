#include "mimicor/display/ModeGate.h"

#include "mimicor/display/FontGate.h"

namespace mimicor::display {

namespace {

bool isSpecialGraphic(char mode)
{
    return mode == '8' || mode == '9' || mode == 'S' || (mode >= 'U' && mode <= 'Z');
}

quint16 positionValue(char position)
{
    switch (position) {
    case ' ': return 1;
    case '"': return 2;
    case '&': return 3;
    case '1': return 4;
    case '2': return 5;
    default: return 0;
    }
}

// Large fonts may not stand in the fill position: chosen again there, they fall back.
void refitLargeFont(GateTokens &tokens, GateState &state, const DisplayCapabilities &display)
{
    if (!display.hasOption(OptionBit::LargeFontsInFill) && (state.font == '8' || state.font == '9')
        && state.position == '0')
        selectFont(tokens, state, display, state.font);
}

} // namespace

ModeFamily modeFamily(char mode, bool special)
{
    if (special) {
        if (mode >= '0' && mode <= '7')
            return {17 + (mode - '0'), quint32(0x40) << (mode - '0')};
        if (mode == 'C')
            return {25, 0x4000};
        return {};
    }
    switch (mode) {
    case 'a':
    case 't': return {2, 0x2};
    case 'c': return {3, 0x4};
    case 'e': return {4, 0x8};
    case 'f': return {5, 0x8};
    case 'g': return {6, 0x8};
    case 'h': return {7, 0x8};
    case 'p': return {8, 0x8};
    case 'q': return {9, 0x8};
    case 'i': return {10, 0x10};
    case 'j': return {11, 0x10};
    case 'k': return {12, 0x10};
    case 'l': return {13, 0x10};
    case 'r': return {14, 0x10};
    case 's': return {15, 0x10};
    case 'm': return {16, 0x20};
    case 'u': return {26, 0x8000};
    case 'v': return {27, 0x10000};
    default: return {};
    }
}

void selectMode(GateTokens &tokens, GateState &state, const DisplayCapabilities &display, char position,
                bool special)
{
    const char mode = state.mode;
    if ((position == '1' || position == '2') && !display.hasOption(OptionBit::SidePositions))
        position = '0';
    if (!special && mode == 'm' && position != '1' && position != '2')
        position = (state.position == '"' || state.position == '&') ? '&' : '0';

    if (special && isSpecialGraphic(mode)) {
        state.position = '0';
        refitLargeFont(tokens, state, display);
        tokens.append(gateToken(GateOp::SpecialGraphic, quint16(quint8(mode))));
        return;
    }

    quint16 internal = ModeWord::Hold;
    if (!special && mode == 'o') {
        internal = ModeWord::Automode;
    } else {
        const ModeFamily family = modeFamily(mode, special);
        if (family.mode != 0 && display.hasMode(family.bit))
            internal = quint16(family.mode);
        else
            state.mode = 'b';
    }
    tokens.append(gateToken(GateOp::Mode, quint16(positionValue(position) * 256 + internal)));

    if (state.mode == 'c' && !special) {
        tokens.append(gateToken(GateOp::AttributeOn, AttributeBit::Flash));
        state.flash = true;
    }
    state.position = position;
    refitLargeFont(tokens, state, display);
}

} // namespace mimicor::display
