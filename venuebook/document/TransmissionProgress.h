#pragma once

#include <QByteArray>

namespace venuebook::document {

// The modeless progress dialog of a transmission, as the document drives it. Opening it
// disables the main window and closing it enables the window again; its Cancel reaches the
// document as cancelTransmit().
class TransmissionProgress {
public:
    virtual ~TransmissionProgress() = default;
    virtual void open() = 0;
    // "%d of %d": the sites handled so far, this one included, and the sites in the run.
    virtual void showCount(int handled, int total) = 0;
    virtual void showSiteName(const QByteArray &siteName) = 0;
    virtual void showMessageName(const QByteArray &fileName) = 0;
    // Dispatches pending window messages, so the window paints and Cancel can be pressed.
    virtual void pump() = 0;
    virtual void close() = 0;
};

} // namespace venuebook::document
