#pragma once

// What the About box shows of the program.
namespace tallyhub::forms::ProductInfo {

inline constexpr char ProductName[] = "Tarselink Communications Manager";
inline constexpr char ProductVersion[] = "3.0.0";
inline constexpr char FileVersion[] = "3.0.0";
inline constexpr char FileDescription[] = "Queues the site jobs and sends them to the signs";
inline constexpr char SpecialBuild[] = "";
inline constexpr char LegalNotice[] = "Copyright (C) Quenlow Devices, Inc.";

} // namespace tallyhub::forms::ProductInfo
