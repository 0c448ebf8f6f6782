#pragma once

#include "quillpad/app/MessagePrinting.h"

#include <QLibrary>
#include <QString>

#include <memory>

namespace quillpad::app {

// The printing module in a folder (the program folder), loaded when first asked for.
class PrintingModule {
public:
    explicit PrintingModule(const QString &folder);
    ~PrintingModule();
    PrintingModule(const PrintingModule &) = delete;
    PrintingModule &operator=(const PrintingModule &) = delete;

    // The module's printing; nullptr, with errorString() saying why, when it does not load.
    MessagePrinting *printing();
    QString errorString() const { return m_error; }

private:
    QLibrary m_library;
    bool m_tried = false;
    QString m_error;
    // Goes before the library could: its code is the module's.
    std::unique_ptr<MessagePrinting> m_printing;
};

} // namespace quillpad::app
