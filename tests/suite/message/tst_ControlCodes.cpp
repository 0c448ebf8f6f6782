#include "suite/message/ControlCodes.h"

#include <QTest>

using namespace suite::message;

namespace {

// Every assigned number with its data string as the editor's string table holds it (for the
// codes built from a value: the fixed part), its bitmap and its string-table entry. Written
// out in full so that a slip in the table's naming rules shows.
struct Golden {
    int number;
    const char *dataString;
    int bitmap;
    int stringId;
};
const Golden GoldenCodes[] = {
    {1, "001Fill Automode", 100, 7008},
    {2, "002Middle Automode", 101, 7009},
    {3, "003Top Automode", 102, 7010},
    {4, "004Bottom Automode", 103, 7011},
    {5, "005Fill Flash", 104, 7012},
    {6, "006Middle Flash", 105, 7013},
    {7, "007Top Flash", 106, 7014},
    {8, "008Bottom Flash", 107, 7015},
    {9, "009Fill Hold", 108, 7016},
    {10, "010Middle Hold", 109, 7017},
    {11, "011Top Hold", 110, 7018},
    {12, "012Bottom Hold", 111, 7019},
    {13, "013Fill Interlock", 112, 7020},
    {14, "014Middle Interlock", 113, 7021},
    {15, "015Top Interlock", 114, 7022},
    {16, "016Bottom Interlock", 115, 7023},
    {17, "017Fill Roll Down", 116, 7024},
    {18, "018Middle Roll Down", 117, 7025},
    {19, "019Top Roll Down", 118, 7026},
    {20, "020Bottom Roll Down", 119, 7027},
    {21, "021Fill Roll In", 120, 7028},
    {22, "022Middle Roll In", 121, 7029},
    {23, "023Top Roll In", 122, 7030},
    {24, "024Bottom Roll In", 123, 7031},
    {25, "025Fill Roll Left", 124, 7032},
    {26, "026Middle Roll Left", 125, 7033},
    {27, "027Top Roll Left", 126, 7034},
    {28, "028Bottom Roll Left", 127, 7035},
    {29, "029Fill Roll Right", 128, 7036},
    {30, "030Middle Roll Right", 129, 7037},
    {31, "031Top Roll Right", 130, 7038},
    {32, "032Bottom Roll Right", 131, 7039},
    {33, "033Fill Roll Out", 132, 7040},
    {34, "034Middle Roll Out", 133, 7041},
    {35, "035Top Roll Out", 134, 7042},
    {36, "036Bottom Roll Out", 135, 7043},
    {37, "037Fill Roll Up", 136, 7044},
    {38, "038Middle Roll Up", 137, 7045},
    {39, "039Top Roll Up", 138, 7046},
    {40, "040Bottom Roll Up", 139, 7047},
    {41, "041Fill Rotate", 140, 7048},
    {42, "042Middle Rotate", 141, 7049},
    {43, "043Top Rotate", 142, 7050},
    {44, "044Bottom Rotate", 143, 7051},
    {45, "045Fill Slide", 144, 7052},
    {46, "046Middle Slide", 145, 7053},
    {47, "047Top Slide", 146, 7054},
    {48, "048Bottom Slide", 147, 7055},
    {49, "049Fill Snow", 148, 7056},
    {50, "050Middle Snow", 149, 7057},
    {51, "051Top Snow", 150, 7058},
    {52, "052Bottom Snow", 151, 7059},
    {53, "053Fill Sparkle", 152, 7060},
    {54, "054Middle Sparkle", 153, 7061},
    {55, "055Top Sparkle", 154, 7062},
    {56, "056Bottom Sparkle", 155, 7063},
    {57, "057Fill Spray", 156, 7064},
    {58, "058Middle Spray", 157, 7065},
    {59, "059Top Spray", 158, 7066},
    {60, "060Bottom Spray", 159, 7067},
    {61, "061Fill Starburst", 160, 7068},
    {62, "062Middle Starburst", 161, 7069},
    {63, "063Top Starburst", 162, 7070},
    {64, "064Bottom Starburst", 163, 7071},
    {65, "065Fill Switch", 164, 7072},
    {66, "066Middle Switch", 165, 7073},
    {67, "067Top Switch", 166, 7074},
    {68, "068Bottom Switch", 167, 7075},
    {69, "069Fill Turn Page", 168, 7076},
    {70, "070Middle Turn Page", 169, 7077},
    {71, "071Top Turn Page", 170, 7078},
    {72, "072Bottom Turn Page", 171, 7079},
    {73, "073Fill Twinkle", 172, 7080},
    {74, "074Middle Twinkle", 173, 7081},
    {75, "075Top Twinkle", 174, 7082},
    {76, "076Bottom Twinkle", 175, 7083},
    {77, "077Fill Wipe Down", 176, 7084},
    {78, "078Middle Wipe Down", 177, 7085},
    {79, "079Top Wipe Down", 178, 7086},
    {80, "080Bottom Wipe Down", 179, 7087},
    {81, "081Fill Wipe In", 180, 7088},
    {82, "082Middle Wipe In", 181, 7089},
    {83, "083Top Wipe In", 182, 7090},
    {84, "084Bottom Wipe In", 183, 7091},
    {85, "085Fill Wipe Left", 184, 7092},
    {86, "086Middle Wipe Left", 185, 7093},
    {87, "087Top Wipe Left", 186, 7094},
    {88, "088Bottom Wipe Left", 187, 7095},
    {89, "089Fill Wipe Right", 188, 7096},
    {90, "090Middle Wipe Right", 189, 7097},
    {91, "091Top Wipe Right", 190, 7098},
    {92, "092Bottom Wipe Right", 191, 7099},
    {93, "093Fill Wipe Out", 192, 7100},
    {94, "094Middle Wipe Out", 193, 7101},
    {95, "095Top Wipe Out", 194, 7102},
    {96, "096Bottom Wipe Out", 195, 7103},
    {97, "097Fill Wipe Up", 196, 7104},
    {98, "098Middle Wipe Up", 197, 7105},
    {99, "099Top Wipe Up", 198, 7106},
    {100, "100Bottom Wipe Up", 199, 7107},
    {101, "101Scroll", 200, 7108},
    {102, "102Scroll", 201, 7109},
    {103, "103Scroll", 202, 7110},
    {104, "104Scroll", 203, 7111},
    {105, "105Fill Condensed Rotate", 204, 7112},
    {106, "106Middle Condensed Rotate", 205, 7113},
    {107, "107Top Condensed Rotate", 206, 7114},
    {108, "108Bottom Condensed Rotate", 207, 7115},
    {109, "109Fill Cycle Color", 208, 7116},
    {110, "110Middle Cycle Color", 209, 7117},
    {111, "111Top Cycle Color", 210, 7118},
    {112, "112Bottom Cycle Color", 211, 7119},
    {113, "113Fill Explode", 212, 7120},
    {114, "114Middle Explode", 213, 7121},
    {115, "115Top Explode", 214, 7122},
    {116, "116Bottom Explode", 215, 7123},
    {117, "117Fill Clock", 216, 7124},
    {118, "118Middle Clock", 217, 7125},
    {119, "119Top Clock", 218, 7126},
    {120, "120Bottom Clock", 219, 7127},
    {301, "301Fill Cherry Bomb", 400, 7856},
    {302, "302Middle Cherry Bomb", 401, 7857},
    {303, "303Top Cherry Bomb", 402, 7858},
    {304, "304Bottom Cherry Bomb", 403, 7859},
    {305, "305Fill Don't Drink and Drive", 404, 7860},
    {306, "306Middle Don't Drink and Drive", 405, 7861},
    {307, "307Top Don't Drink and Drive", 406, 7862},
    {308, "308Bottom Don't Drink and Drive", 407, 7863},
    {309, "309Fill Fireworks", 408, 7864},
    {310, "310Middle Fireworks", 409, 7865},
    {311, "311Top Fireworks", 410, 7866},
    {312, "312Bottom Fireworks", 411, 7867},
    {313, "313Fill No Smoking", 412, 7868},
    {314, "314Middle No Smoking", 413, 7869},
    {315, "315Top No Smoking", 414, 7870},
    {316, "316Bottom No Smoking", 415, 7871},
    {317, "317Fill Running Animal", 416, 7872},
    {318, "318Middle Running Animal", 417, 7873},
    {319, "319Top Running Animal", 418, 7874},
    {320, "320Bottom Running Animal", 419, 7875},
    {321, "321Fill Slot Machine", 420, 7876},
    {322, "322Middle Slot Machine", 421, 7877},
    {323, "323Top Slot Machine", 422, 7878},
    {324, "324Bottom Slot Machine", 423, 7879},
    {325, "325Fill Thank You", 424, 7880},
    {326, "326Middle Thank You", 425, 7881},
    {327, "327Top Thank You", 426, 7882},
    {328, "328Bottom Thank You", 427, 7883},
    {329, "329Fill Turbo Car", 428, 7884},
    {330, "330Middle Turbo Car", 429, 7885},
    {331, "331Top Turbo Car", 430, 7886},
    {332, "332Bottom Turbo Car", 431, 7887},
    {333, "333Fill Welcome", 432, 7888},
    {334, "334Middle Welcome", 433, 7889},
    {335, "335Top Welcome", 434, 7890},
    {336, "336Bottom Welcome", 435, 7891},
    {401, "401Characters 15/16 Row", 500, 7392},
    {402, "402Characters 15/16 Row Fancy", 501, 7393},
    {403, "403Characters Ten Row", 502, 7394},
    {404, "404Characters Seven Row", 503, 7395},
    {405, "405Characters Seven Row Fancy", 504, 7396},
    {406, "406Characters Five Row", 505, 7397},
    {407, "407Condensed Characters 15/16 Row", 506, 7398},
    {408, "408Condensed Characters Ten Row", 507, 7399},
    {409, "409Condensed Characters Seven Row", 508, 7400},
    {410, "410Condensed Characters Five Row", 509, 7401},
    {411, "411Custom Characters 15/16 Row", 510, 7402},
    {412, "412Custom Characters Ten Row", 511, 7403},
    {413, "413Custom Characters Seven Row", 512, 7404},
    {414, "414Custom Characters Five Row", 513, 7405},
    {451, "451Counter 1", 550, 8000},
    {452, "452Counter 2", 551, 8001},
    {453, "453Counter 3", 552, 8002},
    {454, "454Counter 4", 553, 8003},
    {455, "455Counter 5", 554, 8004},
    {501, "501Color AutoColor", 600, 7504},
    {502, "502Color Red", 601, 7505},
    {503, "503Color Green", 602, 7506},
    {504, "504Color Amber", 603, 7507},
    {505, "505Color Light Red", 604, 7508},
    {506, "506Color Light Green", 605, 7509},
    {507, "507Color Brown", 606, 7510},
    {508, "508Color Orange", 607, 7511},
    {509, "509Color Yellow", 608, 7512},
    {510, "510Color Rainbow1", 609, 7513},
    {511, "511Color Rainbow2", 610, 7514},
    {512, "512Color Mix", 611, 7515},
    {513, "513Color RGB", 612, 7516},
    {601, "601Double Wide On", 700, 7618},
    {602, "602Double Wide Off", 701, 7619},
    {603, "603Character Flash On", 702, 7620},
    {604, "604Character Flash Off", 703, 7621},
    {605, "605Double High On", 704, 7622},
    {606, "606Double High Off", 705, 7623},
    {607, "607True Descenders On", 706, 7624},
    {608, "608True Descenders Off", 707, 7625},
    {609, "609Fixed Width On", 708, 7626},
    {610, "610Fixed Width Off", 709, 7627},
    {611, "611Time", 710, 7728},
    {612, "612Fahrenheit Temperature", 711, 7729},
    {613, "613Celsius Temperature", 712, 7730},
    {614, "614Speed 1", 713, 7731},
    {615, "615Speed 2", 714, 7732},
    {616, "616Speed 3", 715, 7733},
    {617, "617Speed 4", 716, 7734},
    {618, "618Speed 5", 717, 7735},
    {619, "619No Hold Time", 718, 7736},
    {622, "622New Line", 721, 7737},
    {623, "623New Page", 722, 7738},
    {624, "624String %c", 723, 7739},
    {625, "625", 724, 0},
    {626, "626", 725, 0},
    {627, "627", 726, 0},
    {628, "628Wide On", 727, 7616},
    {629, "629Wide Off", 728, 7617},
    {630, "630Date:  MM/DD/YY", 729, 7740},
    {631, "631Date:  DD/MM/YY", 730, 7741},
    {632, "632Date:  MM-DD-YY", 731, 7742},
    {633, "633Date:  DD-MM-YY", 732, 7743},
    {634, "634Date:  MM.DD.YY", 733, 7744},
    {635, "635Date:  DD.MM.YY", 734, 7745},
    {636, "636Date:  MM DD YY", 735, 7746},
    {637, "637Date:  DD MM YY", 736, 7747},
    {638, "638Date:  MMMM DD, YYYY", 737, 7748},
    {639, "639Date:  Day of Week", 738, 7749},
    {640, "640Variable %s", 739, 7750},
    {642, "642", 741, 0},
    {643, "643Shadow On", 742, 7628},
    {644, "644Shadow Off", 743, 7629},
    {801, "801Left Automode", 900, 7232},
    {802, "802Right Automode", 901, 7233},
    {803, "803Left Flash", 902, 7234},
    {804, "804Right Flash", 903, 7235},
    {805, "805Left Hold", 904, 7236},
    {806, "806Right Hold", 905, 7237},
    {807, "807Left Interlock", 906, 7238},
    {808, "808Right Interlock", 907, 7239},
    {809, "809Left Roll Down", 908, 7240},
    {810, "810Right Roll Down", 909, 7241},
    {811, "811Left Roll In", 910, 7242},
    {812, "812Right Roll In", 911, 7243},
    {813, "813Left Roll Left", 912, 7244},
    {814, "814Right Roll Left", 913, 7245},
    {815, "815Left Roll Right", 914, 7246},
    {816, "816Right Roll Right", 915, 7247},
    {817, "817Left Roll Out", 916, 7248},
    {818, "818Right Roll Out", 917, 7249},
    {819, "819Left Roll Up", 918, 7250},
    {820, "820Right Roll Up", 919, 7251},
    {821, "821Left Rotate", 920, 7252},
    {822, "822Right Rotate", 921, 7253},
    {823, "823Left Slide", 922, 7254},
    {824, "824Right Slide", 923, 7255},
    {825, "825Left Snow", 924, 7256},
    {826, "826Right Snow", 925, 7257},
    {827, "827Left Sparkle", 926, 7258},
    {828, "828Right Sparkle", 927, 7259},
    {829, "829Left Spray", 928, 7260},
    {830, "830Right Spray", 929, 7261},
    {831, "831Left Starburst", 930, 7262},
    {832, "832Right Starburst", 931, 7263},
    {833, "833Left Switch", 932, 7264},
    {834, "834Right Switch", 933, 7265},
    {835, "835Left Turn Page", 934, 7266},
    {836, "836Right Turn Page", 935, 7267},
    {837, "837Left Twinkle", 936, 7268},
    {838, "838Right Twinkle", 937, 7269},
    {839, "839Left Wipe Down", 938, 7270},
    {840, "840Right Wipe Down", 939, 7271},
    {841, "841Left Wipe In", 940, 7272},
    {842, "842Right Wipe In", 941, 7273},
    {843, "843Left Wipe Left", 942, 7274},
    {844, "844Right Wipe Left", 943, 7275},
    {845, "845Left Wipe Right", 944, 7276},
    {846, "846Right Wipe Right", 945, 7277},
    {847, "847Left Wipe Out", 946, 7278},
    {848, "848Right Wipe Out", 947, 7279},
    {849, "849Left Wipe Up", 948, 7280},
    {850, "850Right Wipe Up", 949, 7281},
    {851, "851Left Scroll", 950, 7282},
    {852, "852Right Scroll", 951, 7283},
    {853, "853Left Condensed Rotate", 952, 7284},
    {854, "854Right Condensed Rotate", 953, 7285},
    {855, "855Left Cycle Color", 954, 7286},
    {856, "856Right Cycle Color", 955, 7287},
    {857, "857Left Explode", 956, 7288},
    {858, "858Right Explode", 957, 7289},
    {859, "859Left Clock", 958, 7290},
    {860, "860Right Clock", 959, 7291},
    {32769, "%dHold Time (s): %s", 740, 7751},
};

} // namespace

