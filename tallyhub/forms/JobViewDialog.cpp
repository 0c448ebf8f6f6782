#include "tallyhub/forms/JobViewDialog.h"
#include "tallyhub/forms/OkButton.h"
#include "tallyhub/forms/ColumnHeadings.h"
#include "tallyhub/forms/DialogUnits.h"
#include "tallyhub/forms/TabStopDelegate.h"

#include "tallyhub/queue/JobQueue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyhub::forms {

namespace {

const QList<int> FileListTabStops{64};

} // namespace

JobViewDialog::JobViewDialog(const JobViewContents &contents, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("JobViewDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(contents.caption);

    auto *fields = new QGridLayout;
    auto addField = [&](int row, int column, const QString &caption, const char *name, const QString &value) {
        auto *valueLabel = new QLabel(value, this);
        valueLabel->setObjectName(QString::fromLatin1(name));
        valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fields->addWidget(new QLabel(caption, this), row, column * 2);
        fields->addWidget(valueLabel, row, column * 2 + 1);
    };
    addField(0, 0, QStringLiteral("Site Name:"), "siteName", contents.siteName);
    addField(1, 0, QStringLiteral("Phone Number:"), "phoneNumber", contents.phoneNumber);
    addField(2, 0, QStringLiteral("COM Port:"), "comPort", contents.portName);
    addField(3, 0, QStringLiteral("Baud Rate:"), "baudRate", contents.baudRate);
    addField(2, 1, QStringLiteral("Data Bits:"), "dataBits", contents.dataBits);
    addField(3, 1, QStringLiteral("Parity:"), "parity", contents.parity);
    addField(4, 0, QStringLiteral("IP Addres:"), "ipAddress", contents.ipAddress);
    addField(4, 1, QStringLiteral("IP Port:"), "ipPort", contents.ipPort);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto *sendWindow = new QLabel(contents.sendWindow, this);
    sendWindow->setObjectName(QStringLiteral("sendWindow"));

    auto *files = new QListWidget(this);
    files->setObjectName(QStringLiteral("fileList"));
    files->setSelectionMode(QAbstractItemView::SingleSelection);
    files->setItemDelegate(new TabStopDelegate(FileListTabStops, files));
    files->addItems(contents.fileLines);
    files->setMinimumSize(DialogUnits::horizontal(fontMetrics(), 150), DialogUnits::vertical(fontMetrics(), 60));
    auto *headings = new ColumnHeadings({QStringLiteral("File Name"), QStringLiteral("File Size")},
                                        FileListTabStops, *files, this);

    auto *estimate = new QLabel(contents.estimate, this);
    estimate->setObjectName(QStringLiteral("estimate"));
    auto *estimateRow = new QHBoxLayout;
    estimateRow->addWidget(new QLabel(QStringLiteral("Estimated Send Time:"), this));
    estimateRow->addWidget(estimate);
    estimateRow->addStretch();

    QPushButton *ok = okButton(*this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(sendWindow);
    layout->addSpacing(DialogUnits::vertical(fontMetrics(), 4));
    layout->addWidget(headings);
    layout->addWidget(files);
    layout->addLayout(estimateRow);
    layout->addLayout(buttons);
    layout->setSpacing(DialogUnits::vertical(fontMetrics(), 2));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

JobViewDialog *JobViewDialog::open(const JobQueue &queue, int jobNumber, QWidget *parent)
{
    auto *dialog = new JobViewDialog(jobViewContents(queue, jobNumber), parent);
    dialog->show();
    return dialog;
}

} // namespace tallyhub::forms
