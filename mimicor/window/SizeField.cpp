#include "mimicor/window/SizeField.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace mimicor::window {

SizeField::SizeField(QWidget *parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
}

void SizeField::setValueText(const QString &text)
{
    lineEdit()->setText(text);
}

QString SizeField::valueText() const
{
    return lineEdit()->text();
}

void SizeField::stepBy(int steps)
{
    for (int i = 0; i < qAbs(steps); ++i) {
        const std::optional<int> next = DisplayChoice::step(valueText(), m_range, steps > 0);
        if (!next)
            return;
        setValueText(QString::number(*next));
    }
}

QSize SizeField::sizeHint() const
{
    ensurePolished();
    // The widest sizes have three digits; one more keeps a typed fourth digit in view.
    const QFontMetrics metrics(fontMetrics());
    const int textWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 2;
    const QSize text(textWidth, lineEdit()->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize SizeField::minimumSizeHint() const
{
    return sizeHint();
}

QAbstractSpinBox::StepEnabled SizeField::stepEnabled() const
{
    return isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

} // namespace mimicor::window
