#pragma once

#include <array>

namespace tickerbox {

// The control ids of one counter page. The five pages are one design; only these differ, and
// each control carries its id in the property "controlId".
struct CounterPageIds {
    int counterOn;
    int increment;
    int decrement;
    int unitList;
    int startValue;
    int targetValue;
    int changeValue;
    int changeValueLabel;
    std::array<int, 5> targetFiles; // One to Five
    int startTime;
    int stopTimeLabel;
    int stopTime;
    int onWeekends;
    int autoReload;
};

// Counters 1 to 5. Counter 2's target file boxes run the other way: One is 1062.
inline constexpr std::array<CounterPageIds, 5> CounterPageIdTable{{
    {1046, 1026, 1027, 1008, 1015, 1031, 1033, 1032, {1035, 1036, 1037, 1038, 1039}, 1043, 1041, 1042, 1044, 1045},
    {1047, 1063, 1064, 1065, 1048, 1049, 1050, 1054, {1062, 1061, 1060, 1059, 1058}, 1068, 1069, 1070, 1055, 1056},
    {1071, 1081, 1082, 1089, 1074, 1076, 1078, 1077, {1084, 1085, 1086, 1087, 1088}, 1092, 1093, 1094, 1079, 1080},
    {1095, 1104, 1105, 1112, 1098, 1100, 1102, 1101, {1107, 1108, 1109, 1110, 1111}, 1114, 1116, 1117, 1103, 1118},
    {1119, 1128, 1129, 1136, 1122, 1124, 1126, 1125, {1131, 1132, 1133, 1134, 1135}, 1139, 1140, 1141, 1127, 1142},
}};

} // namespace tickerbox