class tst_ControlCodes : public QObject {
    Q_OBJECT
private slots:
    void everyAssignedNumber_data();
    void everyAssignedNumber();
    void tableHoldsExactlyTheAssignedNumbers();
    void familiesAndNames_data();
    void familiesAndNames();
    void unassigned_data();
    void unassigned();
    void readBack_data();
    void readBack();
    void customHoldTimes_data();
    void customHoldTimes();
    void builtDataStrings_data();
    void builtDataStrings();
};

void tst_ControlCodes::everyAssignedNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("dataString");
    QTest::addColumn<int>("bitmap");
    QTest::addColumn<int>("stringId");
    for (const Golden &golden : GoldenCodes)
        QTest::addRow("%d", golden.number) << golden.number << QByteArray(golden.dataString) << golden.bitmap
                                           << golden.stringId;
}

void tst_ControlCodes::everyAssignedNumber()
{
    QFETCH(int, number);
    QFETCH(QByteArray, dataString);
    QFETCH(int, bitmap);
    QFETCH(int, stringId);

    const ControlCode *code = findControlCode(number);
    QVERIFY(code);
    QCOMPARE(code->number, number);
    QCOMPARE(code->dataString, dataString);
    QCOMPARE(code->bitmapId, bitmap);
    QCOMPARE(bitmapId(number), bitmap);
    QCOMPARE(code->stringId, stringId);
    QVERIFY(!code->menuName.isEmpty());
    if (number < 1000) {
        QCOMPARE(codeNumber(dataString), number);
        QCOMPARE(scannedCodeNumber(dataString), number);
    }
}

