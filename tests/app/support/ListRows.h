#pragma once
// The preset lists get their rows from the captions at start-up; where a build has none yet,
// tests give each list placeholder rows of the right count so that rows can be chosen.
#include <QListWidget>

#include "model/Form1.h"
#include "model/Presets.h"

namespace kavrel {

inline void EnsureListRows(Form1& f) {
  const std::int16_t loading = f.State.LoadingFlag;
  f.State.LoadingFlag = -1;
  auto fill = [](QListWidget* list, size_t rows) {
    if (list->count() == 0)
      for (size_t r = 0; r < rows; ++r) list->addItem(QString("row %1").arg(r));
  };
  fill(f.List1, LensMaterialPresets.size());
  fill(f.List2, TestMaterialPresets.size());
  fill(f.List3, CouplantPresets.size());
  fill(f.List4, TimeBaseRows.size());
  f.State.LoadingFlag = loading;
}

}  // namespace kavrel
