#include "platform/icons/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <cstring>
#include <map>

// The pictures are compiled into this library; a static library must ask for them by name.
static void loadProgramIconResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(program_icons);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace platform::icons {

namespace {

QImage builtInPicture(Program program, int side)
{
    const QByteArray pixels =
        QResource(QStringLiteral(":/platform/icons/") + builtInPictureName(program, side)).uncompressedData();
    if (pixels.size() != qsizetype(side) * side * 4)
        return {};
    QImage picture(side, side, QImage::Format_RGBA8888_Premultiplied);
    std::memcpy(picture.bits(), pixels.constData(), size_t(pixels.size()));
    return picture;
}

// Reads each size's picture the first time it is asked for: a program's start shows one size
// at the most, and reading all of them would cost it more than its window does.
class ProgramIconEngine final : public QIconEngine {
public:
    explicit ProgramIconEngine(Program program) : m_program(program) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(state);
        const int side = drawnSideFor(qMin(size.width(), size.height()));
        QPixmap &picture = m_read[side];
        if (picture.isNull())
            picture = QPixmap::fromImage(builtInPicture(m_program, side));
        // Window icons are shown as they are: the same picture in every mode and state.
        Q_UNUSED(mode);
        if (side == qMin(size.width(), size.height()))
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : iconSizes())
            sizes << QSize(side, side);
        return sizes;
    }

    QString key() const override { return QStringLiteral("platform::icons::ProgramIconEngine"); }
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }

private:
    // The size drawn for a side: the smallest one at least as large, else the largest.
    static int drawnSideFor(int side)
    {
        for (int drawn : iconSizes()) {
            if (drawn >= side)
                return drawn;
        }
        return iconSizes().last();
    }

    Program m_program;
    std::map<int, QPixmap> m_read;
};

} // namespace

QIcon programIcon(Program program)
{
    loadProgramIconResources();
    return QIcon(new ProgramIconEngine(program));
}

} // namespace platform::icons
