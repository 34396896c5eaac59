#include "app/painting/RasterCanvas.h"

#include "app/painting/RedrawPath.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace kavrel {

namespace {

std::int64_t NanosecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// ---- ListCanvas ------------------------------------------------------------------------

ListCanvas::ListCanvas(int w, int h) { list_.Reset(w, h); }

QPointF ListCanvas::PixelOf(double x, double y) const {
  double px = 0, py = 0;
  ToPixel(x, y, px, py);
  return QPointF(px, py);
}

void ListCanvas::DoClear(Color) { list_.Reset(list_.Width(), list_.Height()); }

int ListCanvas::PenWidth() const {
  const int w = DrawWidth();
  return w > 1 ? std::max(1, static_cast<int>(std::lround(w * ratio_))) : 1;
}

void ListCanvas::DoLine(double x1, double y1, double x2, double y2, Color color) {
  double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  ToPixel(x1, y1, px1, py1);
  ToPixel(x2, y2, px2, py2);
  list_.AddLine(px1, py1, px2, py2, color, PenWidth(), Style(), Mode());
}

void ListCanvas::DoPoint(double x, double y, Color color) {
  double px = 0, py = 0;
  ToPixel(x, y, px, py);
  list_.AddPoint(px, py, color, PenWidth(), Style(), Mode());
}

void ListCanvas::DoCircle(double cx, double cy, double radius, Color color) {
  double px = 0, py = 0;
  ToPixel(cx, cy, px, py);
  list_.AddEllipse(px, py, radius / std::fabs(ScaleWidth()) * PixelWidth(),
                   radius / std::fabs(ScaleHeight()) * PixelHeight(), color, PenWidth(), Style(), Mode());
}

void ListCanvas::DoArc(double cx, double cy, double radius, Color color, double start, double end) {
  double px = 0, py = 0;
  ToPixel(cx, cy, px, py);
  list_.AddArc(px, py, radius / std::fabs(ScaleWidth()) * PixelWidth(),
               radius / std::fabs(ScaleHeight()) * PixelHeight(), start, end, color, PenWidth(), Style(), Mode());
}

// ---- RasterCanvas ----------------------------------------------------------------------

// What one worker keeps from painting to painting: two image headers over the picture's
// buffer with a painter each, one for the whole picture and one held to the worker's band
// (set once, so that painting allocates nothing per primitive), and its pens.
struct RasterCanvas::Worker {
  struct Painter {
    QImage header;
    std::unique_ptr<QPainter> painter;
  };
  const unsigned char* bits = nullptr;
  Painter whole, band;
  int row0 = -1, row1 = -1;  // the rows the band painter is held to
  PenCache pens;
  std::int64_t waited = 0;  // ns this band's painting waited for other bands

