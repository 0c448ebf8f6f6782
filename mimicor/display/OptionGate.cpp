#include "mimicor/display/OptionGate.h"

namespace mimicor::display::OptionGate {

bool allowsAttribute(const DisplayCapabilities &display, quint16 attribute)
{
    const bool tallEnough = display.rows > DisplayCapabilities::SmallCharacterRows;
    switch (attribute) {
    case AttributeBit::Wide:
        return display.hasOption(OptionBit::Wide);
    case AttributeBit::DoubleWide:
        return display.hasOption(OptionBit::DoubleWide);
    case AttributeBit::DoubleHigh:
        return tallEnough && display.hasOption(OptionBit::DoubleHigh);
    case AttributeBit::FixedWidth:
        return display.hasOption(OptionBit::FixedWidthControl);
    case AttributeBit::Flash:
        return display.hasOption(OptionBit::Flash);
    case AttributeBit::TrueDescenders:
        return tallEnough && display.hasOption(OptionBit::TrueDescenders);
    case AttributeBit::Shadow:
        return display.hasOption(OptionBit::Shadow);
    default:
        return false;
    }
}

bool allowsSmallPictures(const DisplayCapabilities &display)
{
    return display.hasOption(OptionBit::SmallPictures);
}

bool allowsSpeed(const DisplayCapabilities &display, int value)
{
    return value <= 9 || display.hasOption(OptionBit::LongSpeeds);
}

bool allowsTemperatureFields(const DisplayCapabilities &display)
{
    return display.hasOption(OptionBit::TemperatureFields);
}

bool allowsNewPage(const DisplayCapabilities &display)
{
    return display.rows > 16;
}

bool fixedWidthByDefault(const DisplayCapabilities &display)
{
    return !display.hasOption(OptionBit::FixedWidthControl);
}

bool allowsPictureType(const DisplayCapabilities &display, char type)
{
    switch (type) {
    case 'C':
    case 'L':
        return display.hasOption(OptionBit::ExtendedMemPictures);
    case 'A':
    case 'P':
        return display.hasOption(OptionBit::RgbPictures);
    default:
        return false;
    }
}

void callNamedPicture(GateTokens &tokens, const DisplayCapabilities &display, char type, QByteArrayView name,
                      quint16 hold, const PictureIdOf &pictureId)
{
    if (!allowsPictureType(display, type))
        return;
    const quint16 id = pictureId(name);
    if (type == 'C' || type == 'A')
        tokens.append(gateToken(GateOp::PictureHold, hold));
    tokens.append(gateToken(GateOp::CallPicture, id));
}

} // namespace mimicor::display::OptionGate
