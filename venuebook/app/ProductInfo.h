#pragma once

// What the About box shows of the program.
namespace venuebook::app::ProductInfo {

inline constexpr char ProductName[] = "Tarselink Site Manager";
inline constexpr char ProductVersion[] = "3.0.0";
inline constexpr char FileVersion[] = "3.0.0";
inline constexpr char FileDescription[] = "Keeps the sites, their signs and messages, and builds their jobs";
inline constexpr char SpecialBuild[] = "";
inline constexpr char LegalNotice[] = "Copyright (C) Quenlow Devices, Inc.";

} // namespace venuebook::app::ProductInfo
