#pragma once

#include <QtGlobal>

// The kinds of message the suite's programs hand each other over the instance channel. Those
// that stand for a window message keep its number; the channel itself keeps 0 for its probe.
namespace platform::InstanceKind {

// Any window: come to the front, restored when minimised (answer 1); whether it is minimised
// (answer 1 or 0). WindowActivation answers both.
inline constexpr qint32 Activate = 1;
inline constexpr qint32 IsMinimised = 2;

// The communications manager: a later start's job line, queued before the answer.
inline constexpr qint32 JobHandOver = 3;

// The message editor: a later start's command line, opened as a document.
inline constexpr qint32 OpenDocument = 4096;

// The site manager: the message editor's request to transmit its saved message; the first
// number says which transmission, the answer is 0 when it is taken and non-zero when busy.
inline constexpr qint32 TransmitRequest = 1025;

// The sign simulator: a job's files replacing what it shows, files added to it, and a new
// display profile.
inline constexpr qint32 SimulatorReplace = 586;
inline constexpr qint32 SimulatorAdd = 842;
inline constexpr qint32 SimulatorReconfigure = 330;

} // namespace platform::InstanceKind
