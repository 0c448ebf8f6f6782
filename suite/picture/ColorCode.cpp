#include "suite/picture/ColorCode.h"

namespace suite::picture {

char ColorCodeOf(int red, int green, int blue)
{
    if ((red >= 246 && green >= 246 && blue >= 246) || (red == 0 && green == 0 && blue == 0))
        return '0';
    if (3 * green < red)
        return red < 181 ? '4' : '1';
    if (3 * red < green)
        return green < 161 ? '5' : '2';
    if (red < 200 || green < 200) {
        if (2 * green < red)
            return '7';
        if (3 * green / 2 < red)
            return '6';
        return '3';
    }
    return '8';
}

} // namespace suite::picture
