/*
 * Records drawing calls as pixel primitives and paints them later, in parallel. ListCanvas
 * converts user coordinates and adds to the list; RasterCanvas lets the list grow until Image or
 * KeepPicture calls Flush. Flush cuts the image into bands of rows, one per worker, and each
 * worker walks the whole list in order, painting what touches its band, so later primitives cover
 * earlier ones in every row. The ground is a fill colour, a base picture or the image as it
 * stands. Afterwards the list is empty and the ground is used up.
 */
#include "trace/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kavrel {

// ---- ListCanvas ------------------------------------------------------------------------

ListCanvas::ListCanvas(int w, int h) { list_.Reset(w, h); }

QPointF ListCanvas::PixelOf(double x, double y) const {
  double px = 0, py = 0;
  ToPixel(x, y, px, py);
  return QPointF(px, py);
}

// A plain list has no ground to fill, so the colour is ignored and only the primitives go.
void ListCanvas::DoClear(Color) { list_.Reset(list_.Width(), list_.Height()); }

void ListCanvas::DoLine(double x1, double y1, double x2, double y2, Color color) {
  double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  ToPixel(x1, y1, px1, py1);
  ToPixel(x2, y2, px2, py2);
  list_.AddLine(px1, py1, px2, py2, color, DrawWidth(), Style(), Mode());
}

void ListCanvas::DoPoint(double x, double y, Color color) {
  double px = 0, py = 0;
  ToPixel(x, y, px, py);
  list_.AddPoint(px, py, color, DrawWidth(), Style(), Mode());
}

void ListCanvas::DoCircle(double cx, double cy, double radius, Color color) {
  double px = 0, py = 0;
  ToPixel(cx, cy, px, py);
  // The radius is scaled per axis, so unequal scales give an ellipse. A radius of 10 on a scale
  // 100 wide over 500 pixels becomes 50 pixels. fabs keeps it positive when an axis runs
  // backwards.
  list_.AddEllipse(px, py, radius / std::fabs(ScaleWidth()) * PixelWidth(),
                   radius / std::fabs(ScaleHeight()) * PixelHeight(), color, DrawWidth(), Style(), Mode());
}

void ListCanvas::DoArc(double cx, double cy, double radius, Color color, double start, double end) {
  double px = 0, py = 0;
  ToPixel(cx, cy, px, py);
  list_.AddArc(px, py, radius / std::fabs(ScaleWidth()) * PixelWidth(),
               radius / std::fabs(ScaleHeight()) * PixelHeight(), start, end, color, DrawWidth(), Style(), Mode());
}

// ---- RasterCanvas ----------------------------------------------------------------------

// What one worker keeps from painting to painting: its image header over the picture's
// buffer, its painter and its pens.
struct RasterCanvas::Worker {
  // The buffer address the header and the painter were made for; a different one makes Painter
  // build both again.
  const unsigned char* bits = nullptr;
  QImage header;
  std::unique_ptr<QPainter> painter;
  PenCache pens;
  bool clipped = false;

  // Each worker has its own QImage header over the shared pixels, because a paint device takes
  // only one active QPainter at a time. The old painter is destroyed before the header it paints
  // on is replaced.
  QPainter& Painter(unsigned char* buffer, const QImage& image) {
    if (!painter || bits != buffer) {
      painter.reset();
      header = QImage(buffer, image.width(), image.height(), image.bytesPerLine(), image.format());
      bits = buffer;
      painter = std::make_unique<QPainter>(&header);
      painter->setRenderHint(QPainter::Antialiasing, false);
      painter->setBrush(Qt::NoBrush);
      clipped = false;
    }
    return *painter;
  }
  void Unclip() {
    if (clipped) painter->setClipping(false);
    clipped = false;
  }
  // row1 is exclusive: rows 100 to 150 give a clip 50 rows high.
  void ClipTo(int width, int row0, int row1) {
    painter->setClipRect(QRect(0, row0, width, row1 - row0));
    clipped = true;
  }
};

// The size is at least one pixel each way, since an empty QImage has no buffer to paint into.
// PaintBand relies on the 32-bit format when it fills whole words.
RasterCanvas::RasterCanvas(int w, int h, int workers)
    : ListCanvas(w, h), image_(std::max(1, w), std::max(1, h), QImage::Format_RGB32), crewSize_(workers) {
  image_.fill(Qt::white);
}

