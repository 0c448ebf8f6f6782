#include "venuebook/messages/ImmediateWarning.h"

#include "venuebook/messages/MessageRows.h"
#include "venuebook/messages/MessageTexts.h"

#include "platform/Cp1252.h"

namespace venuebook::messages {

namespace {
// The keyboard product, which knows no Immediate start.
constexpr int KeyboardLevel = 1;
} // namespace

std::optional<QString> immediateWarning(qint32 startDay, int level, const QByteArray &siteName,
                                        const suite::profile::VenuebookReading &settings)
{
    if (startDay != ImmediateStartDay || !settings.showsImmediateWarning(level))
        return std::nullopt;
    const QString &text = level == KeyboardLevel ? MessageTexts::ImmediateLevelOne : MessageTexts::ImmediateOtherLevels;
    return text.arg(platform::Cp1252::toUnicode(siteName));
}

} // namespace venuebook::messages
