#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO made where the code under test expects a file, to show that it is refused at once
// instead of waited on.
class FifoFile {
public:
    explicit FifoFile(QString path) : m_path(std::move(path)), m_made(::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0)
    {
    }
    bool made() const { return m_made; }

    // Runs `use` on a worker thread and gives its result. Should it still wait after 10 s (for
    // the other end of the FIFO), the FIFO is opened and closed again, which ends that wait
    // with an empty FIFO, and `*atOnce` is cleared: the test fails instead of hanging.
    template <typename Use>
    auto returnsAtOnce(Use use, bool *atOnce) const
    {
        auto running = std::async(std::launch::async, use);
        *atOnce = running.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!*atOnce) {
            // Read and write at once: this open never waits, whichever end the code opened.
            const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        return running.get();
    }

private:
    QString m_path;
    bool m_made;
};
