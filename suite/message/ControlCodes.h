#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The control-code numbers of the message editor's code pictures. A picture's data string is
// the code's number in decimal followed by its text; readers take the number back from it.
namespace suite::message {

enum class CodeFamily {
    Mode,          // 1-120 (four positions), 801-860 (left, right)
    Animation,     // 301-336
    CharacterSet,  // 401-414
    Counter,       // 451-455
    Color,         // 501-513
    Attribute,     // on/off switches 601-610, 628, 629, 643, 644
    Field,         // time, temperatures, dates
    Speed,         // 614-618, 619 no hold time, the custom hold time
    Page,          // 622 new line, 623 new page
    Call,          // 624 string, 625 animation frames, 626 picture, 627 message, 642 gif
    Variable,      // 640
};

// One assigned number. For the codes whose data string is built from a value (string call,
// file calls, variable, RGB colour, shadow colour, hold time) dataString is the fixed part the
// editor's string table holds (a format with %-fields where it has one), else the whole text.
struct ControlCode {
    int number = 0;
    QByteArray dataString;
    int stringId = 0;   // the editor's string-table entry; 0 for none
    // The code's name as the editor names it ("Flash", "Cherry Bomb", "Red", ...): the mode,
    // animation, colour or attribute without position or state, the command's name for the
    // calls, the variable and the custom hold time, else the data string's text.
    QByteArray menuName;
    int bitmapId = 0;
    CodeFamily family = CodeFamily::Mode;
};

// Every assigned number in ascending order; the custom hold time appears once, as 32768 + 1.
const QList<ControlCode> &controlCodes();

// The entry of an assigned number (any custom hold time 32769..36863 gives the hold-time
// entry); nothing for an unassigned one.
const ControlCode *findControlCode(int number);

// The number a data string stands for: its leading decimal digits, except that 40115 or 40215
// followed by "/" is 401 or 402. 0 when it does not begin with a digit; a run of digits too
// long for a number gives -1 (no code).
int codeNumber(QByteArrayView dataString);

// The editor's code-state scan: the first three characters as a number (0 when they are not
// all digits).
int scannedCodeNumber(QByteArrayView dataString);

// number + 99; 740 for every custom hold time (32769 and above).
int bitmapId(int number);

// The first and last number of the custom hold times: 32768 + 1 tenth .. 32768 + 4095.
inline constexpr int FirstHoldTimeNumber = 32769;
inline constexpr int LastHoldTimeNumber = 36863;

// Data strings of the codes built from a value. A builder does not cut or refuse: the writer
// of the message file refuses a data string longer than MaxDataStringLength.
QByteArray holdTimeDataString(int tenths);                 // 1..4095: "32773Hold Time (s):   0.5"; else empty
QByteArray rgbColorSuffix(quint32 rgb);                    // "=FF8000": red first, at least six digits
QByteArray rgbColorDataString(quint32 rgb);                // "513Color RGB=FF8000"
QByteArray shadowOnDataString(std::optional<quint32> rgb); // "643Shadow On" [ + "=RRGGBB"]
QByteArray stringCallDataString(char label);               // "624String A"
QByteArray animationFramesDataString(QByteArrayView firstFrame, unsigned frameHold, unsigned lastHold);
QByteArray pictureCallDataString(QByteArrayView bmpPath);  // "626" + path
QByteArray messageCallDataString(QByteArrayView mswPath);  // "627" + path
QByteArray gifCallDataString(QByteArrayView gifPath);      // "642" + path
QByteArray variableDataString(QByteArrayView name);        // "640Variable " + name

} // namespace suite::message
