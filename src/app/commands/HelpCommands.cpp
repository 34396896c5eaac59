/*
 * Serves the help menu and the help windows that other commands borrow. Pages are looked up in the
 * program folder and handed to the system, while the glossary is read through the session's file
 * store, parsed and shown in a window of its own. Failures end in a message that names the file.
 * The glossary and oval-cutter windows are kept in QPointers, which turn null by themselves when a
 * window is deleted, so each is created on demand and reused while it lives.
 */
#include "app/commands/HelpCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/files/FileStore.h"
#include "core/files/ToolSettings.h"
#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "app/widgets/UiText.h"
#include "app/windows/Form5.h"
#include "app/windows/Form7.h"
#include "core/resources/Glossary.h"
#include "core/resources/HelpTexts.h"
#include "app/windows/TermsWindow.h"

namespace kavrel {

namespace {

// A menu caption as a window title: "VAD用語(&N)" gives "VAD用語".
QString WithoutMnemonic(QString caption) {
  // The bracketed mnemonic has to go first: removing the bare '&' beforehand would turn "(&N)"
  // into "(N)", which this pattern no longer matches. The second step handles captions with the
  // '&' inside a word.
  caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  return caption.remove('&');
}

}  // namespace

HelpCommands::HelpCommands(Session& session, MainView& view)
    : QObject(&view.Window()), session_(session), view_(view) {
  connect(view_.MenuItem(MenuId::HelpHelp), &QAction::triggered, this, [this] { HelpHelp_Click(); });
  connect(view_.MenuItem(MenuId::HelpVelocity), &QAction::triggered, this, [this] { HelpVelocity_Click(); });
  connect(view_.MenuItem(MenuId::HelpVAD), &QAction::triggered, this, [this] { HelpVAD_Click(); });
  connect(view_.MenuItem(MenuId::HelpFileName), &QAction::triggered, this, [this] { HelpFileName_Click(); });
  connect(view_.MenuItem(MenuId::HelpVersion), &QAction::triggered, this, [this] { HelpVersion_Click(); });
}

QString HelpCommands::ProgramFile(std::string_view name) const {
  // The length is passed explicitly because a string_view need not end in a null character.
  return QDir(session_.ProgramFolder()).filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void HelpCommands::ReportFile(const QString& text, const QString& path) {
  session_.prompts().Message(&view_.Window(), text + '\n' + QDir::toNativeSeparators(path), Res(1233),
                             MessageButtons::Ok, MessageIcon::Warning);
}

void HelpCommands::OpenPage(const QString& path) {
  // A folder of that name fails this test as well and is reported like a missing file.
  if (!QFileInfo(path).isFile()) return ReportFile(Res(1242), path);  // no file
  if (session_.prompts().OpenWithSystem(path)) return;
  session_.prompts().Message(
      &view_.Window(),
      QString::fromUtf8("ブラウザで開けませんでした。 / The page could not be opened in a browser.\n") +
          QDir::toNativeSeparators(path),
      Res(1233), MessageButtons::Ok, MessageIcon::Warning);
}

void HelpCommands::HelpHelp_Click() { OpenPage(ProgramFile(LoadResString(1387))); }

void HelpCommands::HelpVelocity_Click() { OpenPage(ProgramFile(kVelocityPage)); }

void HelpCommands::HelpVAD_Click() {
  const QString path = ProgramFile(kTermsFile);
  std::string bytes;
  // The read is capped, and a file above the cap gets the same message as one without usable
  // entries. Other failures show the text that belongs to their error code.
  switch (const FileFailure failure = session_.Files().ReadAll(Std(path), kMaxGlossaryBytes, bytes)) {
    case FileFailure::None: break;
    case FileFailure::MissingFile:
    case FileFailure::MissingFolder: return ReportFile(Res(1242), path);  // no file
    case FileFailure::TooLarge: return ReportFile(Res(1237), path);       // no terms file
    default: return ReportFile(Q(FileErrorMessageText(FileErrorCode(failure))), path);
  }
  std::vector<GlossaryEntry> entries = ParseGlossary(bytes);
  // Tested before the window is touched, so a glossary that is already open keeps its entries when
  // the file turns out to hold none.
  if (entries.empty()) return ReportFile(Res(1237), path);  // not a terms file
  if (!terms_) terms_ = new TermsWindow(WithoutMnemonic(view_.MenuItem(MenuId::HelpVAD)->text()), &view_.Window());
  terms_->SetEntries(std::move(entries));
  terms_->show();
  // A window that is already open may lie behind others, and show() alone would not bring it
  // forward.
  terms_->raise();
}

void HelpCommands::HelpFileName_Click() { ShowFileNamingHelp(); }

void HelpCommands::HelpVersion_Click() {
  session_.prompts().Message(&view_.Window(), Q(JoinLines(AboutLines())), QString::fromUtf8(kAboutTitle),
                             MessageButtons::Ok);
}

void HelpCommands::ShowFileNamingHelp() { view_.FileNamingWindow().Show(); }

void HelpCommands::CloseFileNamingHelp() {
  // Does nothing when the window is not open, so a save can call it at its end even if the user
  // has closed the help meanwhile.
  if (view_.FileNamingWindowOpen()) view_.FileNamingWindow().Unload();
}

void HelpCommands::ShowOvalCutter() {
  // A discarded window can still exist as an object, so a non-null pointer is not enough.
  // Form_Load runs just for a new window, which is why an open one stays where it is.
  if (!form7_ || form7_->Discarded()) {
    form7_ = new Form7(&view_.Window());
    form7_->Form_Load();
  }
  // Shown before the picture is looked for, so the window appears even when the file is missing
  // and the message follows.
  form7_->Show();
  const QString path = ProgramFile(kOvalCutterPicture);
  if (!QFileInfo(path).isFile()) return ReportFile(Res(1242), path);
  if (!form7_->LoadPicture(path)) ReportFile(Res(1237), path);
}

// Hides a discarded window from callers, by the same test ShowOvalCutter uses to decide on a new
// one.
Form7* HelpCommands::form7() const { return form7_ && !form7_->Discarded() ? form7_.data() : nullptr; }
TermsWindow* HelpCommands::termsWindow() const { return terms_; }

}  // namespace kavrel
