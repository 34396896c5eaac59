#pragma once
// The picture's canvas. It keeps a redraw's primitives as a list in pixels (ListCanvas) and
// paints the list into a persistent QImage when the picture is shown or read: one-pixel
// lines and points with our own rasterizer, the rest with QPainter, every core painting a
// band of rows.
#include <QImage>
#include <QPainter>
#include <atomic>
#include <memory>
#include <vector>

#include "core/trace/Canvas.h"
#include "app/painting/PaintCrew.h"
#include "app/painting/PaintList.h"
#include "app/painting/PainterPrim.h"

namespace kavrel {

// A canvas that keeps what is drawn on it as a list in the pixels of a picture of the given
// size; nothing is painted. The redraw traces a memory on one of these beside the picture.
class ListCanvas : public Canvas {
 public:
  ListCanvas(int pixelWidth = 1, int pixelHeight = 1);
  int PixelWidth() const override { return list_.Width(); }
  int PixelHeight() const override { return list_.Height(); }
  // Empties the list for a picture of this size.
  void Reset(int pixelWidth, int pixelHeight) { list_.Reset(pixelWidth, pixelHeight); }
  // Device pixels per logical pixel of the screen the picture is shown on. The list is in
  // device pixels; a pen wider than one pixel keeps its width in logical pixels, a one-pixel
  // pen stays one device pixel wide, so lines are as crisp as the screen allows.
  void SetPixelRatio(double ratio) { ratio_ = ratio > 0 ? ratio : 1.0; }
  double PixelRatio() const { return ratio_; }
  const PaintList& List() const { return list_; }
  // Adds primitives drawn on a list canvas of the same size.
  virtual void Append(const PaintList& list) { list_.Append(list); }
  // Adds another list's primitives without copying them: that list must stay as it is (and
  // where it is) until this list is reset or painted.
  virtual void Refer(const PaintList& list) { list_.AddRef(&list); }

  // Pixel position of a point in user coordinates.
  QPointF PixelOf(double x, double y) const;

 protected:
  void DoClear(Color background) override;
  void DoLine(double x1, double y1, double x2, double y2, Color color) override;
  void DoPoint(double x, double y, Color color) override;
  void DoCircle(double cx, double cy, double radius, Color color) override;
  void DoArc(double cx, double cy, double radius, Color color, double start, double end) override;

  // The width in device pixels the pen draws with.
  int PenWidth() const;

  PaintList list_;
  double ratio_ = 1.0;
};

// The list is painted when the picture is shown or read, by the crew's threads, each a band
// of rows that takes it about as long as the others take theirs; a picture drawn again
// before it is shown is never painted. On the plain path (RedrawPath) the crew paints the
// list as it grows, in bands of equal height, and showing or reading the picture waits for
// the rest.
class RasterCanvas : public ListCanvas {
 public:
  // workers 0: one per hardware thread.
  RasterCanvas(int pixelWidth = 1, int pixelHeight = 1, int workers = 0);
  ~RasterCanvas() override;

  // A new size keeps nothing of the old image: the next redraw paints it anew. The size is in
  // device pixels; the image is shown at ratio device pixels per logical pixel.
  void Resize(int pixelWidth, int pixelHeight, double ratio = 1.0);
  void Reset(int, int) = delete;  // the list is the painting's: Clear or Resize

  // The picture with everything drawn so far painted.
  const QImage& Image();
  // Paints what is drawn so far, as Image() does, and copies the picture's pixels in the
  // given rectangles (in its own pixels) to `target` at `offset`, each band copying its rows
  // as it finishes them. False, with nothing painted or copied, when the target does not
  // hold pixels as the picture does.
  bool ShowOn(QImage& target, QPoint offset, const std::vector<QRect>& rects);

