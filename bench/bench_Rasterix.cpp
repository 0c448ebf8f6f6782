// The picture converter against ImageMagick's convert doing the same work on the same files:
// a set of animated GIFs (frames of their own size and place, disposals 1 to 3, transparent
// colours) and stills (PNG, BMP, JPEG) turned into composited raw blue-green-red frames, and a
// large photo-like still (a 2000 x 1500 PNG). Both run in turns in every iteration; the
// counters give each one's time for the whole set and convert's time over ours. Target: a
// ratio of 2 or more for each. Without ImageMagick (package imagemagick) only the converter is
// measured.
//
//   bench_Rasterix [--gifs=N] [Google Benchmark options]

#include "rasterix/Rasterix.h"

#include "tests/rasterix/TestGif.h"

#include "bench/support/CountOption.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

int gifCount = 8;
constexpr int FramesPerGif = 24;
constexpr int CanvasWidth = 240;
constexpr int CanvasHeight = 128;

QList<QRgb> palette()
{
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.append(qRgb((i * 37) & 0xFF, (i * 91) & 0xFF, (i * 53) & 0xFF));
    return colours;
}

// A banner-like animation: a full first frame, then pieces of their own size moving over it.
QByteArray animation(int seed)
{
    QList<testgif::Image> images;
    testgif::Image base = testgif::filled(0, 0, CanvasWidth, CanvasHeight, 0);
    for (int y = 0; y < CanvasHeight; ++y)
        for (int x = 0; x < CanvasWidth; ++x)
            base.pixels[y * CanvasWidth + x] = ((x / 8 + y / 8 + seed) % 4) * 16 + 1;
    base.control = true;
    base.delay = 10;
    base.disposal = 1;
    images.append(base);
    for (int frame = 1; frame < FramesPerGif; ++frame) {
        const int width = 40 + (frame * 7 + seed) % 80;
        const int height = 24 + (frame * 5 + seed) % 64;
        testgif::Image piece =
            testgif::filled((frame * 13 + seed) % (CanvasWidth - width), (frame * 11) % (CanvasHeight - height), width,
                            height, 0);
        for (int i = 0; i < piece.pixels.size(); ++i)
            piece.pixels[i] = (i % 7 == 0) ? 255 : (i / width + frame + seed) % 200 + 2;
        piece.control = true;
        piece.delay = 5 + frame;
        piece.disposal = 1 + frame % 3;
        piece.transparentIndex = 255;
        piece.interlaced = frame % 5 == 0;
        images.append(piece);
    }
    return testgif::gif(CanvasWidth, CanvasHeight, palette(), 3, images);
}

QImage still(int seed)
{
    QImage picture(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x + seed) & 0xFF, (y * 2) & 0xFF, ((x ^ y) + seed) & 0xFF));
    return picture;
}

// The sample pictures, each in a folder of its own so that frame files never meet.
struct Samples {
    QTemporaryDir root;
    QStringList pictures;
};

bool addSample(Samples &samples, const QString &name, const QByteArray &bytes)
{
    const QString folder = samples.root.filePath(QString::number(samples.pictures.size()));
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    samples.pictures.append(file.fileName());
    return true;
}

bool makeSamples(Samples &samples)
{
    for (int i = 0; i < gifCount; ++i)
        if (!addSample(samples, QStringLiteral("anim.gif"), animation(i)))
            return false;
    for (const char *format : {"png", "bmp", "jpg"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!still(int(samples.pictures.size())).save(&buffer, format))
            return false;
        if (!addSample(samples, QStringLiteral("still.") + QLatin1String(format), bytes))
            return false;
    }
    return true;
}

// A photo-like still: smooth gradients under fine noise, as a camera gives, with a few sharp
// edges.
bool makeLargeStill(Samples &samples)
{
    QImage picture(2000, 1500, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            noise = noise * 1103515245 + 12345;
            const int grain = int((noise >> 16) & 7);
            const bool edge = ((x / 250) + (y / 300)) % 2 == 0;
            row[x] = qRgb((x * 255 / 2000 + grain) & 0xFF, (y * 255 / 1500 + grain + (edge ? 40 : 0)) & 0xFF,
                          ((x + y) * 255 / 3500 + grain) & 0xFF);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "png") && addSample(samples, QStringLiteral("large.png"), bytes);
}

