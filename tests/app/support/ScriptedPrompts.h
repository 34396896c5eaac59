#pragma once
// Prompts that answer from a script, for tests: each call takes the next answer queued for
// its kind, records what it was asked, and falls back to Cancel when nothing is queued.
#include <QList>
#include <deque>

#include "app/seams/Prompts.h"

namespace kavrel {

class ScriptedPrompts : public Prompts {
 public:
  struct Asked {
    QString kind;  // "message", "input", "open", "save", "color", "beep", "open-system", "clipboard"
    QString text;
    QString title;
    QString preset = {};  // input: the default text; color: the preset colour as "#rrggbb"
  };

  std::deque<MessageAnswer> messages;
  std::deque<std::optional<QString>> inputs;
  std::deque<std::optional<FileChoice>> files;  // FileChoice{path, filterIndex}
  std::deque<std::optional<QColor>> colors;
  bool openWithSystemResult = true;
  QString clipboard;
  QDateTime now = QDateTime(QDate(2026, 12, 26), QTime(10, 30, 15));
  struct Pause {
    long long due;
    std::function<void()> then;
  };
  std::deque<Pause> pending;
  long long clock = 0;
  QList<Asked> asked;
  QList<FileDialogRequest> fileRequests;

  MessageAnswer Message(QWidget*, const QString& text, const QString& title, MessageButtons buttons,
                        MessageIcon) override {
    asked.push_back({"message", text, title});
    if (messages.empty()) return buttons == MessageButtons::YesNo ? MessageAnswer::No
                                 : buttons == MessageButtons::Ok  ? MessageAnswer::Ok
                                                                  : MessageAnswer::Cancel;
    MessageAnswer a = messages.front();
    messages.pop_front();
    return a;
  }
  std::optional<QString> Input(QWidget*, const QString& prompt, const QString& title,
                               const QString& defaultText) override {
    asked.push_back({"input", prompt, title, defaultText});
    return Take(inputs);
  }
  std::optional<FileChoice> OpenFile(QWidget*, const FileDialogRequest& r) override {
    asked.push_back({"open", r.filter, r.title});
    fileRequests.push_back(r);
    return Take(files);
  }
  std::optional<FileChoice> SaveFile(QWidget*, const FileDialogRequest& r) override {
    asked.push_back({"save", r.filter, r.title});
    fileRequests.push_back(r);
    return Take(files);
  }
  std::optional<QColor> ChooseColor(QWidget*, const QColor& preset, const QString& title) override {
    asked.push_back({"color", QString(), title, preset.name()});
    if (colors.empty()) return std::nullopt;
    auto c = colors.front();
    colors.pop_front();
    return c;
  }
  void Beep() override { asked.push_back({"beep", QString(), QString()}); }
  bool OpenWithSystem(const QString& path) override {
    asked.push_back({"open-system", path, QString()});
    return openWithSystemResult;
  }
  void SetClipboardText(const QString& text) override {
    asked.push_back({"clipboard", text, QString()});
    clipboard = text;
  }
  QDateTime Now() override { return now; }
  // Held until the test lets time pass with Elapse.
  void After(int ms, std::function<void()> then) override { pending.push_back({clock + ms, std::move(then)}); }
  // Lets ms milliseconds pass: runs, in time order, every pause that ends within them,
  // including pauses those runs start.
  void Elapse(int ms) {
    const long long until = clock + ms;
    for (;;) {
      auto next = pending.end();
      for (auto it = pending.begin(); it != pending.end(); ++it)
        if (it->due <= until && (next == pending.end() || it->due < next->due)) next = it;
      if (next == pending.end()) break;
      clock = next->due;
      std::function<void()> run = std::move(next->then);
      pending.erase(next);
      run();
    }
    clock = until;
  }
  int Count(const QString& kind) const {
    int n = 0;
    for (const Asked& a : asked)
      if (a.kind == kind) ++n;
    return n;
  }

 private:
  template <typename T>
  static std::optional<T> Take(std::deque<std::optional<T>>& q) {
    std::optional<T> v;
    if (!q.empty()) {
      v.swap(q.front());
      q.pop_front();
    }
    return v;
  }
};

}  // namespace kavrel
