#pragma once

#include "mimicor/reader/CodeSelection.h"

namespace mimicor {

// A selection that lets every code pass as it is written, with no capability gates: the mode
// token carries the position and mode characters (position × 256 + mode), the font token the
// font character, the colour token the colour character ("Z" and "Y" their screen colour).
// For reading a buffer without a display, as the reader's tests and fuzzing do.
class UngatedSelection : public CodeSelection {
public:
    explicit UngatedSelection(int rows = 32, quint32 optionMask = 0xFFFFFFFF) : m_rows(rows), m_optionMask(optionMask) {}

    int rows() const override { return m_rows; }
    quint32 optionMask() const override { return m_optionMask; }

    void selectMode(TokenList &tokens, TextParseState &state, char position, bool special) override;
    void selectFont(TokenList &tokens, TextParseState &state, char font) override;
    void selectColor(TokenList &tokens, char color, quint32 rgb) override;
    void callNamedPicture(TokenList &tokens, char type, QByteArrayView name, quint16 hold,
                          PictureNames &names) override;

private:
    int m_rows;
    quint32 m_optionMask;
};

} // namespace mimicor
