#include "platform/ProgramLauncher.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace platform {

namespace {

constexpr char MinimizedNoActivateValue[] = "minimized-noactivate";

bool isBareName(const QString &program)
{
    return !program.isEmpty() && program != QLatin1String(".") && program != QLatin1String("..") &&
           !program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'));
}

} // namespace

ShowState requestedShowState()
{
    return qEnvironmentVariable(ShowStateVariable) == QLatin1String(MinimizedNoActivateValue)
               ? ShowState::MinimizedNoActivate
               : ShowState::Normal;
}

ProgramLauncher::ProgramLauncher(QString folder)
    : m_folder(folder.isEmpty() ? Folders::programFolder() : std::move(folder))
{
}

QString ProgramLauncher::pathOf(const QString &program) const
{
    if (!isBareName(program))
        return {};
    return QDir(m_folder).absoluteFilePath(program);
}

StartResult ProgramLauncher::start(const QString &program, const QStringList &arguments, ShowState show)
{
    const QString path = pathOf(program);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return {false, QStringLiteral("The program %1 was not found in %2.")
                           .arg(program, QDir::toNativeSeparators(m_folder))};
    if (!file.isExecutable())
        return {false, QStringLiteral("The program %1 cannot be run.").arg(QDir::toNativeSeparators(path))};

    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setWorkingDirectory(m_folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (show == ShowState::MinimizedNoActivate)
        environment.insert(QString::fromLatin1(ShowStateVariable), QString::fromLatin1(MinimizedNoActivateValue));
    else
        environment.remove(QString::fromLatin1(ShowStateVariable));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return {false, QStringLiteral("The program %1 could not be started: %2")
                           .arg(QDir::toNativeSeparators(path), process.errorString())};
    return {true, {}};
}

} // namespace platform
