#pragma once
// The background, the axes and memories A and B of a redraw, and the current setting over
// them. On the picture's own canvas the memories are traced at the same time, each on a list
// with point arrays, read-outs and design state of its own (a forward setting's fan in ray
// ranges on a crew of threads), and laid one over the other in the order A, B: the picture,
// the read-outs, the point arrays and the box marks are those the drawing of A and then B
// leaves. While nothing a memory's picture depends on changes (MemoryPictureKey), the picture
// up to the memories is kept and the current setting is painted over a copy of it. While only
// the view moves, a forward fan's rays are drawn again from those kept in millimetres where
// they read the view alike (KeptFan), without tracing them.
#include <array>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "core/design/DrawSetting.h"
#include "core/resources/StringTable.h"
#include "core/trace/Axis.h"
#include "app/painting/KeptDrawing.h"
#include "app/painting/RasterCanvas.h"

namespace kavrel {

// One memory as the redraw draws it.
struct MemoryLayer {
  bool drawn = false;  // shown, and its tracer can take it
  ParameterSet p;      // the memory copied over the working set
  SettingInput in;     // its colours, brightness and the switches as they stand
  // Set by the drawing: the forward tracer stopped on a cylinder radius of 0 and the radius
  // boxes are to be marked.
  bool markRadiusBoxes = false;
};

struct MemoryRedraw {
  Color background = 0;
  ColorSet colors;  // the axes' colours
  AxisInput axis;
  std::array<MemoryLayer, 2> layers;  // A, B
  // The current setting as the controls give it before the redraw reads and checks it: a
  // forward one's fan is traced with the memories', and DrawCurrent takes that trace when the
  // setting it draws is this one.
  const MemoryLayer* current = nullptr;
};

// The state a drawing starts from on its canvas.
struct CanvasStart {
  int pixelWidth = 0, pixelHeight = 0;
  double pixelRatio = 1.0;  // device pixels per logical pixel: the width of wide pens
  double left = 0, top = 0, width = 0, height = 0;
  int drawWidth = 1;
  LineStyle style = LineStyle::Solid;
  DrawMode mode = DrawMode::Copy;
  bool operator==(const CanvasStart&) const = default;
};

// What a setting's drawing takes besides its canvas, the design state and the language.
struct SettingKey {
  bool drawn = false;
  ParameterSet p;  // a memory's content and the fields a memory copy takes from the working set
  ColorSet set;
  double brightness = 0;
  std::string CommentText;
  int ReverseMode = 0, Longitudinal = 0, Transverse = 0;  // the switches as they stand
  bool loading = false;
  int ReferenceLines = 0;
  bool operator==(const SettingKey&) const = default;
};

// Everything the picture up to the memories depends on, and what the memories leave in the
// read-outs, point arrays and design state: two redraws with equal keys paint the same
// background, axes and memories and leave the same from them. A memory's drawing that comes
// to depend on more must add it here.
struct MemoryPictureKey {
  // The axes take their tick lengths from the scale in force before them.
  CanvasStart start;
  Color background = 0;
  ColorSet colors;
  int VScroll2 = 0, VScroll1 = 0, HScroll1 = 0;  // zoom and view position
  std::string Label5;                             // the scale read-out the axes start from
  Language language = Language::Japanese;         // the read-out texts
  std::array<SettingKey, 2> layers;
  std::array<double, 3> pitchDist{};  // the design state the reverse tracer starts from
  bool operator==(const MemoryPictureKey&) const = default;
};

// Everything the current setting's drawing depends on: two drawings with equal keys add the
// same primitives and write the same slots and read-outs (what a drawing reads of the arrays
// and read-outs it is handed is as DrawSetting says).
struct CurrentDrawingKey {
  CanvasStart start;
  Language language = Language::Japanese;
  SettingKey setting;
  std::array<double, 3> pitchDist{};  // reverse-ray mode only
  bool operator==(const CurrentDrawingKey&) const = default;
};

class MemoryLayers {
 public:
  // Clears the canvas, draws the axes and the memories, A then B; returns the scale caption.
  // `picture` is the picture's own canvas when `canvas` is it; elsewhere the memories are
  // drawn one after the other.
  std::string Draw(Canvas& canvas, RasterCanvas* picture, MemoryRedraw& in, PointArrays& pts, Readouts& labels,
                   DesignState& design);

