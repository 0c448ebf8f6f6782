#include "tallyhub/log/FailedJobDetails.h"

#include "tallyhub/log/ResubmitRecord.h"

namespace tallyhub::FailedJobDetails {

namespace {

// A value of at most this many characters is read.
constexpr qsizetype ValueLength = 99;

constexpr char JobCaption[] = "Job #";

struct Shown {
    const char *caption;
    const char *key; // of the job's section; none for the two the dialog works out itself
};

const Shown Table[] = {
    {JobCaption, nullptr},
    {"Site Name:", "Site Name"},
    {"Driver Name:", "Driver Name"},
    {"Phone Number:", "Phone Number"},
    {"Port:", "Port"},
    {"Baud Rate:", "Baud Rate"},
    {"Data Bits:", "Data Bits"},
    {"Parity:", nullptr},
    {"Network:", "Network"},
    {"Wireless:", "Wireless"},
    {"Error Checking:", "Error Check"},
    {"Start Sending:", "Start Time"},
    {"Stop Sending:", "Stop Time"},
    {"Modem Init String:", "Modem Init"},
    {"Pager Header:", "Pager Header"},
    {"Pager Trailer:", "Pager Trailer"},
    {"Carrier Phone Number:", "Carrier Phone Number"},
    {"Dial Prefix:", "Dial Prefix"},
    {"TCPIP:", "TCPIP"},
    {"IPPort:", "IPPort"},
    {"IPAddress:", "IPAddress"},
    {"Hardware Flow Control:", "FlowControl"},
};

// The first "Resub" value that holds the text, as it stands; empty when none does.
QByteArray slotHolding(const platform::ProfileFile::Snapshot &file, QByteArrayView jobNumberText)
{
    const QString section = QString::fromLatin1(ResubmitRecord::SlotsSection);
    const QString stem = QString::fromLatin1(ResubmitRecord::SlotStem);
    for (qsizetype n = 1;; ++n) {
        const QByteArray value = file.value(section, stem + QString::number(n), {}, ValueLength);
        if (value.isEmpty())
            return {};
        if (value == jobNumberText)
            return value;
    }
}

} // namespace

QList<Field> of(const platform::ProfileFile::Snapshot &file, QByteArrayView jobNumberText)
{
    const bool selected = !jobNumberText.isEmpty();
    const QString section = QString::fromLatin1(jobNumberText);
    QList<Field> fields;
    for (const Shown &shown : Table) {
        const QString caption = QString::fromLatin1(shown.caption);
        QByteArray value;
        if (selected && shown.key)
            value = file.value(section, QString::fromLatin1(shown.key), {}, ValueLength);
        else if (selected && shown.caption == JobCaption)
            value = slotHolding(file, jobNumberText);
        else if (selected)
            value = file.value(section, QStringLiteral("Parity"), {}, ValueLength).contains("69") ? "Even" : "None";
        fields.append({caption, value});
    }
    return fields;
}

} // namespace tallyhub::FailedJobDetails
