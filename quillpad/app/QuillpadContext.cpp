#include "quillpad/app/QuillpadContext.h"

#include "quillpad/app/MainFrame.h"
#include "quillpad/app/MessageWindow.h"
#include "quillpad/app/QuillpadTexts.h"
#include "quillpad/commands/dialogs/QtCodeDialogs.h"
#include "quillpad/document/DocumentCommandLine.h"
#include "quillpad/insert/QtOptionDialogs.h"

#include "suite/password/forms/PasswordCheckDialog.h"

#include "platform/Folders.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"
#include "platform/Prompter.h"
#include "platform/widgets/WindowActivation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace quillpad::app {

QuillpadContext::QuillpadContext(QuillpadServices services)
    : m_services(std::move(services)),
      m_profile(settings::QuillpadProfile::inWindowsFolder()),
      m_password(suite::password::PasswordStore::editor()),
      m_recentFiles(platform::ProfileFile(m_profile.path())),
      m_launcher(m_services.programFolder),
      m_transmission({m_services.prompter, m_services.starter ? *m_services.starter : m_launcher, clock(),
                      platform::Folders::installFolder(), QuillpadTexts::Title}),
      m_snippets(m_services.programFolder, &m_icons, m_services.prompter, QuillpadTexts::Title)
{
}

QuillpadContext::~QuillpadContext()
{
    // The windows go before the services they use.
    m_activation.reset();
    m_frame.reset();
}

commands::CodeDialogs &QuillpadContext::codeDialogs()
{
    if (m_services.codeDialogs)
        return *m_services.codeDialogs;
    if (!m_ownCodeDialogs)
        m_ownCodeDialogs = std::make_unique<commands::QtCodeDialogs>(m_profile, m_services.prompter, m_frame.get());
    return *m_ownCodeDialogs;
}

commands::OptionDialogs *QuillpadContext::optionDialogs()
{
    if (m_services.optionDialogs)
        return m_services.optionDialogs;
    if (!m_ownOptionDialogs)
        m_ownOptionDialogs = std::make_unique<insert::QtOptionDialogs>(
            insert::QtOptionDialogs::Services{m_profile, m_services.prompter, clock(), m_services.programFolder,
                                              QuillpadTexts::Title},
            m_frame.get());
    return m_ownOptionDialogs.get();
}

bool QuillpadContext::passPasswordGate()
{
    if (!m_password.isSet())
        return true;
    suite::password::forms::PasswordCheckDialog dialog(m_password, m_services.prompter);
    return dialog.exec() == QDialog::Accepted;
}

bool QuillpadContext::start(const QString &path, platform::InstanceChannel *channel)
{
    if (!passPasswordGate())
        return false;
    const settings::QuillpadProfile::Reading profile = m_profile.read();
    if (!loadIconStyle(profile.iconStyle()))
        return false;
    m_masks = profile.menuMasks();

    m_frame = std::make_unique<MainFrame>(*this);
    if (!path.isEmpty()) {
        if (!m_frame->openMessage(path))
            return false;
    } else {
        m_frame->newMessage();
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_frame->showAt(profile.frameWindow(screen ? screen->size() : QSize()));

    if (channel) {
        m_activation = std::make_unique<platform::WindowActivation>(*channel, *m_frame);
        QObject::connect(channel, &platform::InstanceChannel::received, m_frame.get(),
                         [this](qint32 kind, qint32, qint32, const QByteArray &data, qint32 &answer) {
                             if (kind == platform::InstanceKind::OpenDocument)
                                 answer = takeHandOver(kind, data);
                         });
    }
    return true;
}

qint32 QuillpadContext::takeHandOver(qint32 kind, const QByteArray &data)
{
    if (kind != platform::InstanceKind::OpenDocument || !m_frame)
        return 0;
    const QString path = document::DocumentCommandLine::pathOf(data);
    // Opened after the answer, so that the later start is not held while a failure is told.
    if (!path.isEmpty())
        QTimer::singleShot(0, m_frame.get(), [this, path] { m_frame->openMessage(path); });
    return 1;
}

bool QuillpadContext::loadIconStyle(icons::IconStyle style)
{
    if (!m_icons.load(m_services.programFolder, style)) {
        m_services.prompter.message(icons::IconLibrary::loadFailureText(style), platform::Prompter::Buttons::Ok,
                                    platform::Prompter::Icon::Exclamation, QuillpadTexts::Title);
        return false;
    }
    if (m_profile.read().iconStyle() != style)
        tellProfileResult(m_profile.setIconStyle(style));
    return true;
}

void QuillpadContext::applyCustomizeChoice(const settings::CustomizeChoice &choice, MessageWindow &window)
{
    tellProfileResult(m_profile.setSeries(choice.series));
    m_masks = choice.series.masks;
    if (choice.styleChanged())
        loadIconStyle(choice.style);
    if (choice.tabWidthChanged())
        window.setTabWidth(choice.tabWidth);
    if (m_frame)
        m_frame->updateCommandStates();
}

void QuillpadContext::tellProfileResult(const suite::profile::ProfileResult &result)
{
    suite::profile::tellProfileResult(m_services.prompter, result, QuillpadTexts::Title);
}

} // namespace quillpad::app
