#pragma once

#include <QString>
#include <QStringList>

namespace kickstand::setup {

// What the sign-type page offers for a sign type, decided from its text.
enum class SignKind { FullMatrix, CharacterMatrix, OutdoorFullColor, Preset };

// The first test that holds decides: "Full Matrix", "Character Matrix", "Korvella 8300"
// (substrings, with case); any other type is a preset.
SignKind signKindOf(const QString &signType);

struct SizeChoices {
    QStringList first; // columns or characters
    QStringList rows;
    bool characters = false; // the first list counts characters ("Characters:")
    QString multiColorCaption;
};

// The sizes of a user-sized kind, ascending; empty lists for a preset.
SizeChoices sizeChoicesOf(SignKind kind);

} // namespace kickstand::setup
