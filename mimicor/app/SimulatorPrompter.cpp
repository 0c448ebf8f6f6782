#include "mimicor/app/SimulatorPrompter.h"

#include <QDesktopServices>
#include <QUrl>

namespace mimicor::app {

platform::Prompter::Answer SimulatorPrompter::message(const QString &text, Buttons buttons, Icon icon,
                                                      const QString &title)
{
    return m_dialogs.message(text, buttons, icon, title);
}

std::optional<QString> SimulatorPrompter::input(const QString &prompt, const QString &title,
                                                const QString &defaultText, Echo echo)
{
    return m_dialogs.input(prompt, title, defaultText, echo);
}

QString SimulatorPrompter::openFileName(const QString &title, const QString &folder, const QString &filter,
                                        MissingFile missing)
{
    return m_dialogs.openFileName(title, folder, filter, missing);
}

QString SimulatorPrompter::saveFileName(const QString &title, const QString &folder, const QString &filter)
{
    return m_dialogs.saveFileName(title, folder, filter);
}

bool SimulatorPrompter::shellOpen(const QString &path)
{
    const QUrl address(path, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return QDesktopServices::openUrl(address);
    return m_dialogs.shellOpen(path);
}

} // namespace mimicor::app
