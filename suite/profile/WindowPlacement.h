#pragma once

#include <QByteArray>
#include <QRect>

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
    // The show states the first number takes.
    static constexpr int ShowNormal = 1;
    static constexpr int ShowMinimized = 2;
    static constexpr int ShowMaximized = 3;
    // The placement of a main window, minimised, maximised or neither, whose normal rectangle
    // is `normal`; where it goes when minimised or maximised is left to the system (-1).
    static WindowPlacement of(bool minimized, bool maximized, const QRect &normal);
    QByteArray text() const;

    friend bool operator==(const WindowPlacement &, const WindowPlacement &) = default;
};

} // namespace suite::profile
