#pragma once

#include "suite/sitestore/MsgInfo.h"
#include "suite/sitestore/RecordBytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <array>
#include <optional>

namespace suite::sitestore {

struct SiteInfoRead;
struct SiteNameRead;

// One site of the site database: its connection, its signs, its settings for the job files,
// its scheduled messages and the groups it has joined. Texts are Windows-1252 bytes.
struct SiteInfo {
    QList<MsgInfo> messages;  // in sortKey order: insertMessage keeps it
    QList<QByteArray> groups; // names in byte order, each once: joinGroup keeps it
    QByteArray siteName;      // the database key
    qint32 compatibility = 0; // bits 0-14 the level 0-4, FullColorCapable on level 4 only
    qint32 editorTransmit = 0;
    QByteArray deviceName; // a new site takes the profile's default device; the caller sets it
    QByteArray phoneNumber; // or the IP address of a TCP/IP device
    QByteArray capCode;
    qint32 errorCheck = 0;
    QByteArray addressList = "00";
    QByteArray memoryConfig;
    QByteArray counterFile = "None";
    QByteArray automodeFile = "None";
    qint32 toneType = 0; // 0 None, 1 Single Beep, 2 Three Beeps, 3 Tune File, 4 Custom Tone
    qint32 toneDuration = 2;
    qint32 toneFrequency = 175;
    qint32 toneRepeat = 0;
    qint32 timeZone = 12; // 0-24: the hour offset is timeZone - 12
    qint32 useSendTimes = 0;
    qint32 sendAfter = 0;  // hour 0-23
    qint32 sendBefore = 0; // hour 0-23
    qint32 sent = 0;       // transmitted since its messages or schedules last changed
    QByteArray reservedText;
    qint32 keyboardFileSize = 10; // 10-8000
    qint32 reservedValue = 0;
    qint32 brightness = 4;    // 0-8: 0 to 100 percent in eighths
    qint32 dimOnTime = 144;   // 0-143 ten-minute slots, 144 "Never"
    qint32 dimOffTime = -1;   // 0-143, -1 none chosen
    qint32 photocell = 1;
    qint32 noExtendedMemory = 0; // the "Extended Memory" check box, inverted
    std::array<qint32, 6> reservedInts{};
    std::array<qint32, 4> reservedLongs{};
    QByteArray tuneFile = "None";
    QByteArray temperatureOffset; // "-9" to "+9"; empty for "N/A"
    std::array<QByteArray, 8> reservedTexts;

    static constexpr qint32 FullColorCapable = 0x8000;
    // The bytes of a record without messages, groups and texts: 19 text lengths, two counts
    // and 29 numbers.
    static constexpr qsizetype EmptyStoreSize = 200;

    // After every message of the same or a smaller sortKey.
    void insertMessage(MsgInfo message);
    // False when the site is already in the group.
    bool joinGroup(QByteArray name);

    // The bytes saveGuts writes.
    qsizetype binaryStoreSize() const;
    // Messages in sortKey order, then group names in byte order, then the fields.
    void saveGuts(RecordWriter &out) const;
    // Whether a record read keeps its messages or only reads past them, as a list of sites
    // that shows no messages does.
    enum class Messages { Read, Skipped };

    // Replaces the messages and groups and reads every field; on a failure the reader holds
    // the error. Messages::Skipped leaves the messages empty.
    void restoreGuts(RecordReader &in, Messages read = Messages::Read);

    QByteArray toBytes() const;
    // The record at the front of `bytes`; what follows it (the slack of a database block) is
    // left alone.
    static SiteInfoRead fromBytes(QByteArrayView bytes, Messages messages = Messages::Read);
    // The site name of the record at the front of `bytes`, the rest of the record read past as
    // fromBytes reads it, so that it fails where fromBytes fails.
    static SiteNameRead nameIn(QByteArrayView bytes);

    // By site name as the database orders its keys (SiteKey.h).
    int compareTo(const SiteInfo &other) const;
    // The same site name, byte for byte.
    bool isEqual(const SiteInfo &other) const;

    // The protocol address field of addressList; nothing when CheckAddressList refuses it.
    std::optional<QByteArray> BuildAddressField() const;

    // Every field equal.
    friend bool operator==(const SiteInfo &, const SiteInfo &) = default;
};

struct SiteNameRead {
    QByteArrayView name; // within the bytes read
    RecordError error = RecordError::None;
    qsizetype errorAt = -1;
};

struct SiteInfoRead {
    std::optional<SiteInfo> site; // the record, when the bytes hold a whole one
    RecordError error = RecordError::None;
    qsizetype errorAt = -1; // where the failing field begins
    qsizetype size = 0;     // the bytes the record took
};

} // namespace suite::sitestore
