#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <array>

using namespace kavrel;

namespace {

constexpr std::array kAllLanguages = {Language::Japanese, Language::EnglishUS, Language::EnglishUK,
                                      Language::German};

// Every number the program looks up.
constexpr int kUsedIds[] = {
    1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017,
    1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033,
    1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1049, 1050,
    1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068,
    1069, 1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078, 1079, 1080, 1081, 1082, 1083, 1084,
    1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1097, 1098, 1099, 1100, 1101, 1102, 1103, 1104,
    1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120,
    1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129, 1130, 1131, 1132, 1133, 1134, 1135, 1136,
    1137, 1138, 1139, 1140, 1142, 1143, 1144, 1145, 1146, 1147, 1148, 1149, 1150, 1151, 1152, 1153,
    1154, 1155, 1156, 1157, 1158, 1173, 1174, 1175, 1176, 1177, 1178, 1179, 1180, 1181, 1182, 1183,
    1184, 1185, 1186, 1187, 1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 1197, 1198, 1199,
    1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214, 1215,
    1216, 1217, 1219, 1221, 1222, 1223, 1224, 1225, 1226, 1232, 1233, 1234, 1235, 1236, 1237, 1238,
    1239, 1240, 1241, 1242, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1254,
    1255, 1256, 1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 1267, 1268, 1269, 1270, 1271,
    1272, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1286, 1287, 1288, 1289, 1290, 1291,
    1292, 1293, 1294, 1295, 1296, 1297, 1298, 1299, 1300, 1301, 1302, 1303, 1304, 1305, 1306, 1307,
    1308, 1309, 1311, 1312, 1313, 1315, 1316, 1317, 1320, 1321, 1322, 1323, 1325, 1326, 1330, 1331,
    1332, 1333, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348, 1349, 1350,
    1351, 1352, 1353, 1354, 1356, 1357, 1358, 1359, 1360, 1361, 1362, 1363, 1364, 1365, 1366, 1367,
    1368, 1369, 1370, 1371, 1372, 1373, 1374, 1375, 1376, 1377, 1378, 1382, 1383, 1384, 1385, 1386,
    1387, 1391, 1392, 1393, 1394, 1403, 1404, 1405, 1406, 1407, 1408, 1409, 1410, 1411, 1412, 1413,
    1414, 1415, 1416, 1417, 1418, 1419, 1420, 1421, 1422,
};

}  // namespace

TEST(StringTable, EveryUsedNumberExistsInAllFourTables) {
  for (int id : kUsedIds)
    for (Language lang : kAllLanguages)
      EXPECT_FALSE(LoadResString(id, lang).empty()) << id << " in table " << LanguageId(lang);
  for (int unused : {0, -1, 1000, 1002, 1048, 1051, 1220, 1423, 2057})
    for (Language lang : kAllLanguages) EXPECT_EQ(LoadResString(unused, lang), "") << unused;
}

TEST(StringTable, EnglishUkDiffersFromUsInSevenTextsOnly) {
  struct Case { int id; const char* us; const char* uk; } cases[] = {
      {1050, "VAD Terms(Japanese)(&N)", "VAD Terms(&N)"},
      {1065, "Dsp.In/Out", "Dsp.In"},
      {1403, "Setting Info. ", "Setting Info."},
      {1404, "Curved X\xE2\x80\x99tal", "Cruved X'tal"},
      {1412, "File Append", "Append data"},
      {1413, "Dazed Oval is 18mmDia.(0.5mmpitch3um)", "Dazed Oval is 70mmDia.(0.5mmpitch3um)"},
      // Ideographic spaces and full-width "ｍｍ"; the UK text has two half-width blanks instead.
      {1414, "\xE3\x80\x80" "14um at 1.0\xEF\xBD\x8D\xEF\xBD\x8DPitch\xE3\x80\x80 2.0mm:32um",
       "\xE3\x80\x80" "14um at 1.0\xEF\xBD\x8D\xEF\xBD\x8DPitch  2.0mm:32um"},
  };
  int differing = 0;
  for (int id = 1001; id <= 1422; ++id)
    if (LoadResString(id, Language::EnglishUK) != LoadResString(id, Language::EnglishUS)) ++differing;
  EXPECT_EQ(differing, 7);
  for (const Case& c : cases) {
    EXPECT_EQ(LoadResString(c.id, Language::EnglishUS), c.us) << c.id;
    EXPECT_EQ(LoadResString(c.id, Language::EnglishUK), c.uk) << c.id;
  }
}

