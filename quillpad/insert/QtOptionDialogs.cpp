#include "quillpad/insert/QtOptionDialogs.h"

#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "quillpad/insert/InsertCustomSpeedDialog.h"
#include "quillpad/insert/InsertDateDialog.h"
#include "quillpad/insert/InsertStringDialog.h"
#include "quillpad/insert/InsertVariableDialog.h"
#include "quillpad/insert/SnapreelFrames.h"
#include "quillpad/insert/SnapreelSetupDialog.h"
#include "quillpad/insert/TickerSymbolDialog.h"
#include "quillpad/settings/QuillpadProfile.h"

namespace quillpad::insert {

using platform::Prompter;

void QtOptionDialogs::tellProfileResult(const QStringList &messages)
{
    for (const QString &text : messages)
        m_services.prompter.message(text, Prompter::Buttons::Ok, Prompter::Icon::Exclamation, m_services.messageTitle);
}

std::optional<int> QtOptionDialogs::askDateFormat()
{
    InsertDateDialog dialog(m_services.profile.read().dateFormat(), m_services.clock, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int format = dialog.chosenFormat();
    tellProfileResult(m_services.profile.setDateFormat(format).messages());
    return format;
}

std::optional<int> QtOptionDialogs::askCustomHold()
{
    InsertCustomSpeedDialog dialog(m_services.prompter, m_services.messageTitle, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.tenths();
}

std::optional<char> QtOptionDialogs::askStringLabel()
{
    InsertStringDialog dialog(m_services.prompter, m_services.messageTitle, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.label();
}

std::optional<char> QtOptionDialogs::askTickerLabel()
{
    return TickerSymbolDialog::ask(TickerSymbols::inFolder(m_services.programFolder), m_services.prompter,
                                   m_services.messageTitle, m_parent);
}

std::optional<QByteArray> QtOptionDialogs::askVariableName()
{
    InsertVariableDialog dialog(m_services.profile.read().variables(), m_services.prompter, m_services.messageTitle,
                                m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    tellProfileResult(m_services.profile.rememberVariable(dialog.name()).messages());
    return platform::Cp1252::fromUnicode(dialog.name());
}

std::optional<commands::OptionDialogs::FrameHolds> QtOptionDialogs::askFrameHolds(const QString &firstFrame)
{
    const SnapreelFrames frames(firstFrame);
    if (frames.count() == 0) {
        m_services.prompter.message(SnapreelFrames::notASnapreelText(firstFrame), Prompter::Buttons::Ok,
                                    Prompter::Icon::Exclamation, m_services.messageTitle);
        return std::nullopt;
    }
    SnapreelSetupDialog dialog(frames.caption(), m_services.prompter, m_services.messageTitle, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.holds();
}

} // namespace quillpad::insert
