#pragma once

#include "tests/tickerbox/RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// What every run of an editor shows the user about its file.
namespace editor_checks {

// The one file dialog the run opened: an Open dialog offering `initialName`, which also takes
// a file that does not exist yet.
inline void verifyFileDialog(const RecordingPrompter &prompter, const QString &initialName, const QString &filter)
{
    QCOMPARE(prompter.fileDialogs.size(), 1);
    QCOMPARE(prompter.fileDialogs[0].title, QStringLiteral("Open"));
    QCOMPARE(prompter.fileDialogs[0].initialName, initialName);
    QCOMPARE(prompter.fileDialogs[0].filter, filter);
    QCOMPARE(prompter.fileDialogs[0].missing, platform::Prompter::MissingFile::Accepted);
}

// The one message of a run whose file could not be written; `kind` is "counter" or "news".
inline void verifyNotWritten(const RecordingPrompter &prompter, const QString &kind, const QString &path)
{
    QCOMPARE(prompter.script.messages.size(), 1);
    const QString &text = prompter.script.messages[0].text;
    const QString prefix =
        QStringLiteral("The %1 file %2 could not be written: ").arg(kind, QDir::toNativeSeparators(path));
    QVERIFY2(text.startsWith(prefix), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("\r\nThe file was left as it was.")));
}

// A folder the user may not write to while this lives. A user who may write to any folder
// gets it back at once: `holds()` is false then.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(m_path).isWritable())
            restore();
    }
    ~ReadOnlyFolder() { restore(); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool holds() const { return m_holds; }
    void restore()
    {
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_holds = false;
    }

private:
    QString m_path;
    bool m_holds = true;
};

} // namespace editor_checks
