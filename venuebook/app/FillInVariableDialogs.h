#pragma once

#include "venuebook/document/FillInDialogs.h"

class QWidget;

namespace venuebook::app {

// The fill-in questions of the document, each a modal FillInVariableDialog over the main window.
class FillInVariableDialogs final : public document::FillInDialogs {
public:
    explicit FillInVariableDialogs(QWidget &mainWindow) : m_mainWindow(mainWindow) {}

    std::optional<venuebook::job::FillInAnswer> ask(const venuebook::job::FillInQuestion &question) override;

private:
    QWidget &m_mainWindow;
};

} // namespace venuebook::app
