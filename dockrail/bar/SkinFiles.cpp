#include "dockrail/bar/SkinFiles.h"

#include <QFileInfo>

namespace dockrail::bar {

QString SkinFiles::buttonFileOf(const QString &facePath, const BarButton &button)
{
    const qsizetype suffixLength = qsizetype(qstrlen(button.skinSuffix));
    if (QFileInfo(facePath).fileName().size() <= suffixLength)
        return {};
    return facePath.chopped(suffixLength) + QLatin1String(button.skinSuffix);
}

SkinFiles SkinFiles::find(const QString &facePath)
{
    SkinFiles skin;
    skin.face = facePath;
    for (std::size_t index = 0; index < Buttons.size(); ++index) {
        const QString file = buttonFileOf(facePath, Buttons[index]);
        if (!file.isEmpty() && QFileInfo(file).isFile())
            skin.buttons[index] = file;
    }
    return skin;
}

} // namespace dockrail::bar
