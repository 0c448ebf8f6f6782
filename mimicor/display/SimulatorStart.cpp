#include "mimicor/display/SimulatorStart.h"

namespace mimicor::display {

namespace {

const DisplayProfile Defaults{QStringLiteral("Tarsel 6650K"), 120, 24, 3, 0x3FFF, 0x3FF, 0x77};

} // namespace

DisplayProfile SimulatorStart::commandLineDisplay(const SimulatorCommandLine &line)
{
    DisplayProfile profile;
    profile.title = line.value(QStringLiteral("title")).value_or(Defaults.title).left(DisplayProfile::MaxTitleLength);
    profile.x = line.decimal(QStringLiteral("x")).value_or(Defaults.x);
    profile.y = line.decimal(QStringLiteral("y")).value_or(Defaults.y);
    profile.colorCount = line.decimal(QStringLiteral("c")).value_or(Defaults.colorCount);
    profile.modeMask = line.hex(QStringLiteral("m")).value_or(Defaults.modeMask);
    profile.optionMask = line.hex(QStringLiteral("o")).value_or(Defaults.optionMask);
    profile.fontMask = line.hex(QStringLiteral("f")).value_or(Defaults.fontMask);
    return profile;
}

DisplayProfile SimulatorStart::chooseDisplay(const SimulatorCommandLine &line, const QByteArray &cmdInfo)
{
    if (line.contains(QStringLiteral("title")) || cmdInfo.isEmpty())
        return commandLineDisplay(line).shown();
    return DisplayProfile::parse(cmdInfo).shown();
}

SimulatorStart SimulatorStart::plan(const SimulatorCommandLine &line, const MimicorIni::Reading &ini)
{
    SimulatorStart start;
    start.windowClass = line.value(QStringLiteral("class")).value_or(QString::fromLatin1(UserWindowClass));
    start.linkBar = !line.contains(QStringLiteral("nolink"));
    start.display = chooseDisplay(line, ini.cmdInfo());
    start.zoom = ini.zoom();
    start.clock24 = ini.clock24();
    return start;
}

DisplayProfile reconfigureDisplay(QByteArrayView data)
{
    return DisplayProfile::parse(data).shown();
}

QByteArray reconfigureData(const DisplayProfile &profile)
{
    QByteArray data = profile.text();
    data.append('\0');
    return data;
}

} // namespace mimicor::display
