#pragma once

#include "quillpad/commands/LinePositionRequest.h"

#include <QDialog>

#include <array>
#include <optional>

class QRadioButton;

namespace quillpad::commands {

// Asks where a mode's or animation's line goes: Fill (Default for Scroll), Middle, Top,
// Bottom, Left or Right. Fill is chosen on opening.
class LinePositionDialog : public QDialog {
    Q_OBJECT

public:
    explicit LinePositionDialog(const LinePositionRequest &request, QWidget *parent = nullptr);

    LinePosition chosenPosition() const;
    QRadioButton *button(LinePosition position) const { return m_buttons[std::size_t(position)]; }

    // Shows the dialog; nothing on Cancel.
    static std::optional<LinePosition> ask(const LinePositionRequest &request, QWidget *parent);

private:
    std::array<QRadioButton *, 6> m_buttons{};
};

} // namespace quillpad::commands
