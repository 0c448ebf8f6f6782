#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace quillpad::icons {
class IconLibrary;
}

namespace quillpad::edit {

// Lays out and draws the code pictures of one document: the tile of the picture's bitmap id
// from the icon library, nothing and no room while the codes are hidden.
class CodePictureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    CodePictureObject(const icons::IconLibrary *icons, QObject *parent);

    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int positionInDocument,
                    const QTextFormat &format) override;

private:
    QImage tileOf(const QTextFormat &format) const;

    const icons::IconLibrary *m_icons;
    bool m_shown = true;
};

} // namespace quillpad::edit
