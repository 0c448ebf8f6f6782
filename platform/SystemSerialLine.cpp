#include "platform/SerialLine.h"

#ifdef Q_OS_UNIX
#include "platform/PosixSerialLine.h"
#else
#include "platform/SerialPortLine.h"
#endif

namespace platform {

std::unique_ptr<SerialLine> MakeSystemSerialLine()
{
#ifdef Q_OS_UNIX
    return std::make_unique<PosixSerialLine>();
#else
    return std::make_unique<SerialPortLine>();
#endif
}

} // namespace platform

// The serial line interface's meta-object, which both lines share.
#include "moc_SerialLine.cpp"
