#pragma once

#include "platform/ProgramLauncher.h"

#include <QDir>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>

#include <memory>
#include <vector>

namespace endtoend {

// Starts the programs of the build's program folder as the launcher does, but keeps hold of
// them, so that the test can end the site manager it had the editor start.
class KeptProcessStarter final : public platform::ProgramStarter {
public:
    struct Start {
        QString program;
        platform::ShowState show;
    };

    // Programs are looked up in `folder`.
    explicit KeptProcessStarter(QString folder) : m_folder(std::move(folder)) {}

    ~KeptProcessStarter() override
    {
        for (const std::unique_ptr<QProcess> &process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
    }

    platform::StartResult start(const QString &program, const QStringList &arguments,
                                platform::ShowState show) override
    {
        starts.append({program, show});
        auto process = std::make_unique<QProcess>();
        process->setProgram(QDir(m_folder).filePath(program));
        process->setArguments(arguments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (show == platform::ShowState::MinimizedNoActivate)
            environment.insert(QString::fromLatin1(platform::ShowStateVariable), QStringLiteral("minimized-noactivate"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start();
        if (!process->waitForStarted())
            return {false, process->errorString()};
        m_processes.push_back(std::move(process));
        return {true, {}};
    }

    QList<Start> starts;

private:
    QString m_folder;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace endtoend
