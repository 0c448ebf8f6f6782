#pragma once

#include "mimicor/display/DisplayProfile.h"

#include "suite/profile/SimulatorDisplayList.h"

#include "platform/ProfileFile.h"

#include <QByteArrayList>
#include <QList>
#include <QString>

#include <optional>

namespace mimicor::display {

// The simulator's profile, mimicor.ini in the install folder: [Settings] with the chosen
// display and the window's settings, [Displays] with the displays to choose from under the
// keys "D001", "D002", ...
class MimicorIni {
public:
    using DisplayList = suite::profile::SimulatorDisplayList;
    static constexpr const char *FileName = DisplayList::FileName;
    static constexpr const char *Settings = DisplayList::Settings;
    static constexpr const char *Displays = DisplayList::Displays;
    static constexpr int DefaultZoom = 5;
    static constexpr int UnsetPosition = -1;

    // One reading of the file.
    class Reading {
    public:
        explicit Reading(platform::ProfileFile::Snapshot file = {}) : m_file(std::move(file)) {}

        QByteArray cmdInfo() const;   // empty when unset
        int zoom() const;             // "Zoom", default 5; never below 0
        bool clock24() const;         // "24Hour", default 0
        bool topmost() const;         // "Topmost", default 0
        int left() const;             // default -1
        int top() const;              // default -1
        // The lines of "D001" upward, up to the first key that is missing or empty.
        QByteArrayList displayLines() const;
        QList<DisplayProfile> displays() const;

    private:
        platform::ProfileFile::Snapshot m_file;
    };

    explicit MimicorIni(QString path) : m_file(std::move(path)) {}
    static MimicorIni inInstallFolder();

    const QString &path() const { return m_file.path(); }
    Reading read() const { return Reading(m_file.read()); }

    // The key of the n-th display (from 1): "D001".
    static QString displayKey(int number);

    // The display chosen in the Change Display dialog: "cmdInfo" with "ExtendedMem" and
    // "RgbDotPics", in one write.
    bool writeChosenDisplay(const DisplayProfile &profile);
    // Appends the display to [Displays] under the key after the last one listed, read and
    // written under the file's lock; the key used, nothing when it could not be written.
    std::optional<QString> addDisplay(const DisplayProfile &profile);

    bool writeZoom(int zoom);
    bool write24Hour(bool on);
    bool writeTopmost(bool on);
    bool writePosition(int left, int top);

    int errorNumber() const { return m_file.errorNumber(); }
    const QString &errorString() const { return m_file.errorString(); }

private:
    platform::ProfileFile m_file;
};

} // namespace mimicor::display
