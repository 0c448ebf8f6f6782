// The fill-in variables of a text file (code 640): each is replaced by the value given earlier
// in the transmission when its scope still holds, else by what the operator types.
#include "venuebook/job/FillInContext.h"
#include "venuebook/job/JobHooks.h"
#include "venuebook/job/VariableIni.h"

#include "platform/Cp1252.h"

namespace venuebook::job {

namespace {

// The first earlier entry of that name whose answer still holds.
const FillInEntry *earlierAnswer(const FillInList &list, qsizetype index)
{
    const QByteArray &name = list[index].name;
    for (qsizetype i = 0; i < index; ++i) {
        if (list[i].name == name && list[i].scope != FillInUnanswered)
            return &list[i];
    }
    return nullptr;
}

std::optional<FillInAnswer> askOperator(JobState &job, qsizetype position, const QByteArray &name)
{
    if (!job.host)
        return std::nullopt;
    VariableIni ini;
    const FillInQuestion question{name, job.site ? job.site->siteName : QByteArray(), job.messageFileName,
                                  fillInContext(job, position, name), ini.lastValue(name)};
    std::optional<FillInAnswer> answer = job.host->askFillIn(question);
    if (!answer)
        return std::nullopt;
    if (answer->scope < FillInThisMessage || answer->scope > FillInAllSites)
        answer->scope = FillInThisMessage;
    if (!ini.remember(name, answer->value))
        job.host->warn(QStringLiteral("The value of %1 could not be kept in %2: %3")
                           .arg(platform::Cp1252::toUnicode(name), ini.path(), ini.errorString()));
    return answer;
}

} // namespace

void ReplaceFillInVariables(JobState &job, protocol::SignPacket &out, qsizetype &position)
{
    const qsizetype at = position++;
    if (!job.fillInList || job.fillInCursor < 0 || job.fillInCursor >= job.fillInList->size())
        return;
    FillInList &list = *job.fillInList;
    const qsizetype index = job.fillInCursor++;

    if (const FillInEntry *earlier = earlierAnswer(list, index)) {
        list[index].value = earlier->value;
        list[index].scope = earlier->scope;
    } else if (const std::optional<FillInAnswer> answer = askOperator(job, at, list[index].name)) {
        list[index].value = answer->value;
        list[index].scope = answer->scope;
    } else {
        // Abort: the transmission stops, and the variable stays without a value.
        list[index].value.clear();
    }
    out.printableData(list[index].value);
}

} // namespace venuebook::job
