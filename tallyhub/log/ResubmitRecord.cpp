#include "tallyhub/log/ResubmitRecord.h"

#include "tallyhub/log/EncodePagerEscapes.h"
#include "tallyhub/log/TimeText.h"
#include "tallyhub/queue/JobLine.h"

namespace tallyhub::ResubmitRecord {

using platform::ProfileFile;

namespace {

// How a setting is stored: as decimal text, as it stands, in the pager escape form, or as the
// number its text begins with (the send window's hours and the hour offset).
enum class Kind { Number, Bytes, Text, Pager, Hour, Parity, TimeStamp };

struct Field {
    const char *key;
    Kind kind;
    int JobEntry::*number = nullptr;
    QByteArray JobEntry::*bytes = nullptr;
    QString JobEntry::*text = nullptr;
};

Field number(const char *key, int JobEntry::*member)
{
    return {key, Kind::Number, member};
}

Field bytes(const char *key, Kind kind, QByteArray JobEntry::*member)
{
    return {key, kind, nullptr, member};
}

Field text(const char *key, QString JobEntry::*member)
{
    return {key, Kind::Text, nullptr, nullptr, member};
}

// The keys of a record in the order they are written.
const QList<Field> &fields()
{
    static const QList<Field> table{
        bytes("Site Name", Kind::Bytes, &JobEntry::siteName),
        bytes("Driver Name", Kind::Bytes, &JobEntry::deviceName),
        bytes("Phone Number", Kind::Bytes, &JobEntry::address),
        number("Port", &JobEntry::portCode),
        number("Baud Rate", &JobEntry::baudRate),
        number("Data Bits", &JobEntry::dataBits),
        {"Parity", Kind::Parity},
        number("Network", &JobEntry::modem),
        number("Wireless", &JobEntry::wireless),
        number("Packet Size", &JobEntry::packetSize),
        number("Packet Delay", &JobEntry::packetDelay),
        number("Packet Nulls", &JobEntry::packetNulls),
        number("Use Tx Delay", &JobEntry::useTxDelay),
        number("Use Rts Cts", &JobEntry::useRtsCts),
        number("FlowControl", &JobEntry::flowControl),
        number("Error Check", &JobEntry::errorCheck),
        number("Data Compress", &JobEntry::dataCompress),
        bytes("Start Time", Kind::Hour, &JobEntry::startHour),
        bytes("Stop Time", Kind::Hour, &JobEntry::stopHour),
        text("Modem Init", &JobEntry::modemInitString),
        bytes("Pager Header", Kind::Pager, &JobEntry::pagerHeader),
        bytes("Pager Trailer", Kind::Pager, &JobEntry::pagerTrailer),
        text("Carrier Phone Number", &JobEntry::carrierPhoneNumber),
        text("Dial Prefix", &JobEntry::dialPrefix),
        number("USB", &JobEntry::usb),
        number("TCPIP", &JobEntry::tcpip),
        number("IPPort", &JobEntry::ipPort),
        bytes("IPAddress", Kind::Bytes, &JobEntry::ipAddress),
        {"Time Stamp", Kind::TimeStamp},
        bytes("Hour Offset", Kind::Hour, &JobEntry::hourOffset),
    };
    return table;
}

} // namespace

QList<QString> keys()
{
    QList<QString> names;
    for (const Field &field : fields())
        names.append(QString::fromLatin1(field.key));
    return names;
}

std::optional<int> jobNumberOf(QByteArrayView text)
{
    // The section and the folder are named by the number's own text, so "012" names neither
    // job 12's section nor its folder.
    const std::optional<int> number = parseJobNumber(text);
    if (!number || QByteArray::number(*number) != text)
        return std::nullopt;
    return number;
}

QList<ProfileFile::Change> sectionChanges(const JobEntry &entry, const QDateTime &written)
{
    const QString section = QString::number(entry.jobNumber);
    QList<ProfileFile::Change> changes{ProfileFile::Change::removeSection(section)};
    for (const Field &field : fields()) {
        const QString key = QString::fromLatin1(field.key);
        switch (field.kind) {
        case Kind::Number:
            changes.append(ProfileFile::Change::setNumber(section, key, entry.*field.number));
            break;
        case Kind::Bytes:
        case Kind::Hour:
            changes.append(ProfileFile::Change::set(section, key, entry.*field.bytes));
            break;
        case Kind::Text:
            changes.append(ProfileFile::Change::setText(section, key, entry.*field.text));
            break;
        case Kind::Pager:
            changes.append(ProfileFile::Change::set(section, key, EncodePagerEscapes(entry.*field.bytes)));
            break;
        case Kind::Parity:
            changes.append(ProfileFile::Change::setNumber(section, key, quint8(entry.parity)));
            break;
        case Kind::TimeStamp:
            changes.append(ProfileFile::Change::set(section, key, TimeText::stamp(written)));
            break;
        }
    }
    return changes;
}

Record read(const ProfileFile::Snapshot &file, int jobNumber)
{
    const QString section = QString::number(jobNumber);
    Record record;
    JobEntry &entry = record.settings;
    entry.jobNumber = jobNumber;
    for (const Field &field : fields()) {
        const QString key = QString::fromLatin1(field.key);
        switch (field.kind) {
        case Kind::Number:
            entry.*field.number = file.integer(section, key, 0);
            break;
        case Kind::Bytes:
            entry.*field.bytes = file.value(section, key);
            break;
        case Kind::Hour:
            entry.*field.bytes = QByteArray::number(file.integer(section, key, 0));
            break;
        case Kind::Text:
            entry.*field.text = file.text(section, key);
            break;
        case Kind::Pager:
            entry.*field.bytes = DecodePagerEscapes(file.value(section, key));
            break;
        case Kind::Parity: {
            const int code = file.integer(section, key, 0);
            entry.parity = code == 'N' || code == 'n' ? 'N' : 'E';
            break;
        }
        case Kind::TimeStamp:
            record.timeStamp = file.value(section, key);
            break;
        }
    }
    return record;
}

QList<int> jobNumbers(const ProfileFile::Snapshot &file)
{
    QList<int> numbers;
    for (const QString &value : file.numberedList(QString::fromLatin1(SlotsSection), QString::fromLatin1(SlotStem))) {
        if (const std::optional<int> number = jobNumberOf(value.toLatin1()))
            numbers.append(*number);
    }
    return numbers;
}

} // namespace tallyhub::ResubmitRecord
