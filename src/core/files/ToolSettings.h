#pragma once
// The answers of the tool dialogs: the diameter of the cutting tool (a number, or the oval
// cutter by name) and the side of the surface it cuts on. Both answers are narrowed first,
// so that full-width entries count as typed in half-width; in the diameter a comma is the
// decimal point.
#include <string>
#include <string_view>

namespace kavrel {

inline constexpr double kToolDiaMin = 0.2;
inline constexpr double kToolDiaMax = 71;
inline constexpr double kOvalCutterDia = 18;
inline constexpr std::string_view kOvalCutterPicture = "Dazedoval.jpg";

enum class ToolAnswer {
  Empty,  // nothing entered, or the box cancelled: the command ends
  Again,  // not acceptable: ask again
  Value,  // accepted
};

struct ToolDiaAnswer {
  ToolAnswer kind = ToolAnswer::Empty;
  double value = 0;
  bool ovalCutter = false;  // named by a keyword; value is then 18
};
// A number from 0.2 to 71, or a name of the oval cutter ("Dazed...", "ﾀﾞｾﾞ...", "だぜ...").
ToolDiaAnswer ReadToolDiaAnswer(std::string_view answer);

// The diameter the dialog offers: the one in use, or the nearest that the dialog takes (the
// forward tracer's floor of 0.1 is below the dialog's 0.2). NaN offers the least.
double ToolDiaPreset(double inUse);

struct ToolSideAnswer {
  ToolAnswer kind = ToolAnswer::Empty;
  std::string side;  // "I" or "O"
};
// The first character: I or O in either case, or the hiragana い (inside) or お (outside).
ToolSideAnswer ReadToolSideAnswer(std::string_view answer);

// The prompts of the two dialogs, their lines separated by line breaks, and the same with
// the ask-again line in front.
std::string ToolDiaPrompt(bool again);
std::string ToolSidePrompt(bool again);

}  // namespace kavrel
