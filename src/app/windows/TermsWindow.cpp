/*
 * Keeps a filtered list of glossary entries in step with a search box and an explanation pane. New
 * entries or a changed search text rebuild the rows through Filter, and a changed row refills the
 * pane through ShowExplanation. Each row carries its index into entries_, so the rows must be
 * rebuilt whenever that vector is replaced.
 */
#include "app/windows/TermsWindow.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/widgets/ScreenFit.h"

namespace kavrel {

TermsWindow::TermsWindow(const QString& caption, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TermsWindow");
  setWindowTitle(caption);
  // It opens beside the main window without taking the focus from it.
  setAttribute(Qt::WA_ShowWithoutActivating);

  Search = new QLineEdit(this);
  Search->setObjectName("Search");
  Search->setClearButtonEnabled(true);
  Search->setPlaceholderText(QString::fromUtf8("検索 / Search"));
  Terms = new QListWidget(this);
  Terms->setObjectName("Terms");
  Explanation = new QPlainTextEdit(this);
  Explanation->setObjectName("Explanation");
  Explanation->setReadOnly(true);

  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(Terms);
  split->addWidget(Explanation);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Search);
  layout->addWidget(split, 1);
  resize(720, 480);

  connect(Search, &QLineEdit::textChanged, this, [this] { Filter(); });
  connect(Terms, &QListWidget::currentRowChanged, this, [this] { ShowExplanation(); });
}

void TermsWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Later shows skip the fit, so a window hidden and shown again is not moved by it.
  if (!shown_) FitWhereShown(this);  // where the platform put it, within the screen
  shown_ = true;
}

void TermsWindow::SetEntries(std::vector<GlossaryEntry> entries) {
  entries_ = std::move(entries);
  Filter();
}

void TermsWindow::Filter() {
  const QString query = Search->text().trimmed();
  Terms->clear();
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    const QString term = QString::fromStdString(entries_[k].term);
    // An empty query keeps every entry; otherwise a match in the term or in the explanation is
    // enough.
    if (!query.isEmpty() && !term.contains(query, Qt::CaseInsensitive) &&
        !QString::fromStdString(entries_[k].explanation).contains(query, Qt::CaseInsensitive))
      continue;
    auto* row = new QListWidgetItem(term, Terms);
    // Row numbers and entry indices part once entries are skipped: if only entry 3 matches, row 0
    // carries 3.
    row->setData(Qt::UserRole, static_cast<qulonglong>(k));
  }
  if (Terms->count() > 0) Terms->setCurrentRow(0);
  // With no match no row is selected and the signal may not come, so the pane is refreshed
  // directly.
  ShowExplanation();
}

void TermsWindow::ShowExplanation() {
  const QListWidgetItem* row = Terms->currentItem();
  if (!row) {
    Explanation->clear();
    return;
  }
  const GlossaryEntry& e = entries_[row->data(Qt::UserRole).toULongLong()];
  Explanation->setPlainText(QString::fromStdString(e.term) + "\n\n" + QString::fromStdString(e.explanation));
}

}  // namespace kavrel
