#include "venuebook/app/ProgressDialog.h"

#include "platform/Cp1252.h"

#include <QCloseEvent>
#include <QLabel>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace venuebook::app {

ProgressDialog::ProgressDialog(QWidget &mainWindow)
    : QDialog(&mainWindow), m_mainWindow(mainWindow), m_count(line("countText")), m_siteName(line("siteNameText")),
      m_messageName(line("messageNameText")), m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("ProgressDialog"));
    setWindowTitle(QStringLiteral("Initiating Transmit of Site..."));
    setModal(false);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &ProgressDialog::cancelRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_count);
    layout->addWidget(m_siteName);
    layout->addWidget(m_messageName);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
}

bool ProgressDialog::event(QEvent *event)
{
    // Measured when first shown, not at the program's start, where it would be its first text.
    if (event->type() == QEvent::Polish)
        setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    return QDialog::event(event);
}

QLabel *ProgressDialog::line(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void ProgressDialog::open()
{
    m_count->clear();
    m_siteName->clear();
    m_messageName->clear();
    m_mainWindow.setEnabled(false);
    adjustSize();
    move(m_mainWindow.frameGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    // Disabling the main window disables its child windows too; this one stays usable.
    setEnabled(true);
    raise();
}

void ProgressDialog::showCount(int handled, int total)
{
    m_count->setText(QStringLiteral("%1 of %2").arg(handled).arg(total));
}

void ProgressDialog::showSiteName(const QByteArray &siteName)
{
    m_siteName->setText(platform::Cp1252::toUnicode(siteName));
}

void ProgressDialog::showMessageName(const QByteArray &fileName)
{
    m_messageName->setText(platform::Cp1252::toUnicode(fileName));
}

void ProgressDialog::pump()
{
    m_pump.pump();
}

void ProgressDialog::close()
{
    hide();
    m_mainWindow.setEnabled(true);
}

QString ProgressDialog::countText() const
{
    return m_count->text();
}

QString ProgressDialog::siteNameText() const
{
    return m_siteName->text();
}

QString ProgressDialog::messageNameText() const
{
    return m_messageName->text();
}

void ProgressDialog::reject()
{
    // The document closes the dialog when the transmission has stopped.
    emit cancelRequested();
}

void ProgressDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit cancelRequested();
}

} // namespace venuebook::app
