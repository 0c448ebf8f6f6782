#pragma once

#include "platform/widgets/ProductInfo.h"

namespace quillpad::settings {

// What the message editor's About box tells of it.
inline platform::ProductInfo messageEditorProduct()
{
    return {QStringLiteral("Tarselink Message Editor"), QStringLiteral("3.0.0"), QString(),
            QStringLiteral("Writes the messages for the signs"), QStringLiteral("3.0.0"),
            QStringLiteral("Copyright (C) Quenlow Devices, Inc.")};
}

} // namespace quillpad::settings
