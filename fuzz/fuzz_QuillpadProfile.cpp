// The message editor's profile: the bytes of a file, parsed once, then every key the editor
// reads, and the same bytes taken as a MenuItems value.
#include "fuzz/FuzzInput.h"

#include "quillpad/settings/QuillpadProfile.h"

using fuzz::check;
using namespace quillpad::settings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const QSize screen(input.word(), input.word());
    const QByteArray bytes = input.rest();
    const QuillpadProfile::Reading profile(platform::ProfileFile::Snapshot::parse(bytes));

    profile.seriesName();
    profile.iconStyle();
    profile.dateFormat();
    profile.defaultFont();
    profile.pointSize();
    for (const MenuMasks &masks : {profile.menuMasks(), MenuMasks::parse(bytes)})
        check(MenuMasks::parse(masks.text()) == masks);

    // A placement taken is on the screen, not minimised, and written back the same.
    if (const auto placement = profile.frameWindow(screen)) {
        check(placement->showState != QuillpadProfile::ShowMinimized);
        check(placement->normalLeft < screen.width() && placement->normalRight > 0);
        check(placement->normalTop < screen.height() && placement->normalBottom > 0);
        check(suite::profile::WindowPlacement::parse(placement->text()) == placement);
    }

    for (const WindowsColor color : profile.customColors())
        check(WindowsColor::parse(color.text()) == color);
    const WindowsColor last = profile.lastColor();
    check(WindowsColor::parse(last.text()) == last);

    const QStringList variables = profile.variables();
    check(variables.size() <= QuillpadProfile::MaxVariables);
    for (const QString &name : variables)
        check(!name.isEmpty());
    return 0;
}
