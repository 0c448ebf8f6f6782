#include "mimicor/window/SizeField.h"

#include <QLineEdit>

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

QAbstractSpinBox::StepEnabled SizeField::stepEnabled() const
{
    return isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

} // namespace mimicor::window
