#include "mimicor/display/MimicorIni.h"

#include "platform/Folders.h"

#include <algorithm>

namespace mimicor::display {

using platform::ProfileFile;

namespace {

QString settings()
{
    return QString::fromLatin1(MimicorIni::Settings);
}

QString displays()
{
    return QString::fromLatin1(MimicorIni::Displays);
}

} // namespace

QByteArray MimicorIni::Reading::cmdInfo() const
{
    return m_file.value(settings(), QStringLiteral("cmdInfo"));
}

int MimicorIni::Reading::zoom() const
{
    // A negative zoom would give the window no size at all.
    return std::max(0, m_file.integer(settings(), QStringLiteral("Zoom"), DefaultZoom));
}

bool MimicorIni::Reading::clock24() const
{
    return m_file.integer(settings(), QStringLiteral("24Hour"), 0) != 0;
}

bool MimicorIni::Reading::topmost() const
{
    return m_file.integer(settings(), QStringLiteral("Topmost"), 0) != 0;
}

int MimicorIni::Reading::left() const
{
    return m_file.integer(settings(), QStringLiteral("left"), UnsetPosition);
}

int MimicorIni::Reading::top() const
{
    return m_file.integer(settings(), QStringLiteral("top"), UnsetPosition);
}

QByteArrayList MimicorIni::Reading::displayLines() const
{
    return DisplayList::lines(m_file);
}

QList<DisplayProfile> MimicorIni::Reading::displays() const
{
    QList<DisplayProfile> profiles;
    for (const QByteArray &line : displayLines())
        profiles.append(DisplayProfile::parse(line));
    return profiles;
}

MimicorIni MimicorIni::inInstallFolder()
{
    return MimicorIni(platform::Folders::installFile(QString::fromLatin1(FileName)));
}

QString MimicorIni::displayKey(int number)
{
    return DisplayList::key(number);
}

bool MimicorIni::writeChosenDisplay(const DisplayProfile &profile)
{
    return m_file.write({
        ProfileFile::Change::set(settings(), QStringLiteral("cmdInfo"), profile.text()),
        ProfileFile::Change::setNumber(settings(), QStringLiteral("ExtendedMem"), profile.extendedMem()),
        ProfileFile::Change::setNumber(settings(), QStringLiteral("RgbDotPics"), profile.rgbDotPics()),
    });
}

std::optional<QString> MimicorIni::addDisplay(const DisplayProfile &profile)
{
    QString key;
    const bool written = m_file.update([&](const ProfileFile::Snapshot &current) {
        key = displayKey(int(DisplayList::lines(current).size()) + 1);
        return QList<ProfileFile::Change>{ProfileFile::Change::set(displays(), key, profile.text())};
    });
    if (!written)
        return std::nullopt;
    return key;
}

bool MimicorIni::writeZoom(int zoom)
{
    return m_file.write({ProfileFile::Change::setNumber(settings(), QStringLiteral("Zoom"), zoom)});
}

bool MimicorIni::write24Hour(bool on)
{
    return m_file.write({ProfileFile::Change::setNumber(settings(), QStringLiteral("24Hour"), on ? 1 : 0)});
}

bool MimicorIni::writeTopmost(bool on)
{
    return m_file.write({ProfileFile::Change::setNumber(settings(), QStringLiteral("Topmost"), on ? 1 : 0)});
}

bool MimicorIni::writePosition(int left, int top)
{
    return m_file.write({ProfileFile::Change::setNumber(settings(), QStringLiteral("left"), left),
                         ProfileFile::Change::setNumber(settings(), QStringLiteral("top"), top)});
}

} // namespace mimicor::display