void tst_ControlCodes::tableHoldsExactlyTheAssignedNumbers()
{
    QList<int> expected;
    for (const Golden &golden : GoldenCodes)
        expected.append(golden.number);
    QList<int> listed;
    for (const ControlCode &code : controlCodes())
        listed.append(code.number);
    QCOMPARE(listed, expected);
}

void tst_ControlCodes::familiesAndNames_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<CodeFamily>("family");
    QTest::addColumn<QByteArray>("menuName");
    QTest::newRow("fill automode") << 1 << CodeFamily::Mode << QByteArray("Automode");
    QTest::newRow("bottom flash") << 8 << CodeFamily::Mode << QByteArray("Flash");
    QTest::newRow("scroll") << 104 << CodeFamily::Mode << QByteArray("Scroll");
    QTest::newRow("right clock") << 860 << CodeFamily::Mode << QByteArray("Clock");
    QTest::newRow("animation") << 305 << CodeFamily::Animation << QByteArray("Don't Drink and Drive");
    QTest::newRow("character set") << 414 << CodeFamily::CharacterSet << QByteArray("Custom Characters Five Row");
    QTest::newRow("counter") << 455 << CodeFamily::Counter << QByteArray("Counter 5");
    QTest::newRow("colour") << 502 << CodeFamily::Color << QByteArray("Red");
    QTest::newRow("wide on") << 628 << CodeFamily::Attribute << QByteArray("Wide");
    QTest::newRow("shadow off") << 644 << CodeFamily::Attribute << QByteArray("Shadow");
    QTest::newRow("time") << 611 << CodeFamily::Field << QByteArray("Time");
    QTest::newRow("date") << 639 << CodeFamily::Field << QByteArray("Day of Week");
    QTest::newRow("speed") << 614 << CodeFamily::Speed << QByteArray("Speed 1");
    QTest::newRow("no hold") << 619 << CodeFamily::Speed << QByteArray("No Hold Time");
    QTest::newRow("hold time") << 32769 << CodeFamily::Speed << QByteArray("Hold Time");
    QTest::newRow("new page") << 623 << CodeFamily::Page << QByteArray("New Page");
    QTest::newRow("string") << 624 << CodeFamily::Call << QByteArray("String");
    QTest::newRow("gif") << 642 << CodeFamily::Call << QByteArray("Gif");
    QTest::newRow("variable") << 640 << CodeFamily::Variable << QByteArray("Variable");
}

