#pragma once

// The character after STX that says what a command does.
namespace protocol::CommandCode {

inline constexpr char WriteTextFile = 'A';        // file label (one character), then the text
inline constexpr char WriteStringFile = 'G';      // file label (one character), then the text
inline constexpr char WriteDotsPictureI = 'I';    // the three dots picture kinds: picture name,
inline constexpr char WriteDotsPictureM = 'M';    // size and pixel rows
inline constexpr char WriteDotsPictureK = 'K';
inline constexpr char WriteSpecialFunction = 'E'; // special function label, then its data
inline constexpr char ReadSpecialFunction = 'F';  // special function label, then the read's arguments
inline constexpr char CompressedData = 'Q';       // compressed transfer of the communications manager
inline constexpr char CompressedDataLower = 'q';

} // namespace protocol::CommandCode
