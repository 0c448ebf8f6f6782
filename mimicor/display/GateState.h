#pragma once

namespace mimicor::display {

// What the gates share with the text parse: the current position, font and mode characters
// (as at the start of every text or string file) and the flash state.
struct GateState {
    char position = '0';
    char font = '3';
    char mode = 'o';
    bool flash = false;
};

} // namespace mimicor::display
