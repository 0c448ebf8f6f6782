#include "venuebook/job/SiteJob.h"

#include "venuebook/job/AddMessageToJob.h"
#include "venuebook/job/JobHooks.h"
#include "venuebook/job/SiteDataFile.h"
#include "venuebook/job/WriteTextFile.h"

#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace venuebook::job {

namespace {

constexpr char TallyhubProgram[] = "Tallyhub";
// A job folder is skipped when its number is taken; this many in a row means something else
// is wrong with the jobs folder.
constexpr int MaxTakenFolders = 1000;

QString siteName(const suite::sitestore::SiteInfo &site)
{
    return platform::Cp1252::toUnicode(site.siteName);
}

QByteArray quoted(const QByteArray &text)
{
    return '"' + text + '"';
}

// The job line's fourth item: the pager CAP code on a wireless device, else the phone number.
const QByteArray &addressItem(const suite::sitestore::SiteInfo &site, bool wireless)
{
    return wireless ? site.capCode : site.phoneNumber;
}

void readSettings(JobState &state, const suite::sitestore::SiteInfo &site, const suite::profile::VenuebookReading &profile)
{
    const suite::profile::ConnectionDevice device = profile.device(platform::Cp1252::toUnicode(site.deviceName));
    state.modemDevice = device.modem;
    state.wirelessDevice = device.wireless;
    state.translate = profile.translates();
    state.translation = profile.translationTable();
    state.textLabelBase = profile.textLabel();
    state.lockMessages = profile.lockMessages();

    const int index = site.compatibility & ~suite::sitestore::SiteInfo::FullColorCapable;
    state.fullColour = (site.compatibility & suite::sitestore::SiteInfo::FullColorCapable) != 0;
    state.incandescent = index == 2;
    state.level = state.incandescent ? 1 : index;
    state.largePictures = site.noExtendedMemory == 0;
    state.form = state.level == 1 && !state.wirelessDevice ? protocol::PacketForm::Raw
                                                            : protocol::PacketForm::BracketEscape;
    if (SiteDataFile::isNamed(site.counterFile)) {
        // Asked without opening it, which a FIFO in its place would not let return.
        const QFileInfo counters(platform::Cp1252::toUnicode(site.counterFile));
        state.counterFilePresent = counters.isFile() && counters.isReadable();
    }
}

QByteArray buildCommandLine(const JobState &state, const suite::sitestore::SiteInfo &site)
{
    const bool window = site.useSendTimes != 0;
    QByteArray line = QByteArray(TallyhubProgram) + ".exe";
    for (const QByteArray &item : {QByteArray::number(state.jobNumber), quoted(site.siteName),
                                   quoted(site.deviceName), quoted(addressItem(site, state.wirelessDevice)),
                                   QByteArray::number(site.errorCheck), QByteArray("0"),
                                   QByteArray::number(window ? site.sendAfter : 0),
                                   QByteArray::number(window ? site.sendBefore : 0),
                                   QByteArray::number(site.timeZone - 12)})
        line += ' ' + item;
    return line;
}

std::optional<QString> refusalOf(const JobState &state, const suite::sitestore::SiteInfo &site)
{
    const QString name = siteName(site);
    for (const QByteArray *text : {&site.siteName, &site.deviceName, &addressItem(site, state.wirelessDevice)}) {
        if (text->contains('"'))
            return QStringLiteral("The site %1 cannot be sent: its site name, device name, phone number or "
                                  "CAP code holds a double quote.")
                .arg(name);
    }
    if (!site.BuildAddressField())
        return QStringLiteral("The site %1 cannot be sent: its address list is not valid.").arg(name);
    for (const suite::sitestore::MsgInfo &message : site.messages) {
        if (!textFileLabel(state, message.sortKey))
            return QStringLiteral("The site %1 cannot be sent: it has more messages than one job can hold.")
                .arg(name);
    }
    return std::nullopt;
}

} // namespace

SiteJobCreation SiteJob::create(const suite::sitestore::SiteInfo &site, JobHost &host, FillInList &fillIns,
                                suite::profile::VenuebookProfile &profile, const QString &jobsFolder)
{
    std::unique_ptr<SiteJob> job(new SiteJob);
    job->m_site = site;
    JobState &state = job->m_state;
    state.site = &job->m_site;
    state.host = &host;
    state.fillInList = &fillIns;
    state.fillInCursor = fillIns.size();
    const suite::profile::VenuebookReading reading = profile.read();
    readSettings(state, site, reading);
    if (const auto refusal = refusalOf(state, site))
        return {nullptr, *refusal};
    state.addressField = *site.BuildAddressField();

    const QDir jobs(jobsFolder);
    for (int attempt = 0;; ++attempt) {
        int number = 0;
        const suite::profile::ProfileResult taken = profile.takeJobNumber(number);
        if (!taken.isDone())
            return {nullptr, taken.messages().join(QStringLiteral("\r\n"))};
        const QString folder = QString::number(number);
        if (jobs.mkdir(folder)) {
            state.jobNumber = number;
            state.folderPath = jobs.absoluteFilePath(folder) + QLatin1Char('/');
            break;
        }
        if (!jobs.exists(folder) || attempt >= MaxTakenFolders)
            return {nullptr, QStringLiteral("The job folder %1 could not be created.")
                                 .arg(QDir::toNativeSeparators(jobs.absoluteFilePath(folder)))};
    }
    job->m_commandLine = buildCommandLine(state, site);
    return {std::move(job), {}};
}

SiteJob::~SiteJob()
{
    if (!m_state.fillInList)
        return;
    for (FillInEntry &entry : *m_state.fillInList) {
        if (entry.scope == 1)
            entry.scope = -1;
    }
}

bool SiteJob::addMessage(const suite::sitestore::MsgInfo &message, platform::RegularFile::Links links)
{
    return AddMessageToJob(m_state, message, links);
}

void SiteJob::writeMemoryConfig()
{
    WriteMemoryConfig(m_state);
}

QByteArray SiteJob::jobLine() const
{
    return m_commandLine.mid(m_commandLine.indexOf(' ') + 1);
}

platform::StartResult SiteJob::startTallyhub(platform::ProgramStarter &starter)
{
    if (m_state.writeFailed)
        return {false, QStringLiteral("The job for %1 was not sent: one of its files could not be written.")
                           .arg(siteName(*m_state.site))};
    return starter.start(QString::fromLatin1(TallyhubProgram), {platform::Cp1252::toUnicode(jobLine())},
                         platform::ShowState::MinimizedNoActivate);
}

void SiteJob::RemoveJobFiles()
{
    for (const PictureEntry &picture : m_state.pictureList) {
        if (picture.deleteAfterUse)
            QFile::remove(platform::Cp1252::toUnicode(picture.path));
    }
    QDir folder(m_state.folderPath);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
    folder.rmdir(folder.absolutePath());
}

} // namespace venuebook::job
