#pragma once

#include "quillpad/icons/IconStyle.h"
#include "quillpad/settings/MenuMasks.h"
#include "quillpad/settings/SeriesEntry.h"
#include "quillpad/settings/WindowsColor.h"

#include "suite/profile/ProfileResult.h"
#include "suite/profile/SeriesList.h"
#include "suite/profile/WindowPlacement.h"

#include "platform/ProfileFile.h"

#include <QSize>
#include <QStringList>

#include <array>
#include <optional>

namespace quillpad::settings {

// The message editor's profile, Quillpad.ini in the Windows folder. The setup wizard writes
// [Settings] "SeriesName" and "MenuItems" in the forms read here.
class QuillpadProfile {
public:
    static constexpr const char *FileName = suite::profile::EditorProfileFileName;
    static constexpr int CustomColorCount = 16;
    static constexpr int MaxVariables = 10;
    using CustomColors = std::array<WindowsColor, CustomColorCount>;

    // One reading of the file; every key reads with the editor's default.
    class Reading {
    public:
        explicit Reading(platform::ProfileFile::Snapshot file = {}) : m_file(std::move(file)) {}

        // [Settings]
        QString seriesName() const;              // empty when unset
        MenuMasks menuMasks() const;             // "MenuItems", default MenuMasks::DefaultText
        icons::IconStyle iconStyle() const;      // "Icons", default 1; other numbers as read
        int dateFormat() const;                  // default 0
        QString defaultFont() const;             // default "Courier New"
        int pointSize() const;                   // default 10
        // "FrameWnd" as the main window takes it on a screen of the size: nothing unless all
        // ten numbers can be read and the normal rectangle shares some area with the screen
        // rectangle (0, 0, width, height); a minimised placement comes back shown normally.
        std::optional<suite::profile::WindowPlacement> frameWindow(QSize screen) const;

        // [CustomColors]: the colour dialog's starting colour ("LastColor", default "ff0000")
        // and its sixteen custom colours ("Color0" to "Color15", default "ffffff").
        WindowsColor lastColor() const;
        CustomColors customColors() const;

        // [Variables]: "Var0", "Var1", ... up to the first missing or empty one, at most ten;
        // the most recent first.
        QStringList variables() const;

    private:
        platform::ProfileFile::Snapshot m_file;
    };

    // The show commands of a window placement that matter here.
    static constexpr int ShowNormal = 1;
    static constexpr int ShowMinimized = 2;

    // What the main window makes of a placement on a screen of the size (see frameWindow).
    static std::optional<suite::profile::WindowPlacement>
    usablePlacement(std::optional<suite::profile::WindowPlacement> placement, QSize screen);

    explicit QuillpadProfile(platform::ProfileFile file) : m_file(std::move(file)) {}
    static QuillpadProfile inWindowsFolder();

    const QString &path() const { return m_file.path(); }
    Reading read() const { return Reading(m_file.read()); }

    // Customize's OK: "SeriesName" and "MenuItems" of the series, in one write.
    suite::profile::ProfileResult setSeries(const SeriesEntry &series);
    suite::profile::ProfileResult setIconStyle(icons::IconStyle style);
    suite::profile::ProfileResult setDateFormat(int format);
    suite::profile::ProfileResult setFrameWindow(const suite::profile::WindowPlacement &placement);
    // The colour dialog's OK: the sixteen custom colours and the chosen one, in one write.
    suite::profile::ProfileResult setColors(WindowsColor chosen, const CustomColors &custom);
    // Insert Variable's OK: a name not yet listed (without regard to case) becomes "Var0" and
    // the others move down one key, the tenth dropping out; a listed one changes nothing. An
    // empty name, which would end the list for every reader, is not written.
    suite::profile::ProfileResult rememberVariable(const QString &name);

private:
    suite::profile::ProfileResult write(const QList<platform::ProfileFile::Change> &changes);

    platform::ProfileFile m_file;
};

} // namespace quillpad::settings
