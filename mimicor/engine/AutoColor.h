#pragma once

#include <QtGlobal>

#include <array>

class QRandomGenerator;

namespace mimicor::engine {

// The colour word autocolour gives a page: one of the display's colours or a multicolour mode
// (1-3), drawn at random. On full-colour displays a colour is a random one, and a multicolour
// mode also draws three different page colours.
quint16 DrawAutoColor(QRandomGenerator &random, int colorCount, std::array<quint16, 3> &pageColors);

} // namespace mimicor::engine