void tst_ControlCodes::familiesAndNames()
{
    QFETCH(int, number);
    QFETCH(CodeFamily, family);
    QFETCH(QByteArray, menuName);
    const ControlCode *code = findControlCode(number);
    QVERIFY(code);
    QCOMPARE(code->family, family);
    QCOMPARE(code->menuName, menuName);
}

void tst_ControlCodes::unassigned_data()
{
    QTest::addColumn<int>("number");
    for (int number : {0, 121, 300, 337, 415, 450, 456, 500, 514, 600, 620, 621, 641, 645, 800, 861, 32768, 36864})
        QTest::addRow("%d", number) << number;
}

void tst_ControlCodes::unassigned()
{
    QFETCH(int, number);
    QVERIFY(!findControlCode(number));
}

void tst_ControlCodes::readBack_data()
{
    QTest::addColumn<QByteArray>("dataString");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("scanned");
    QTest::addColumn<int>("bitmap");

    QTest::newRow("shortest custom hold") << QByteArray("32769Hold Time (s):   0.1") << 32769 << 327 << 740;
    QTest::newRow("longest custom hold") << QByteArray("36863Hold Time (s): 409.5") << 36863 << 368 << 740;
    QTest::newRow("40115 and a slash") << QByteArray("40115/16 Row") << 401 << 401 << 500;
    QTest::newRow("40215 and a slash") << QByteArray("40215/16 Row Fancy") << 402 << 402 << 501;
    QTest::newRow("40115 without a slash") << QByteArray("40115 Row") << 40115 << 401 << 740;
    QTest::newRow("40315 and a slash") << QByteArray("40315/16") << 40315 << 403 << 740;
    QTest::newRow("character set in the ordinary way") << QByteArray("401Characters 15/16 Row") << 401 << 401 << 500;
    QTest::newRow("leading zeros") << QByteArray("005Fill Flash") << 5 << 5 << 104;
    QTest::newRow("scroll without a side") << QByteArray("104Scroll") << 104 << 104 << 203;
    QTest::newRow("unknown number") << QByteArray("999Later Code") << 999 << 999 << 1098;
    QTest::newRow("short number") << QByteArray("7x") << 7 << 0 << 106;
    QTest::newRow("no digits") << QByteArray("Color Red") << 0 << 0 << 99;
    QTest::newRow("empty") << QByteArray() << 0 << 0 << 99;
    QTest::newRow("too many digits") << QByteArray("99999999999Text") << -1 << 999 << 98;
}

