#pragma once
// A reverse-ray setting on a recording canvas, with the read-out texts of the English table.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../TestTexts.h"

#include "core/design/PicRevDraw.h"
#include "core/model/Numbers.h"
#include "core/trace/Angles.h"
#include "core/trace/RecordingCanvas.h"

namespace kavrel::test {
namespace rev {

// Distinct colours so that every drawing can be told by its colour.
enum : Color {
  kCircle = 0x0000A0, kML = 0x000020, kMT = 0x000030, kXtal = 0x000080, kDelay = 0x004000,
  kCoupling = 0x000050, kMaterial = 0x000070, kMaterialT = 0x000090, kThickness = 0x0000B0,
  kRevRay = 0x010101, kPipe = 0x200000, kMatLong = 0x300000, kMatTrans = 0x500000, kToolPos = 0x404040,
};

struct Rig {
  ParameterSet p;
  ReverseInput in;
  RecordingCanvas cv;
  PointArrays pts;
  Readouts labels;
  DesignState state;

  Rig() {
    cv.SetScale(-100, 100, 200, -200);
    cv.Reset();
    in.colors = {kCircle, kML, kMT, kXtal, kDelay, kCoupling, kMaterial, kMaterialT, kThickness};
    in.set.ColorRevRay = kRevRay;
    in.set.ColorPipe = kPipe;
    in.set.ColorMatLong = kMatLong;
    in.set.ColorMatTrans = kMatTrans;
    in.set.ColorToolPos = kToolPos;
    in.live.ReverseMode = 1;
    in.text = EnglishText;
    p.RevRayMode = 1;
    p.LayMode = "Point";
    p.XtalType = {0, 1, 0};
    p.XtalPosY = -20;
    p.XtalPosX = 0;
    p.XtalRadius = 20;
    p.XtalDiameter = 40;
    p.RayCount = 9;
    p.VelocityMaterial = 5900;
    p.VelocityTrans = 3230;
    p.VelocityCouplant = 1480;
    p.VelocityDelay = 2730;
    p.PipeRadius = 50;
    p.PipeInnerRadius = 40;
    p.RefPosition = 10;
    p.ShowLong = 1;
    p.ShowTrans = 0;
    p.ToolDia = 6;
  }
  void Cylinder(bool concave) {
    p.IsPipe = 1;
    p.IsConcave = concave ? 1 : 0;
  }
  bool Draw() { return PicRevDraw(p, in, cv, pts, labels, state); }

  std::vector<Primitive> Lines(Color c) const {
    std::vector<Primitive> out;
    for (const Primitive& q : cv.Primitives())
      if (q.kind == Primitive::Kind::Line && q.color == c) out.push_back(q);
    return out;
  }
  std::vector<Primitive> Of(Primitive::Kind kind, Color c) const {
    std::vector<Primitive> out;
    for (const Primitive& q : cv.Primitives())
      if (q.kind == kind && q.color == c) out.push_back(q);
    return out;
  }
  size_t Drawn() const {
    size_t n = 0;
    for (const Primitive& q : cv.Primitives())
      if (q.kind != Primitive::Kind::Scale && q.kind != Primitive::Kind::Clear) ++n;
    return n;
  }
};

inline double Deg(double rad) { return rad * 180 / kPi; }

// Whether the tool centre of slot k (longitudinal pass, or transverse) is exactly its
// surface point.
inline bool ToolOnSurfacePoint(const PointArrays& a, int k, bool trans = false) {
  return trans ? a.ToolXT[k] == a.ShapeXT[k] && a.ToolYT[k] == a.ShapeYT[k]
               : a.ToolX[k] == a.ShapeX[k] && a.ToolY[k] == a.ShapeY[k];
}

// What the halving searches leave: a step of R / 2^20.
inline double HalvingTolerance(double step) { return std::fabs(step) / 1048576.0; }

}  // namespace rev
}  // namespace kavrel::test
