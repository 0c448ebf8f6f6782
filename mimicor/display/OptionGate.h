#pragma once

#include "mimicor/display/DisplayCapabilities.h"
#include "mimicor/display/GateToken.h"

#include <QByteArrayView>

#include <functional>

// The codes the option word lets through.
namespace mimicor::display::OptionGate {

// An attribute code (wide, double wide, double high, fixed width, flash, true descenders,
// shadow): whether the display shows it. Double high and true descenders also need more than
// 13 rows.
bool allowsAttribute(const DisplayCapabilities &display, quint16 attribute);

bool allowsSmallPictures(const DisplayCapabilities &display);
// An explicit speed: above 9 only with the option.
bool allowsSpeed(const DisplayCapabilities &display, int value);
bool allowsTemperatureFields(const DisplayCapabilities &display);
// The new-page code: only on displays of more than 16 rows.
bool allowsNewPage(const DisplayCapabilities &display);
// Whether each pass starts with fixed width on (the display has no control over it).
bool fixedWidthByDefault(const DisplayCapabilities &display);

// A named picture call of type "C" or "L" (extended memory) or "A" or "P" (RGB pictures).
bool allowsPictureType(const DisplayCapabilities &display, char type);

// Appends the picture call: for "C" and "A" the hold first, then the call of the picture's
// id. `pictureId` gives the id of a name (a new one when not known yet); it is asked only for
// a call the display allows.
using PictureIdOf = std::function<quint16(QByteArrayView name)>;
void callNamedPicture(GateTokens &tokens, const DisplayCapabilities &display, char type, QByteArrayView name,
                      quint16 hold, const PictureIdOf &pictureId);

} // namespace mimicor::display::OptionGate
