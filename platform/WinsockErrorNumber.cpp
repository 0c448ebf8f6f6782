#include "platform/WinsockErrorNumber.h"

#include <cerrno>
#include <netdb.h>

namespace platform {

namespace {

constexpr qint32 systemCallFailure = 10107;
constexpr qint32 notEnoughMemory = 8;

struct Pair {
    int errnoValue;
    qint32 number;
};

constexpr Pair errnoTable[] = {
    {EINTR, 10004},           {EBADF, 10009},           {EACCES, 10013},
    {EPERM, 10013},           {EFAULT, 10014},          {EINVAL, 10022},
    {EMFILE, 10024},          {ENFILE, 10024},          {EAGAIN, 10035},
    {EWOULDBLOCK, 10035},     {EINPROGRESS, 10036},     {EALREADY, 10037},
    {ENOTSOCK, 10038},        {EDESTADDRREQ, 10039},    {EMSGSIZE, 10040},
    {EPROTOTYPE, 10041},      {ENOPROTOOPT, 10042},     {EPROTONOSUPPORT, 10043},
    {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045},      {ENOTSUP, 10045},
    {EPFNOSUPPORT, 10046},    {EAFNOSUPPORT, 10047},    {EADDRINUSE, 10048},
    {EADDRNOTAVAIL, 10049},   {ENETDOWN, 10050},        {ENETUNREACH, 10051},
    {ENETRESET, 10052},       {ECONNABORTED, 10053},    {ECONNRESET, 10054},
    {ENOBUFS, 10055},         {EISCONN, 10056},         {ENOTCONN, 10057},
    {ESHUTDOWN, 10058},       {EPIPE, 10058},           {ETOOMANYREFS, 10059},
    {ETIMEDOUT, 10060},       {ECONNREFUSED, 10061},    {ELOOP, 10062},
    {ENAMETOOLONG, 10063},    {EHOSTDOWN, 10064},       {EHOSTUNREACH, 10065},
    {ENOTEMPTY, 10066},       {EUSERS, 10068},          {EDQUOT, 10069},
    {ESTALE, 10070},          {EREMOTE, 10071},         {ENOMEM, notEnoughMemory},
};

} // namespace

qint32 winsockErrorOf(int errnoValue)
{
    if (errnoValue == 0)
        return 0;
    for (const Pair &p : errnoTable) {
        if (p.errnoValue == errnoValue)
            return p.number;
    }
    return systemCallFailure;
}

qint32 winsockResolverErrorOf(int resolverCode)
{
    switch (resolverCode) {
    case 0: return 0;
    case EAI_NONAME: return 11001;          // host not found
    case EAI_AGAIN: return 11002;           // nonauthoritative host not found
    case EAI_FAIL: return 11003;            // nonrecoverable
#ifdef EAI_NODATA
    case EAI_NODATA: return 11004;          // no data record of the requested type
#endif
#ifdef EAI_ADDRFAMILY
    case EAI_ADDRFAMILY: return 11004;
#endif
    case EAI_FAMILY: return 10047;
    case EAI_SOCKTYPE: return 10044;
    case EAI_SERVICE: return 10109;
    case EAI_BADFLAGS: return 10022;
    case EAI_MEMORY: return notEnoughMemory;
    case EAI_OVERFLOW: return 10014;
    case EAI_SYSTEM: {
        const qint32 n = winsockErrorOf(errno);
        return n != 0 ? n : 11003;
    }
    default: return 11003;
    }
}

} // namespace platform
