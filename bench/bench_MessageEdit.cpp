// A long message in the editor's text control: 5,000 lines with 250 code pictures opened and
// shown (target: under 1 s), then one keystroke typed in its middle and shown (target: under
// 5 ms). Offscreen, with the icon bundles the build draws.

#include "quillpad/edit/MessageEdit.h"
#include "quillpad/icons/IconLibrary.h"

#include "suite/message/MessageModel.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

using suite::message::Message;
using suite::message::MessageCell;
using suite::message::MessageLine;

namespace {

constexpr int Lines = 5000;
constexpr int Pictures = 250;

Message longMessage()
{
    Message message;
    const QByteArray text = "The quick brown fox jumps over the lazy dog 0123456789";
    for (int i = 0; i < Lines; ++i) {
        MessageLine line;
        if (i % (Lines / Pictures) == 0)
            line.cells.append(MessageCell::picture("501Red " + QByteArray::number(i)));
        for (const char c : text)
            line.cells.append(MessageCell::character(quint8(c)));
        message.lines.append(line);
    }
    return message;
}

quillpad::icons::IconLibrary &icons()
{
    static quillpad::icons::IconLibrary library;
    if (!library.isLoaded() && !library.load(QStringLiteral(ICON_FOLDER), quillpad::icons::IconStyle::Pictures))
        qFatal("the icon bundles are not in %s", ICON_FOLDER);
    return library;
}

void BM_OpenLongMessage(benchmark::State &state)
{
    const Message message = longMessage();
    for (auto _ : state) {
        quillpad::edit::MessageEdit edit(&icons());
        edit.resize(800, 600);
        edit.setMessage(message);
        edit.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(edit.lineCount());
    }
    state.counters["lines"] = Lines;
    state.counters["pictures"] = Pictures;
}

void BM_KeystrokeInLongMessage(benchmark::State &state)
{
    quillpad::edit::MessageEdit edit(&icons());
    edit.resize(800, 600);
    edit.setMessage(longMessage());
    edit.show();
    edit.setFocus();
    edit.setCaretPosition({Lines / 2, 10});
    edit.ensureCursorVisible();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(&edit, Qt::Key_X);
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_OpenLongMessage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeystrokeInLongMessage)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    DrawOffscreenUnlessChosen();
    return RunBenchmarksIn<QApplication>(argc, argv);
}
