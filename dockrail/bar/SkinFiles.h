#pragma once

#include "dockrail/bar/BarButtons.h"

#include <QString>

#include <array>

namespace dockrail::bar {

// The files of one skin: the face picture the user chose, and beside it the button pictures
// named like it with its last three characters replaced by the button's number.
struct SkinFiles {
    QString face;
    // Per button, in the order of Buttons; empty where the skin has no picture for it.
    std::array<QString, Buttons.size()> buttons;

    static SkinFiles find(const QString &facePath);
    // The picture file a skin would have for `button`; empty when the path is too short.
    static QString buttonFileOf(const QString &facePath, const BarButton &button);
};

} // namespace dockrail::bar
