/*
 * Sorts what is typed into the tool dialogs into accepted, ask again or empty, and builds the
 * prompts from the string table. Each reader narrows the text first and leaves with Empty when
 * nothing remains; a caller that gets Again can repeat the prompt with its flag set.
 */
#include "core/files/ToolSettings.h"

#include <initializer_list>

#include "core/model/Narrow.h"
#include "core/model/Numbers.h"
#include "core/resources/StringTable.h"

namespace kavrel {
namespace {

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool NamesOvalCutter(std::string_view narrowed) {
  // Utf8Left counts code points and a half-width voicing mark is one of its own, so the katakana
  // name takes four where the hiragana, which narrowing leaves alone, takes two.
  return UpperAscii(Utf8Left(narrowed, 4)) == "DAZE" || Utf8Left(narrowed, 4) == "ﾀﾞｾﾞ" ||
         Utf8Left(narrowed, 2) == "だぜ";
}

std::string Prompt(std::initializer_list<int> lines, bool again) {
  std::string prompt = again ? LoadResString(1371) : std::string();
  for (int id : lines) {
    if (!prompt.empty()) prompt += '\n';
    prompt += LoadResString(id);
  }
  return prompt;
}

}  // namespace

ToolDiaAnswer ReadToolDiaAnswer(std::string_view answer) {
  const std::string text = TypedNumberText(answer);
  ToolDiaAnswer r;
  if (text.empty()) return r;
  if (NamesOvalCutter(text)) {
    r.kind = ToolAnswer::Value;
    r.value = kOvalCutterDia;
    r.ovalCutter = true;
    return r;
  }
  const double v = LeadingNumber(text);
  // LeadingNumber alone would read 5x as 5, so IsNumeric must hold too. The entry 0,5 arrives here
  // as 0.5 and passes.
  r.kind = IsNumeric(text) && v >= kToolDiaMin && v <= kToolDiaMax ? ToolAnswer::Value : ToolAnswer::Again;
  if (r.kind == ToolAnswer::Value) r.value = v;
  return r;
}

ToolSideAnswer ReadToolSideAnswer(std::string_view answer) {
  const std::string text = NarrowWidth(answer);
  ToolSideAnswer r;
  if (text.empty()) return r;
  const std::string first = UpperAscii(Utf8Left(text, 1));
  if (first == "I" || first == "い") r.side = "I";
  if (first == "O" || first == "お") r.side = "O";
  r.kind = r.side.empty() ? ToolAnswer::Again : ToolAnswer::Value;
  return r;
}

std::string ToolDiaPrompt(bool again) { return Prompt({1372, 1373, 1413, 1414, 1418}, again); }
std::string ToolSidePrompt(bool again) { return Prompt({1376, 1377}, again); }

double ToolDiaPreset(double inUse) {
  // Written as a negation because NaN fails every comparison and so lands here as well.
  if (!(inUse >= kToolDiaMin)) return kToolDiaMin;
  return inUse > kToolDiaMax ? kToolDiaMax : inUse;
}

}  // namespace kavrel
