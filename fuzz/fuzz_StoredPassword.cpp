// A stored password value, as anyone may have edited it in WIN.INI: read into its form, then
// checked against a typed password; and the old scrambler's round trip on printable text.
#include "fuzz/FuzzInput.h"

#include "suite/password/PasswordScrambler.h"
#include "suite/password/StoredPassword.h"

#include "platform/Cp1252.h"

using fuzz::check;
using namespace suite::password;

namespace {

// Checking a hash costs its iteration count; beyond this the target only reads the value.
constexpr int MostIterationsChecked = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray value = fuzz::bytesOf(data, size).left(255);
    const StoredPassword stored = StoredPassword::parse(value);
    check(stored.isSet() == !value.isEmpty());

    const QString typed = platform::Cp1252::toUnicode(value.left(32));
    switch (stored.form()) {
    case StoredPassword::Form::None: check(stored.matches(QString())); break;
    case StoredPassword::Form::Hash: {
        const PasswordHash &hash = *stored.hash();
        check(hash.iterations() >= 1 && hash.iterations() <= PasswordHash::MaxIterations);
        // The form read is the one written, but for the case of the hex digits.
        check(hash.text() == value.toLower());
        if (hash.iterations() <= MostIterationsChecked)
            stored.matches(typed);
        break;
    }
    case StoredPassword::Form::Damaged: check(!stored.matches(typed)); break;
    case StoredPassword::Form::Scrambled: {
        // Every plain character takes at least two bytes of the text.
        check(UnscramblePassword(value).size() <= value.size() / 2);
        stored.matches(typed);
        break;
    }
    }

    // Text in the range the old scrambler keeps comes back unchanged.
    QByteArray plain = value.left(64);
    for (char &c : plain)
        c = char(32 + quint8(c) % 91);
    check(UnscramblePassword(ScramblePassword(plain)) == plain);
    return 0;
}
