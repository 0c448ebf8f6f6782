// The job builder's reading of a message file, with the message it inserts: the input holds
// both files, written into a scratch folder as "m" and "i". The codes act as they do in a
// job (colours, string labels, pictures, numbered pictures, the picture converter, fill-in
// variables, inserted messages). A refused message leaves nothing behind; a read one fills
// text and code buffers of one length, ended by a zero byte.
#include "fuzz/FuzzInput.h"
#include "fuzz/JobFuzzHost.h"

#include "venuebook/job/ReadMessageFile.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using fuzz::check;
using namespace venuebook::job;

namespace {

QDir scratch;
int startFolder = -1; // where the fuzzer keeps its corpus, between inputs

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(scratch.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static char folder[] = "/tmp/fuzz_ReadMessageFile.XXXXXX";
    startFolder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (startFolder < 0 || !::mkdtemp(folder))
        std::abort();
    scratch = QDir(QString::fromLocal8Bit(folder));
    std::atexit([] { QDir(QString::fromLocal8Bit(folder)).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray whole = fuzz::bytesOf(data, size);
    // Every name a code gives is then a file of the scratch folder, which is emptied after
    // each input: the converter writes frame files beside the picture it is given.
    if (whole.contains('/'))
        return 0;

    // The names are the scratch folder's while the input is read.
    if (::chdir(scratch.path().toLocal8Bit().constData()) != 0)
        std::abort();
    fuzz::FuzzInput input(data, size);
    const quint8 flags = input.byte();
    const QByteArray message = input.take(input.word());
    writeFile(QStringLiteral("m"), message);
    writeFile(QStringLiteral("i"), input.rest());

    fuzz::JobFuzzHost host;
    FillInList fillIns;
    JobState job;
    job.host = &host;
    job.fillInList = &fillIns;
    job.fullColour = flags & 0x01;
    const qsizetype positions = ReadMessageFile(job, QStringLiteral("m"));

    check(job.codeBuffer.size() == job.textBuffer.size());
    check(!job.textBuffer.isEmpty() && job.textBuffer.back() == '\0' && job.codeBuffer.back() == 0);
    if (positions == 0) {
        check(job.textBuffer.size() == 1);
        check(job.pictureList.isEmpty() && job.rgbList.isEmpty() && fillIns.isEmpty());
    } else {
        check(job.textBuffer.size() == positions + 1);
    }
    for (const PictureEntry &picture : job.pictureList)
        check(!picture.deleteAfterUse || positions > 0);

    for (const QString &name : scratch.entryList(QDir::Files | QDir::Hidden | QDir::System))
        scratch.remove(name);
    if (::fchdir(startFolder) != 0)
        std::abort();
    return 0;
}
