#include "quillpad/insert/InsertCustomSpeedDialog.h"

#include "quillpad/insert/DialogLayout.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace quillpad::insert {

InsertCustomSpeedDialog::InsertCustomSpeedDialog(platform::Prompter &prompter, const QString &messageTitle,
                                                 QWidget *parent)
    : QDialog(parent), m_check(prompter, messageTitle), m_holdTime(new QLineEdit(QStringLiteral("0.1"), this))
{
    setWindowTitle(QStringLiteral("Insert Custom Speed"));
    auto *text = new QLabel(QStringLiteral("Enter the time in seconds to hold the current and each subsequent page of "
                                           "the message.  The range is from 0.1 to 409.5 seconds."),
                            this);
    text->setWordWrap(true);
    m_holdTime->setObjectName(QStringLiteral("holdTime"));
    DialogLayout::stack(*this, {text, DialogLayout::field(QStringLiteral("Hold &Time:"), m_holdTime)});
}

int InsertCustomSpeedDialog::tenthsOf(double seconds)
{
    if (!(seconds > 0 && seconds < 1000))
        return 0;
    return QString::asprintf("%5.1f", seconds).remove(QLatin1Char('.')).trimmed().toInt();
}

void InsertCustomSpeedDialog::accept()
{
    const std::optional<double> seconds = m_check.numberIn(m_holdTime, MinSeconds, MaxSeconds);
    if (!seconds)
        return;
    m_tenths = tenthsOf(*seconds);
    QDialog::accept();
}

} // namespace quillpad::insert
