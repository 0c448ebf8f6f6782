#pragma once

#include <QByteArray>

namespace diagnostics {

class ResultsBox;

// CR LF, the text, CR LF, and the caret to the end: two lines appended one after the other
// stand apart by an empty line.
void AppendStatusLine(ResultsBox &status, const QByteArray &text);

// 78 hyphens and CR LF (the caret stays), then the title as a status line.
void WriteStatusHeading(ResultsBox &status, const QByteArray &title);

// "Unrecognizable response  from address " + address, CR LF, "Response: " and the printable
// reply, as one status line.
void AppendUnrecognizable(ResultsBox &status, const QByteArray &address, const QByteArray &reply);

// "Response From Address " + address + ":" + CR LF + `report`, as one status line.
void AppendResponse(ResultsBox &status, const QByteArray &address, const QByteArray &report);

} // namespace diagnostics
