#include "venuebook/scheduleforms/MessageFileDialog.h"

namespace venuebook::scheduleforms {

MessageFileDialog::MessageFileDialog(const QString &title, Selection selection, QWidget *parent, const QString &folder)
    : QFileDialog(parent, title, folder, QStringLiteral("Tarselink Msg (*.msw)"))
{
    setObjectName(QStringLiteral("MessageFileDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(selection == Selection::Multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    setDefaultSuffix(QStringLiteral("msw"));
}

} // namespace venuebook::scheduleforms
