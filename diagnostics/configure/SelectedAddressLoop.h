#pragma once

#include <QByteArray>

#include <functional>

namespace diagnostics {

class ConfigureRun;

// Runs `step` for the selected addresses in turn, as many as gNumberOfAdrs counts when the
// loop begins (addresses added to the list meanwhile are not visited). A step that returns
// false ends the loop, and so does the loop's false. A count larger than the list is error 5
// at the first address the list lacks, after the addresses it has.
bool ForEachSelectedAddress(ConfigureRun &run, const std::function<bool(const QByteArray &address)> &step);

} // namespace diagnostics
