#pragma once

#include "mimicor/window/DisplayChoice.h"

#include <QAbstractSpinBox>

namespace mimicor::window {

// A size field of the Change Display dialog: free text (it may be empty or out of range
// until OK checks it) with arrows that step to the multiples of its range's lower end.
class SizeField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SizeField(QWidget *parent = nullptr);

    void setRange(DisplayChoice::Range range) { m_range = range; }
    DisplayChoice::Range range() const { return m_range; }
    void setValueText(const QString &text);
    QString valueText() const;

    void stepBy(int steps) override;
    // Room for the widest size any range allows, with the arrows beside it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    DisplayChoice::Range m_range;
};

} // namespace mimicor::window
