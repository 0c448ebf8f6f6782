#pragma once

#include <QString>

// The captions, list entries and messages of the site editor, as the user reads them. Lines of
// a message are separated by CR LF, as every message box of the suite is written.
namespace venuebook::sites::SiteTexts {

inline const QString SheetCaption = QStringLiteral("Site Editor");
inline const QString SiteInfoTab = QStringLiteral("Site Info");
inline const QString SignInfoTab = QStringLiteral("Sign Info");
inline const QString GroupInfoTab = QStringLiteral("Group Info");
inline const QString AdvancedTab = QStringLiteral("Advanced");

// Site Info
inline const QString SiteNameLabel = QStringLiteral("Site Name:");
inline const QString CompatibilityLabel = QStringLiteral("Compatibility:");
inline const QString FullColour = QStringLiteral("Full Color (RGB) Capable");
inline const QString EditorTransmit = QStringLiteral("Use as an Editor transmit site");
inline const QString DeviceLabel = QStringLiteral("Connection Device:");
inline const QString PhoneNumberLabel = QStringLiteral("Phone Number:");
inline const QString IpAddressLabel = QStringLiteral("IP Address:");
inline const QString QueueNameLabel = QStringLiteral("Queue Name:");
inline const QString CapCodeLabel = QStringLiteral("Cap Code:");
inline const QString ErrorCheck = QStringLiteral("Enable error checking");

// Sign Info
inline const QString AddressListLabel = QStringLiteral("Address List:");
inline const QString CounterFileButton = QStringLiteral("Counter File...");
inline const QString AutomodeFileButton = QStringLiteral("Automode File...");
inline const QString TuneFileButton = QStringLiteral("Tune File...");
inline const QString ToneNone = QStringLiteral("None");
inline const QString ToneSingleBeep = QStringLiteral("Single Beep");
inline const QString ToneThreeBeeps = QStringLiteral("Three Beeps");
inline const QString ToneTuneFile = QStringLiteral("Tune File");
inline const QString ToneCustom = QStringLiteral("Custom Tone");
inline const QString DurationLabel = QStringLiteral("Duration:");
inline const QString RepeatLabel = QStringLiteral("Repeat:");
inline const QString ExtendedMemory = QStringLiteral("Extended Memory");

// Group Info
inline const QString AvailableGroupsLabel = QStringLiteral("Available Groups:");
inline const QString JoinedGroupsLabel = QStringLiteral("Joined Groups:");
inline const QString JoinGroupButton = QStringLiteral("Join Group");
inline const QString LeaveGroupButton = QStringLiteral("Leave Group");
inline const QString NewGroupButton = QStringLiteral("New Group");

// Advanced
inline const QString TimeZoneLabel = QStringLiteral("Time Zone:");
inline const QString TemperatureLabel = QStringLiteral("Temperature:");
inline const QString UseSendTimes = QStringLiteral("Use Send Times");
inline const QString AfterLabel = QStringLiteral("After:");
inline const QString BeforeLabel = QStringLiteral("Before:");
inline const QString Photocell = QStringLiteral("Photocell Enabled");
inline const QString BrightnessLabel = QStringLiteral("Brightness %:");
inline const QString DimOnLabel = QStringLiteral("Dim On Time:");
inline const QString DimOffLabel = QStringLiteral("Dim Off Time:");
inline const QString FixedPartitions = QStringLiteral("Assign Fixed Memory Partitions");
inline const QString StringsUpper = QStringLiteral("Strings \"A\" - \"Z\"");
inline const QString StringsLower = QStringLiteral("Strings \"a\" - \"z\"");
inline const QString StringsDigits = QStringLiteral("Strings \"1\" - \"9\"");
inline const QString KeyboardFileSizeLabel = QStringLiteral("Keyboard File Size:");
inline const QString ConfigurationLabel = QStringLiteral("Configuration:");
inline const QString TickerSite = QStringLiteral("Configure as ticker site");
inline const QString NotApplicable = QStringLiteral("N/A");
inline const QString Never = QStringLiteral("Never");

// Messages of the checks
inline const QString BlankSiteName = QStringLiteral("Site Name cannot be left blank.");
inline const QString BlankPhoneNumber = QStringLiteral("Phone Number cannot be left blank.");
inline const QString BlankCapCode = QStringLiteral("Cap Code cannot be left blank.");
inline const QString BlankIpAddress = QStringLiteral("IP Address cannot be left blank.");
// %1 the name typed.
inline const QString SiteNameTaken = QStringLiteral("A site name using %1 already exists.\r\nPlease enter a new name.");
// %1 the field's caption without its colon. The job line quotes these fields, so a quote in one
// would end it early.
inline const QString QuoteInField = QStringLiteral("%1 cannot contain a double quote (\").");
inline const QString InvalidAddressList = QStringLiteral("The Address List is invalid.");
inline const QString TooManyAddresses =
    QStringLiteral("The Address List is invalid.\r\n\r\nIt names more than %1 sign addresses.");
inline const QString RangeEndsBelowStart =
    QStringLiteral("The Address List is invalid.\r\n\r\nA range ends below its start.");
inline const QString IncompleteRange =
    QStringLiteral("The Address List is invalid.\r\n\r\nA range needs an address on each side of its \"-\".");
inline const QString CustomToneRanges = QStringLiteral(
    "The Custom Beep parameters must be within these ranges:\r\n\r\nDuration 1-15\r\nFrequency 1-254\r\nRepeat 0-15");
inline const QString InvalidMemoryConfig = QStringLiteral(
    "Your memory configuration string is invalid.\r\nRefer to your communications protocol for the proper format.");
inline const QString NoDimOffTime = QStringLiteral("A Dim Off Time must be chosen, or Dim On Time set to Never.");
inline const QString NotAnInteger = QStringLiteral("Please enter an integer.");
// %1 and %2 the ends of the range.
inline const QString IntegerBetween = QStringLiteral("Please enter an integer between %1 and %2.");
inline const QString NoAvailableGroupSelected =
    QStringLiteral("You must first select a group or groups from\r\nthe list of available groups.");
inline const QString NoJoinedGroupSelected =
    QStringLiteral("You must first select a group or groups from\r\n the list of joined groups.");

} // namespace venuebook::sites::SiteTexts