void tst_ControlCodes::readBack()
{
    QFETCH(QByteArray, dataString);
    QFETCH(int, number);
    QFETCH(int, scanned);
    QFETCH(int, bitmap);
    QCOMPARE(codeNumber(dataString), number);
    QCOMPARE(scannedCodeNumber(dataString), scanned);
    QCOMPARE(bitmapId(number), bitmap);
}

void tst_ControlCodes::customHoldTimes_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QByteArray>("dataString");
    QTest::newRow("0.1 s") << 1 << QByteArray("32769Hold Time (s):   0.1");
    QTest::newRow("0.5 s") << 5 << QByteArray("32773Hold Time (s):   0.5");
    QTest::newRow("1.0 s") << 10 << QByteArray("32778Hold Time (s):   1.0");
    QTest::newRow("12.3 s") << 123 << QByteArray("32891Hold Time (s):  12.3");
    QTest::newRow("409.5 s") << 4095 << QByteArray("36863Hold Time (s): 409.5");
    QTest::newRow("none") << 0 << QByteArray();
    QTest::newRow("too long") << 4096 << QByteArray();
}

void tst_ControlCodes::customHoldTimes()
{
    QFETCH(int, tenths);
    QFETCH(QByteArray, dataString);
    QCOMPARE(holdTimeDataString(tenths), dataString);
    if (dataString.isEmpty())
        return;
    const int number = codeNumber(dataString);
    QCOMPARE(number, 32768 + tenths);
    const ControlCode *code = findControlCode(number);
    QVERIFY(code);
    QCOMPARE(code->number, 32769);
    QCOMPARE(code->family, CodeFamily::Speed);
    QCOMPARE(bitmapId(number), 740);
    // The code-state scan sees the first three digits: never a character set, colour or
    // attribute that it would take as in force.
    const int scanned = scannedCodeNumber(dataString);
    QCOMPARE(scanned, number / 100);
    const ControlCode *seen = findControlCode(scanned);
    QVERIFY(!seen || seen->family == CodeFamily::Animation);
}

