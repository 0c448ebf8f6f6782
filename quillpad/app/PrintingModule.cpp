#include "quillpad/app/PrintingModule.h"

#include <QDir>

namespace quillpad::app {

PrintingModule::PrintingModule(const QString &folder)
    : m_library(QDir(folder).filePath(QStringLiteral("QuillpadPrinting")))
{
}

PrintingModule::~PrintingModule() = default;

MessagePrinting *PrintingModule::printing()
{
    if (m_tried)
        return m_printing.get();
    m_tried = true;
    const auto make = reinterpret_cast<MessagePrintingMaker>(m_library.resolve(MessagePrintingEntry));
    if (make)
        m_printing.reset(make());
    if (!m_printing)
        m_error = QStringLiteral("Printing is not available: %1").arg(m_library.errorString());
    return m_printing.get();
}

} // namespace quillpad::app
