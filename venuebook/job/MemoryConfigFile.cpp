#include "venuebook/job/MemoryConfigFile.h"

#include "venuebook/job/HexText.h"
#include "venuebook/job/JobFile.h"
#include "venuebook/job/SiteDataFile.h"
#include "venuebook/job/SiteFilePacket.h"

#include "protocol/ControlBytes.h"
#include "protocol/SpecialFunctionLabel.h"

namespace venuebook::job {

namespace {

namespace Label = protocol::SpecialFunctionLabel;

constexpr char ConfigTableName[] = "config.tbl";
// The dimming register takes the photocell digit, then the brightness in percent by index.
constexpr const char *BrightnessPercent[] = {"00", "12", "25", "37", "50", "62", "75", "87", "99"};
// A dim-on slot of "Never" and a dim-off slot not chosen both send the "no dimming" times.
constexpr int NeverDim = 144;
constexpr int NoDimOff = -1;
constexpr char NoDimming[] = "FEFE";
// The run-time table entry that clears the table before the dated messages' own entries:
// "0" and 24 "9" characters.
const QByteArray ClearRunTimes = '0' + QByteArray(24, '9');

bool sendsSignSettings(const JobState &job)
{
    return job.level == 3 || job.level == 4;
}

QByteArray brightnessData(const suite::sitestore::SiteInfo &site)
{
    QByteArray data(1, site.photocell == 1 ? '1' : '0');
    if (site.brightness >= 0 && site.brightness < qsizetype(std::size(BrightnessPercent)))
        data += BrightnessPercent[site.brightness];
    return data;
}

QByteArray dimData(const suite::sitestore::SiteInfo &site)
{
    if (site.dimOnTime == NeverDim || site.dimOffTime == NoDimOff)
        return NoDimming;
    return hexText(site.dimOnTime, 2) + hexText(site.dimOffTime, 2);
}

QByteArray keyboardEntry(const suite::sitestore::SiteInfo &site)
{
    return "AAU" + hexText(site.keyboardFileSize, 4) + "FF00";
}

} // namespace

void WriteTemperatureOffset(const JobState &job, protocol::SignPacket &packet)
{
    if (job.site->temperatureOffset.isEmpty())
        return;
    specialFunction(packet, Label::TemperatureOffset).data(job.site->temperatureOffset);
}

QByteArray memoryConfigPacket(const JobState &job, QByteArrayView automodeTable)
{
    const suite::sitestore::SiteInfo &site = *job.site;
    protocol::SignPacket packet = siteFilePacket(job);
    WriteTemperatureOffset(job, packet);
    if (sendsSignSettings(job)) {
        specialFunction(packet, Label::AutomodeTable).data(automodeTable);
        specialFunction(packet, Label::DimmingRegister).data(brightnessData(site));
        specialFunction(packet, Label::DimTimes).data(dimData(site));
    }
    specialFunction(packet, Label::MemoryConfiguration)
        .data(keyboardEntry(site))
        .data(site.memoryConfig)
        .data(job.textEntries)
        .data(job.pictureEntries);
    if (!job.largePictureEntries.isEmpty())
        specialFunction(packet, Label::LargePictureTable).data(job.largePictureEntries);
    specialFunction(packet, Label::RunDayTable).data(job.runDayEntries);
    if (!job.runTimeCommands.isEmpty())
        specialFunction(packet, Label::RunTimeTable).data(ClearRunTimes);
    packet.closeCommand();

    // The dated messages' run-time commands are whole commands in the file's form already.
    QByteArray bytes = packet.bytes() + job.runTimeCommands;
    return bytes + protocol::escape(QByteArrayView(&protocol::EOT, 1), job.form);
}

bool WriteConfigTable(JobState &job)
{
    QByteArray automodeTable;
    const QByteArray &automodeFile = job.site->automodeFile;
    if (sendsSignSettings(job) && SiteDataFile::isNamed(automodeFile)) {
        if (const std::optional<QByteArray> table = SiteDataFile::readArchivedString(automodeFile))
            automodeTable = *table;
        else
            SiteDataFile::tellReadError(job, automodeFile);
    }
    return WriteJobFile(job, QString::fromLatin1(ConfigTableName), memoryConfigPacket(job, automodeTable));
}

} // namespace venuebook::job
