#pragma once

namespace suite::picture {

// The sign colour code ('0' off to '8' yellow) a picture's pixel is shown in; the components
// are 0-255. Blue only tells black and near-white apart from the colours.
char ColorCodeOf(int red, int green, int blue);

} // namespace suite::picture
