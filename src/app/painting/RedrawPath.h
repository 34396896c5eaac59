#pragma once
// The redraw's way of working. Plain: every redraw traces and paints the whole picture, and
// paints it as it draws, and a scroll bar repaints whole on every change of its value; the
// benchmarks measure that path beside the usual one in one run.
namespace kavrel {

struct RedrawPath {
  static inline bool Plain = false;
};

}  // namespace kavrel
