#pragma once
// The glossary of inspection terms from the terms file: a search box, the list of terms
// that match it, and the explanation of the term selected.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>
#include <vector>

#include "core/resources/Glossary.h"

namespace kavrel {

class TermsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TermsWindow(const QString& caption, QWidget* parent = nullptr);

  QLineEdit* Search = nullptr;
  QListWidget* Terms = nullptr;
  QPlainTextEdit* Explanation = nullptr;

  // Shows these entries, those that match the search text, and selects the first.
  void SetEntries(std::vector<GlossaryEntry> entries);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Filter();
  void ShowExplanation();

  std::vector<GlossaryEntry> entries_;
  bool shown_ = false;
};

}  // namespace kavrel