// The frame files and convert's outputs beside each picture are removed between runs.
void clearOutputs(const Samples &samples)
{
    for (const QString &picture : samples.pictures) {
        QDir folder = QFileInfo(picture).dir();
        for (const QString &name : folder.entryList(QDir::Files))
            if (name != QFileInfo(picture).fileName())
                folder.remove(name);
    }
}

int outputCount(const Samples &samples)
{
    int count = 0;
    for (const QString &picture : samples.pictures)
        count += int(QFileInfo(picture).dir().entryList(QDir::Files).size()) - 1;
    return count;
}

bool imageMagickPresent()
{
    QProcess process;
    process.start(QStringLiteral("convert"), {QStringLiteral("-version")});
    if (!process.waitForFinished(10000))
        return false;
    return process.exitCode() == 0 && process.readAllStandardOutput().contains("Version: ImageMagick");
}

// Milliseconds for the whole set, or nothing when a picture failed.
std::optional<double> runRasterix(const Samples &samples, int (*convert)(const char *, const char *))
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &picture : samples.pictures)
        if (convert("gif_proc.exe", QFile::encodeName(picture).constData()) != 0)
            return std::nullopt;
    return double(timer.nsecsElapsed()) / 1e6;
}

std::optional<double> runImageMagick(const Samples &samples)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &picture : samples.pictures) {
        const QFileInfo info(picture);
        QProcess process;
        process.start(QStringLiteral("convert"),
                      {picture, QStringLiteral("-coalesce"), QStringLiteral("+adjoin"), QStringLiteral("-depth"),
                       QStringLiteral("8"),
                       QStringLiteral("BGR:") + info.dir().filePath(info.completeBaseName() + QStringLiteral("-%03d.bgr"))});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return std::nullopt;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_Convert(benchmark::State &state, bool (*make)(Samples &), const char *what,
                int (*convert)(const char *, const char *), bool compare)
{
    Samples samples;
    if (!make(samples)) {
        state.SkipWithError("cannot write the sample pictures");
        return;
    }
    const bool withImageMagick = compare && imageMagickPresent();
    double ours = 0;
    double theirs = 0;
    int frames = 0;
    int theirFrames = 0;
    for (auto _ : state) {
        clearOutputs(samples);
        const std::optional<double> ourTime = runRasterix(samples, convert);
        if (!ourTime) {
            state.SkipWithError("a conversion failed");
            return;
        }
        state.SetIterationTime(*ourTime / 1e3);
        ours += *ourTime;
        frames = outputCount(samples);
        if (withImageMagick) {
            clearOutputs(samples);
            const std::optional<double> theirTime = runImageMagick(samples);
            if (!theirTime) {
                state.SkipWithError("convert failed");
                return;
            }
            theirs += *theirTime;
            theirFrames = outputCount(samples);
        }
    }
    clearOutputs(samples);
    const double iterations = double(state.iterations());
    state.counters["pictures"] = double(samples.pictures.size());
    state.counters["frames"] = frames;
    state.counters["rasterix_ms"] = ours / iterations;
    if (withImageMagick) {
        state.counters["convert_frames"] = theirFrames;
        state.counters["convert_ms"] = theirs / iterations;
        state.counters["ratio"] = theirs / ours;
        state.counters["target_ratio"] = 2;
        std::printf("Rasterix %.1f ms, convert %.1f ms for %s: convert / Rasterix = %.2f (target 2)\n",
                    ours / iterations, theirs / iterations, what, theirs / ours);
    } else if (compare) {
        std::printf("ImageMagick's convert is not installed (package imagemagick): Rasterix measured alone\n");
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Convert, set_rgb_against_convert, makeSamples, "the set", gif_proc_rgb_32, true)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, large_png_rgb_against_convert, makeLargeStill, "the 2000 x 1500 PNG", gif_proc_rgb_32,
                  true)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, set_colour_codes, makeSamples, "the set", gif_proc_32, false)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    DrawOffscreenUnlessChosen();
    gifCount = takeCountOption(argc, argv, "gifs", gifCount);
    return RunBenchmarksIn<QGuiApplication>(argc, argv);
}
