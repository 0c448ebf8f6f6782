#include "mimicor/reader/UngatedSelection.h"

#include "mimicor/reader/PictureNames.h"
#include "mimicor/reader/ScreenColor.h"
#include "mimicor/reader/TokenList.h"

namespace mimicor {

void UngatedSelection::selectMode(TokenList &tokens, TextParseState &state, char position, bool special)
{
    if (special)
        tokens.append(TokenOp::SpecialGraphic, quint8(state.mode));
    else
        tokens.append(TokenOp::Mode, quint16(quint8(position) << 8 | quint8(state.mode)));
    state.position = position;
}

void UngatedSelection::selectFont(TokenList &tokens, TextParseState &state, char font)
{
    tokens.append(TokenOp::Font, quint8(font));
    state.font = font;
}

void UngatedSelection::selectColor(TokenList &tokens, char color, quint32 rgb)
{
    if (color == 'Z')
        tokens.append(TokenOp::Color, RgbToScreenColor(rgb));
    else if (color == 'Y')
        tokens.append(TokenOp::ShadowColor, RgbToScreenColor(rgb));
    else
        tokens.append(TokenOp::Color, quint8(color));
}

void UngatedSelection::callNamedPicture(TokenList &tokens, char type, QByteArrayView name, quint16 hold,
                                        PictureNames &names)
{
    if (type == 'C' || type == 'A')
        tokens.append(TokenOp::PictureHold, hold);
    tokens.append(TokenOp::CallPicture, names.idFor(name));
}

} // namespace mimicor
