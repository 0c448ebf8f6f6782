#pragma once

#include "mimicor/reader/TokenList.h"

namespace mimicor {

class CodeSelection;
class PictureNames;
class ProtocolByteReader;
struct TextParseState;

enum class FileKind { Text, String };

// The tokens of a text or string file's content, read up to and including its ETX or EOT (or
// the end of the buffer). The end token is the caller's. A string call inside a string file
// is passed over: the display follows only one level of string calls.
TokenList ParseTextFile(ProtocolByteReader &reader, TextParseState &state, CodeSelection &selection,
                        PictureNames &names, FileKind kind);

} // namespace mimicor
