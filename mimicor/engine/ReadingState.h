#pragma once

#include "mimicor/reader/Token.h"

#include <QList>

#include <memory>

namespace mimicor::display {
struct DisplayCapabilities;
}

namespace mimicor::engine {

using SharedTokenArray = std::shared_ptr<const QList<Token>>;

// Where the display engine stands in its text and what the text has chosen so far. Copied as
// a whole between the engine, the page builder and the companion page.
struct ReadingState {
    static constexpr quint16 AutomodeBit = 0x80;
    static constexpr quint16 AutocolourBit = 0x8000;
    static constexpr int StartSpeed = 4;

    int index = 0;
    SharedTokenArray tokens;      // none at the end of the text
    quint16 modeWord = AutomodeBit; // position x 256 + internal mode, with the automode bit
    int speed = StartSpeed;       // 1-6, or a hold time in ticks
    int font = 2;
    quint16 color = 0x7C00;       // RGB555, 1-3 a multicolour mode, with the autocolour bit
    quint16 shadowColor = 0;
    quint16 attributes = 0;
    int returnIndex = -1;         // where a string file goes back to
    SharedTokenArray returnTokens;

    // The values a pass over `text` starts with on a display of these capabilities.
    static ReadingState passStart(const display::DisplayCapabilities &capabilities, SharedTokenArray text);

    int position() const { return modeWord >> 8; }
    int internalMode() const { return modeWord & 0x7F; }
    bool automode() const { return modeWord & AutomodeBit; }
    bool insideStringFile() const { return returnTokens != nullptr; }
    // The text is over: the next page starts a new pass.
    void endPass();
    // The token under the reading position; past the end of the list, the end of the text.
    Token current() const;
};

} // namespace mimicor::engine
