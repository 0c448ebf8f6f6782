#pragma once

#include <QString>

// The devices behind the printer ports and the USB bulk device, from section [Ports] of
// WIN.INI in the Windows folder: "LPT1".."LPT3" (by default /dev/lp0../dev/lp2), and "USB"
// (the control device), "USBPIPE00" (the pipe the sign's replies come in by) and
// "USBPIPE01" (the pipe written to), which have no default. A path holding a NUL is no
// path, and an empty printer entry stands for the default.
namespace tallyhub::PortDevices {

// Port codes 256..258 stand for LPT1..LPT3.
inline constexpr int FirstPrinterPortCode = 256;
inline constexpr int LastPrinterPortCode = 258;

// "LPT1".."LPT3" for a printer port code, else empty.
QString printerPortName(int portCode);
// The device of a printer port code; empty for any other code.
QString printerDevicePath(int portCode);

struct UsbDevicePaths {
    QString control;
    QString readPipe;
    QString writePipe;
};
UsbDevicePaths usbDevicePaths();

} // namespace tallyhub::PortDevices
