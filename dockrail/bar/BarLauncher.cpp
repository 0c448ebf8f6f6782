#include "dockrail/bar/BarLauncher.h"

#include "platform/ProgramLauncher.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>

namespace dockrail::bar {

namespace {

QString missingText(const char *application)
{
    return QStringLiteral("Can not find the %1 application, would you like to find it yourself?")
        .arg(QLatin1String(application));
}

} // namespace

BarLauncher::Program BarLauncher::programOf(ButtonId button)
{
    switch (button) {
    case ButtonId::Editor:
        return {button, {QStringLiteral("Quillpad"), QStringLiteral("Editor")}, missingText("Editor"), false};
    case ButtonId::SiteManager:
        return {button, {QStringLiteral("Venuebook")}, missingText("Site Manager"), false};
    case ButtonId::CommsManager:
        return {button, {QStringLiteral("Tallyhub")}, missingText("Com Manager"), false};
    case ButtonId::Paint:
        return {button, {QStringLiteral("psp.exe")}, missingText("Paint Shop Pro"), true};
    case ButtonId::Animation:
        return {button, {QStringLiteral("anim.exe")}, missingText("Paint Shop Pro Animation"), true};
    }
    return {};
}

BarLauncher::BarLauncher(platform::ProgramStarter &starter, platform::Prompter &prompter, QString installFolder,
                         QString paintFolder)
    : m_starter(starter), m_prompter(prompter), m_installFolder(std::move(installFolder)),
      m_paintFolder(std::move(paintFolder))
{
}

void BarLauncher::start(ButtonId button)
{
    const Program program = programOf(button);
    if (program.inPaintFolder)
        startPaintProgram(program);
    else
        startSuiteProgram(program);
}

QString BarLauncher::pathIn(const QString &folder, const Program &program)
{
    const QDir dir(folder);
    for (const QString &name : program.fileNames) {
        if (QFileInfo(dir.filePath(name)).isFile())
            return dir.filePath(name);
    }
    return dir.filePath(program.fileNames.constLast());
}

void BarLauncher::startSuiteProgram(const Program &program)
{
    if (!m_installFolder.isEmpty()) {
        const QString path = pathIn(m_installFolder, program);
        if (QFileInfo(path).isFile()) {
            m_starter.start(path, {}, platform::ShowState::Normal);
            return;
        }
    }
    const QString folder = folderChosenByUser(program, m_installFolder);
    if (folder.isEmpty())
        return;
    m_installFolder = folder;
    m_pathsChanged = true;
    // The program's own name is started from that folder, whichever file was chosen there.
    m_starter.start(pathIn(m_installFolder, program), {}, platform::ShowState::Normal);
}

void BarLauncher::startPaintProgram(const Program &program)
{
    if (m_paintFolder.isEmpty()) {
        const QString folder = folderChosenByUser(program, {});
        if (folder.isEmpty())
            return;
        m_paintFolder = folder;
        m_pathsChanged = true;
    }
    // A paint program that cannot be started is let be, as any failed start of the bar.
    m_starter.start(pathIn(m_paintFolder, program), {}, platform::ShowState::Normal);
}

QString BarLauncher::folderChosenByUser(const Program &program, const QString &startFolder)
{
    using platform::Prompter;
    if (m_prompter.message(program.missingText, Prompter::Buttons::YesNo, Prompter::Icon::None,
                           QString::fromLatin1(MessageTitle)) != Prompter::Answer::Yes)
        return {};
    const QString chosen = m_prompter.openFileName(QStringLiteral("Open"), startFolder,
                                                   QString::fromLatin1(ProgramFilter),
                                                   Prompter::MissingFile::Refused);
    if (chosen.isEmpty())
        return {};
    return QFileInfo(chosen).absolutePath();
}

} // namespace dockrail::bar
