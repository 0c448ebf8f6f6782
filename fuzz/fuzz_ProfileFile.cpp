// The profile file reader: the bytes of a file, parsed once, then every key the file lists
// looked up as the programs look them up.
#include "fuzz/FuzzInput.h"

#include "platform/Cp1252.h"
#include "platform/ProfileFile.h"

using fuzz::check;
using platform::ProfileFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ProfileFile::Snapshot profile = ProfileFile::Snapshot::parse(fuzz::bytesOf(data, size));

    // No value holds a line break, so this default tells a missing key from any value.
    const QByteArray missing("\n");
    for (const QString &section : profile.sections()) {
        const QList<ProfileFile::Snapshot::Entry> entries = profile.entries(section);
        check(entries.size() == profile.keys(section).size());
        for (const ProfileFile::Snapshot::Entry &entry : entries) {
            // Every key listed is found with the value listed, and its text is that value in
            // the code page.
            const QByteArray value = profile.value(section, entry.key, missing);
            check(value == entry.value);
            check(!value.contains('\n'));
            check(profile.text(section, entry.key) == platform::Cp1252::toUnicode(value));
            profile.integer(section, entry.key, -1);
        }
    }
    // A numbered list read in one pass holds what reading its keys one by one finds, up to the
    // first empty one; a cut list is the list of the cut values.
    for (const QString &section : profile.sections()) {
        const QString stem = QStringLiteral("Device");
        const QStringList list = profile.numberedList(section, stem);
        const QStringList cut = profile.numberedList(section, stem, 3);
        check(cut.size() == list.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            check(!list[i].isEmpty() && list[i] == profile.text(section, stem + QString::number(i + 1)));
            check(cut[i] == list[i].left(3));
        }
        check(profile.text(section, stem + QString::number(list.size() + 1)).isEmpty());
    }
    // What the programs look up in WIN.INI.
    for (int number = 1; number <= 9; ++number)
        profile.text(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(number));
    profile.integer(QStringLiteral("Modems"), QStringLiteral("Office modem"), 7);
    return 0;
}
