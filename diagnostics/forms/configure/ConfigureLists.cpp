#include "diagnostics/forms/configure/ConfigureLists.h"

namespace diagnostics::forms::lists {

namespace {

QStringList entries(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

} // namespace

QStringList DimTimes()
{
    QStringList times;
    for (int slot = 0; slot < 24 * 6; ++slot) {
        const int hour = slot / 6;
        const int twelve = hour % 12 == 0 ? 12 : hour % 12;
        times.append(QStringLiteral("%1:%2 %3")
                         .arg(twelve)
                         .arg((slot % 6) * 10, 2, 10, QLatin1Char('0'))
                         .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM")));
    }
    return times;
}

QStringList DimOnTimes()
{
    return DimTimes() << QStringLiteral("Always") << QStringLiteral("Never");
}

QStringList TimeFormats()
{
    return entries({"Standard AM/PM ", "24-hour (military)", "24-hour (true military)"});
}

QStringList Digits()
{
    QStringList digits;
    for (int digit = 0; digit < 16; ++digit)
        digits.append(QString::number(digit, 16).toUpper());
    return digits;
}

QStringList BrightnessLevels()
{
    return entries({"12.5%", "25%", "37.5%", "50%", "62.5%", "75%", "87.5%", "100%"});
}

QStringList TempOffsets()
{
    QStringList offsets;
    for (int offset = -9; offset <= 9; ++offset)
        offsets.append(QString::number(offset));
    return offsets;
}

QStringList RunModes(int index)
{
    QStringList modes = entries({"Run Normally", "Production Test Mode", "Test Pattern", "Test Match Mode",
                                 "Temperature Test Mode"});
    if (index > 0)
        modes << QStringLiteral("Test Grid") << QStringLiteral("Test Cluster");
    return modes;
}

QStringList SerialData(int index)
{
    QStringList formats = entries({"1200 (8N1)", "1200 (7E2)", "2400 (8N1)", "2400 (7E2)", "4800 (8N1)", "4800 (7E2)",
                                   "9600 (8N1)", "9600 (7E2)", "19200 (8N1)", "19200 (7E2)", "38400 (8N1)",
                                   "38400 (7E2)"});
    if (index == 0)
        formats.prepend(QStringLiteral("Autobaud"));
    return formats;
}

QStringList MasterSlave(int index)
{
    QStringList choices = entries({"Master", "Slave"});
    if (index > 0)
        choices << QStringLiteral("2ndary Master");
    return choices;
}

QStringList NoYes()
{
    return entries({"No", "Yes"});
}

QStringList OffOn()
{
    return entries({"Off", "On"});
}

QStringList OnOff()
{
    return entries({"On", "Off"});
}

QStringList Colors()
{
    return entries({"Mono", "Color"});
}

QStringList DriverHeights()
{
    return entries({"8 High", "16 High"});
}

QStringList ColorCorrections()
{
    return entries({"Off", "RGB color correction", "Red Gamma color correction"});
}

QStringList UnitTypes()
{
    return entries({"Master", "Slave", "Secondary Master"});
}

QStringList ColorTables()
{
    return entries({"44 brightness combo", "45 brightness combo", "54 brightness combo", "55 brightness combo"});
}

} // namespace diagnostics::forms::lists
