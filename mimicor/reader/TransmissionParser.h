#pragma once

#include "mimicor/reader/TokenList.h"

#include <QByteArrayView>

namespace mimicor {

class CodeSelection;
class SignStores;

// Reads a received buffer and stores the text files, string files and pictures it holds. It
// checks no checksum and no address: it scans for STX, reads the five commands it knows and
// passes over everything else. Malformed bytes yield fewer tokens, never a failure.
void ParseTransmission(QByteArrayView buffer, SignStores &stores, CodeSelection &selection);

// A stored file parsed again from its raw copy, for a display with other capabilities; the
// end token matches the file's kind. Empty when the copy holds no text or string file.
TokenList ParseStoredFile(const TokenList &stored, SignStores &stores, CodeSelection &selection);

} // namespace mimicor
