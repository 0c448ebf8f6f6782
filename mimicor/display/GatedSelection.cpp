#include "mimicor/display/GatedSelection.h"

#include "mimicor/display/ColorGate.h"
#include "mimicor/display/FontGate.h"
#include "mimicor/display/ModeGate.h"
#include "mimicor/display/OptionGate.h"

#include "mimicor/reader/PictureNames.h"
#include "mimicor/reader/TextParseState.h"
#include "mimicor/reader/TokenList.h"

namespace mimicor::display {

namespace {

GateState gateState(const TextParseState &state)
{
    return {state.position, state.font, state.mode, state.flash};
}

void takeBack(TextParseState &state, const GateState &gate)
{
    state.position = gate.position;
    state.font = gate.font;
    state.mode = gate.mode;
    state.flash = gate.flash;
}

} // namespace

void GatedSelection::selectMode(TokenList &tokens, TextParseState &state, char position, bool special)
{
    GateState gate = gateState(state);
    display::selectMode(tokens.tokens, gate, m_display, position, special);
    takeBack(state, gate);
}

void GatedSelection::selectFont(TokenList &tokens, TextParseState &state, char font)
{
    GateState gate = gateState(state);
    display::selectFont(tokens.tokens, gate, m_display, font);
    takeBack(state, gate);
}

void GatedSelection::selectColor(TokenList &tokens, char color, quint32 rgb)
{
    display::selectColor(tokens.tokens, m_display, color, rgb);
}

void GatedSelection::callNamedPicture(TokenList &tokens, char type, QByteArrayView name, quint16 hold,
                                      PictureNames &names)
{
    OptionGate::callNamedPicture(tokens.tokens, m_display, type, name, hold,
                                 [&names](QByteArrayView pictureName) { return names.idFor(pictureName); });
}

} // namespace mimicor::display
