#include "quillpad/commands/CodeState.h"

#include "quillpad/commands/AttributeSwitches.h"
#include "quillpad/edit/MessageEdit.h"
#include "platform/ScanfNumber.h"
#include "suite/message/ControlCodes.h"

#include <algorithm>

namespace quillpad::commands {

namespace {

constexpr int FirstFont = 401, LastFont = 414;
constexpr int FirstColor = 501, LastColor = 513, RgbColor = 513;

// Takes one code into the state unless a nearer code of its kind was found already.
class BackwardScan {
public:
    explicit BackwardScan(CodeState &state) : m_state(state) {}

    void take(const QByteArray &dataString)
    {
        const int number = suite::message::scannedCodeNumber(dataString);
        if (number >= FirstFont && number <= LastFont) {
            if (!m_fontFound)
                m_state.currentFont = number;
            m_fontFound = true;
            return;
        }
        if (number >= FirstColor && number <= LastColor) {
            if (!m_colorFound) {
                m_state.currentColor = number;
                if (number == RgbColor)
                    m_state.currentRgb = rgbAfterLastEquals(dataString);
            }
            m_colorFound = true;
            return;
        }
        for (std::size_t i = 0; i < AttributeSwitches.size(); ++i) {
            const AttributeSwitch &attribute = AttributeSwitches[i];
            if (number != attribute.onCode && number != attribute.offCode)
                continue;
            if (!m_attributeFound[i])
                m_state.*attribute.flag = number == attribute.onCode;
            m_attributeFound[i] = true;
            return;
        }
    }

    bool complete() const
    {
        return m_fontFound && m_colorFound && std::all_of(m_attributeFound.begin(), m_attributeFound.end(), [](bool found) { return found; });
    }

private:
    static quint32 rgbAfterLastEquals(const QByteArray &dataString)
    {
        const qsizetype equals = dataString.lastIndexOf('=');
        return equals < 0 ? 0 : platform::ScanfNumber::leadingHex(QByteArrayView(dataString).sliced(equals + 1));
    }

    CodeState &m_state;
    bool m_fontFound = false;
    bool m_colorFound = false;
    std::array<bool, AttributeSwitches.size()> m_attributeFound{};
};

} // namespace

CodeState CodeState::before(const edit::MessageEdit &edit, edit::LineColumn at)
{
    CodeState state;
    BackwardScan scan(state);
    for (int line = std::min(at.line, edit.lineCount() - 1); line >= 0 && !scan.complete(); --line) {
        const edit::LineContent content = edit.lineContent(line);
        const qsizetype from = line == at.line ? std::min<qsizetype>(at.column, content.pictureIds.size()) : content.pictureIds.size();
        for (qsizetype column = from - 1; column >= 0 && !scan.complete(); --column) {
            if (const int id = content.pictureIds.at(column); id != 0)
                scan.take(edit.pictureData(id));
        }
    }
    state.anyAttributeOn = std::any_of(AttributeSwitches.begin(), AttributeSwitches.end(),
                                       [&state](const AttributeSwitch &attribute) { return state.*attribute.flag; });
    return state;
}

} // namespace quillpad::commands
