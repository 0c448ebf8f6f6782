#pragma once

// What the simulator tells about itself: its About box and the link bar below the sign.
namespace mimicor::window::SimulatorInfo {

inline constexpr char ProgramName[] = "Mimicor";
inline constexpr char FileDescription[] = "Tarsel Sign Simulator";
inline constexpr char LegalNotice[] = "Copyright (C) Quenlow Devices, Inc.";
inline constexpr char FileVersion[] = "3.0.0";
inline constexpr char SpecialBuild[] = "RGB display";
// The colour depth of the sign's pictures, shown before the special build.
inline constexpr int PictureBits = 16;

// The link bar's text; it has no web address unless mimicor.ini names one.
inline constexpr char LinkText[] = "Tarselink";

} // namespace mimicor::window::SimulatorInfo
