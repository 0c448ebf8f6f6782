#pragma once

#include "quillpad/commands/CodeDialogs.h"
#include "quillpad/commands/dialogs/ColorChooser.h"

class QWidget;

namespace quillpad::commands {

// The code commands' questions asked with the real dialogs over a window.
class QtCodeDialogs final : public CodeDialogs {
public:
    QtCodeDialogs(settings::QuillpadProfile &profile, platform::Prompter &prompter, QWidget *parent = nullptr)
        : m_parent(parent), m_colors(profile, prompter, parent)
    {
    }

    std::optional<LinePosition> askLinePosition(const LinePositionRequest &request) override;
    std::optional<quint32> chooseRgbColor() override { return m_colors.choose(); }

private:
    QWidget *m_parent;
    ColorChooser m_colors;
};

} // namespace quillpad::commands
