#pragma once

#include <QByteArray>
#include <functional>

// Finds the addresses on the chosen link that hold a sign that answers, names each sign's
// model in the main window's results box and offers the addresses found as the new address
// list. While it runs, the address list (its text and gNumberOfAdrs) holds the
// addresses found so far; the list from before comes back on Cancel, a port error, a "No" to
// the offer, or when nothing was found.
namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

class NetworkQuery {
public:
    explicit NetworkQuery(DiagnosticsContext &context);

    // "Query All Addresses" goes from 01 to FE; "FF" is never queried then.
    static constexpr qint16 AllAddressesHighest = 254;

    enum class Outcome {
        Finished,    // the query ran (to its end or not): the window closes and the log is written
        LinkMissing, // no modem line or network link: nothing was sent, the list is back
    };

    // The OK of the window: the results box gets the title, the address list is put aside
    // and emptied, the chosen link is checked and, when it is up, `walkStarts` runs (the
    // window hides) and the addresses 01 .. `highest` are queried. `highest` is 1 .. 255.
    Outcome run(qint16 highest, const std::function<void()> &walkStarts);

    // The walk over the addresses 01 .. `highest`, with its own error report.
    void SendCommand(qint16 highest);

private:
    void putBackList();
    ResultsBox &results();
    void line(const QByteArray &text);
    // False when the query ends at once.
    bool serialNumberStep(const QByteArray &address, QString &model);

    DiagnosticsContext &m_context;
    QByteArray mSavedAdrsList;
    qint16 mSavedNumberOfAdrs = 0;
};

} // namespace diagnostics
