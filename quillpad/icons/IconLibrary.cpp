#include "quillpad/icons/IconLibrary.h"

#include <QDir>
#include <QFile>
#include <QResource>

namespace quillpad::icons {

namespace {

QString mapRootOf(IconStyle style)
{
    return QStringLiteral("/quillpad-icons/%1").arg(int(style));
}

} // namespace

IconLibrary::~IconLibrary()
{
    unload();
}

bool IconLibrary::load(const QString &folder, IconStyle style)
{
    const QString path = QDir(folder).absoluteFilePath(bundleFileName(style));
    const QString mapRoot = mapRootOf(style);
    if (!QFileInfo(path).isFile() || !QResource::registerResource(path, mapRoot))
        return false;
    // A bundle of tiles always has its fallback tile; any other resource file is refused.
    if (!QFile::exists(QLatin1Char(':') + mapRoot + QLatin1Char('/') + QLatin1String(FallbackTileFileName))) {
        QResource::unregisterResource(path, mapRoot);
        return false;
    }
    unload();
    m_bundlePath = path;
    m_mapRoot = mapRoot;
    m_style = style;
    return true;
}

QString IconLibrary::loadFailureText(IconStyle style)
{
    return QStringLiteral("Unable to load icon library %1.").arg(bundleFileName(style));
}

void IconLibrary::unload()
{
    if (!m_bundlePath.isEmpty())
        QResource::unregisterResource(m_bundlePath, m_mapRoot);
    m_bundlePath.clear();
    m_mapRoot.clear();
    m_images.clear();
}

QString IconLibrary::resourcePath(const QString &fileName) const
{
    return QLatin1Char(':') + m_mapRoot + QLatin1Char('/') + fileName;
}

bool IconLibrary::hasTile(int bitmapId) const
{
    return isLoaded() && bitmapId > 0 && QFile::exists(resourcePath(tileFileName(bitmapId)));
}

QImage IconLibrary::image(int bitmapId) const
{
    if (!isLoaded())
        return {};
    auto found = m_images.constFind(bitmapId);
    if (found != m_images.constEnd())
        return *found;
    const QString fileName = hasTile(bitmapId) ? tileFileName(bitmapId) : QString::fromLatin1(FallbackTileFileName);
    const QImage tile(resourcePath(fileName));
    m_images.insert(bitmapId, tile);
    return tile;
}

QPixmap IconLibrary::pixmap(int bitmapId) const
{
    return QPixmap::fromImage(image(bitmapId));
}

} // namespace quillpad::icons