  // Keeps the picture as drawn so far (copied as it is painted), in place of the one kept
  // before; a new size drops it.
  void KeepPicture();
  // Starts the picture again from the kept one, dropping what is drawn so far; false when
  // none is kept.
  bool StartFromKept();
  void Append(const PaintList& list) override;
  // Adds another list's primitives without copying them: that list must stay as it is until
  // this canvas is cleared or its picture read.
  void Refer(const PaintList& list) override;
  // While held, nothing drawn is painted yet: the crew is free for other work.
  void Hold(bool on);

  PaintCrew& Crew();

 protected:
  void DoClear(Color background) override;
  void DoLine(double x1, double y1, double x2, double y2, Color color) override;
  void DoPoint(double x, double y, Color color) override;
  void DoCircle(double cx, double cy, double radius, Color color) override;
  void DoArc(double cx, double cy, double radius, Color color, double start, double end) override;

 private:
  struct Worker;
  struct SyncSlot {
    std::atomic<int> arrived{0};
    std::atomic<int> done{0};
  };
  static constexpr std::size_t kSlotChunk = 1024;

  void BeforeAdd();
  void AfterAdd();
  // Hands what is drawn so far to the painting, starting it.
  void Publish();
  // Publishes the rest, waits for the painting and empties the list.
  void Finish();
  void Flush();
  // Paints the list's first n items on the crew, the calling thread with it.
  void PaintUpTo(std::size_t n);
  void PaintKept();
  void OrderAcrossBands(std::size_t upTo);
  void OrderItem(PaintItem& it, const PainterPrim& prim);
  void OrderReferred(std::size_t n);
  void StartBand(int band, unsigned char* bits);
  void PaintItems(int band, unsigned char* bits, std::size_t from, std::size_t to);
  void PaintItems(int band, const Band& rows, const PaintList& list, std::size_t from, std::size_t to);
  // One item that reaches the band.
  void PaintOne(int band, const Band& rows, const PaintList& list, const PaintItem& item);
  void PaintFrame(int band, unsigned char* bits);
  // Where the painting copies the rows it finishes, while ShowOn runs.
  struct CopyOut {
    unsigned char* bits = nullptr;
    std::int64_t bytesPerLine = 0;
    QPoint offset;
    const std::vector<QRect>* rects = nullptr;
    bool done = false;  // the painting copied them
  };
  void CopyRows(const CopyOut& out, int row0, int row1) const;
  CopyOut* copyOut_ = nullptr;
  int BandOf(int row) const;
  int Row0(int band) const;
  void BalanceBands(std::size_t n);
  // Moves the workers' speeds towards what the painting just done showed of them.
  void LearnSpeeds();
  SyncSlot& Slot(std::int32_t s);

  QImage image_;
  bool fill_ = false;      // the painting starts from the background colour
  Color background_ = 0;
  bool fromKept_ = false;  // ... or from the kept picture
  QImage kept_;
  unsigned char* keptBits_ = nullptr;
  bool hasKept_ = false;
  std::size_t keepEnd_ = 0;  // the list up to its last keep, while that is not painted
  int crewSize_;
  std::unique_ptr<PaintCrew> crew_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::unique_ptr<SyncSlot[]>> slots_;
  std::size_t slotCount_ = 0;
  std::size_t ordered_ = 0;  // painter primitives given their order across bands
  int bands_ = 1;
  std::vector<int> bandRows_;        // the bands' first rows and the end, while balanced
  std::vector<std::int64_t> cost_;   // per row, while balancing
  std::vector<std::int64_t> bandCost_, bandTime_;  // per band, while painting: as estimated, and in ns
  std::vector<double> speed_;                      // per worker, against the others (their mean is 1)
  bool held_ = false;
  // The painting in progress.
  bool painting_ = false;
  unsigned char* bits_ = nullptr;
  std::size_t published_ = 0;
  std::atomic<std::size_t> ready_{0};     // items the painting may read
  std::atomic<unsigned> signal_{0};       // counts publications, to wake the painters
  std::atomic<bool> closed_{false};
};

}  // namespace kavrel
