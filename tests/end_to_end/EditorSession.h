#pragma once

#include "quillpad/app/MainFrame.h"
#include "quillpad/app/MessageWindow.h"
#include "quillpad/app/QuillpadContext.h"

#include "tests/end_to_end/KeptProcessStarter.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/quillpad/app/QuillpadFixture.h"

#include <QTest>

namespace endtoend {

// The message editor running in the test, starting the suite's programs from `programFolder`.
struct EditorSession {
    explicit EditorSession(const QString &programFolder)
        : starter(programFolder),
          context(quillpad::app::QuillpadServices{prompter, quillpadtest::programFolder(), &dialogs, nullptr,
                                                  &starter, nullptr})
    {
    }

    // Starts the editor and types `text` into its new message; the message's window, or nullptr
    // when the editor did not start.
    quillpad::app::MessageWindow *typeNewMessage(const QString &text)
    {
        if (!context.start({}, nullptr))
            return nullptr;
        quillpad::app::MainFrame &frame = *context.frame();
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            return nullptr;
        quillpad::app::MessageWindow *message = frame.activeMessage();
        if (message) {
            message->edit().setFocus();
            QTest::keyClicks(&message->edit(), text);
        }
        return message;
    }

    fixtures::ScriptedPrompter prompter;
    quillpadtest::FillDialogs dialogs;
    KeptProcessStarter starter;
    quillpad::app::QuillpadContext context;
};

} // namespace endtoend
