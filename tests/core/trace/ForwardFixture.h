#pragma once
// A probe, a picture and the helpers the forward-tracer tests share.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../TestTexts.h"

#include "core/model/ParameterSet.h"
#include "core/trace/PicDraw.h"
#include "core/trace/RecordingCanvas.h"

namespace kavrel::test {

// Colours chosen so that no colour, dimmed by the tracer's own factors, meets another.
inline constexpr Color kCircle = RGB(10, 0, 0), kML = RGB(20, 0, 0), kMT = RGB(30, 0, 0), kXtal = RGB(40, 0, 0),
                       kDelay = RGB(0, 100, 0), kCoupling = RGB(0, 0, 100), kMaterial = RGB(50, 0, 0),
                       kMaterialT = RGB(60, 0, 0), kThickness = RGB(70, 0, 0), kToolPos = RGB(0, 200, 200);

inline ForwardInput MakeInput() {
  ForwardInput in;
  in.colors = TracerColors{kCircle, kML, kMT, kXtal, kDelay, kCoupling, kMaterial, kMaterialT, kThickness};
  in.ColorToolPos = kToolPos;
  in.text = EnglishText;
  return in;
}

// An untilted probe 30 mm above a 20 mm plate: radius 50, diameter 20, three rays, water on
// steel, a 10 mm lens of 2730 m/s. No type is switched on.
inline ParameterSet MakeProbe() {
  ParameterSet p;
  p.XtalPosY = 30;
  p.XtalPosX = 0;
  p.XtalRadius = 50;
  p.XtalDiameter = 20;
  p.RayCount = 3;
  p.VelocityDelay = 2730;
  p.VelocityCouplant = 1480;
  p.VelocityMaterial = 5920;
  p.VelocityTrans = 3230;
  p.DelayThickness = 10;
  p.RefPosition = 20;
  p.RefNo = 0;
  p.PipeRadius = 50;
  p.PipeInnerRadius = 40;
  p.ShowLong = 1;
  p.ToolDia = 6;
  p.ToolPos = "I";
  p.ExtRate = 2;
  p.XtalType = {0, 0, 0};
  return p;
}

inline double Deg(double d) { return d * 3.14159265358979 / 180; }

struct Drawing {
  RecordingCanvas canvas;
  PointArrays pts;
  Readouts labels;

  std::vector<Primitive> Lines(Color c) const {
    std::vector<Primitive> out;
    for (const Primitive& q : canvas.OfKind(Primitive::Kind::Line))
      if (q.color == c) out.push_back(q);
    return out;
  }
};

// One forward trace on a picture 200 mm wide and 150 mm high (diagonal 250 mm).
inline bool Draw(Drawing& d, ParameterSet& p, const ForwardInput& in = MakeInput()) {
  d.canvas.SetScale(-100, 100, 200, -150);
  return PicDraw(p, in, d.canvas, d.pts, d.labels);
}

inline double Length(const Primitive& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }
// Direction of a line as an angle from the downward vertical, positive toward −x.
inline double Direction(const Primitive& l) { return std::atan2(-(l.x2 - l.x1), -(l.y2 - l.y1)); }

}  // namespace kavrel::test
