// The sign simulator's whole received-buffer path: a replace or an add from any local sender,
// parsed into the stores, then every stored file parsed again for another display. The first
// input byte picks the message kind and the display's options.
#include "fuzz/FuzzInput.h"

#include "mimicor/reader/SignStores.h"
#include "mimicor/reader/SimulatorReceiver.h"
#include "mimicor/reader/UngatedSelection.h"

#include "platform/InstanceKinds.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const quint8 choice = input.byte();
    const QByteArray buffer = input.rest();

    mimicor::SignStores stores;
    mimicor::UngatedSelection selection(choice & 0x40 ? 32 : 7, choice & 0x80 ? 0xFFFFFFFF : 0);
    mimicor::SimulatorReceiver receiver(stores, selection);
    const qint32 kind = choice & 1 ? platform::InstanceKind::SimulatorAdd : platform::InstanceKind::SimulatorReplace;
    check(receiver.onCopyData(kind, buffer) == mimicor::SimulatorReceiver::Result::Handled);

    // Every stored file ends in its end token; no picture is larger than a display.
    for (const quint8 label : stores.textFileLabels())
        check(stores.textFile(label)->tokens.last() == mimicor::makeToken(mimicor::TokenOp::EndOfTextFile, 0));
    QList<mimicor::Token> copy;
    for (const quint8 label : stores.stringFileLabels()) {
        check(stores.lookUpStringFile(label, copy));
        check(copy.size() <= mimicor::SignStores::StringCallTokens + 1);
    }
    for (int key = 0; key < 256 + stores.pictureNames().size(); ++key) {
        if (const mimicor::SignStores::SharedPicture picture = stores.picture(quint16(key)))
            check(picture->width <= mimicor::MaxPictureWidth && picture->height <= mimicor::MaxPictureHeight
                  && picture->dots.size() == qsizetype(picture->width) * picture->height);
    }

    mimicor::UngatedSelection other(choice & 0x40 ? 7 : 32, choice & 0x80 ? 0 : 0xFFFFFFFF);
    mimicor::SimulatorReceiver(stores, other).parseStoredFilesAgain();
    return 0;
}
