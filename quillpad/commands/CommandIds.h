#pragma once

// The ids of the message view's code commands, as its menus and accelerators give them.
namespace quillpad::commands::CommandIds {

inline constexpr int SpellCheck = 32773;

// Modes: Automode to Explode, one id each, in menu order.
inline constexpr int Automode = 32776;
inline constexpr int Scroll = 32788;
inline constexpr int LastMode = 32804;

inline constexpr int ViewCodes = 32805;

// Characters: the fourteen character sets, the colours, the attributes.
inline constexpr int FirstCharacterSet = 32806;
inline constexpr int LastCharacterSet = 32819;
inline constexpr int FirstColor = 32820;
inline constexpr int RgbColor = 32832;
inline constexpr int Normal = 32833;
inline constexpr int Wide = 32834;
inline constexpr int Shadow = 32840;

// Options.
inline constexpr int Time = 32841;
inline constexpr int Date = 32842;
inline constexpr int CustomSpeed = 32851;
inline constexpr int NewLine = 32852;
inline constexpr int NewPage = 32853;
inline constexpr int FirstAnimation = 32854; // Cherry Bomb
inline constexpr int LastAnimation = 32862;  // Welcome
inline constexpr int StringCall = 32863;
inline constexpr int TickerSymbol = 32864;
inline constexpr int Variable = 32865;
inline constexpr int Graphic = 32871;
inline constexpr int Flick = 32872;
inline constexpr int Gif = 32873;
inline constexpr int MessageCall = 32874;

} // namespace quillpad::commands::CommandIds
