#include "venuebook/sites/FieldStates.h"

#include "venuebook/sites/SiteTexts.h"

namespace venuebook::sites {

bool hasSignFiles(int level)
{
    return level >= 3;
}

FieldStates fieldStates(int level, const DeviceKind &device)
{
    FieldStates states;
    states.fullColour = level == 4;
    states.capCode = device.wireless;
    states.errorCheck = !device.wireless && !device.printerPort;
    if (device.tcpip) {
        states.phoneCaption = SiteTexts::IpAddressLabel;
        states.phone = true;
    } else if (device.printerPort && !device.wireless) {
        states.phoneCaption = SiteTexts::QueueNameLabel;
        states.phone = true;
    } else {
        states.phoneCaption = SiteTexts::PhoneNumberLabel;
        states.phone = device.modem && !device.wireless;
    }
    states.automodeFile = hasSignFiles(level);
    states.tuneChoice = hasSignFiles(level);
    states.dimming = hasSignFiles(level);
    return states;
}

bool tuneFileEnabled(int level, int toneType)
{
    return hasSignFiles(level) && toneType == ToneTuneFile;
}

bool customToneEnabled(int toneType)
{
    return toneType == ToneCustom;
}

bool dimOffEnabled(int level, int dimOnTime)
{
    return hasSignFiles(level) && dimOnTime != DimNever;
}

} // namespace venuebook::sites
