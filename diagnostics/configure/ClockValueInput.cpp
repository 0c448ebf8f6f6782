#include "diagnostics/configure/ClockValueInput.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Clock.h"

#include <QDate>

namespace diagnostics {

namespace {

// Only "0" to "9": other scripts' digits would reach the sign as bytes it cannot read.
bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

TypedClockValue refused(const char *message)
{
    return {{}, QString::fromLatin1(message)};
}

} // namespace

TypedClockValue ReadTypedDate(const QString &typed)
{
    const char *const invalid = "Please put in a valid date, using the format mm-dd-yy.";
    // The box opens holding "mm-dd-yy": a letter of it left in means the date was not typed.
    if (typed.contains(u'y') || typed.contains(u'd') || typed.contains(u'm'))
        return refused(invalid);
    if (typed.size() != 8 || typed.left(4).indexOf(u'-') != 2 || typed.mid(4).indexOf(u'-') != 1)
        return refused("The date must be in the format mm-dd-yy.");
    const QString digits = typed.mid(0, 2) + typed.mid(3, 2) + typed.mid(6, 2);
    if (!allDigits(digits)
        || !QDate(2000 + digits.mid(4, 2).toInt(), digits.mid(0, 2).toInt(), digits.mid(2, 2).toInt()).isValid())
        return refused(invalid);
    return {digits.toLatin1(), {}};
}

TypedClockValue ReadTypedTime(const QString &typed)
{
    const char *const invalid = "Please enter a valid time, in 24 hour format.";
    if (typed.contains(u'h') || typed.contains(u'm'))
        return refused(invalid);
    if (typed.size() != 5 || typed.indexOf(u':') != 2)
        return refused("The time must be in the 24 hour format of hh:mm.");
    const QString digits = typed.mid(0, 2) + typed.mid(3, 2);
    if (!allDigits(digits) || digits.mid(0, 2).toInt() > 23 || digits.mid(2, 2).toInt() > 59)
        return refused(invalid);
    return {digits.toLatin1(), {}};
}

std::optional<QByteArray> ChosenClockValue(ConfigureRun &run, const char *currentOption, QStringView clockFormat,
                                           const char *box, TypedClockValue (*readTyped)(const QString &))
{
    // The format's fields stand in its own order (month first for a date) whatever the
    // computer's regional settings: QDateTime writes them in the C locale.
    if (run.controls.isSelected(ControlName(currentOption)))
        return run.context.clock.now().toString(clockFormat).toLatin1();
    const QString name = ControlName(box);
    const TypedClockValue typed = readTyped(run.controls.text(name));
    if (!typed.refusal.isEmpty()) {
        run.refuse(typed.refusal, name);
        return std::nullopt;
    }
    return typed.value;
}

} // namespace diagnostics
