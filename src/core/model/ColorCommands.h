#pragma once
// The colour commands of the Colour and Scale menus: one row per colour of the set, with the
// menu item that chooses it, the item's caption, the chooser's title and the controls whose
// fore colour follows it. The menus, their captions, the handlers and the colour defaults
// all walk this table.
#include <array>

#include "core/model/ColorSet.h"

namespace kavrel {

enum class ColorMenu { Colors, Scale };

struct ColorCommandRow {
  const char* item;          // menu item name
  ColorMenu menu;
  bool separatorBefore;      // a separator line above the item
  int caption;               // string-table text of the item's caption; 0: fixedCaption in every language
  const char* fixedCaption;  // the caption the item is created with
  Color ColorSet::*field;
  int title;                 // string-table text of the chooser's title; 0: fixedTitle
  const char* fixedTitle;
  std::array<const char*, 3> controls;  // object names; nullptr ends the list
  // The parameter captions whose click chooses this colour, by object name; nullptr ends the list.
  std::array<const char*, 2> clickedFrom = {};
};

inline constexpr std::array<ColorCommandRow, 24> kColorCommands = {{
    {"MainColorsBack", ColorMenu::Colors, false, 1010, "図の背景色(&B)", &ColorSet::ColorB, 1346, nullptr, {}},
    {"MainColorsXtal", ColorMenu::Colors, false, 1011, "振動子の色(&X)", &ColorSet::ColorXtalX, 1364, nullptr, {"Frame1", "Label1(0)"}, {"Label1(0)"}},
    {"MainColorsDelay", ColorMenu::Colors, false, 1012, "ディレーの色(&D)", &ColorSet::ColorDelayX, 0, "ディレーの色", {"Frame2", "Label1(2)", "Label1(3)"}, {"Label1(2)", "Label1(3)"}},
    {"MainColorsCoupling", ColorMenu::Colors, false, 1013, "接触媒質の色(&P)", &ColorSet::ColorCouplingX, 1354, nullptr, {"Frame5", "Label1(15)"}, {"Label1(15)"}},
    {"MainColorsLong", ColorMenu::Colors, true, 1014, "材料中縦波(&L)", &ColorSet::ColorMatLong, 1356, nullptr, {"Check8", "Label1(4)"}, {"Label1(4)"}},
    {"MainColorsLongC", ColorMenu::Colors, false, 1015, "材料中の中心縦波(&C)", &ColorSet::ColorLongC, 1357, nullptr, {}, {"Label1(4)"}},
    {"MainColorsTrans", ColorMenu::Colors, false, 1016, "材料中横波(&Ｔ)", &ColorSet::ColorMatTrans, 1363, nullptr, {"Check2", "Label1(8)"}, {"Label1(8)"}},
    {"MainColorsTranC", ColorMenu::Colors, false, 1017, "材料中の中心横波(&S)", &ColorSet::ColorTranC, 1362, nullptr, {}, {"Label1(8)"}},
    {"MainColorsPipe", ColorMenu::Colors, true, 1018, "パイプの色(&T)", &ColorSet::ColorPipe, 1359, nullptr, {"Frame6"}},
    {"MainColorsToolPos", ColorMenu::Colors, false, 1019, "加工工具の位置(&O)", &ColorSet::ColorToolPos, 1361, nullptr, {"Check15"}},
    {"MainColorsRevRay", ColorMenu::Colors, false, 1020, "逆レイの指標の色(&R)", &ColorSet::ColorRevRay, 1360, nullptr, {"Check10"}},
    {"MainColorsOther", ColorMenu::Colors, false, 1021, "底面他の色(&O)", &ColorSet::ColorThicknessX, 1358, nullptr, {"Label1(12)"}},
    {"MainColorsComment", ColorMenu::Colors, true, 1022, "コメントの色(&M)", &ColorSet::ColorComment, 1347, nullptr, {"Label11"}},
    {"MainColorsComment1", ColorMenu::Colors, false, 1023, "最上段コメント色", &ColorSet::ColorComment1, 1348, nullptr, {"Label4"}},
    {"MainColorsComment2", ColorMenu::Colors, false, 1024, "２段目コメント色", &ColorSet::ColorComment2, 1349, nullptr, {"Label5"}},
    {"MainColorsComment3", ColorMenu::Colors, false, 1025, "３段目コメント色", &ColorSet::ColorComment3, 1350, nullptr, {"Label9"}},
    {"MainColorsComment4", ColorMenu::Colors, false, 1026, "横波コメント色", &ColorSet::ColorComment4, 1351, nullptr, {"Label7"}},
    {"MainColorsComment5", ColorMenu::Colors, false, 1027, "縦波コメント色", &ColorSet::ColorComment5, 1352, nullptr, {"Label6"}},
    {"MainColorsComment6", ColorMenu::Colors, false, 1028, "中心間コメント色", &ColorSet::ColorComment6, 1353, nullptr, {"Label8"}},
    // Titled like the second comment colour.
    {"MainColorsCom12", ColorMenu::Colors, false, 0, "振動子両側角", &ColorSet::ColorCom12, 1349, nullptr, {"Label12"}},
    {"ScaleColorAxis", ColorMenu::Scale, false, 1033, "軸の色設定(&A)", &ColorSet::ColorAxis, 1382, nullptr, {}},
    {"ScaleColorScaleL", ColorMenu::Scale, false, 1034, "大目盛の色設定(&L)", &ColorSet::ColorScaleL, 1384, nullptr, {}},
    {"ScaleColorScaleS", ColorMenu::Scale, false, 1035, "小目盛の色の設定(&S)", &ColorSet::ColorScaleS, 1385, nullptr, {}},
    {"ScaleColorDot", ColorMenu::Scale, false, 1036, "点のスケールの色設定(&D)", &ColorSet::ColorScaleDot, 1383, nullptr, {}},
}};

}  // namespace kavrel
