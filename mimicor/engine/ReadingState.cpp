#include "mimicor/engine/ReadingState.h"

#include "mimicor/display/DisplayCapabilities.h"

namespace mimicor::engine {

ReadingState ReadingState::passStart(const display::DisplayCapabilities &capabilities, SharedTokenArray text)
{
    ReadingState state;
    state.tokens = std::move(text);
    state.font = capabilities.rows == 8 ? 5 : 2;
    state.color = capabilities.colorCount <= 1 ? 0x7C00 : 0xFC00;
    state.attributes = capabilities.hasOption(display::OptionBit::FixedWidthControl) ? 0 : Attribute::FixedWidth;
    return state;
}

void ReadingState::endPass()
{
    tokens.reset();
    index = 0;
    returnTokens.reset();
    returnIndex = -1;
}

Token ReadingState::current() const
{
    if (!tokens || index < 0 || index >= tokens->size())
        return makeToken(TokenOp::EndOfTextFile, 0);
    return tokens->at(index);
}

} // namespace mimicor::engine
