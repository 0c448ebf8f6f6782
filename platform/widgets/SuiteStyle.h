#pragma once

#include <QFontMetrics>
#include <QProxyStyle>

#include <optional>

class QApplication;

namespace platform {

// The program's own style, except that a standard icon (the arrow of a toolbar or menu bar
// too narrow for its buttons, a sub-window's title bar buttons) is read from the style's
// pictures when it is first drawn or measured, not when the widget that may show it is made.
// Qt's toolbars, menu bars and sub-windows each ask for such icons as they are made, most of
// which are never shown. The pictures Fusion frames every group box and marks a sub-window's menu
// with are read as the PNG files they are: a picture read without its format named loads every
// image format the system has.
// Fusion's tool bars, group box frames, scroll bars and header sections are painted in pieces
// small enough for Qt to fill them on the painting thread, and the one-coloured line around a
// framed list is filled, not stroked, with the same pixels.
// Fusion places a group box's title and check box where its own measure of the title puts them,
// after it has laid the title out once more to measure it as Qt's common style does and thrown
// that away; the places are found here from Fusion's measure alone.
class SuiteStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Takes `base` over, as QProxyStyle does.
    explicit SuiteStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget = nullptr) const override;

    // Puts this style over the application's style, whichever it is. Called before the first
    // widget is made.
    static void install();

private:
    // What Fusion's measure of a group box title gives: asked for the title and then for the
    // check box beside it, the title is measured once.
    QSize groupBoxTitleSize(const QString &title, const QFontMetrics &metrics) const;

    struct MeasuredTitle {
        QString title;
        QFontMetrics metrics;
        QSize size;
    };
    mutable std::optional<MeasuredTitle> m_lastTitle;
};

} // namespace platform
