#pragma once

#include <QString>

namespace platform {

// A menu caption as it reads without its mnemonic marks: every "&" that no "&" follows goes,
// so of "&&" one "&" stays.
QString withoutMnemonicMarks(const QString &caption);

} // namespace platform
