#pragma once

#include <QString>
#include <QStringList>

// Starting another program of the suite. Programs are found in the program folder only, by
// their bare names, never along the search path, so that what is started is always the
// suite's own program.
namespace platform {

// How the started program shows its main window. It learns it from the environment value
// ShowStateVariable, which ProgramLauncher sets for every program it starts.
enum class ShowState {
    Normal,
    MinimizedNoActivate, // minimised, and the program that is active stays so
};

inline constexpr char ShowStateVariable[] = "TARSELINK_SHOW_STATE";

// The show state this program was started with; Normal unless a launcher asked otherwise.
ShowState requestedShowState();

struct StartResult {
    bool started = false;
    QString error; // why it did not start, for the user; empty when it started
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program without waiting for it.
    virtual StartResult start(const QString &program, const QStringList &arguments, ShowState show) = 0;
};

class ProgramLauncher : public ProgramStarter {
public:
    // Programs are looked up in `folder`; by default the folder of the running program.
    explicit ProgramLauncher(QString folder = {});

    // The program file a bare name stands for; empty when the name is not a bare file name.
    QString pathOf(const QString &program) const;

    StartResult start(const QString &program, const QStringList &arguments, ShowState show) override;

private:
    QString m_folder;
};

} // namespace platform
