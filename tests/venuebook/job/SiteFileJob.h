#pragma once

#include "suite/counter/ArchivedString.h"
#include "venuebook/job/JobState.h"

#include "tests/venuebook/job/RecordingJobHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A job ready for its site files: a site of the given level in the given form, addressed to
// "Z01", with a job folder and a folder beside it for the files the site names.
class SiteFileJob {
public:
    SiteFileJob(int level, protocol::PacketForm form)
    {
        site.siteName = "Main St";
        site.deviceName = "Direct";
        site.addressList = "01";
        job.site = &site;
        job.host = &host;
        job.level = level;
        job.form = form;
        job.addressField = "Z01";
        QDir(m_root.path()).mkpath(QStringLiteral("job"));
        QDir(m_root.path()).mkpath(QStringLiteral("in"));
        job.folderPath = m_root.filePath(QStringLiteral("job")) + QLatin1Char('/');
    }
    SiteFileJob(const SiteFileJob &) = delete;
    SiteFileJob &operator=(const SiteFileJob &) = delete;

    // A file the site names, written beside the job folder; its path as the site holds it.
    QByteArray input(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_root.filePath(QStringLiteral("in/") + name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path.toLocal8Bit();
    }
    // An automode or tune table file: one archived string.
    QByteArray table(const QString &name, const QByteArray &codes) const
    {
        return input(name, suite::counter::ArchivedString::encode(codes));
    }
    QByteArray missingInput(const QString &name) const
    {
        return m_root.filePath(QStringLiteral("in/") + name).toLocal8Bit();
    }

    // What the user is told of a site's table file that cannot be read.
    static QStringList errorReading(const QByteArray &file)
    {
        return {QStringLiteral("Error reading ") + QString::fromLocal8Bit(file)};
    }

    QByteArray jobFile(const QString &name) const
    {
        QFile file(job.folderPath + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList jobFiles() const { return QDir(job.folderPath).entryList(QDir::Files, QDir::Name); }

    suite::sitestore::SiteInfo site;
    RecordingJobHost host;
    venuebook::job::JobState job;

private:
    QTemporaryDir m_root;
};
