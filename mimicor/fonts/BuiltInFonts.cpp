#include "mimicor/fonts/BuiltInFonts.h"

namespace mimicor::fonts {

QString BuiltInCharsetFolder()
{
    return QStringLiteral(":/mimicor/charsets");
}

screen::CharsetTables LoadBuiltInCharset(int font, bool narrowSpacing)
{
    return screen::LoadCharset(BuiltInCharsetFolder(), font, narrowSpacing);
}

} // namespace mimicor::fonts
