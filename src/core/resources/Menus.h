#pragma once
// The main window's menus and their items, in the order they are made: each item with its
// menu, its name, the caption it is made with, the string-table text that captions it at
// start-up and how it behaves. The colour commands of the Colour and Scale menus live in the
// colour-command table and come first in their menus. Menu creation, the captions and every
// look-up of an item walk this table.
#include <array>
#include <optional>
#include <string_view>

#include "core/model/ColorCommands.h"
#include "core/resources/BuiltinTexts.h"

namespace kavrel {

// Items by their names.
enum class MenuId {
  MainFile, FileOpen, FileSave, FileSavePoints, FileSavePointsAppend, FileSavePointsAppendWithSep,
  FileCrystalShapeOpen, FileRevSave, FileDef, FileNameDisp, FileExit,
  MainColors, MainScale, MainColorsBrightnessA, MainColorsBrightnessB, MainColorsDef1, MainColorsDef, ScaleColorDef,
  MainOption, MainSmallWin, MainForm4Show, MainComment, MainOptionS, MainOptionToolDia, MainOptionToolPos,
  MainOptionExtend, OptionA, OptionB, OptionMultiEcho,
  MainHelp, HelpHelp, HelpVelocity, HelpVAD, HelpFileName, HelpVersion,
  MainQel,
};
inline constexpr int kMenuItemCount = 36;

struct MenuRow {
  MenuId id;
  const char* name;          // the item's object name
  std::optional<MenuId> menu;  // the menu it is in; none for a menu of the menu bar
  bool separatorBefore;
  const char* fixedCaption;  // the caption it is made with
  int caption;               // string-table text of the caption at start-up; 0 keeps fixedCaption
  bool checkable = false;
  bool checked = false;
  bool enabled = true;
  // For a menu of the menu bar: the colour commands that open it.
  std::optional<ColorMenu> colorCommands = std::nullopt;
};

inline constexpr std::array<MenuRow, kMenuItemCount> kMenuRows = [] {
  using M = MenuId;
  namespace b = builtin;
  constexpr std::optional<MenuId> kBar = std::nullopt;  // a menu of the menu bar
  return std::array<MenuRow, kMenuItemCount>{{
      {M::MainFile, "MainFile", kBar, false, "ファイル(&F)", 1003},
      {M::FileOpen, "FileOpen", M::MainFile, false, "開く(&O)", 1004},
      {M::FileSave, "FileSave", M::MainFile, false, "保存(&S)", 1005},
      {M::FileSavePoints, "FileSavePoints", M::MainFile, true, "縦横波NC元データの保存(&P)", 1006},
      {M::FileSavePointsAppend, "FileSavePointsAppend", M::MainFile, false, b::kMenuSavePointsAppend, 0},
      {M::FileSavePointsAppendWithSep, "FileSavePointsAppendWithSep", M::MainFile, false,
       b::kMenuSavePointsAppendWithSep, 0},
      {M::FileCrystalShapeOpen, "FileCrystalShapeOpen", M::MainFile, true, b::kMenuCrystalShapeOpen, 0},
      {M::FileRevSave, "FileRevSave", M::MainFile, false, b::kMenuRevSave, 0},
      {M::FileDef, "FileDef", M::MainFile, true, "既定値(&D)", 1007},
      {M::FileNameDisp, "FileNameDisp", M::MainFile, false, b::kMenuNameDisp, 0},
      {M::FileExit, "FileExit", M::MainFile, false, "終了(&X)", 1008},

      {M::MainColors, "MainColors", kBar, false, "色輝度(&C)", 1009, false, false, true, ColorMenu::Colors},
      {M::MainScale, "MainScale", kBar, false, "ｽｹｰﾙ色(&S)", 1032, false, false, true, ColorMenu::Scale},
      {M::MainColorsBrightnessA, "MainColorsBrightnessA", M::MainColors, true, "輝度Ａ(&A)", 1029},
      {M::MainColorsBrightnessB, "MainColorsBrightnessB", M::MainColors, false, "輝度B(&B)", 1030},
      {M::MainColorsDef1, "MainColorsDef1", M::MainColors, true, b::kMenuColorsDef1, 0},
      {M::MainColorsDef, "MainColorsDef", M::MainColors, false, "既定値の色(&D)", 1031},
      {M::ScaleColorDef, "ScaleColorDef", M::MainScale, true, "既定色(&D)", 1037},

      {M::MainOption, "MainOption", kBar, false, "オプション(&O)", 1038},
      {M::MainSmallWin, "MainSmallWin", M::MainOption, false, b::kMenuSmallWin, 0, true},
      {M::MainForm4Show, "MainForm4Show", M::MainOption, false, "逆レイ設定(&R)", 1039},
      {M::MainComment, "MainComment", M::MainOption, false, "コメント(&M)", 1040},
      // Shows the slope correction, which is always on.
      {M::MainOptionS, "MainOptionS", M::MainOption, false, "振動子傾き補正(&I)", 1041, true, true, false},
      {M::MainOptionToolDia, "MainOptionToolDia", M::MainOption, false, "工具径(&D)", 1042},
      {M::MainOptionToolPos, "MainOptionToolPos", M::MainOption, false, "工具位置(&P)", 1043},
      {M::MainOptionExtend, "MainOptionExtend", M::MainOption, false, "延長長さ(&E)", 1044},
      {M::OptionA, "OptionA", M::MainOption, true, "Ａ記憶の復帰(&A)", 1045},
      {M::OptionB, "OptionB", M::MainOption, false, "Ｂ記憶の復帰(&B)", 1046},
      {M::OptionMultiEcho, "OptionMultiEcho", M::MainOption, true, "多重エコー(&M)", 1405, true},

      {M::MainHelp, "MainHelp", kBar, false, "ヘルプ(&H)", 1047},
      {M::HelpHelp, "HelpHelp", M::MainHelp, false, "ヘルプ(&H)", 1049},
      {M::HelpVelocity, "HelpVelocity", M::MainHelp, false, b::kMenuHelpVelocity, 0},
      {M::HelpVAD, "HelpVAD", M::MainHelp, false, "VAD用語(&N)", 1050},
      {M::HelpFileName, "HelpFileName", M::MainHelp, false, b::kMenuHelpFileName, 0},
      {M::HelpVersion, "HelpVersion", M::MainHelp, true, "バージョン情報(&V)", 1053},

      {M::MainQel, "MainQel", kBar, false, "Kavrel", 1054},
  }};
}();

static_assert([] {
  for (std::size_t i = 0; i < kMenuRows.size(); ++i)
    if (kMenuRows[i].id != static_cast<MenuId>(i)) return false;
  return true;
}(), "the menu rows stand in the order of their ids");

// The row of an item.
constexpr const MenuRow& MenuRowOf(MenuId id) { return kMenuRows[static_cast<std::size_t>(id)]; }

}  // namespace kavrel
