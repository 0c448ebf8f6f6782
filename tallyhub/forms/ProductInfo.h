#pragma once

#include "platform/widgets/ProductInfo.h"

// What the About box shows of the program.
namespace tallyhub::forms::ProductInfo {

inline constexpr char ProductName[] = "Tarselink Communications Manager";
inline constexpr char ProductVersion[] = "3.0.0";
inline constexpr char FileVersion[] = "3.0.0";
inline constexpr char FileDescription[] = "Queues the site jobs and sends them to the signs";
inline constexpr char SpecialBuild[] = "";
inline constexpr char LegalNotice[] = "Copyright (C) Quenlow Devices, Inc.";

// All of it, for the About box.
inline platform::ProductInfo all()
{
    return {QString::fromLatin1(ProductName), QString::fromLatin1(ProductVersion), QString::fromLatin1(SpecialBuild),
            QString::fromLatin1(FileDescription), QString::fromLatin1(FileVersion), QString::fromLatin1(LegalNotice)};
}

} // namespace tallyhub::forms::ProductInfo