TEST(StringTable, GermanTranslatesMenusAndRepeatsJapaneseElsewhere) {
  EXPECT_EQ(LoadResString(1003, Language::German), "Feile(&F)");
  EXPECT_EQ(LoadResString(1003, Language::Japanese), "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB(&F)");
  EXPECT_EQ(LoadResString(1003, Language::EnglishUS), "File(&F)");
  EXPECT_EQ(LoadResString(1012, Language::German), "Verz_gerungsleitung(&D)");
  EXPECT_EQ(LoadResString(1233, Language::German), "Error");
  // The ray-mode window's caption: "Ray Mode 波面設R-定" in Japanese, "Ray Mode 波面設定" in German.
  EXPECT_EQ(LoadResString(1226, Language::Japanese), "Ray Mode \xE6\xB3\xA2\xE9\x9D\xA2\xE8\xA8\xAD" "R-\xE5\xAE\x9A");
  EXPECT_EQ(LoadResString(1226, Language::German), "Ray Mode \xE6\xB3\xA2\xE9\x9D\xA2\xE8\xA8\xAD\xE5\xAE\x9A");
  // Two different file messages elsewhere, one Japanese text in German.
  EXPECT_NE(LoadResString(1248, Language::Japanese), LoadResString(1249, Language::Japanese));
  EXPECT_EQ(LoadResString(1248, Language::German), LoadResString(1241, Language::Japanese));
  EXPECT_EQ(LoadResString(1249, Language::German), LoadResString(1241, Language::Japanese));
  // Captions, tooltips, list rows and messages that German leaves Japanese.
  for (int id : {1055, 1078, 1111, 1173, 1262, 1282, 1330, 1371, 1405})
    EXPECT_EQ(LoadResString(id, Language::German), LoadResString(id, Language::Japanese)) << id;
  // The help page of each language.
  EXPECT_EQ(LoadResString(1387, Language::Japanese), "Help.htm");
  EXPECT_EQ(LoadResString(1387, Language::EnglishUS), "Helpe.htm");
  EXPECT_EQ(LoadResString(1387, Language::EnglishUK), "Helpe.htm");
  EXPECT_EQ(LoadResString(1387, Language::German), "Helpd.htm");
}

TEST(StringTable, HalfWidthAndFullWidthFormsComeBackByteForByte) {
  struct Case { int id; Language lang; const char* bytes; } cases[] = {
      {1233, Language::Japanese, "\xEF\xBD\xB4\xEF\xBE\x97\xEF\xBD\xB0"},                // ｴﾗｰ
      {1173, Language::Japanese, "\xEF\xBE\x9A\xEF\xBE\x9D\xEF\xBD\xBD\xEF\xBE\x9E"},    // ﾚﾝｽﾞ
      {1315, Language::EnglishUK,
       "\xEF\xBE\x8C\xEF\xBD\xA7\xEF\xBD\xB2\xEF\xBE\x99\xE3\x81\xAE\xE4\xBF\x9D\xE5\xAD\x98"},  // ﾌｧｲﾙの保存
      {1422, Language::Japanese, "PBI\xE3\x80\x80" "100\xE2\x84\x83"},                   // ideographic space
      {1422, Language::German, "PBI 100deg"},
      {1409, Language::EnglishUS, "\xEF\xBC\xB4\xEF\xBD\x89\xEF\xBD\x8E"},               // full-width Ｔｉｎ
      {1232, Language::German, "Start\xE8\xA8\xAD\xE5\xAE\x9A\xEF\xBD\xB4\xEF\xBE\x97\xEF\xBD\xB0"},
      {1377, Language::EnglishUS, " In or I -> Inner, Out or O -> Outer "},              // blanks kept
      {1317, Language::Japanese, "   v1.30\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB = "},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadResString(c.id, c.lang), c.bytes) << c.id;
}

TEST(StringTable, LanguageChoiceAndIdentifiers) {
  struct Case { const char* language; const char* territory; Language expected; } cases[] = {
      {"ja", "JP", Language::Japanese}, {"en", "GB", Language::EnglishUK}, {"en", "US", Language::EnglishUS},
      {"en", "AU", Language::EnglishUS}, {"EN", "gb", Language::EnglishUK}, {"de", "AT", Language::German},
      {"fr", "FR", Language::EnglishUS}, {"", "", Language::EnglishUS},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageFor(c.language, c.territory), c.expected) << c.language;
  EXPECT_EQ(LanguageId(Language::Japanese), 1041);
  EXPECT_EQ(LanguageId(Language::EnglishUS), 1033);
  EXPECT_EQ(LanguageId(Language::EnglishUK), 2057);
  EXPECT_EQ(LanguageId(Language::German), 1031);

  const Language saved = CurrentLanguage();
  SetLanguage(Language::German);
  EXPECT_EQ(CurrentLanguage(), Language::German);
  EXPECT_EQ(LoadResString(1003), "Feile(&F)");
  SetLanguage(Language::EnglishUS);
  EXPECT_EQ(LoadResString(1003), "File(&F)");
  SetLanguage(saved);
}

TEST(StringTable, BrightnessPromptsCarryNoProgramNames) {
  // The memory A prompt once carried a handler's name glued to its end.
  for (Language lang : {Language::Japanese, Language::German})
    EXPECT_EQ(LoadResString(1337, lang), "\xE8\xA8\x98\xE6\x86\xB6\xEF\xBC\xA1\xE3\x81\xAE\xE8\xBC\x9D\xE5\xBA\xA6"
                                         "\xE3\x82\x92\xE5\x85\xA5\xE5\x8A\x9B\xE3\x81\x8F\xE3\x81\xA0\xE3\x81\x95\xE3\x81\x84");
}
