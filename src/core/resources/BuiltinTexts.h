#pragma once
// The texts of the main window that the string table does not hold: they read the same in
// every language, but for those given per language below. (The controls' initial captions,
// which the string table replaces at start-up, stay where the controls are made.)
#include "core/resources/StringTable.h"

namespace kavrel::builtin {

inline constexpr const char* kTitleBase = "Kavrel ";

// Menu items that keep their captions.
inline constexpr const char* kMenuSavePointsAppend = "縦横波NC元データの追加保存(&A)";
inline constexpr const char* kMenuSavePointsAppendWithSep = "縦横波NC元ﾃﾞｰﾀのｾﾊﾟﾚｰﾄN個付追加(&N)";
inline constexpr const char* kMenuCrystalShapeOpen = "NC元ﾃﾞｰﾀを開く(&C)";
inline constexpr const char* kMenuRevSave = "逆ﾚｲ振動子形状ﾃﾞｰﾀ保存(&R)";
inline constexpr const char* kMenuNameDisp = "ファイル名の表示(&N)";
inline constexpr const char* kMenuColorsDef1 = "既定値の色１(&1)";
inline constexpr const char* kMenuHelpVelocity = "音速情報(&V)";
inline constexpr const char* kMenuHelpFileName = "ファイル名の付け方(&N)";
inline constexpr const char* kMenuSmallWin = "Small Windows(&W)";

// Captions and tooltips of controls.
inline constexpr const char* kCouplantVelocityCaption = "音速";  // Label1(15)
inline constexpr const char* kReferenceLinesCaption = "Rev.";   // Check17
inline constexpr const char* kReferenceLinesTip = "逆レイ時に振動方向を示す参考線を表示する";
inline constexpr const char* kNormalsCaption = "垂直線";  // Check18
inline constexpr const char* kNormalsTip = "逆レイの結果から振動子面垂直線を引きます";
inline constexpr const char* kPictureTip = "マウスを動かすと位置や伝搬時間を表示します。右クリックで原点、左で距離。";
inline constexpr const char* kProbeTiltTip = "振動子の傾き設定";       // Label1(9)
inline constexpr const char* kReflectorTip = "反射面位置の設定";       // Label1(12), Label1(14)
inline constexpr const char* kRadiusBoxTip = "レンズ又は振動子の曲率、逆レイの場合伝播時間";  // Text1(1)

// Captions of box 16 that the ray-mode window sets: the tool diameter, or the start angle of an
// equiangular wavefront.
inline constexpr const char* kToolDiaCaption = "工具径φ";
inline constexpr const char* kStartAngleCaption = "起点角";

// The ray-mode window's title until the string table's is set.
inline constexpr const char* kRayModeTitle = "Ray Mode 波面設定";

// A text of ours in the string table's languages: the German table repeats the Japanese
// messages and read-outs, and so do these.
struct LanguageText {
  const char* japanese;
  const char* english;
  const char* In(Language l) const { return l == Language::Japanese || l == Language::German ? japanese : english; }
};

// The row of the height box (box 0) under the position row, which box 15 shares with its
// caption: the vertical position, in both modes.
inline constexpr LanguageText kHeightCaption{"縦位置", "Vertical"};

// The exports' refusal when the point arrays do not hold the current setting.
inline constexpr LanguageText kNotTraced{
    "現在の設定は描画されていません。\n設定を直して再描画してから保存してください。",
    "The current setting has not been drawn.\nCorrect the setting and redraw it before saving."};
// Label9 when a concave equiangular wavefront has its sources inside the bore: no surface
// can be designed, and the length of an earlier design must not stand.
inline constexpr LanguageText kNothingDesigned{"振動子面は設計されていません：外径Ｒが内径Ｒより小さい",
                                               "No surface designed: Out.Ｒ is below In.Ｒ"};
// The line after a file that is not opened: the setting stays as it was.
inline constexpr LanguageText kNothingChanged{"現在の設定は変更されていません。",
                                              "The current setting has not been changed."};
// The line after a defaults file that could not be written at exit.
inline constexpr LanguageText kNotSaved{"設定は保存されていません。プログラムは終了しません。",
                                        "The settings have not been saved; the program stays open."};

// File failures that no message of the file error table names.
inline constexpr LanguageText kCannotRead{"読み込みできません！", "Cannot read!"};
inline constexpr LanguageText kNotRegularFile{"ファイルではなく、デバイスかパイプです！",
                                              "Not a file but a device or a pipe!"};
inline constexpr LanguageText kLinkLoop{"シンボリックリンクが循環しています！", "The symbolic links form a loop!"};
inline constexpr LanguageText kSizeMismatch{"ファイルの示す大きさと中身が合いません！",
                                            "The file holds more than the size it reports!"};
inline constexpr LanguageText kOtherNames{
    "このファイルには別の名前（ハードリンク）があります。\n書き換えると別の名前の中身も変わるため、保存しませんでした！",
    "This file has other names (hard links).\nWriting it would change them too, so it was not saved!"};
// The NC point file's refusal to append to a damaged file; %1 is the data row (from 1).
inline constexpr LanguageText kNcDamagedRow{"%1 行目のデータが欠けているか壊れています。ファイルは変更していません。",
                                            "Data row %1 is missing or damaged. The file was not changed."};

}  // namespace kavrel::builtin
