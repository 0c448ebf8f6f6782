#pragma once

#include "mimicor/display/DisplayCapabilities.h"

#include "mimicor/reader/CodeSelection.h"

namespace mimicor::display {

// The text parse's selections made by a simulated display: every mode, font, colour and
// picture call is let through, turned into what the display can show, or dropped, as its
// capability words say.
class GatedSelection : public CodeSelection {
public:
    explicit GatedSelection(DisplayCapabilities display) : m_display(display) {}

    const DisplayCapabilities &display() const { return m_display; }

    int rows() const override { return m_display.rows; }
    quint32 optionMask() const override { return m_display.optionMask; }
    void selectMode(TokenList &tokens, TextParseState &state, char position, bool special) override;
    void selectFont(TokenList &tokens, TextParseState &state, char font) override;
    void selectColor(TokenList &tokens, char color, quint32 rgb) override;
    void callNamedPicture(TokenList &tokens, char type, QByteArrayView name, quint16 hold,
                          PictureNames &names) override;

private:
    DisplayCapabilities m_display;
};

} // namespace mimicor::display
