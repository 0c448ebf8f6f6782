#pragma once

#include "platform/Prompter.h"

class QWidget;

namespace platform {

// The prompter that shows real Qt dialogs over a parent window.
class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText,
                                 Echo echo) override;
    QString openFileName(const QString &title, const QString &folder, const QString &filter,
                         MissingFile missing) override;
    QString saveFileName(const QString &title, const QString &folder, const QString &filter) override;
    bool shellOpen(const QString &path) override;

private:
    QWidget *m_parent;
};

} // namespace platform
