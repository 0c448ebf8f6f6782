#pragma once

#include <QtGlobal>

// The system reports socket failures as errno values and resolver codes; the programs
// show them with the Windows Sockets numbers (10061 connection refused and so on).
namespace platform {

// The Windows Sockets number of an errno value; 0 for 0. A value with no counterpart
// becomes 10107 (system call failure).
qint32 winsockErrorOf(int errnoValue);

// The number of a getaddrinfo/getnameinfo result code (EAI_...); 0 for success.
// EAI_SYSTEM is mapped through the errno value in force.
qint32 winsockResolverErrorOf(int resolverCode);

} // namespace platform
