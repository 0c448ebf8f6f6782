#include "dockrail/forms/PictureButton.h"

#include <QMouseEvent>

namespace dockrail::forms {

PictureButton::PictureButton(const bar::BarButton &button, QWidget *parent) : QLabel(parent), m_button(button)
{
    setObjectName(QLatin1String(button.name));
    setToolTip(QLatin1String(button.toolTip));
    // A picture has no text of its own to be known by.
    setAccessibleName(QLatin1String(button.toolTip));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFixedSize(bar::buttonSize());
    move(button.position());
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    move(m_button.pressedPosition());
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    move(m_button.position());
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_button.id);
}

} // namespace dockrail::forms
