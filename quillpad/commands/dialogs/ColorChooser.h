#pragma once

#include "quillpad/settings/WindowsColor.h"

#include <QColor>

#include <optional>

class QWidget;

namespace platform {
class Prompter;
}
namespace quillpad::settings {
class QuillpadProfile;
}

namespace quillpad::commands {

// The colour dialog of the RGB and Shadow commands. It opens on the colour last chosen, with
// the sixteen custom colours of the editor's profile; OK writes all of them back.
class ColorChooser {
public:
    // The prompter tells the user when the profile cannot be written.
    ColorChooser(settings::QuillpadProfile &profile, platform::Prompter &prompter, QWidget *parent = nullptr);

    // 0xRRGGBB, or nothing on Cancel.
    std::optional<quint32> choose();

    static QColor toColor(settings::WindowsColor color);
    static settings::WindowsColor fromColor(const QColor &color);

private:
    settings::QuillpadProfile &m_profile;
    platform::Prompter &m_prompter;
    QWidget *m_parent;
};

} // namespace quillpad::commands
