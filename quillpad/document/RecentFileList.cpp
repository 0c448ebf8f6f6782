#include "quillpad/document/RecentFileList.h"

namespace quillpad::document {

QStringList RecentFileList::paths() const
{
    return m_file.read().numberedList(Section, Stem).mid(0, Size);
}

bool RecentFileList::change(const std::function<QStringList(QStringList)> &edit)
{
    return m_file.update([&](const platform::ProfileFile::Snapshot &current) {
        const QStringList before = current.numberedList(Section, Stem).mid(0, Size);
        const QStringList after = edit(before);
        if (after == before)
            return QList<platform::ProfileFile::Change>{};
        return platform::ProfileFile::numberedListChanges(Section, Stem, after);
    });
}

bool RecentFileList::add(const QString &path)
{
    return change([&path](QStringList paths) {
        paths.removeAll(path);
        paths.prepend(path);
        return paths.mid(0, Size);
    });
}

bool RecentFileList::remove(const QString &path)
{
    return change([&path](QStringList paths) {
        paths.removeAll(path);
        return paths;
    });
}

} // namespace quillpad::document
