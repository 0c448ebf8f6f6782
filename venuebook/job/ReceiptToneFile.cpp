#include "venuebook/job/ReceiptToneFile.h"

#include "venuebook/job/HexText.h"
#include "venuebook/job/JobFile.h"
#include "venuebook/job/SiteDataFile.h"
#include "venuebook/job/SiteFilePacket.h"

#include "protocol/SpecialFunctionLabel.h"

namespace venuebook::job {

namespace {

constexpr char ReceiptToneName[] = "receipt.bp";

// The site's tone types and what each sends after "E(".
enum ToneType { SingleBeep = 1, ThreeBeeps = 2, TuneFile = 3, CustomTone = 4 };
constexpr char SingleBeepData[] = "0";
constexpr char ThreeBeepsData[] = "1";
constexpr char CustomToneData[] = "2";
constexpr char TuneData[] = "3";
constexpr char TuneStartData[] = "4";

QByteArray withoutLineEnds(QByteArray text)
{
    text.removeIf([](char c) { return c == '\r' || c == '\n'; });
    return text;
}

} // namespace

QByteArray receiptTonePacket(const JobState &job, const std::optional<QByteArray> &tune)
{
    const suite::sitestore::SiteInfo &site = *job.site;
    protocol::SignPacket packet = siteFilePacket(job);
    specialFunction(packet, protocol::SpecialFunctionLabel::Beeper);
    switch (site.toneType) {
    case SingleBeep: packet.data(SingleBeepData); break;
    case ThreeBeeps: packet.data(ThreeBeepsData); break;
    case TuneFile: {
        const QByteArray text = tune ? withoutLineEnds(*tune) : QByteArray();
        packet.data(TuneData).data(text);
        // An empty tune has no first character: its "E(4" goes alone.
        if (tune) {
            specialFunction(packet, protocol::SpecialFunctionLabel::Beeper)
                .data(TuneStartData)
                .data(text.first(qMin<qsizetype>(1, text.size())));
        }
        break;
    }
    case CustomTone:
        packet.data(CustomToneData)
            .data(hexText(site.toneFrequency, 2))
            .data(hexText(site.toneDuration, 1))
            .data(hexText(site.toneRepeat, 1));
        break;
    default: break;
    }
    return packet.endPacketWithChecksum().bytes();
}

bool WriteReceiptTone(JobState &job)
{
    std::optional<QByteArray> tune;
    const QByteArray &tuneFile = job.site->tuneFile;
    if (job.site->toneType == TuneFile && SiteDataFile::isNamed(tuneFile)) {
        tune = SiteDataFile::readArchivedString(tuneFile);
        if (!tune)
            SiteDataFile::tellReadError(job, tuneFile);
    }
    return WriteJobFile(job, QString::fromLatin1(ReceiptToneName), receiptTonePacket(job, tune));
}

} // namespace venuebook::job
