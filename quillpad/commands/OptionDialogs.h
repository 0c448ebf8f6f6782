#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillpad::commands {

// The insertion dialogs some Options commands ask before they insert; each answers nothing
// on Cancel.
class OptionDialogs {
public:
    virtual ~OptionDialogs() = default;

    virtual std::optional<int> askDateFormat() = 0;         // Insert Date: the format, 0-9
    virtual std::optional<int> askCustomHold() = 0;         // Insert Custom Speed: tenths, 1-4095
    virtual std::optional<char> askStringLabel() = 0;       // Insert String: the label
    virtual std::optional<char> askTickerLabel() = 0;       // Ticker Symbol: its string's label
    virtual std::optional<QByteArray> askVariableName() = 0; // Insert Variable, Windows-1252

    // Snapreel Setup, for the first frame chosen: both holds in tenths of a second.
    struct FrameHolds {
        unsigned perFrame = 0;
        unsigned trailing = 0;
    };
    virtual std::optional<FrameHolds> askFrameHolds(const QString &firstFrame) = 0;
};

} // namespace quillpad::commands
