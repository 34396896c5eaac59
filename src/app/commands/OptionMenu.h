#pragma once
// The option menu's own commands: the multi-echo window and the comment line over the
// picture. The slope-correction and extension items only show stored values and have no
// command; the small-window layout belongs to the main window's layout.
#include "app/windows/Form6.h"

namespace kavrel {

class MainView;
class Session;

// The longest comment the comment line takes, in characters.
inline constexpr size_t kCommentLength = 1000;

class OptionMenu : public EchoHost {
  Q_OBJECT
 public:
  OptionMenu(Session& session, MainView& view);

  // Opens the multi-echo window, or hides it (keeping its values) when it is open.
  void OptionMultiEcho_Click();
  // Asks for the comment line; Cancel keeps the comment as it was.
  void MainComment_Click();

  // ---- for the multi-echo window -------------------------------------------------------
  EchoInput EchoSetting() const override;
  const ColorSet& EchoColors() const override;
  void Form6Closed() override;

 private:
  Session& session_;
  MainView& view_;
};

}  // namespace kavrel
