#pragma once

// The ids of the site manager's commands, as the menu, the toolbar and the accelerators give
// them.
namespace venuebook::app::FrameCommandIds {

// File
inline constexpr int NewSite = 57600;
inline constexpr int OpenSite = 57601;
inline constexpr int NewGroup = 32771;
inline constexpr int OpenGroup = 32772;
inline constexpr int Remove = 32776;
inline constexpr int Transmit = 32780;
inline constexpr int Exit = 57665;

// Edit
inline constexpr int ConnectionDevice = 32777;
inline constexpr int CounterFile = 32778;
inline constexpr int NewsFile = 32779;
inline constexpr int AutomodeFile = 32789;
inline constexpr int TuneFile = 32790;
inline constexpr int SelectAll = 32785;
inline constexpr int DeselectAll = 32786;
inline constexpr int SwitchPane = 32788;
inline constexpr int PreviousPane = 57681;
inline constexpr int Preferences = 32783;
inline constexpr int SetPassword = 32792;
inline constexpr int Copy = 57634;
inline constexpr int Paste = 57637;
inline constexpr int Cut = 57635;
inline constexpr int Undo = 57643;

// Messages
inline constexpr int Add = 32773;
inline constexpr int Insert = 32774;
inline constexpr int Replace = 32775;
inline constexpr int Schedule = 32781;
inline constexpr int Edit = 32784;

// View
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;

// Help
inline constexpr int HelpContents = 32791;
inline constexpr int Help = 57670; // the site editor's Help button
inline constexpr int About = 57664;

} // namespace venuebook::app::FrameCommandIds
