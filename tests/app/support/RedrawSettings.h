#pragma once
// The heaviest settings the controls allow, as the redraw benchmark measures them and the
// picture tests paint them.
#include <QImage>
#include <functional>
#include <vector>

#include "app/mainwindow/Form1.h"
#include "Controls.h"

namespace kavrel {

struct RedrawSetting {
  const char* name;
  std::function<void(Form1&)> apply;
};

// builtin, forward_heavy, forward_heavy_memories and the reverse plates and cylinders.
const std::vector<RedrawSetting>& RedrawSettings();
// The heavy forward setting with a ray count of its own.
void HeavyForward(Form1& f, const char* rayCount = "1023");

// Pixels whose 32-bit values differ (all of them when the sizes differ).
long DifferingPixels(const QImage& a, const QImage& b);

// Puts a setting into the controls without a redraw per control (starting from the built-in
// values, so that no setting inherits switches from the one before), and no redraw.
void PutSetting(Form1& f, const RedrawSetting& s);

// Sizes the picture, puts a setting into the controls without a redraw per control (starting
// from the built-in values, so that no setting inherits switches from the one before) and
// redraws once.
void ApplySetting(Form1& f, const RedrawSetting& s, int pictureWidth, int pictureHeight);

}  // namespace kavrel
