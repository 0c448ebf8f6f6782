// The editor's printing module: printing through the system's print support.
#include "quillpad/app/MessagePrinting.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextEdit>

namespace {

class SystemPrinting final : public quillpad::app::MessagePrinting {
public:
    void print(const QTextEdit &message, QWidget &parent) override
    {
        // With a printer to print on, the whole message goes to it at once; without one the
        // print dialog lets the user choose where it goes.
        if (!QPrinterInfo::defaultPrinter().isNull()) {
            message.print(&m_printer);
            return;
        }
        QPrintDialog dialog(&m_printer, &parent);
        if (dialog.exec() == QDialog::Accepted)
            message.print(&m_printer);
    }

    void preview(const QTextEdit &message, QWidget &parent) override
    {
        QPrintPreviewDialog preview(&m_printer, &parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&message](QPrinter *target) { message.print(target); });
        preview.exec();
    }

    void pageSetup(QWidget &parent) override
    {
        QPageSetupDialog dialog(&m_printer, &parent);
        dialog.exec();
    }

private:
    QPrinter m_printer;
};

} // namespace

extern "C" Q_DECL_EXPORT quillpad::app::MessagePrinting *quillpadMessagePrinting()
{
    return new SystemPrinting;
}
