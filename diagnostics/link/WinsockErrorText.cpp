#include "diagnostics/link/WinsockErrorText.h"

#include <algorithm>
#include <iterator>

namespace diagnostics {

namespace {

struct Entry {
    qint32 number;
    const char16_t *text;
};

// Sorted by number.
constexpr Entry entries[] = {
    {6, u"Specified event object handle is invalid."},
    {7, u"Out of memory."},
    {8, u"Insufficient memory available."},
    {87, u"One or more parameters are invalid."},
    {380, u"Invalid property value."},
    {383, u"Property is read-only."},
    {394, u"Property is write-only."},
    {995, u"Overlapped operation aborted."},
    {996, u"Overlapped I/O event object not in signaled state."},
    {997, u"Overlapped operations will complete later."},
    {10004, u"Interrupted function call."},
    {10009, u"File handle is not valid."},
    {10013, u"Permission denied."},
    {10014, u"Bad address."},
    {10022, u"Invalid argument."},
    {10024, u"Too many open files."},
    {10035, u"Resource temporarily unavailable."},
    {10036, u"Operation now in progress."},
    {10037, u"Operation already in progress."},
    {10038, u"Socket operation on nonsocket."},
    {10039, u"Destination address required."},
    {10040, u"Message too long."},
    {10041, u"Protocol wrong type for socket."},
    {10042, u"Bad protocol option."},
    {10043, u"Protocol not supported."},
    {10044, u"Socket type not supported."},
    {10045, u"Operation not supported."},
    {10046, u"Protocol family not supported."},
    {10047, u"Address family not supported by protocol family."},
    {10048, u"Address already in use."},
    {10049, u"Cannot assign requested address."},
    {10050, u"Network is down."},
    {10051, u"Network is unreachable."},
    {10052, u"Network dropped connection on reset."},
    {10053, u"Software caused connection abort."},
    {10054, u"Connection reset by peer."},
    {10055, u"No buffer space available."},
    {10056, u"Socket is already connected."},
    {10057, u"Socket is not connected."},
    {10058, u"Cannot send after socket shutdown."},
    {10059, u"Too many references."},
    {10060, u"Connection timed out."},
    {10061, u"Connection refused."},
    {10062, u"Cannot translate name."},
    {10063, u"Name too long."},
    {10064, u"Host is down."},
    {10065, u"No route to host."},
    {10066, u"Directory not empty."},
    {10067, u"Too many processes."},
    {10068, u"User quota exceeded."},
    {10069, u"Disk quota exceeded."},
    {10070, u"Stale file handle reference."},
    {10071, u"Item is remote."},
    {10091, u"Network subsystem is unavailable."},
    {10092, u"Winsock.dll version out of range."},
    {10093, u"Successful WSAStartup not yet performed."},
    {10101, u"Graceful shutdown in progress."},
    {10102, u"No more results."},
    {10103, u"Call has been canceled."},
    {10104, u"Procedure call table is invalid."},
    {10105, u"Service provider is invalid."},
    {10106, u"Service provider failed to initialize."},
    {10107, u"System call failure."},
    {10108, u"Service not found."},
    {10109, u"Class type not found."},
    {10110, u"No more results."},
    {10111, u"Call was canceled."},
    {10112, u"Database query was refused."},
    {11001, u"Host not found."},
    {11002, u"Nonauthoritative host not found."},
    {11003, u"This is a nonrecoverable error."},
    {11004, u"Valid name, no data record of requested type."},
    {11005, u"QOS receivers."},
    {11006, u"QOS senders."},
    {11007, u"No QOS senders."},
    {11008, u"QOS no receivers."},
    {11009, u"QOS request confirmed."},
    {11010, u"QOS admission error."},
    {11011, u"QOS policy failure."},
    {11012, u"QOS bad style."},
    {11013, u"QOS bad object."},
    {11014, u"QOS traffic control error."},
    {11015, u"QOS generic error."},
    {11016, u"QOS service type error."},
    {11017, u"QOS flowspec error."},
    {11018, u"Invalid QOS provider buffer."},
    {11019, u"Invalid QOS filter style."},
    {11020, u"Invalid QOS filter type."},
    {11021, u"Incorrect QOS filter count."},
    {11022, u"Invalid QOS object length."},
    {11023, u"Incorrect QOS flow count."},
    {11024, u"Unrecognized QOS object."},
    {11025, u"Invalid QOS policy object."},
    {11026, u"Invalid QOS flow descriptor."},
    {11027, u"Invalid QOS provider-specific flowspec."},
    {11028, u"Invalid QOS provider-specific filterspec."},
    {11029, u"Invalid QOS shape discard mode object."},
    {11030, u"Invalid QOS shaping rate object."},
    {11031, u"Reserved policy QOS element type."},
    {40006, u"Wrong protocol or connection state for the requested transaction or request."},
    {40014, u"The argument passed to a function was not in the correct format or in the specified range."},
    {40017, u"Successful."},
    {40018, u"Unsupported variant types."},
    {40020, u"Invalid operation at current state."},
    {40021, u"Argument is out of range."},
    {40026, u"Wrong protocol for the requested transaction or request."},
};

} // namespace

QString WinsockErrorText(qint32 number)
{
    const auto found = std::lower_bound(std::begin(entries), std::end(entries), number,
                                        [](const Entry &e, qint32 n) { return e.number < n; });
    if (found == std::end(entries) || found->number != number)
        return QString();
    return QString::fromUtf16(found->text);
}

} // namespace diagnostics
