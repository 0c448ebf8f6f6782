#pragma once

#include "venuebook/sites/DeviceKind.h"

#include <QString>

// Which fields of the site editor apply to a site, by its compatibility level (0-4) and the
// kind of its connection device.
namespace venuebook::sites {

inline constexpr int DimNever = 144; // the "Never" row of the dim lists
inline constexpr int ToneTuneFile = 3;
inline constexpr int ToneCustom = 4;

struct FieldStates {
    // Site Info
    bool fullColour = false;
    bool capCode = false;
    bool errorCheck = false;
    bool phone = false;
    QString phoneCaption;
    // Sign Info
    bool automodeFile = false;
    bool tuneChoice = false; // the "Tune File" tone
    // Advanced: the photocell, brightness and Dim On Time
    bool dimming = false;

    friend bool operator==(const FieldStates &, const FieldStates &) = default;
};

FieldStates fieldStates(int level, const DeviceKind &device);

// The tune file button, by level and tone type.
bool tuneFileEnabled(int level, int toneType);
// Duration and Repeat.
bool customToneEnabled(int toneType);
// Dim Off Time and its caption.
bool dimOffEnabled(int level, int dimOnTime);
// Levels 0-2 know no automode, tune or dimming.
bool hasSignFiles(int level);

} // namespace venuebook::sites
