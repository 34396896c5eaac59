#pragma once
// The main window: the picture, the parameter table, the switches, the lists and the menus.
// Handlers are named after the control and event they serve; they are spread over one file per
// concern (start-up, redraw, parameter table, switches, presets, captions, memories ...).
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/MainState.h"
#include "app/windows/RayModeHost.h"
#include "app/commands/ExportHost.h"
#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "core/model/ParameterSet.h"
#include "app/seams/Prompts.h"
#include "core/model/Twips.h"
#include "app/widgets/ControlColors.h"
#include "app/widgets/SwitchValue.h"
#include "core/model/WindowPlacement.h"
#include "core/trace/Colors.h"
#include "core/trace/PointArrays.h"
#include "core/trace/Readouts.h"
#include "core/model/MemoryRecord.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScreen;

namespace kavrel {

class ColorMenus;
class Export;
class Form1;
class Form2;
class Form4;
class Form5;
class Form6;
class HelpCommands;
class MemoryRestore;
class OptionMenu;
class MemoryLayers;
class PictureBox;
class PictureMeasure;
class RasterCanvas;
struct SettingInput;
class ScrollBar;
class SettingsFiles;
class FileStore;
class ViewControls;

struct Form1Options : SessionOptions {
  // Runs at the end of loading the main window; tests inject start-up failures here.
  std::function<void(Form1&)> onLoaded;
  QScreen* screen = nullptr;    // the screen to open on; defaults to the platform's choice
};

// An error with the number the start-up report shows.
class ProgramError : public std::runtime_error {
 public:
  ProgramError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

class Form1 : public QMainWindow, private RayModeHost, private ExportHost, private MainView {
  Q_OBJECT
 public:
  explicit Form1(const Form1Options& options = {}, QWidget* parent = nullptr);
  ~Form1() override;

 private:
  Session session_;  // before everything that works on it

 public:
  // ---- the program's state ----------------------------------------------------------
  MainState& State = session_.State;

  // ---- auxiliary windows ---------------------------------------------------------------
  Form2* form2();
  Form4* form4();      // created and loaded on first access, and again after its close box
  Form5* form5();      // created and loaded on first access, and again after its close box
  bool HasForm5() const;
  Form6* form6();      // loaded, hidden, on first access, and again after its close box
  bool HasForm4() const;

  // ---- start-up and exit -------------------------------------------------------------
  void Form_Load();
  // The start's place: centred across the screen, within its available area, and the
  // ray-mode window beside the window at that place.
  void PlaceAtStart();
  void Form_Resize();
  bool Form_QueryUnload();  // true to keep the window open
  Twips twips() const;
  // Window measures in twips.
  int TwipsWidth() const;
  int TwipsHeight() const;
  void SetTwipsWidth(int w);
  void SetTwipsHeight(int h);
  void SetPictureTwips(int w, int h);
  void MainSmallWin_Click();

  // ---- parameter set and redraw ------------------------------------------------------
  void Command1_Click();
  void GetData();
  // The parameter set as the controls give it, into p (fields no control gives keep theirs),
  // with nothing written: what GetData reads.
  void ReadParameters(ParameterSet& p);
  bool DataCheck();
  RasterCanvas& Canvas();
  // Where the redraw paints: the picture, or another canvas while one is set (the
  // benchmarks record a redraw's primitives this way).
  kavrel::Canvas& DrawTarget() override;
  void SetDrawTarget(kavrel::Canvas* target) { drawTarget_ = target; }
  // The label texts as the tracers see them, and back.
  Readouts ReadReadouts() const;
  void ShowReadouts(const Readouts& r);

  // ---- parameter table ---------------------------------------------------------------
  void Text1_Change(int Index);
  // The user's own edits of a box: a keystroke, and Enter or leaving the box.
  void Text1_Edited(int Index);
  void Text1_EditingFinished(int Index);
  void HScroll2_Change(int Index);
  void ScrollAutoRange(int Index);
  void SetHScroll2() override;
  void HScroll2Adjust() override;
  // A position or radius bar widens to hold its box's value, as the box's handler widens it.
  void FitBarToBox(int Index) override;
  // A program write of a box's text; raises the box's change handler when the text differs.
  void SetText(int index, const QString& text);

