#pragma once

#include "tests/fixtures/ScriptedPrompter.h"

#include <QList>

// The scripted prompter, also keeping what each file dialog was opened with.
class RecordingPrompter final : public platform::Prompter {
public:
    struct FileDialog {
        QString title;
        QString initialName;
        QString filter;
        MissingFile missing;
    };

    fixtures::ScriptedPrompter script;
    QList<FileDialog> fileDialogs;

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override
    {
        return script.message(text, buttons, icon, title);
    }
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText,
                                 Echo echo) override
    {
        return script.input(prompt, title, defaultText, echo);
    }
    QString openFileName(const QString &title, const QString &folder, const QString &filter,
                         MissingFile missing) override
    {
        fileDialogs.append({title, folder, filter, missing});
        return script.openFileName(title, folder, filter, missing);
    }
    QString saveFileName(const QString &title, const QString &folder, const QString &filter) override
    {
        return script.saveFileName(title, folder, filter);
    }
    bool shellOpen(const QString &path) override { return script.shellOpen(path); }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const fixtures::ScriptedPrompter::Shown &shown : script.messages)
            texts << shown.text;
        return texts;
    }
};