RasterCanvas::~RasterCanvas() = default;

PaintCrew& RasterCanvas::Crew() {
  if (!crew_) crew_ = std::make_unique<PaintCrew>(crewSize_);
  return *crew_;
}

void RasterCanvas::Resize(int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  if (w == image_.width() && h == image_.height()) return;
  // The workers' headers and painters point into the old buffer, so they must go before the image
  // is replaced.
  workers_.clear();
  image_ = QImage(w, h, QImage::Format_RGB32);
  image_.fill(Qt::white);
  list_.Reset(w, h);
  fill_ = false;
  base_ = QImage();
}

const QImage& RasterCanvas::Image() {
  Flush();
  return image_;
}

// The fill will cover everything, so pending primitives and a pending base are dropped unpainted.
void RasterCanvas::DoClear(Color background) {
  list_.Reset(image_.width(), image_.height());
  fill_ = true;
  background_ = background;
  base_ = QImage();
}

// Makes the given picture the ground of the next painting; the pixels are copied band by band in
// PaintBand. If size or format differ it returns with the list already emptied and the previous
// ground still pending.
void RasterCanvas::StartFrom(const QImage& picture) {
  list_.Reset(image_.width(), image_.height());
  if (picture.size() != image_.size() || picture.format() != image_.format()) return;
  fill_ = false;
  base_ = picture;
}

void RasterCanvas::KeepPicture(QImage& into) {
  Flush();
  if (into.size() != image_.size() || into.format() != image_.format())
    into = QImage(image_.size(), image_.format());
  // bits() may detach the image from its copies, so it is called once here and not by the workers.
  unsigned char* dst = into.bits();
  const unsigned char* src = image_.constBits();
  const std::size_t bytes = static_cast<std::size_t>(image_.bytesPerLine());
  const int h = image_.height(), bands = std::min(Crew().Size(), h);
  Crew().Run(bands, [&](int b) {
    // Ten rows in three bands split as 0 to 3, 3 to 6 and 6 to 10, with the end exclusive; the
    // bands cover all rows without overlap.
    const int r0 = h * b / bands, r1 = h * (b + 1) / bands;
    std::memcpy(dst + r0 * bytes, src + r0 * bytes, (r1 - r0) * bytes);
  });
}

// Inverts the split used in PaintBand. The first estimate can be off through rounding: with 10
// rows and 3 bands, row 6 gives 6 * 3 / 10 = 1, but band 2 starts at 10 * 2 / 3 = 6, so the loop
// steps up to 2.
int RasterCanvas::BandOf(int row, int bands) const {
  const int h = image_.height();
  int b = std::clamp(static_cast<int>(static_cast<long long>(row) * bands / h), 0, bands - 1);
  while (b + 1 < bands && static_cast<long long>(h) * (b + 1) / bands <= row) ++b;
  while (b > 0 && static_cast<long long>(h) * b / bands > row) --b;
  return b;
}

void RasterCanvas::Flush() {
  if (!fill_ && base_.isNull() && list_.Empty()) return;
  // Detaches here, before the crew starts, if a copy of the image is still held elsewhere. The
  // address may then change, which each worker's Painter notices.
  unsigned char* bits = image_.bits();
  const int h = image_.height();
  const int bands = std::min(Crew().Size(), h);

  // A primitive wider than a pixel that reaches across bands is painted whole by the worker
  // of its first band while the workers of the other bands it reaches wait for it.
  const auto& prims = list_.PainterPrims();
  const auto& owners = list_.PainterItems();
  // -1 marks a primitive that needs no meeting of workers: it lies in one band or can be clipped
  // to each.
  slotOf_.assign(prims.size(), -1);
  std::size_t slotCount = 0;
  for (std::size_t k = 0; k < prims.size(); ++k) {
    const PaintItem& it = list_.Items()[static_cast<std::size_t>(owners[k])];
    const bool clippable = prims[k].width == 1 && (prims[k].shape == PainterPrim::Shape::Ellipse ||
                                                   prims[k].shape == PainterPrim::Shape::Arc);
    if (!clippable && BandOf(it.row0, bands) != BandOf(it.row1, bands))
      slotOf_[k] = static_cast<std::int32_t>(slotCount++);
  }
  if (slotCount > slotCapacity_) {
    slotCapacity_ = std::max(slotCount, 2 * slotCapacity_);
    // The slots hold atomics, which cannot be moved, so the array is replaced and not grown;
    // doubling keeps that rare.
    slots_ = std::make_unique<SyncSlot[]>(slotCapacity_);
  }
  for (std::size_t s = 0; s < slotCount; ++s) {
    slots_[s].arrived.store(0, std::memory_order_relaxed);
    slots_[s].done.store(0, std::memory_order_relaxed);
  }
  while (workers_.size() < static_cast<std::size_t>(bands)) workers_.push_back(std::make_unique<Worker>());

  Crew().Run(bands, [&](int b) { PaintBand(b, bands, bits); });
  list_.Reset(image_.width(), image_.height());
  fill_ = false;
  base_ = QImage();
}

