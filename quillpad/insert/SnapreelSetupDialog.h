#pragma once

#include "quillpad/commands/OptionDialogs.h"
#include "quillpad/insert/FieldCheck.h"

#include <QDialog>

class QLineEdit;

namespace quillpad::insert {

// "Snapreel Setup": how long each frame of a Snapreel holds, and the last one after it, in
// tenths of a second. The caption names the Snapreel and its frames.
class SnapreelSetupDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr unsigned MaxHold = 60000;

    SnapreelSetupDialog(const QString &caption, platform::Prompter &prompter, const QString &messageTitle,
                        QWidget *parent = nullptr);

    // The holds accepted with OK.
    const commands::OptionDialogs::FrameHolds &holds() const { return m_holds; }

    void accept() override;

private:
    FieldCheck m_check;
    QLineEdit *m_perFrame;
    QLineEdit *m_trailing;
    commands::OptionDialogs::FrameHolds m_holds;
};

} // namespace quillpad::insert