void tst_ControlCodes::builtDataStrings_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("orange") << rgbColorDataString(0xFF8000) << QByteArray("513Color RGB=FF8000");
    QTest::newRow("dark blue keeps its zeros") << rgbColorDataString(0x0000AB) << QByteArray("513Color RGB=0000AB");
    QTest::newRow("black") << rgbColorDataString(0) << QByteArray("513Color RGB=000000");
    QTest::newRow("shadow without colour") << shadowOnDataString(std::nullopt) << QByteArray("643Shadow On");
    QTest::newRow("shadow with colour") << shadowOnDataString(0x10A0FF) << QByteArray("643Shadow On=10A0FF");
    QTest::newRow("string call") << stringCallDataString('A') << QByteArray("624String A");
    QTest::newRow("animation frames") << animationFramesDataString("C:\\Pics\\run1.bmp", 5, 20)
                                      << QByteArray("625C:\\Pics\\run1.bmp,5,20");
    QTest::newRow("picture call") << pictureCallDataString("C:\\Pics\\logo.bmp") << QByteArray("626C:\\Pics\\logo.bmp");
    QTest::newRow("message call") << messageCallDataString("C:\\Msgs\\open.msw") << QByteArray("627C:\\Msgs\\open.msw");
    QTest::newRow("gif call") << gifCallDataString("C:\\Pics\\\xE9t\xE9.gif") << QByteArray("642C:\\Pics\\\xE9t\xE9.gif");
    QTest::newRow("variable") << variableDataString("Price") << QByteArray("640Variable Price");
}

void tst_ControlCodes::builtDataStrings()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built, expected);
}

QTEST_GUILESS_MAIN(tst_ControlCodes)
#include "tst_ControlCodes.moc"
