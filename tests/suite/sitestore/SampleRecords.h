#pragma once

#include "suite/sitestore/MsgInfo.h"

namespace sample {

// A message with every field set, and set apart from its neighbours.
inline suite::sitestore::MsgInfo filledMessage()
{
    suite::sitestore::MsgInfo m;
    m.fileName = "welcome.msw";
    m.folder = "c:\\messages\\";
    m.fileTime = "03/01/20 01:30PM";
    m.startTimeText = "8:00 AM";
    m.stopTimeText = "5:00 PM";
    m.startDayText = "Date";
    m.stopDayText = "Monday";
    m.startTime = 48;
    m.stopTime = 102;
    m.startDay = 12;
    m.stopDay = 1;
    m.sortKey = 1;
    m.imageIndex = 1;
    m.reservedMsgInts = {11, 12, 13, 14, 15, 16, 17};
    m.reservedMsgLongs = {21, 22};
    m.runDates = "010320200800310320201700";
    m.reservedMsgTexts = {"m1", "m2", "m3", "m4", "m5", "m6"};
    return m;
}

} // namespace sample