  static QPainter& Open(Painter& p, unsigned char* buffer, const QImage& image) {
    if (!p.painter) {
      p.header = QImage(buffer, image.width(), image.height(), image.bytesPerLine(), image.format());
      p.painter = std::make_unique<QPainter>(&p.header);
      p.painter->setRenderHint(QPainter::Antialiasing, false);
      p.painter->setBrush(Qt::NoBrush);
    }
    return *p.painter;
  }
  void Follow(unsigned char* buffer) {
    if (bits == buffer) return;
    whole.painter.reset();
    band.painter.reset();
    bits = buffer;
  }
  QPainter& Whole(unsigned char* buffer, const QImage& image) {
    Follow(buffer);
    return Open(whole, buffer, image);
  }
  QPainter& Band(unsigned char* buffer, const QImage& image, int r0, int r1) {
    Follow(buffer);
    if (!band.painter || r0 != row0 || r1 != row1) {
      Open(band, buffer, image).setClipRect(QRect(0, r0, image.width(), r1 - r0));
      row0 = r0;
      row1 = r1;
    }
    return *band.painter;
  }
};

RasterCanvas::RasterCanvas(int w, int h, int workers)
    : ListCanvas(w, h), image_(std::max(1, w), std::max(1, h), QImage::Format_RGB32), crewSize_(workers) {
  image_.fill(Qt::white);
  // As many slots as painter primitives can be: the table never moves while painting.
  slots_.reserve(PaintList::kChunk * 1024 / kSlotChunk + 1);
}

RasterCanvas::~RasterCanvas() {
  try {
    if (painting_) Finish();
  } catch (...) {
  }
}

PaintCrew& RasterCanvas::Crew() {
  if (!crew_) crew_ = std::make_unique<PaintCrew>(crewSize_);
  return *crew_;
}

void RasterCanvas::Resize(int w, int h, double ratio) {
  w = std::max(1, w);
  h = std::max(1, h);
  if (!(ratio > 0)) ratio = 1.0;
  if (w == image_.width() && h == image_.height() && ratio == PixelRatio()) return;
  if (painting_) Finish();
  SetPixelRatio(ratio);
  workers_.clear();
  image_ = QImage(w, h, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(Qt::white);
  list_.Reset(w, h);
  ordered_ = slotCount_ = 0;
  keepEnd_ = 0;
  fill_ = fromKept_ = hasKept_ = false;
  kept_ = QImage();
  keptBits_ = nullptr;
}

const QImage& RasterCanvas::Image() {
  if (painting_)
    Finish();
  else
    Flush();
  return image_;
}

bool RasterCanvas::ShowOn(QImage& target, QPoint offset, const std::vector<QRect>& rects) {
  if (target.format() != image_.format()) return false;
  const QRect inside = image_.rect() & target.rect().translated(-offset);
  for (const QRect& r : rects)
    if (!inside.contains(r)) return false;
  CopyOut out;
  out.bits = target.bits();
  out.bytesPerLine = target.bytesPerLine();
  out.offset = offset;
  out.rects = &rects;
  copyOut_ = &out;
  try {
    Image();
  } catch (...) {
    copyOut_ = nullptr;
    throw;
  }
  copyOut_ = nullptr;
  if (!out.done) CopyRows(out, 0, image_.height());
  return true;
}

void RasterCanvas::CopyRows(const CopyOut& out, int row0, int row1) const {
  const unsigned char* from = image_.constBits();
  const std::int64_t bpl = image_.bytesPerLine();
  for (const QRect& r : *out.rects) {
    const int y0 = std::max(row0, r.top()), y1 = std::min(row1, r.bottom() + 1);
    const auto bytes = static_cast<std::size_t>(r.width()) * 4;
    for (int y = y0; y < y1; ++y)
      std::memcpy(out.bits + (y + out.offset.y()) * out.bytesPerLine + (r.left() + out.offset.x()) * 4,
                  from + y * bpl + r.left() * 4, bytes);
  }
}

void RasterCanvas::DoClear(Color background) {
  if (painting_) Finish();
  PaintKept();
  list_.Reset(image_.width(), image_.height());
  ordered_ = slotCount_ = 0;
  fill_ = true;
  fromKept_ = false;
  background_ = background;
}

bool RasterCanvas::StartFromKept() {
  if (!hasKept_) return false;
  if (painting_) Finish();
  PaintKept();
  list_.Reset(image_.width(), image_.height());
  ordered_ = slotCount_ = 0;
  fill_ = false;
  fromKept_ = true;
  return true;
}

void RasterCanvas::KeepPicture() {
  BeforeAdd();
  if (painting_ && fromKept_) Finish();  // the painting in hand still starts from the kept picture
  if (kept_.size() != image_.size() || kept_.format() != image_.format()) kept_ = QImage(image_.size(), image_.format());
  keptBits_ = kept_.bits();
  hasKept_ = true;
  list_.AddKeep();
  keepEnd_ = list_.Size();
  if (Crew().Size() < 2) {
    Flush();
    return;
  }
  AfterAdd();
}

void RasterCanvas::Append(const PaintList& list) {
  if (painting_ && !list_.Fits(list)) Finish();
  list_.Append(list);
  AfterAdd();
}

void RasterCanvas::Refer(const PaintList& list) {
  if (RedrawPath::Plain || painting_) {
    Append(list);
    return;
  }
  list_.AddRef(&list);
}

void RasterCanvas::Hold(bool on) {
  held_ = on;
  if (!on && RedrawPath::Plain) Publish();
}

void RasterCanvas::DoLine(double x1, double y1, double x2, double y2, Color color) {
  BeforeAdd();
  ListCanvas::DoLine(x1, y1, x2, y2, color);
  AfterAdd();
}

void RasterCanvas::DoPoint(double x, double y, Color color) {
  BeforeAdd();
  ListCanvas::DoPoint(x, y, color);
  AfterAdd();
}

void RasterCanvas::DoCircle(double cx, double cy, double radius, Color color) {
  BeforeAdd();
  ListCanvas::DoCircle(cx, cy, radius, color);
  AfterAdd();
}

void RasterCanvas::DoArc(double cx, double cy, double radius, Color color, double start, double end) {
  BeforeAdd();
  ListCanvas::DoArc(cx, cy, radius, color, start, end);
  AfterAdd();
}

void RasterCanvas::BeforeAdd() {
  if (painting_ && list_.Full()) Finish();
}

void RasterCanvas::AfterAdd() {
  constexpr std::size_t kBatch = 2048;
  if (!held_ && RedrawPath::Plain && list_.Size() - published_ >= kBatch) Publish();
}

// A picture that is drawn again before it is shown is never painted, but the picture it
// keeps is: what the list holds up to its last keep is painted before the list is dropped.
void RasterCanvas::PaintKept() {
  if (keepEnd_ == 0) return;
  const std::size_t end = keepEnd_;
  keepEnd_ = 0;
  if (end > list_.Size()) return;
  PaintUpTo(end);
}

int RasterCanvas::Row0(int band) const {
  if (!bandRows_.empty()) return bandRows_[static_cast<std::size_t>(band)];
  return static_cast<int>(static_cast<long long>(image_.height()) * band / bands_);
}

// Bands of about equal time: where the rays crowd, the bands are narrow, and a worker that
// has painted faster than the others (its core is not shared with another program's thread,
// say) takes a larger share of the cost.
void RasterCanvas::BalanceBands(std::size_t n) {
  const int h = image_.height();
  cost_.assign(static_cast<std::size_t>(h), 0);
  auto addOwn = [&](const PaintList& l) {
    const std::vector<std::int64_t>& d = l.RowCost();
    const std::size_t rows = std::min(cost_.size(), d.size());
    std::int64_t run = 0;
    for (std::size_t r = 0; r < rows; ++r) cost_[r] += run += d[r];
  };
  // A list referred to is painted whole, with the lists it refers to.
  auto add = [&](const PaintList& l, auto& self) -> void {
    addOwn(l);
    for (std::size_t k = 0; k < l.RefCount(); ++k) self(l.Ref(k), self);
  };
  addOwn(list_);
  for (std::size_t k = 0; k < n; ++k) {
    const PaintItem& it = list_.Item(k);
    if (it.kind == PaintItem::Kind::Ref) add(list_.Ref(static_cast<std::size_t>(it.a)), add);
  }
  // Filling or copying a row costs about as much as writing an eighth of its pixels.
  const std::int64_t base = (static_cast<std::int64_t>(image_.width()) << 8) / 8 + 1;
  std::int64_t total = 0;
  for (std::int64_t& c : cost_) total += c += base;
  const auto bands = static_cast<std::size_t>(bands_);
  if (speed_.size() != bands) speed_.assign(bands, 1.0);
  double speeds = 0;
  for (double s : speed_) speeds += s;
  bandRows_.assign(bands + 1, h);
  bandRows_[0] = 0;
  std::int64_t sum = 0;
  double share = speed_[0];  // of bands 0 .. b - 1
  std::size_t b = 1;
  for (int r = 0; r < h && b < bands; ++r) {
    sum += cost_[static_cast<std::size_t>(r)];
    // Band b starts after the row that takes the sum past its share; every band keeps a row.
    while (b < bands && static_cast<double>(sum) >= static_cast<double>(total) * share / speeds) {
      bandRows_[b] = std::max(r + 1, bandRows_[b - 1] + 1);
      share += speed_[b];
      ++b;
    }
  }
  bandCost_.assign(bands, 0);
  for (std::size_t k = 1; k <= bands; ++k) {
    int& row = bandRows_[k];
    row = std::min(std::max(row, bandRows_[k - 1] + 1), h - (bands_ - static_cast<int>(k)));
    for (int r = bandRows_[k - 1]; r < row; ++r) bandCost_[k - 1] += cost_[static_cast<std::size_t>(r)];
  }
  bandTime_.assign(bands, 0);
}

void RasterCanvas::LearnSpeeds() {
  // A worker's speed is the estimated cost it painted in its time against all workers'. A
  // painting too short to tell says nothing, and each moves the speeds only part of the way:
  // a thread held up once (by another program) loses little of its share.
  double cost = 0, time = 0;
  for (std::size_t b = 0; b < bandTime_.size(); ++b) {
    cost += static_cast<double>(bandCost_[b]);
    time += static_cast<double>(bandTime_[b]);
  }
  constexpr double kShortestBandNs = 100'000;
  if (time < kShortestBandNs * static_cast<double>(bandTime_.size()) || cost <= 0) return;
  double speeds = 0;
  for (std::size_t b = 0; b < bandTime_.size(); ++b) {
    if (bandTime_[b] > 0 && bandCost_[b] > 0) {
      const double now = static_cast<double>(bandCost_[b]) / static_cast<double>(bandTime_[b]) / (cost / time);
      speed_[b] = std::clamp(0.7 * speed_[b] + 0.3 * now, 0.5, 2.0);
    }
    speeds += speed_[b];
  }
  for (double& s : speed_) s *= static_cast<double>(speed_.size()) / speeds;
}

int RasterCanvas::BandOf(int row) const {
  if (!bandRows_.empty()) {
    auto it = std::upper_bound(bandRows_.begin() + 1, bandRows_.end() - 1, row);
    return static_cast<int>(it - (bandRows_.begin() + 1));
  }
  const int h = image_.height();
  int b = std::clamp(static_cast<int>(static_cast<long long>(row) * bands_ / h), 0, bands_ - 1);
  while (b + 1 < bands_ && Row0(b + 1) <= row) ++b;
  while (b > 0 && Row0(b) > row) --b;
  return b;
}

RasterCanvas::SyncSlot& RasterCanvas::Slot(std::int32_t s) {
  const auto k = static_cast<std::size_t>(s);
  return slots_[k / kSlotChunk][k % kSlotChunk];
}

// A primitive wider than a pixel that reaches across bands is painted whole by the worker of
// its first band while the workers of the other bands it reaches wait for it; one-pixel
// circles and arcs, and what our own rasterizer paints of the rest, are painted by each band,
// clipped to its rows.
void RasterCanvas::OrderAcrossBands(std::size_t upTo) {
  for (; ordered_ < list_.PainterCount(); ++ordered_) {
    const auto index = static_cast<std::size_t>(list_.PainterItem(ordered_));
    if (index >= upTo) break;
    OrderItem(list_.Item(index), list_.Painter(ordered_));
  }
}

void RasterCanvas::OrderItem(PaintItem& it, const PainterPrim& prim) {
  const bool clippable = ((prim.width == 1 || !RedrawPath::Plain) &&
                          (prim.shape == PainterPrim::Shape::Ellipse || prim.shape == PainterPrim::Shape::Arc)) ||
                         (!RedrawPath::Plain && OwnPainterPrim(prim, image_.width(), image_.height()));
  it.b = -1;
  if (clippable || BandOf(it.row0) == BandOf(it.row1)) return;
  if (slotCount_ == slots_.size() * kSlotChunk) slots_.push_back(std::make_unique<SyncSlot[]>(kSlotChunk));
  it.b = static_cast<std::int32_t>(slotCount_++);
  SyncSlot& slot = Slot(it.b);
  slot.arrived.store(0, std::memory_order_relaxed);
  slot.done.store(0, std::memory_order_relaxed);
}

// The lists referred to among the first n items, and those they refer to: their painter
// primitives get their order across bands in their own items, which only this painting reads
// meanwhile.
void RasterCanvas::OrderReferred(std::size_t n) {
  auto order = [this](const PaintList& list, auto& self) -> void {
    auto& l = const_cast<PaintList&>(list);
    for (std::size_t p = 0; p < l.PainterCount(); ++p)
      OrderItem(l.Item(static_cast<std::size_t>(l.PainterItem(p))), l.Painter(p));
    for (std::size_t k = 0; k < l.RefCount(); ++k) self(l.Ref(k), self);
  };
  for (std::size_t k = 0; k < n; ++k) {
    const PaintItem& it = list_.Item(k);
    if (it.kind == PaintItem::Kind::Ref) order(list_.Ref(static_cast<std::size_t>(it.a)), order);
  }
}

void RasterCanvas::Publish() {
  const std::size_t n = list_.Size();
  if (painting_ && n == published_) return;
  if (!painting_) {
    if (Crew().Size() < 2 || Crew().Launched()) return;  // painted when the picture is read
    bands_ = std::min(Crew().Size() - 1, image_.height());
    bits_ = image_.bits();
    while (workers_.size() < static_cast<std::size_t>(bands_)) workers_.push_back(std::make_unique<Worker>());
    ready_.store(0);
    closed_.store(false);
    painting_ = true;
    unsigned char* bits = bits_;
    Crew().Launch(bands_, [this, bits](int b) { PaintFrame(b, bits); });
  }
  OrderAcrossBands(n);
  published_ = n;
  ready_.store(n, std::memory_order_release);
  signal_.fetch_add(1, std::memory_order_release);
  signal_.notify_all();
}

void RasterCanvas::Finish() {
  const bool held = held_;
  held_ = false;
  Publish();
  held_ = held;
  closed_.store(true, std::memory_order_release);
  signal_.fetch_add(1, std::memory_order_release);
  signal_.notify_all();
  painting_ = false;
  published_ = 0;
  Crew().Join();
  list_.Reset(image_.width(), image_.height());
  ordered_ = slotCount_ = 0;
  fill_ = fromKept_ = false;
  keepEnd_ = 0;
}

void RasterCanvas::Flush() {
  if (!fill_ && !fromKept_ && list_.Empty()) return;
  keepEnd_ = 0;
  PaintUpTo(list_.Size());
  list_.Reset(image_.width(), image_.height());
  ordered_ = slotCount_ = 0;
}

void RasterCanvas::PaintUpTo(std::size_t n) {
  unsigned char* bits = image_.bits();
  bands_ = std::min(Crew().Size(), image_.height());
  bandRows_.clear();
  if (!RedrawPath::Plain) BalanceBands(n);
  ordered_ = slotCount_ = 0;
  OrderAcrossBands(n);
  OrderReferred(n);
  while (workers_.size() < static_cast<std::size_t>(bands_)) workers_.push_back(std::make_unique<Worker>());
  CopyOut* const out = copyOut_;
  Crew().Run(bands_, [&](int b) {
    // Worker b paints band b: the time it takes, but for waiting on other bands, tells its
    // speed.
    Worker& worker = *workers_[static_cast<std::size_t>(b)];
    worker.waited = 0;
    const auto start = std::chrono::steady_clock::now();
    StartBand(b, bits);
    PaintItems(b, bits, 0, n);
    if (!bandTime_.empty())
      bandTime_[static_cast<std::size_t>(b)] = NanosecondsSince(start) - worker.waited;
    if (out) CopyRows(*out, Row0(b), Row0(b + 1));
  });
  if (!bandTime_.empty()) LearnSpeeds();
  bandTime_.clear();
  if (out) out->done = true;
  bandRows_.clear();
  ordered_ = slotCount_ = 0;
  fill_ = fromKept_ = false;
}

void RasterCanvas::PaintFrame(int b, unsigned char* bits) {
  StartBand(b, bits);
  std::size_t pos = 0;
  for (;;) {
    const unsigned signal = signal_.load(std::memory_order_acquire);
    const std::size_t n = ready_.load(std::memory_order_acquire);
    if (pos < n) {
      PaintItems(b, bits, pos, n);
      pos = n;
      continue;
    }
    if (closed_.load(std::memory_order_acquire)) {
      if (pos == ready_.load(std::memory_order_acquire)) return;
      continue;
    }
    signal_.wait(signal, std::memory_order_acquire);
  }
}

void RasterCanvas::StartBand(int b, unsigned char* bits) {
  const std::int64_t bpl = image_.bytesPerLine();
  const int r0 = Row0(b), r1 = Row0(b + 1), w = image_.width();
  if (fill_) {
    const std::uint32_t px = 0xFF000000u | ((background_ & 0xFFu) << 16) | (background_ & 0xFF00u) |
                             ((background_ >> 16) & 0xFFu);
    for (int r = r0; r < r1; ++r) std::fill_n(reinterpret_cast<std::uint32_t*>(bits + r * bpl), w, px);
  } else if (fromKept_) {
    std::memcpy(bits + r0 * bpl, kept_.constBits() + r0 * bpl, static_cast<std::size_t>((r1 - r0) * bpl));
  }
}

void RasterCanvas::PaintItems(int b, unsigned char* bits, std::size_t from, std::size_t to) {
  Band band;
  band.bits = bits;
  band.bytesPerLine = image_.bytesPerLine();
  band.width = image_.width();
  band.height = image_.height();
  band.row0 = Row0(b);
  band.row1 = Row0(b + 1);
  PaintItems(b, band, list_, from, to);
}

namespace {

// Both cache lines an item can lie across.
inline void Prefetch([[maybe_unused]] const PaintItem* item) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(item);
  __builtin_prefetch(reinterpret_cast<const char*>(item) + sizeof(PaintItem) - 1);
#endif
}

}  // namespace

void RasterCanvas::PaintItems(int b, const Band& band, const PaintList& list, std::size_t from, std::size_t to) {
  if (RedrawPath::Plain) {
    for (std::size_t k = from; k < to; ++k) {
      const PaintItem& it = list.Item(k);
      if (it.row1 >= band.row0 && it.row0 < band.row1) PaintOne(b, band, list, it);
    }
    return;
  }
  // The band's items found from their rows alone, a chunk at a time.
  std::uint16_t picked[PaintList::kChunk];
  for (std::size_t k0 = from; k0 < to;) {
    const std::size_t k1 = std::min(to, (k0 / PaintList::kChunk + 1) * PaintList::kChunk);
    const std::size_t n = PickInRows(list.FirstRows(k0), list.LastRows(k0), k1 - k0, band.row0, band.row1, picked);
    // The items were written on other cores: asked for a few ahead, they arrive while the
    // band paints the ones before.
    constexpr std::size_t kAhead = 8;
    const PaintItem* chunk = &list.Item(k0);
    for (std::size_t i = 0; i < std::min(n, kAhead); ++i) Prefetch(chunk + picked[i]);
    for (std::size_t i = 0; i < n; ++i) {
      if (i + kAhead < n) Prefetch(chunk + picked[i + kAhead]);
      PaintOne(b, band, list, chunk[picked[i]]);
    }
    k0 = k1;
  }
}

void RasterCanvas::PaintOne(int b, const Band& band, const PaintList& list, const PaintItem& it) {
  unsigned char* const bits = band.bits;
  switch (it.kind) {
    case PaintItem::Kind::Line:
    case PaintItem::Kind::Point: PaintOwnItem(it, band); return;
    case PaintItem::Kind::Keep:
      std::memcpy(keptBits_ + band.row0 * band.bytesPerLine, bits + band.row0 * band.bytesPerLine,
                  static_cast<std::size_t>((band.row1 - band.row0) * band.bytesPerLine));
      return;
    case PaintItem::Kind::Ref: {
      const PaintList& ref = list.Ref(static_cast<std::size_t>(it.a));
      PaintItems(b, band, ref, 0, ref.Size());
      return;
    }
    case PaintItem::Kind::Painter: break;
  }
  Worker& worker = *workers_[static_cast<std::size_t>(b)];
  const PainterPrim& prim = list.Painter(static_cast<std::size_t>(it.a));
  if (!RedrawPath::Plain && OwnPainterPrim(prim, band.width, band.height)) {
    PaintOwnPrim(prim, band);
    return;
  }
  if (it.row0 >= band.row0 && it.row1 < band.row1) {
    PaintPrim(worker.Whole(bits, image_), worker.pens, prim);
    return;
  }
  if (it.b < 0) {
    // A circle or arc: each band paints its own rows of it, where its outline passes.
    if (!RedrawPath::Plain && !OutlineReaches(prim, 0, band.row0, band.width, band.row1)) return;
    PaintPrim(worker.Band(bits, image_, band.row0, band.row1), worker.pens, prim);
    return;
  }
  SyncSlot& s = Slot(it.b);
  const int first = BandOf(it.row0), last = BandOf(it.row1);
  const auto waiting = std::chrono::steady_clock::now();
  if (b == first) {
    const int others = last - first;
    for (int n = s.arrived.load(); n < others; n = s.arrived.load()) s.arrived.wait(n);
    worker.waited += NanosecondsSince(waiting);
    PaintPrim(worker.Whole(bits, image_), worker.pens, prim);
    s.done.store(1);
    s.done.notify_all();
  } else {
    s.arrived.fetch_add(1);
    s.arrived.notify_all();
    while (s.done.load() == 0) s.done.wait(0);
    worker.waited += NanosecondsSince(waiting);
  }
}

}  // namespace kavrel
