#pragma once

#include <QByteArray>

#include <optional>

namespace suite::profile {

// The main window's placement as [Settings] "FrameWnd" keeps it: ten decimal numbers separated
// by ",", in the order of the fields below.
struct WindowPlacement {
    int showState = 0;
    int flags = 0;
    int minimizedX = 0;
    int minimizedY = 0;
    int maximizedX = 0;
    int maximizedY = 0;
    int normalLeft = 0;
    int normalRight = 0;
    int normalTop = 0;
    int normalBottom = 0;

    // The placement a value holds: ten numbers, each of blanks, an optional sign and digits,
    // each but the last followed at once by ","; what follows the tenth is not read. Nothing
    // unless all ten can be read and each fits in an int.
    static std::optional<WindowPlacement> parse(QByteArrayView text);
    QByteArray text() const;

    friend bool operator==(const WindowPlacement &, const WindowPlacement &) = default;
};

} // namespace suite::profile
