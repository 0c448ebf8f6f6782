#pragma once

#include "quillpad/app/QuillpadContext.h"
#include "quillpad/commands/CodeDialogs.h"

#include "tests/fixtures/ModalAnswerer.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace quillpadtest {

// Where the build puts the programs and the icon bundles.
inline QString programFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
}

// The code commands' questions, always answered Fill and red.
class FillDialogs final : public quillpad::commands::CodeDialogs {
public:
    std::optional<quillpad::commands::LinePosition> askLinePosition(const quillpad::commands::LinePositionRequest &) override
    {
        return quillpad::commands::LinePosition::Fill;
    }
    std::optional<quint32> chooseRgbColor() override { return 0xFF0000; }
};

using fixtures::ModalAnswerer;

// A started editor with its own folders and a scripted user.
struct StartedEditor {
    explicit StartedEditor(const QString &folder = programFolder())
        : context(quillpad::app::QuillpadServices{prompter, folder, &dialogs, nullptr})
    {
    }

    fixtures::PrivateChannels runtime;
    fixtures::TestFolders folders;
    fixtures::ScriptedPrompter prompter;
    FillDialogs dialogs;
    quillpad::app::QuillpadContext context;
};

} // namespace quillpadtest
