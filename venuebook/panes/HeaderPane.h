#pragma once

#include <QFrame>

class QLabel;

namespace venuebook::panes {

// The strip above the site list with its caption. Its height stays fixed whatever the window
// does; the caption reaches to the desktop's right edge so it never wraps or clips.
class HeaderPane final : public QFrame {
    Q_OBJECT
public:
    static constexpr int Height = 18;
    static inline const QString Caption = QStringLiteral(" Sites / Groups");

    explicit HeaderPane(QWidget *parent = nullptr);

    QString caption() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_caption;
};

} // namespace venuebook::panes
