#include "venuebook/tables/TableFileEdit.h"

#include "venuebook/tables/EffectList.h"
#include "venuebook/tables/TableDialog.h"
#include "venuebook/tables/TableFile.h"
#include "venuebook/formparts/FormMessages.h"
#include "venuebook/tables/TableTexts.h"

#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>

namespace venuebook::tables {

namespace {

struct FileKind {
    QString defaultName;
    QString suffix;
    QString filter;
};

FileKind fileKind(TableKind kind)
{
    if (kind == TableKind::Automode)
        return {QStringLiteral("default.aut"), QStringLiteral("aut"), TableTexts::AutomodeFilter};
    return {QStringLiteral("default.tun"), QStringLiteral("tun"), TableTexts::TuneFilter};
}

// The chosen file's full path, the default suffix added to a new name typed without one;
// empty when cancelled.
QString chooseFile(const FileKind &file, platform::Prompter &prompter)
{
    QString chosen = prompter.openFileName(TableTexts::OpenTitle, file.defaultName, file.filter,
                                           platform::Prompter::MissingFile::Accepted);
    if (chosen.isEmpty())
        return {};
    if (QFileInfo(chosen).suffix().isEmpty() && !QFileInfo(chosen).isFile())
        chosen += QLatin1Char('.') + file.suffix;
    return QFileInfo(chosen).absoluteFilePath();
}

} // namespace

bool EditTableFile(TableKind kind, platform::Prompter &prompter, QWidget *owner)
{
    const QString path = chooseFile(fileKind(kind), prompter);
    if (path.isEmpty())
        return false;
    const QString shownPath = QDir::toNativeSeparators(path);

    const TableFile::Read read = TableFile::read(path);
    if (read.status == TableFile::Read::Status::TooLong) {
        formparts::tell(prompter, TableTexts::ErrorReading.arg(shownPath));
        return false;
    }
    TableDialog dialog(kind, QFileInfo(path).fileName(), read.packed, shippedEffects(), prompter, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!TableFile::write(path, dialog.packed()).isEmpty()) {
        formparts::tell(prompter, TableTexts::ErrorWriting.arg(shownPath));
        return false;
    }
    return true;
}

} // namespace venuebook::tables
