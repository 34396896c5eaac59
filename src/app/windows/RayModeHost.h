#pragma once
// What the ray-mode window needs of the main window, and no more.
#include <QRect>
#include <QString>
#include <string>

class QWidget;

namespace kavrel {

class RayModeHost {
 public:
  virtual ~RayModeHost() = default;
  // The window the host is, so that the ray-mode window notices when it is gone.
  virtual QWidget* HostWindow() = 0;
  virtual bool Loading() const = 0;
  // The wavefront kind as set in the ray-mode window (LayModeSet).
  virtual std::string& WavefrontKindSet() = 0;
  // The wavefront values in use: RMLx1, RMLx2, RMLy1, RMLy2, in the order of the boxes.
  virtual void WavefrontValues(double& x1, double& x2, double& y1, double& y2) const = 0;
  // The main window's controls a wavefront kind changes: the eccentricity box and its
  // caption, and box 16 (the tool diameter or the equiangular start angle) with its caption.
  virtual void SetEccentricityEnabled(bool on) = 0;
  virtual void SetBox16Caption(const QString& caption) = 0;
  virtual void EnableBox16() = 0;
  virtual QRect HostFrame() const = 0;
  // Presses the main window's redraw button.
  virtual void Redraw() = 0;
};

}  // namespace kavrel
