#pragma once

#include "dockrail/bar/BarButtons.h"

#include <QLabel>

namespace dockrail::forms {

// One of the bar's picture buttons: held down it sits a little right and down, let go it
// goes back, and a left click on it is reported.
class PictureButton final : public QLabel {
    Q_OBJECT
public:
    PictureButton(const bar::BarButton &button, QWidget *parent);

    const bar::BarButton &button() const { return m_button; }

signals:
    void clicked(bar::ButtonId id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const bar::BarButton &m_button;
};

} // namespace dockrail::forms
