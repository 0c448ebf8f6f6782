#pragma once

#include "quillpad/commands/CommandIds.h"

// The ids of the main window's own commands and of those a message window answers beside the
// code commands, as the menus, the toolbar and the accelerators give them.
namespace quillpad::app::FrameCommandIds {

// File
inline constexpr int New = 57600;
inline constexpr int Open = 57601;
inline constexpr int Close = 57602;
inline constexpr int Save = 57603;
inline constexpr int SaveAs = 57604;
inline constexpr int PrintSetup = 57606;
inline constexpr int Print = 57607;
inline constexpr int PrintPreview = 53717;
inline constexpr int FirstRecentFile = 57616; // the four recent files: 57616 to 57619
inline constexpr int Exit = 57665;
inline constexpr int Simulate = 32881;
inline constexpr int Transmit = 32882;

// Edit
inline constexpr int Undo = 53638;
inline constexpr int Cut = 53628;
inline constexpr int Copy = 53629;
inline constexpr int Paste = 53630;
inline constexpr int Find = 53633;
inline constexpr int FindAgainDown = 53634;
inline constexpr int FindAgainUp = 53635;
inline constexpr int Replace = 53636;
inline constexpr int SpellCheck = commands::CommandIds::SpellCheck;
inline constexpr int Customize = 32774;
inline constexpr int SetPassword = 32775;

// Snippet
inline constexpr int SnippetCapture = 32875;
inline constexpr int FirstSnippet = 32876; // Snippet 1 to 5: 32876 to 32880
inline constexpr int LastSnippet = 32880;

// View
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int ViewCodes = commands::CommandIds::ViewCodes;

// Window
inline constexpr int ArrangeIcons = 57649;
inline constexpr int Cascade = 57650;
inline constexpr int Tile = 57651;
inline constexpr int NextPane = 57680;
inline constexpr int PreviousPane = 57681;

// Help
inline constexpr int HelpContents = 32890;
inline constexpr int About = 57664;

} // namespace quillpad::app::FrameCommandIds
