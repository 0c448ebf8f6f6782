// The simulator's display line (cmdInfo, a [Displays] entry, the reconfigure message) and its
// command line: the same bytes read as each, and the start-up choice made from both.
#include "fuzz/FuzzInput.h"

#include "mimicor/display/DisplayProfile.h"
#include "mimicor/display/MimicorIni.h"
#include "mimicor/display/SimulatorCommandLine.h"
#include "mimicor/display/SimulatorStart.h"

#include "platform/Cp1252.h"

using fuzz::check;
using namespace mimicor::display;

namespace {

void checkShown(const DisplayProfile &profile)
{
    check(profile.x >= 1 && profile.y >= 1 && profile.colorCount >= 1);
    check(profile.title.size() <= DisplayProfile::MaxTitleLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);

    // A line that is read is written back in a form that reads the same.
    const DisplayProfile profile = DisplayProfile::parse(bytes);
    check(profile.title.size() <= DisplayProfile::MaxTitleLength && !profile.title.contains(u','));
    check(DisplayProfile::parse(profile.text()) == profile);
    checkShown(reconfigureDisplay(bytes));
    check(reconfigureDisplay(reconfigureData(profile)) == profile.shown());

    const SimulatorCommandLine line = SimulatorCommandLine::parseLine(platform::Cp1252::toUnicode(bytes));
    for (const char *key : {"x", "y", "c"})
        line.decimal(QString::fromLatin1(key));
    for (const char *key : {"m", "o", "f"})
        line.hex(QString::fromLatin1(key));

    // The same bytes as the chosen display in mimicor.ini.
    const auto ini = platform::ProfileFile::Snapshot::parse("[Settings]\ncmdInfo=" + bytes + "\n");
    const SimulatorStart start = SimulatorStart::plan(line, MimicorIni::Reading(ini));
    checkShown(start.display);
    check(!start.windowClass.isEmpty() || line.contains(QStringLiteral("class")));
    check(start.zoom >= 0);
    return 0;
}