  // Draws the current setting over them. On the picture a forward setting's fan is traced in
  // ray ranges at the same time, each on a list and read-outs of its own, laid over in ray
  // order: what it leaves is what the drawing in one go leaves. True when its tracer traced
  // the fan, as DrawSetting says. A drawing whose inputs are those of the one before (the
  // second redraw of a box's edit) is not traced again: its primitives and what it wrote are
  // taken over.
  bool DrawCurrent(ParameterSet& p, const SettingInput& in, Canvas& canvas, RasterCanvas* picture, PointArrays& pts,
                   Readouts& labels, DesignState& design);

 private:
  // One memory traced on arrays and read-outs of its own: what it wrote is what differs
  // from the marks they were filled with.
  struct Trace {
    ListCanvas canvas;
    ParameterSet p;
    PointArrays pts;
    Readouts labels;
    DesignState design;
    bool traced = false;  // what its tracer said
  };
  // Readies a memory's canvas, arrays and read-outs for its drawing.
  void Prepare(Trace& t, const MemoryLayer& layer, const Canvas& start, const DesignState& design);
  static void LayOver(const Trace& t, const MemoryLayer& layer, PointArrays& pts, Readouts& labels,
                      DesignState& design);
  static bool WroteAppended(const Readouts& r);
  static bool SameState(const Canvas& a, const Canvas& b);
  std::string InOrder(Canvas& canvas, MemoryRedraw& in, PointArrays& pts, Readouts& labels, DesignState& design);

  // A fan to trace in ranges: the ranges of memory A's (pool 0), B's (1) or the current
  // setting's fan (2) keep their traces bound from one redraw to the next.
  struct FanJob {
    ForwardFan* fan = nullptr;
    ListCanvas* target = nullptr;
    PointArrays* pts = nullptr;
    Readouts* labels = nullptr;
    int pool = 2;
    // The setting as its fan was made, when its rays may be kept for the next drawing.
    std::optional<SettingKey> key;
    std::size_t first = 0;  // the fan's first task
    int ranges = 0;
    bool kept = false;  // its rays are drawn from those its pool keeps
  };
  void TraceFans(FanJob* jobs, int count, RasterCanvas& picture);
  // The crew the fans drawn for the picture are traced on.
  PaintCrew& FanCrew(RasterCanvas& picture);
  // A forward setting's fan in ranges on `target`, else the setting in one go. Its rays are
  // kept for the next drawing when asked: on arrays and read-outs of its own, which it is the
  // only one to write.
  bool DrawInRanges(ParameterSet& p, const SettingInput& in, ForwardInput& forward, RasterCanvas& picture,
                    ListCanvas& target, PointArrays& pts, Readouts& labels, DesignState& design,
                    bool keepRays = false);

  std::array<Trace, 2> traces_;
  // The current setting's last drawing on the picture, on arrays and read-outs of its own.
  struct Current {
    bool valid = false;
    CurrentDrawingKey key;
    Trace trace;
  };
  Current current_;
  // The ranges of a fan (the current setting's, or a memory's).
  struct Range {
    ListCanvas canvas;
    Readouts labels;
    ForwardFan::Range trace;
    ForwardFan::Edges edges;
    KeptDrawing drawing;  // its rays in millimetres
    ForwardFan::ViewUse use;
  };
  std::array<std::vector<Range>, 3> ranges_;
  // The order the crew takes the ranges of a drawing's fans in, and their lists' lengths.
  std::vector<std::size_t> order_, lengths_;
  // What a pool's ranges were traced for, while their drawings and read-outs stand for the
  // rays of a fan made the same way: a move of the view draws them again without tracing.
  struct KeptFan {
    bool valid = false;
    SettingKey key;
    Language language = Language::Japanese;
    int ranges = 0;
    int drawWidth = 1;  // the state the rays start in
    LineStyle style = LineStyle::Solid;
    DrawMode mode = DrawMode::Copy;
    ForwardFan::ViewUse use;
    PointArrays pts;  // the arrays as the rays left them
  };
  std::array<KeptFan, 3> keptFans_;
  // Kept, so that the ranges' traces stay bound to them: the current setting's, the memories'.
  ForwardInput forward_;
  std::array<ForwardInput, 2> memoryForward_;
  // Today's path traces on a crew of its own while the picture's crew paints.
  std::unique_ptr<PaintCrew> fanCrew_;
  // What produced the picture up to the memories that the canvas keeps.
  bool kept_ = false;
  const RasterCanvas* keptOn_ = nullptr;
  MemoryPictureKey key_;
  std::array<bool, 2> traced_{};
  std::array<bool, 2> marks_{};
};

}  // namespace kavrel
