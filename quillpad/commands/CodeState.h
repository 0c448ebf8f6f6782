#pragma once

#include <QtGlobal>

namespace quillpad::edit {
class MessageEdit;
struct LineColumn;
} // namespace quillpad::edit

namespace quillpad::commands {

// The codes in force at a place of the message: the last character set, colour and state of
// each attribute switch before it.
struct CodeState {
    int currentFont = 404;     // 401-414
    int currentColor = 501;    // 501-513
    quint32 currentRgb = 0;    // 0xRRGGBB of a 513 colour
    bool wideOn = false;
    bool doubleWideOn = false;
    bool flashOn = false;
    bool doubleHighOn = false;
    bool trueDescendersOn = false;
    bool fixedWidthOn = false;
    bool shadowOn = false;
    bool anyAttributeOn = false; // any of the seven

    // The codes in force before the place: the nearest code of each kind, read backwards.
    static CodeState before(const edit::MessageEdit &edit, edit::LineColumn at);

    friend bool operator==(const CodeState &, const CodeState &) = default;
};

} // namespace quillpad::commands
