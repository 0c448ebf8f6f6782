#include "mimicor/reader/SimulatorReceiver.h"

#include "mimicor/reader/ReplaceHandshake.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/reader/TransmissionParser.h"

#include "platform/InstanceFrameReader.h"
#include "platform/InstanceKinds.h"

namespace mimicor {

SimulatorReceiver::SimulatorReceiver(SignStores &stores, CodeSelection &selection, ReplaceHandshake *engine)
    : m_stores(stores), m_selection(selection), m_engine(engine)
{
}

SimulatorReceiver::Result SimulatorReceiver::onCopyData(qint32 kind, QByteArrayView data)
{
    if (kind != platform::InstanceKind::SimulatorReplace && kind != platform::InstanceKind::SimulatorAdd)
        return Result::NotMine;
    if (data.size() > platform::InstanceFrame::MaxData)
        return Result::Refused;
    if (kind == platform::InstanceKind::SimulatorAdd) {
        ParseTransmission(data, m_stores, m_selection);
        return Result::Handled;
    }
    if (m_engine)
        m_engine->requestReset();
    m_stores.clearForReplace();
    ParseTransmission(data, m_stores, m_selection);
    if (m_engine)
        m_engine->resumeEngine();
    return Result::Handled;
}

void SimulatorReceiver::parseStoredFilesAgain()
{
    for (const quint8 label : m_stores.textFileLabels()) {
        if (const SignStores::SharedTokens stored = m_stores.textFile(label))
            m_stores.storeTextFile(label, ParseStoredFile(*stored, m_stores, m_selection));
    }
    for (const quint8 label : m_stores.stringFileLabels()) {
        if (const SignStores::SharedTokens stored = m_stores.stringFile(label))
            m_stores.storeStringFile(label, ParseStoredFile(*stored, m_stores, m_selection));
    }
}

} // namespace mimicor
