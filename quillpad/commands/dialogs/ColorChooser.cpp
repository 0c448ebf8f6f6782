#include "quillpad/commands/dialogs/ColorChooser.h"

#include "platform/Prompter.h"
#include "quillpad/settings/QuillpadProfile.h"

#include <QColorDialog>

namespace quillpad::commands {

using settings::QuillpadProfile;
using settings::WindowsColor;

ColorChooser::ColorChooser(QuillpadProfile &profile, platform::Prompter &prompter, QWidget *parent)
    : m_profile(profile), m_prompter(prompter), m_parent(parent)
{
}

QColor ColorChooser::toColor(WindowsColor color)
{
    return QColor(color.red(), color.green(), color.blue());
}

WindowsColor ColorChooser::fromColor(const QColor &color)
{
    return WindowsColor::fromRgb(quint32(color.rgb()) & 0xFFFFFFu);
}

std::optional<quint32> ColorChooser::choose()
{
    const QuillpadProfile::Reading reading = m_profile.read();
    // The dialog's custom colours are shared by every colour dialog of the program, so they
    // are set from the profile each time it opens.
    const QuillpadProfile::CustomColors custom = reading.customColors();
    for (int i = 0; i < QuillpadProfile::CustomColorCount; ++i)
        QColorDialog::setCustomColor(i, toColor(custom[std::size_t(i)]));

    QColorDialog dialog(toColor(reading.lastColor()), m_parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    const WindowsColor chosen = fromColor(dialog.selectedColor());
    QuillpadProfile::CustomColors chosenCustom;
    for (int i = 0; i < QuillpadProfile::CustomColorCount; ++i)
        chosenCustom[std::size_t(i)] = fromColor(QColorDialog::customColor(i));
    const suite::profile::ProfileResult written = m_profile.setColors(chosen, chosenCustom);
    for (const QString &text : written.messages())
        m_prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation, QString());
    return chosen.rgb();
}

} // namespace quillpad::commands
