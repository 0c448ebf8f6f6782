#include "venuebook/sites/MemoryConfiguration.h"

namespace venuebook::sites::MemoryConfiguration {

namespace {

constexpr char StringEntryTail[] = "BL00500000";

struct BoxLabels {
    char first;
    char last;
};
constexpr std::array<BoxLabels, StringBoxCount> Labels{{{'A', 'Z'}, {'a', 'z'}, {'1', '9'}}};

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool isRunTimeCode(QByteArrayView code)
{
    if (code == "FD" || code == "FE" || code == "FF")
        return true;
    // Compared as text, as the sign's documentation gives the range.
    return code.compare("00") >= 0 && code.compare("8F") <= 0;
}

bool isValidEntry(QByteArrayView entry)
{
    const auto label = static_cast<unsigned char>(entry[0]);
    if (label < 0x20 || label > 0x7F || label == '0' || label == '?')
        return false;
    if (entry[2] != 'U' && entry[2] != 'L')
        return false;
    for (qsizetype at = 3; at < 7; ++at) {
        if (!isHexDigit(entry[at]))
            return false;
    }
    const QByteArrayView tail = entry.sliced(7);
    switch (entry[1]) {
    case 'A': return isRunTimeCode(tail.first(2)) && isRunTimeCode(tail.sliced(2));
    case 'B': return tail == "0000";
    case 'D': return tail == "1000" || tail == "2000" || tail == "4000";
    default: return false;
    }
}

QByteArray stringEntry(char label)
{
    return label + QByteArray(StringEntryTail);
}

} // namespace

QByteArray generated(const StringBoxes &boxes)
{
    QByteArray text;
    for (int box = 0; box < StringBoxCount; ++box) {
        if (!boxes[box])
            continue;
        for (char label = Labels[box].first; label <= Labels[box].last; ++label)
            text += stringEntry(label);
    }
    return text;
}

StringBoxes recognised(QByteArrayView configuration)
{
    StringBoxes boxes{};
    for (int box = 0; box < StringBoxCount; ++box)
        boxes[box] = configuration.contains(stringEntry(Labels[box].first));
    return boxes;
}

bool isValid(QByteArrayView configuration)
{
    if (configuration.size() % EntryLength != 0)
        return false;
    for (qsizetype at = 0; at < configuration.size(); at += EntryLength) {
        if (!isValidEntry(configuration.sliced(at, EntryLength)))
            return false;
    }
    return true;
}

} // namespace venuebook::sites::MemoryConfiguration
