#pragma once

#include "suite/profile/ConnectionDevice.h"

#include <QStringList>

// The three lists of the Setup dialog, and how a stored value picks an entry of them.
namespace suite::profile::DeviceChoices {

// "COM1" to "COM4", "LPT1" to "LPT3".
const QStringList &ports();
// "7E2", "8N1".
const QStringList &dataFormats();
// "300", "1200", "2400", "4800", "9600", "38400".
const QStringList &baudRates();

// The entry a stored value selects: the first that begins with it, without regard to case.
// Empty for an empty value or one that no entry begins with.
QString chosen(const QStringList &entries, const QString &stored);

// The device as the Setup dialog starts out with it: each of the three lists' values replaced
// by the entry it selects, which is what OK then writes.
ConnectionDevice asSetupShows(ConnectionDevice device);

} // namespace suite::profile::DeviceChoices
