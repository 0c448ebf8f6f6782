#pragma once

#include "mimicor/reader/TextParseState.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace mimicor {

class PictureNames;
struct TokenList;

// What the simulated display makes of the codes of a text: its size and options for the
// simple gates, and the selections that let a code pass, fall back or drop.
class CodeSelection {
public:
    virtual ~CodeSelection() = default;

    virtual int rows() const = 0;
    virtual quint32 optionMask() const = 0;

    // ESC: `state.mode` holds the mode character (after "n" the special one) and may become
    // "b"; `special` tells a mode that followed "n".
    virtual void selectMode(TokenList &tokens, TextParseState &state, char position, bool special) = 0;
    virtual void selectFont(TokenList &tokens, TextParseState &state, char font) = 0;
    // `rgb` is the RRGGBB that follows "Z" and "Y", 0 for every other colour character.
    virtual void selectColor(TokenList &tokens, char color, quint32 rgb) = 0;
    virtual void callNamedPicture(TokenList &tokens, char type, QByteArrayView name, quint16 hold,
                                  PictureNames &names) = 0;
};

} // namespace mimicor
