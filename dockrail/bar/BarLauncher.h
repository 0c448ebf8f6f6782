#pragma once

#include "dockrail/bar/BarButtons.h"

#include <QString>
#include <QStringList>

namespace platform {
class ProgramStarter;
class Prompter;
} // namespace platform

namespace dockrail::bar {

// What the bar's buttons start. The suite's programs are looked for in the install folder;
// the two paint programs in the paint folder, which the user picks the first time. Each
// program is started by its full path, without arguments and without waiting for it.
class BarLauncher {
public:
    static constexpr char MessageTitle[] = "Tarselink Bar";
    static constexpr char ProgramFilter[] = "All Files (*)";

    // The file names a button tries, in order, and the name it gives the user for them.
    struct Program {
        ButtonId button;
        QStringList fileNames;
        QString missingText; // asked when none of them is found
        bool inPaintFolder;
    };
    static Program programOf(ButtonId button);

    BarLauncher(platform::ProgramStarter &starter, platform::Prompter &prompter, QString installFolder,
                QString paintFolder);

    void start(ButtonId button);

    const QString &installFolder() const { return m_installFolder; }
    const QString &paintFolder() const { return m_paintFolder; }
    // Whether a folder was picked by hand in this run, so both are to be saved.
    bool pathsChanged() const { return m_pathsChanged; }

private:
    void startSuiteProgram(const Program &program);
    void startPaintProgram(const Program &program);
    // The folder of the file the user chooses after agreeing to look; empty when not.
    QString folderChosenByUser(const Program &program, const QString &startFolder);
    // The first of the program's files found in `folder`, else its last.
    static QString pathIn(const QString &folder, const Program &program);

    platform::ProgramStarter &m_starter;
    platform::Prompter &m_prompter;
    QString m_installFolder;
    QString m_paintFolder;
    bool m_pathsChanged = false;
};

} // namespace dockrail::bar