void RasterCanvas::PaintBand(int b, int bands, unsigned char* bits) {
  const int w = image_.width(), h = image_.height();
  Band band;
  band.bits = bits;
  band.bytesPerLine = image_.bytesPerLine();
  band.width = w;
  band.row0 = static_cast<int>(static_cast<long long>(h) * b / bands);
  band.row1 = static_cast<int>(static_cast<long long>(h) * (b + 1) / bands);
  if (fill_) {
    // Turns 0x00BBGGRR into the image's 0xFFRRGGBB: 0x00112233 becomes 0xFF332211.
    const std::uint32_t px = 0xFF000000u | ((background_ & 0xFFu) << 16) | (background_ & 0xFF00u) |
                             ((background_ >> 16) & 0xFFu);
    for (int r = band.row0; r < band.row1; ++r)
      std::fill_n(reinterpret_cast<std::uint32_t*>(bits + r * band.bytesPerLine), w, px);
  } else if (!base_.isNull()) {
    std::memcpy(bits + band.row0 * band.bytesPerLine, base_.constBits() + band.row0 * band.bytesPerLine,
                static_cast<std::size_t>((band.row1 - band.row0) * band.bytesPerLine));
  }
  Worker& worker = *workers_[static_cast<std::size_t>(b)];
  const auto& prims = list_.PainterPrims();
  for (const PaintItem& it : list_.Items()) {
    // An item's last row is inclusive, the band's exclusive, hence the different comparisons.
    if (it.row1 < band.row0 || it.row0 >= band.row1) continue;
    if (it.kind != PaintItem::Kind::Painter) {
      PaintOwnItem(it, band);
      continue;
    }
    const PainterPrim& prim = prims[static_cast<std::size_t>(it.a)];
    QPainter& painter = worker.Painter(bits, image_);
    // The primitive touches no other band, so it is painted unclipped.
    if (it.row0 >= band.row0 && it.row1 < band.row1) {
      worker.Unclip();
      PaintPrim(painter, worker.pens, prim);
      continue;
    }
    const std::int32_t slot = slotOf_[static_cast<std::size_t>(it.a)];
    if (slot < 0) {
      // A one-pixel circle or arc: each band paints its own rows of it.
      worker.ClipTo(w, band.row0, band.row1);
      PaintPrim(painter, worker.pens, prim);
      continue;
    }
    // For a primitive over bands 1 to 3, band 1 waits for two arrivals, paints, then sets done,
    // while bands 2 and 3 wait. No one else writes those rows meanwhile, and earlier items there
    // are already painted. This needs the bands to run at the same time, and the same item order
    // in all of them, or the waits would not end.
    SyncSlot& s = slots_[static_cast<std::size_t>(slot)];
    const int first = BandOf(it.row0, bands), last = BandOf(it.row1, bands);
    if (b == first) {
      const int others = last - first;
      for (int n = s.arrived.load(); n < others; n = s.arrived.load()) s.arrived.wait(n);
      worker.Unclip();
      PaintPrim(painter, worker.pens, prim);
      s.done.store(1);
      s.done.notify_all();
    } else {
      s.arrived.fetch_add(1);
      s.arrived.notify_all();
      while (s.done.load() == 0) s.done.wait(0);
    }
  }
}

}  // namespace kavrel
