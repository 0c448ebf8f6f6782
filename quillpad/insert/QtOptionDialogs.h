#pragma once

#include "quillpad/commands/OptionDialogs.h"

#include <QString>

class QWidget;

namespace platform {
class Clock;
class Prompter;
}
namespace quillpad::settings {
class QuillpadProfile;
}

namespace quillpad::insert {

// The Options commands' insertion dialogs, shown over a window. Insert Date keeps the format
// chosen and Insert Variable the names used in the editor's profile; Ticker Symbol reads the
// ticker program's kelt.ini in the program's folder.
class QtOptionDialogs final : public commands::OptionDialogs {
public:
    struct Services {
        settings::QuillpadProfile &profile;
        platform::Prompter &prompter;
        const platform::Clock &clock; // today, for the date sample
        QString programFolder;
        QString messageTitle;
    };

    explicit QtOptionDialogs(Services services, QWidget *parent = nullptr)
        : m_services(std::move(services)), m_parent(parent)
    {
    }

    void setParent(QWidget *parent) { m_parent = parent; }

    std::optional<int> askDateFormat() override;
    std::optional<int> askCustomHold() override;
    std::optional<char> askStringLabel() override;
    std::optional<char> askTickerLabel() override;
    std::optional<QByteArray> askVariableName() override;
    // Tells the user, and answers nothing, when the file is no frame of a Snapreel.
    std::optional<FrameHolds> askFrameHolds(const QString &firstFrame) override;

private:
    void tellProfileResult(const QStringList &messages);

    Services m_services;
    QWidget *m_parent;
};

} // namespace quillpad::insert
