#include "venuebook/job/PictureFileRead.h"

#include "venuebook/job/PictureMessages.h"

#include "platform/Cp1252.h"
#include "platform/RegularFile.h"

namespace venuebook::job {

QByteArray ReadPictureFile(QByteArrayView path, bool converterFrame)
{
    using platform::RegularFile::Links;
    return platform::RegularFile::read(platform::Cp1252::toUnicode(path), PictureFileSizeLimit,
                                       converterFrame ? Links::Refuse : Links::Follow);
}

QString CannotReadPicture(QByteArrayView path, const platform::RunTimeError &error)
{
    const QString text = PictureMessages::cannotOpen(path);
    if (error.number() == platform::RunTimeError::FileNotFound || error.detail().isEmpty())
        return text;
    return text + QStringLiteral("\r\n") + error.detail();
}

} // namespace venuebook::job
