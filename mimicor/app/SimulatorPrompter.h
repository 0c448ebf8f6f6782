#pragma once

#include "platform/widgets/QtPrompter.h"

namespace mimicor::app {

// The real dialogs, and the shell's Open that also takes a web address: the link bar's
// address opens in the browser, anything else as a file.
class SimulatorPrompter final : public platform::Prompter {
public:
    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText,
                                 Echo echo) override;
    QString openFileName(const QString &title, const QString &folder, const QString &filter,
                         MissingFile missing) override;
    QString saveFileName(const QString &title, const QString &folder, const QString &filter) override;
    bool shellOpen(const QString &path) override;

    void setParent(QWidget *parent) { m_dialogs.setParent(parent); }

private:
    platform::QtPrompter m_dialogs;
};

} // namespace mimicor::app
