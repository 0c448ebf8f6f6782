#include "suite/sitestore/SiteInfo.h"

#include "suite/sitestore/AddressField.h"
#include "suite/sitestore/SiteKey.h"

#include <algorithm>
#include <functional>

namespace suite::sitestore {

namespace {

bool bySortKey(const MsgInfo &left, const MsgInfo &right)
{
    return left.compareTo(right) < 0;
}

// The items in order; equal ones keep their places.
template <typename T, typename Less>
QList<T> inOrder(const QList<T> &items, Less less)
{
    if (std::is_sorted(items.begin(), items.end(), less))
        return items;
    QList<T> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), less);
    return sorted;
}

// The fields after the messages and groups, in the order of the file.
template <typename Record, typename Visitor>
void visitFields(Record &record, Visitor &visitor)
{
    visitor.field(record.siteName);
    visitor.field(record.compatibility);
    visitor.field(record.editorTransmit);
    visitor.field(record.deviceName);
    visitor.field(record.phoneNumber);
    visitor.field(record.capCode);
    visitor.field(record.errorCheck);
    visitor.field(record.addressList);
    visitor.field(record.memoryConfig);
    visitor.field(record.counterFile);
    visitor.field(record.automodeFile);
    visitor.field(record.toneType);
    visitor.field(record.toneDuration);
    visitor.field(record.toneFrequency);
    visitor.field(record.toneRepeat);
    visitor.field(record.timeZone);
    visitor.field(record.useSendTimes);
    visitor.field(record.sendAfter);
    visitor.field(record.sendBefore);
    visitor.field(record.sent);
    visitor.field(record.reservedText);
    visitor.field(record.keyboardFileSize);
    visitor.field(record.reservedValue);
    visitor.field(record.brightness);
    visitor.field(record.dimOnTime);
    visitor.field(record.dimOffTime);
    visitor.field(record.photocell);
    visitor.field(record.noExtendedMemory);
    visitor.field(record.reservedInts);
    visitor.field(record.reservedLongs);
    visitor.field(record.tuneFile);
    visitor.field(record.temperatureOffset);
    visitor.field(record.reservedTexts);
}

} // namespace

void SiteInfo::insertMessage(MsgInfo message)
{
    const auto after = std::upper_bound(messages.begin(), messages.end(), message, bySortKey);
    messages.insert(after, std::move(message));
}

bool SiteInfo::joinGroup(QByteArray name)
{
    const auto at = std::lower_bound(groups.begin(), groups.end(), name);
    if (at != groups.end() && *at == name)
        return false;
    groups.insert(at, std::move(name));
    return true;
}

qsizetype SiteInfo::binaryStoreSize() const
{
    RecordSize size;
    size.field(qint32(messages.size()));
    size.field(qint32(groups.size()));
    for (const QByteArray &group : groups)
        size.field(group);
    visitFields(*this, size);
    qsizetype total = size.total();
    for (const MsgInfo &message : messages)
        total += message.binaryStoreSize();
    return total;
}

void SiteInfo::saveGuts(RecordWriter &out) const
{
    const QList<MsgInfo> messagesInOrder = inOrder(messages, bySortKey);
    out.field(qint32(messagesInOrder.size()));
    for (const MsgInfo &message : messagesInOrder)
        message.saveGuts(out);

    const QList<QByteArray> groupsInOrder = inOrder(groups, std::less<>());
    out.field(qint32(groupsInOrder.size()));
    for (const QByteArray &name : groupsInOrder)
        out.field(name);

    visitFields(*this, out);
}

void SiteInfo::restoreGuts(RecordReader &in, Messages read)
{
    messages.clear();
    groups.clear();

    const qint32 messageCount = in.count(MsgInfo::EmptyStoreSize);
    for (qint32 i = 0; i < messageCount && !in.failed(); ++i) {
        if (read == Messages::Skipped) {
            MsgInfo::skipGuts(in);
            continue;
        }
        MsgInfo message;
        message.restoreGuts(in);
        messages.append(std::move(message));
    }
    std::stable_sort(messages.begin(), messages.end(), bySortKey);

    const qint32 groupCount = in.count(NumberSize);
    for (qint32 i = 0; i < groupCount && !in.failed(); ++i) {
        QByteArray name;
        in.field(name);
        groups.append(std::move(name));
    }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());

    visitFields(*this, in);
}

QByteArray SiteInfo::toBytes() const
{
    RecordWriter out;
    out.reserve(binaryStoreSize());
    saveGuts(out);
    return out.take();
}

SiteInfoRead SiteInfo::fromBytes(QByteArrayView bytes, Messages messages)
{
    RecordReader in(bytes);
    SiteInfo site;
    site.restoreGuts(in, messages);
    SiteInfoRead read;
    if (in.failed()) {
        read.error = in.error();
        read.errorAt = in.errorAt();
    } else {
        read.site = std::move(site);
        read.size = in.position();
    }
    return read;
}

namespace {

// Reads past the fields after the messages and groups, keeping the first text: the site name.
class NameFinder {
public:
    explicit NameFinder(RecordReader &in) : m_in(in), m_skipper(in) {}
    void field(qint32 value) { m_skipper.field(value); }
    void field(QByteArrayView)
    {
        const QByteArrayView text = m_in.textView();
        if (!m_named)
            m_name = text;
        m_named = true;
    }
    template <typename T, std::size_t N>
    void field(const std::array<T, N> &fields)
    {
        for (const T &each : fields)
            field(each);
    }
    QByteArrayView name() const { return m_name; }

private:
    RecordReader &m_in;
    RecordSkipper m_skipper;
    QByteArrayView m_name;
    bool m_named = false;
};

} // namespace

SiteNameRead SiteInfo::nameIn(QByteArrayView bytes)
{
    RecordReader in(bytes);
    const qint32 messageCount = in.count(MsgInfo::EmptyStoreSize);
    for (qint32 i = 0; i < messageCount && !in.failed(); ++i)
        MsgInfo::skipGuts(in);
    RecordSkipper skipper(in);
    const qint32 groupCount = in.count(NumberSize);
    for (qint32 i = 0; i < groupCount && !in.failed(); ++i)
        skipper.field(QByteArrayView());
    static const SiteInfo shape;
    NameFinder finder(in);
    visitFields(shape, finder);
    SiteNameRead read;
    if (in.failed()) {
        read.error = in.error();
        read.errorAt = in.errorAt();
    } else {
        read.name = finder.name();
    }
    return read;
}

int SiteInfo::compareTo(const SiteInfo &other) const
{
    return compareSiteKeys(siteName, other.siteName);
}

bool SiteInfo::isEqual(const SiteInfo &other) const
{
    return siteName == other.siteName;
}

std::optional<QByteArray> SiteInfo::BuildAddressField() const
{
    return sitestore::BuildAddressField(addressList);
}

} // namespace suite::sitestore
