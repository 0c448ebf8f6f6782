#pragma once

#include "venuebook/job/JobHost.h"

#include "protocol/PacketEscape.h"
#include "suite/sitestore/SiteInfo.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <array>

namespace venuebook::job {

// One picture occurrence of a job's messages, in the order the message codes appear.
struct PictureEntry {
    QByteArray path;     // empty for a conversion that produced no frame
    QByteArray callName; // after writing: the label or nine-character name; empty when it failed
    int hold = 0;        // tenths of a second; 0 for a still picture
    bool lastFrame = false;
    bool deleteAfterUse = false; // a converter frame file
    bool fullColour = false;
    bool unopenable = false; // a numbered name with no room for its number: no file is read
};

// One fill-in variable occurrence. Scope: -1 not answered, 0 this message only, 1 the rest of
// this site, 2 every remaining site of the transmission.
struct FillInEntry {
    QByteArray name;
    QByteArray value;
    int scope = -1;
};
using FillInList = QList<FillInEntry>;

// The code number of a position that names no code at all (a data string whose number is out
// of range): nothing is written for it.
inline constexpr int NoCode = -1;

// The parts of a site job that a job's readers and writers share. The job owns it; site, host
// and fill-in list belong to the caller.
struct JobState {
    const suite::sitestore::SiteInfo *site = nullptr;
    JobHost *host = nullptr;
    FillInList *fillInList = nullptr; // one per transmission, shared by its jobs
    qsizetype fillInCursor = 0;       // the next fill-in variable to be written

    int jobNumber = 0;
    QString folderPath; // the job folder, with a trailing "/"

    // Protocol level 0-4 (compatibility with the full-colour bit cleared; Incandescent, index 2,
    // counts as level 1) and the flags read when the job is created.
    int level = 0;
    bool incandescent = false;
    bool fullColour = false;
    bool modemDevice = false;
    bool wirelessDevice = false;
    bool largePictures = false;      // the site's Extended Memory box is ticked
    bool counterFilePresent = false; // the site's counter file is named and opens
    bool runSequenceNeeded = false;

    // Venuebook.ini, read once when the job is created.
    bool translate = false;
    std::array<quint8, 256> translation{}; // the character each byte is sent as
    int textLabelBase = 32;                // [Settings] "TextLabel"
    bool lockMessages = true;              // [Settings] "LockMessages"

    // Raw for level 1 on a device that is not wireless, the bracket form otherwise.
    protocol::PacketForm form = protocol::PacketForm::BracketEscape;
    QByteArray addressField; // BuildAddressField of the site

    char nextPictureLabel = '!';
    QList<PictureEntry> pictureList;
    qsizetype pictureCursor = 0;
    QList<quint32> rgbList; // 0xRRGGBB, in order of appearance over the job's messages
    qsizetype rgbCursor = 0;

    // The message being written: its characters (ending with a zero byte) and the code number
    // of each position (0 a plain character, NoCode nothing), as ReadMessageFile leaves them.
    QByteArray textBuffer;
    QList<int> codeBuffer;
    QByteArray messageName; // shown again in the progress dialog after each picture's name
    QByteArray messageFileName; // of the message being added, as the site lists it

    // Gathered for config.tbl and run.seq.
    QByteArray textEntries;
    QByteArray pictureEntries;
    QByteArray largePictureEntries;
    QByteArray runDayEntries;
    QByteArray textLabels;
    QByteArray runTimeCommands;

    QSet<QString> textFileNames; // the .qvt names given so far, lower case
    bool writeFailed = false;    // a job file could not be written: the job is not started
};

} // namespace venuebook::job
