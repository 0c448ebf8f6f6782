#pragma once

#include <QByteArrayView>

namespace tallyhub {

// Whether a job file may go out in the given local hour (0-23). The window runs from the
// start item's hour up to the stop item's, wrapping over midnight: items 9 and 17 let files
// go from 9:00 to 16:59. Each item is read as the decimal number it begins with; equal items
// (0 and 0, say) mean any hour.
bool IsInSendWindow(QByteArrayView startHour, QByteArrayView stopHour, int hour);

} // namespace tallyhub
