#pragma once
// The help menu: the help page of the language, the velocity page, the glossary of terms,
// the file-naming help and the about box; and the oval-cutter picture that the tool-diameter
// dialog shows. Pages open in the system's browser; none of this changes the setting.
#include <QObject>
#include <QPointer>
#include <QString>
#include <string_view>

namespace kavrel {

class MainView;
class Session;
class Form7;
class TermsWindow;

class HelpCommands : public QObject {
  Q_OBJECT
 public:
  HelpCommands(Session& session, MainView& view);

  void HelpHelp_Click();
  void HelpVelocity_Click();
  void HelpVAD_Click();
  void HelpFileName_Click();
  void HelpVersion_Click();

  // For the NC point export: shows the file-naming help modeless, and unloads it when open.
  void ShowFileNamingHelp();
  void CloseFileNamingHelp();
  // For the tool-diameter dialog: shows the oval-cutter window (made and placed beside the
  // main window when it is not open; left where it is when it is) and loads its picture from
  // the program folder. A missing or unreadable picture is reported, and the window keeps
  // the picture it has.
  void ShowOvalCutter();
  // The open windows, or null.
  Form7* form7() const;
  TermsWindow* termsWindow() const;

 private:
  QString ProgramFile(std::string_view name) const;
  // Opens a page in the system's browser, or reports why it cannot.
  void OpenPage(const QString& path);
  // A message about the file, with its path.
  void ReportFile(const QString& text, const QString& path);

  Session& session_;
  MainView& view_;
  QPointer<Form7> form7_;
  QPointer<TermsWindow> terms_;
};

}  // namespace kavrel
