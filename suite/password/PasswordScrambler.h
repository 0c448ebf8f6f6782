#pragma once

#include <QByteArray>

// The keyless, randomised scrambler with which the editor and the site manager used to keep
// their passwords. Passwords are now stored hashed (PasswordHash); the pair stays so that a
// value saved by an older version still opens, until the next Set Password replaces it.
//
// The scrambled text holds one group per plain character: the character's final value v
// (always 32..122), then the offsets that led from the character to v, last drawn first. A
// positive offset is stored as itself, a subtracted one negated (a byte above 127). Every value
// between the character and v lies outside 32..122, which is what lets the reader walk back.
namespace suite::password {

// The range the positive offsets are drawn from. Never 0, printable, and narrower than
// 32..122, so that one step never jumps over the range.
inline constexpr int ScrambleOffsetMin = 40;
inline constexpr int ScrambleOffsetMax = 91;

// Scrambles the plain bytes anew at every call, so that one password scrambled twice gives
// two different texts. A plain byte outside 32..122 does not come back from UnscramblePassword.
QByteArray ScramblePassword(QByteArrayView plain);

// Walks each group back from its first byte until the value lands in 32..122. Reads the text up
// to its end or its first NUL, nothing beyond; a damaged text gives whatever the walk gives,
// and a single byte gives the empty text.
QByteArray UnscramblePassword(QByteArrayView scrambled);

} // namespace suite::password