  // ---- switches ----------------------------------------------------------------------
  // A switch's click: its own handler, or a redraw for a switch that only changes what the
  // picture shows.
  void Switch_Click(SwitchId id);
  void Check1_Click(int Index);
  void Check2_Click();
  void Check3_Click();
  void Check5_Click();
  void Check8_Click();
  void Check10_Click();
  void Check12_Click();
  void Check13_Click();
  void Check14_Click();
  void Rray(int mode) override;
  // Captions and enables that follow the switches, as their handlers set them, for controls
  // written while LoadingFlag was set; box 0 and the saved positions stay as they are.
  void SyncModeCaptions() override;
  // The captions and enables of the mode in force, once the windows of the start are loaded.
  void ModeLayoutAtStart();
  // The range of box 6's bar: view angles in reverse-ray mode, diameters in forward mode.
  void SetViewAngleRange(bool reverse) override;
  // The forward-mode captions and enables, without the exchange of box 0 that Rray makes.
  void ForwardLayout() override;

  // ---- ray-mode window ------------------------------------------------------------------
  // A press on the window outside its controls.
  void Form_MouseDown();
  void MainForm4Show_Click();
  // Brings up the ray-mode window in reverse-ray mode when it is in its normal state; a press
  // on the window or on the picture does this.
  void ShowForm4InRevRay() override;

  // ---- presets -------------------------------------------------------------------------
  void List1_Click();
  void List2_Click();
  void List3_Click();
  void List4_Click();

  // ---- captions ----------------------------------------------------------------------
  void InitForm();

  // ---- memories and colours -----------------------------------------------------------
  // Copy a shown memory over a parameter set (nothing when the memory is not shown).
  void GetOldA(ParameterSet& target);
  void GetOldB(ParameterSet& target);
  void Check6_Click(int Index);  // Index 1 store box, 0 show box
  void Check7_Click(int Index);
  // Rebuilds the stored-data text; memory A's boxes call it before they store or clear.
  void form2datashow();
  void Check11_Click();  // opens and closes the stored-data window
  // Test seam: when set, called for every setting the redraw draws (a memory's picture may
  // come from the kept picture) with the parameter set handed over (its RevRayMode picks the
  // tracer), the brightness and the colours made with it.
  std::function<void(const ParameterSet&, double, const TracerColors&)> TracerHook;

  // Counts redraws that got past the loading test (for tests and benchmarks).
  int RedrawCount = 0;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;  // Form_MouseDown

 private:
  Prompts& prompts() { return session_.prompts(); }
  // The ray-mode window's view of this window.
  QWidget* HostWindow() override { return this; }
  bool Loading() const override { return State.LoadingFlag == -1; }
  std::string& WavefrontKindSet() override { return State.LayModeSet; }
  void WavefrontValues(double& x1, double& x2, double& y1, double& y2) const override;
  void SetEccentricityEnabled(bool on) override;
  void SetBox16Caption(const QString& caption) override;
  void EnableBox16() override;
  QRect HostFrame() const override { return frameGeometry(); }
  // A redraw the ray-mode window asks for while one runs (GetData filling an empty box) is
  // left to the one running: it reads the boxes after the write.
  void Redraw() override {
    if (redrawDepth_ == 0) Command1_Click();
  }
  // The NC point, shape and tool commands' view of this window.
  void ShowFileNamingHelp() override;
  void CloseFileNamingHelp() override;
  void ShowOvalCutter() override;
  void SaveSettingsFile() override;
  std::string SettingsFileName() override { return State.SettingsFileName; }
  // The command objects' view of this window.
  MainView& View() { return *this; }
  QWidget& Window() override { return *this; }
  QLineEdit* Box(int i) const override { return Text1[static_cast<std::size_t>(i)]; }
  ScrollBar* BoxBar(int i) const override { return HScroll2[static_cast<std::size_t>(i)]; }
  QLabel* BoxCaption(int k) const override { return Label1[static_cast<std::size_t>(k)]; }
  void SetBoxText(int i, const QString& text) override { SetText(i, text); }
  QCheckBox* Switch(SwitchId id) const override { return switches_[static_cast<std::size_t>(id)]; }
  bool On(SwitchId id) const { return Value(Switch(id)) == 1; }
  QListWidget* List(ListId id) const override;
  ScrollBar* ViewBar(ViewBarId id) const override;
  QPushButton* CentreButton() const override { return Command4; }
  QLabel* Readout(ReadoutId id) const override;
  QAction* MenuItem(MenuId id) const override;
  QAction* MenuItem(const ColorCommandRow& row) const override;
  void ConnectMarkedItem(MenuId id, std::function<void()> handler) override;
  PictureBox& Picture() override { return *Picture1; }
  Form4& RayModeWindow() override { return *form4(); }
  bool RayModeWindowOpen() const override { return HasForm4(); }
  Form5& FileNamingWindow() override { return *form5(); }
  bool FileNamingWindowOpen() const override { return HasForm5(); }
  Form6& EchoWindow() override { return *form6(); }
  bool RestoreRunning() const override;

