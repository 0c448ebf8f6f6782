#pragma once

#include <QtGlobal>

class QRandomGenerator;

namespace mimicor::screen {

// A random colour of the kind the display shows (each component in eight steps), never so
// dark that no component reaches half brightness.
quint16 RandomColor(QRandomGenerator &random);

} // namespace mimicor::screen
