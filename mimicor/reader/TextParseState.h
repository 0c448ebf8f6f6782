#pragma once

namespace mimicor {

// What the text parse remembers between codes. The flash state lasts for one received buffer;
// the three current characters start again with every text or string file.
struct TextParseState {
    bool flash = false;
    char position = '0';
    char font = '3';
    char mode = 'o';

    void startFile()
    {
        position = '0';
        font = '3';
        mode = 'o';
    }
};

} // namespace mimicor
