#pragma once

#include "platform/ProfileFile.h"

#include <QStringList>

namespace quillpad::document {

// The four messages opened or saved last, most recent first, in the editor's profile
// (section "Recent File List", keys "File1" to "File4").
class RecentFileList {
public:
    static constexpr int Size = 4;
    static inline const QString Section = QStringLiteral("Recent File List");
    static inline const QString Stem = QStringLiteral("File");

    explicit RecentFileList(platform::ProfileFile file) : m_file(std::move(file)) {}

    QStringList paths() const;
    // Puts the path first; a path already listed moves up, the fifth drops out. False when the
    // profile could not be written (errorString() says why).
    bool add(const QString &path);
    // Takes a path off the list (one that no longer opens).
    bool remove(const QString &path);

    QString errorString() const { return m_file.errorString(); }

private:
    bool change(const std::function<QStringList(QStringList)> &edit);

    platform::ProfileFile m_file;
};

} // namespace quillpad::document
