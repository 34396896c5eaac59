#pragma once
// Tool-centre paths and surface points, one slot per ray (ray i of 2N + 1 owns slot i + N).
#include <array>

namespace kavrel {

inline constexpr int kPointSlots = 1025;

struct PointArrays {
  using Slots = std::array<double, kPointSlots>;
  Slots ToolX{}, ToolY{}, ToolXT{}, ToolYT{};
  Slots ShapeX{}, ShapeY{}, ShapeXT{}, ShapeYT{};
};

}  // namespace kavrel