  // ---- controls: the commands reach them through the view, tests by their object names ----
  std::array<QLineEdit*, 17> Text1{};
  std::array<ScrollBar*, 17> HScroll2{};
  std::array<QLabel*, 16> Label1{};
  QLabel* HeightCaption = nullptr;  // the height box's row, under the position caption
  std::array<QCheckBox*, kSwitchCount> switches_{};  // by SwitchId
  QListWidget *List1 = nullptr, *List2 = nullptr, *List3 = nullptr, *List4 = nullptr;
  std::array<QGroupBox*, 7> Frame{};  // Frame1..Frame6 at their numbers; [0] unused
  QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
         *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
         *Label12 = nullptr;
  PictureBox* Picture1 = nullptr;
  ScrollBar *VScroll1 = nullptr, *VScroll2 = nullptr;
  std::array<ScrollBar*, 1> HScroll1{};
  QPushButton *Command1 = nullptr, *Command4 = nullptr;
  // The menus and their items, by MenuId; the colour commands' items at their rows.
  std::array<QAction*, kMenuItemCount> menuItems_{};
  std::array<QAction*, kColorCommands.size()> colorItems_{};

  void CreateControls();
  // A switch made with its caption and state, named as its row of the switch table names it.
  QCheckBox* MakeSwitch(QWidget* parent, SwitchId id, const char* caption, bool on);
  void CreateMenus();
  void ConnectHandlers();
  void LayoutControls();
  void PlaceTable(QWidget* table);
  void FitListWidths();
  void FitCaptionWidths();
  void PlaceViewBars();
  void LayOutPicture(int width, int height);
  // The window's size limits on its screen, what the parameter table asks of the window,
  // the height above the picture, and the size at which the whole table shows.
  SizeRange Limits() const;
  TableNeed TableNeeds() const;
  int AbovePicture() const;
  QSize StartSize() const;
  // False when the tracer had to leave the setting out.
  bool DrawTracers(ParameterSet& p, double brightness, Readouts& labels);
  SettingInput TracerInput(double brightness) const;
  void MarkRadiusBoxes();
  // Parts of the switch handlers that set captions and enables only.
  void ModeLayout(bool reverse);
  void CylinderLayout();
  void ConcaveCaptions();
  bool ProbeTypeLayout();  // true unless only the curved transducer is on
  // Memories and colours.
  void MemoryBoxClick(int Index, MemoryRecord& slot, SwitchId show, SwitchId store);

  QWidget* bottom_ = nullptr;
  QPointer<Form2> form2_;
  QPointer<Form4> form4_;
  QPointer<Form5> form5_;
  QPointer<Form6> form6_;
  kavrel::Canvas* drawTarget_ = nullptr;
  int redrawDepth_ = 0;   // redraws running, one inside the other
  int redrawSerial_ = 0;  // counts the redraws started
  std::unique_ptr<MemoryLayers> memoryLayers_;
  std::unique_ptr<ColorMenus> colorMenus_;
  std::unique_ptr<OptionMenu> optionMenu_;
  std::unique_ptr<SettingsFiles> settings_;
  bool quitting_ = false;
  std::optional<QPoint> normalPlace_;  // where the window was before it was maximised
  bool restoring_ = false;             // back from maximised, until it has its place again
  std::unique_ptr<HelpCommands> help_;
  std::unique_ptr<Export> export_;  // after help_, its host, so that it goes first
  std::unique_ptr<MemoryRestore> memoryRestore_;
  std::unique_ptr<PictureMeasure> pictureMeasure_;
  std::unique_ptr<ViewControls> viewControls_;
};

// The start procedure: loads the windows and places the main window. Returns the main
// window, or nothing after a start-up error (which has been reported).
std::unique_ptr<Form1> Main(const Form1Options& options = {});

}  // namespace kavrel
