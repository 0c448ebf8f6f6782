#include "quillpad/settings/MenuMasks.h"

#include "quillpad/settings/MenuMaskTable.h"
#include "platform/ScanfNumber.h"

namespace quillpad::settings {

MenuMasks MenuMasks::parse(QByteArrayView text)
{
    qsizetype at = 0;
    return parse(text, at);
}

MenuMasks MenuMasks::parse(QByteArrayView text, qsizetype &at)
{
    MenuMasks masks;
    for (int i = 0; i < Count; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != ',')
                break;
            ++at;
        }
        const std::optional<quint32> number = platform::ScanfNumber::hex(text, at);
        if (!number)
            break;
        masks.mask(Mask(i)) = *number;
    }
    return masks;
}

QByteArray MenuMasks::text() const
{
    QByteArray joined;
    for (int i = 0; i < Count; ++i) {
        if (i > 0)
            joined += ',';
        joined += QByteArray::number(mask(Mask(i)), 16).toUpper();
    }
    return joined;
}

quint32 MenuMasks::mask(Mask which) const
{
    return const_cast<MenuMasks *>(this)->mask(which);
}

quint32 &MenuMasks::mask(Mask which)
{
    switch (which) {
    case Mask::Mode:
        return modeMask;
    case Mask::CharacterSet:
        return characterSetMask;
    case Mask::Color:
        return colorMask;
    case Mask::Attribute:
        return attributeMask;
    case Mask::Option:
        return optionMask;
    case Mask::Animation:
        break;
    }
    return animationMask;
}

bool MenuMasks::isEnabled(int commandId, bool codesShown) const
{
    const std::optional<MenuMaskTable::MaskBit> bit = MenuMaskTable::bitOf(commandId);
    return codesShown && bit && hasBit(bit->mask, bit->bit);
}

bool MenuMasks::insertsAtFillWithoutAsking() const
{
    return hasBit(Mask::Attribute, 8) && !hasBit(Mask::Attribute, 4);
}

} // namespace quillpad::settings
