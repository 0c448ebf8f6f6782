#include "venuebook/job/TextFileBookkeeping.h"

#include "venuebook/job/HexText.h"

#include "protocol/CommandCode.h"
#include "protocol/SignPacket.h"
#include "protocol/SpecialFunctionLabel.h"

namespace venuebook::job {

namespace {

// Start days and start times of a message's schedule.
constexpr int Always = 0;
constexpr int Immediate = 11;
constexpr int Dated = 12;
constexpr int AllDay = 144;
constexpr int Never = 145;

// The four run-time characters of the memory-configuration entry. An Immediate message runs
// for (stopTime + 1) ten-minute slots through the run sequence, which level 1 lacks.
QByteArray runTimes(JobState &job, const suite::sitestore::MsgInfo &message)
{
    if (message.startDay == Always)
        return "FF00";
    if (message.startDay == Dated)
        return "FEFE";
    if (message.startTime == AllDay)
        return "FD00";
    if (message.startTime == Never)
        return "FE00";
    if (message.startDay == Immediate) {
        if (job.level == 1)
            return "FF00";
        job.runSequenceNeeded = true;
        return "E0" + hexText(qint64(message.stopTime) + 1, 2);
    }
    return hexText(message.startTime, 2) + hexText(message.stopTime, 2);
}

// The two run-day characters, worked on the day digits as the sign reads them: Weekdays and
// Weekends end on themselves, Everyday and Immediate run from every day, and a dated message
// has its own run table from level 3 on.
QByteArray runDays(const JobState &job, const suite::sitestore::MsgInfo &message)
{
    const char start = char(0x30 | message.startDay);
    char stop = char(0x30 | (unsigned(message.stopDay) + 1));
    if (start == '8' || start == '9')
        stop = start;
    switch (start) {
    case '0':
        return "A1";
    case ':':
    case ';':
        return QByteArray(1, '0') + stop;
    case '<':
        return job.level >= 3 ? "B1" : "A1";
    default:
        return QByteArray(1, start) + stop;
    }
}

QByteArray runTimeCommand(const JobState &job, const suite::sitestore::MsgInfo &message, char label)
{
    protocol::SignPacket command(job.form);
    command.command(protocol::CommandCode::WriteSpecialFunction)
        .data(protocol::SpecialFunctionLabel::RunTimeTable)
        .printableData(QByteArray(1, label) + message.runDates)
        .closeCommand();
    return command.bytes();
}

} // namespace

void recordTextFile(JobState &job, const suite::sitestore::MsgInfo &message, char label, qsizetype fileLength)
{
    job.textLabels.append(label);

    job.textEntries.append(label);
    job.textEntries.append(protocol::CommandCode::WriteTextFile);
    job.textEntries.append(job.lockMessages ? 'L' : 'U');
    job.textEntries.append(hexText(fileLength, 4));
    job.textEntries.append(runTimes(job, message));

    job.runDayEntries.append(label);
    job.runDayEntries.append(runDays(job, message));

    if (job.level >= 3 && message.startDay == Dated)
        job.runTimeCommands.append(runTimeCommand(job, message, label));
}

void endMessageFillIns(JobState &job)
{
    if (!job.fillInList)
        return;
    for (FillInEntry &entry : *job.fillInList) {
        if (entry.scope == 0)
            entry.scope = -1;
    }
}

} // namespace venuebook::job
