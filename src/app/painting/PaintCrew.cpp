#include "app/painting/PaintCrew.h"

#include <algorithm>
#include <chrono>

namespace kavrel {

// A thread's seat: the caller writes the job's fields and then moves the ticket on; the
// thread reads them once it sees the new ticket, and the caller writes them again only after
// the thread has told it (through pending_) that it is done with them.
struct alignas(64) PaintCrew::Seat {
  std::atomic<std::uint32_t> ticket{0};
  std::atomic<bool> asleep{false};
  const std::function<void(int)>* job = nullptr;
  int worker = 0;
  bool another = false;
};

namespace {

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Watches until `done` holds or the time is up; true when it holds.
template <typename Done>
bool WatchFor(Done done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::nanoseconds(PaintCrew::kLingerNs);
  for (unsigned k = 1;; ++k) {
    if (done()) return true;
    Pause();
    if (k % 64 == 0 && std::chrono::steady_clock::now() >= until) return done();
  }
}

}  // namespace

PaintCrew::PaintCrew(int size)
    : size_(size > 0 ? size : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))) {}

PaintCrew::~PaintCrew() {
  try {
    Join();
  } catch (...) {
  }
  stop_.store(true);
  for (auto& seat : seats_) {
    seat->ticket.fetch_add(1);
    seat->ticket.notify_one();
  }
  for (std::thread& t : threads_) t.join();
}

void PaintCrew::Start() {
  seats_.reserve(static_cast<std::size_t>(size_ - 1));
  for (int w = 1; w < size_; ++w) seats_.push_back(std::make_unique<Seat>());
  threads_.reserve(static_cast<std::size_t>(size_ - 1));
  for (auto& seat : seats_) threads_.emplace_back([this, s = seat.get()] { Loop(*s); });
}

void PaintCrew::Loop(Seat& seat) {
  std::uint32_t seen = 0;
  bool watch = false;
  for (;;) {
    auto handed = [&] { return seat.ticket.load(std::memory_order_acquire) != seen; };
    if (!(watch && WatchFor(handed))) {
      // Said before the ticket is read again: either the caller sees it and wakes the
      // thread, or the thread sees the caller's new ticket.
      seat.asleep.store(true);
      for (std::uint32_t t = seat.ticket.load(); t == seen; t = seat.ticket.load()) seat.ticket.wait(t);
      seat.asleep.store(false, std::memory_order_relaxed);
    }
    seen = seat.ticket.load(std::memory_order_acquire);
    if (stop_.load()) return;
    const std::function<void(int)>* work = seat.job;
    const int worker = seat.worker;
    watch = seat.another;
    try {
      (*work)(worker);
    } catch (...) {
      std::lock_guard<std::mutex> lock(errorMutex_);
      if (!error_) error_ = std::current_exception();
    }
    if (pending_.fetch_sub(1) == 1 && callerAsleep_.load()) pending_.notify_one();
  }
}

void PaintCrew::Hand(Seat& seat, const std::function<void(int)>* job, int w, bool another) {
  seat.job = job;
  seat.worker = w;
  seat.another = another;
  seat.ticket.fetch_add(1);
  if (seat.asleep.load()) seat.ticket.notify_one();
}

void PaintCrew::Await() {
  auto done = [&] { return pending_.load(std::memory_order_acquire) == 0; };
  if (WatchFor(done)) return;
  callerAsleep_.store(true);
  for (int p = pending_.load(); p != 0; p = pending_.load()) pending_.wait(p);
  callerAsleep_.store(false, std::memory_order_relaxed);
}

void PaintCrew::Run(int n, const std::function<void(int)>& job, bool another) {
  n = std::clamp(n, 0, size_);
  if (n == 0) return;
  if (n == 1 || running_.load()) {
    for (int w = 0; w < n; ++w) job(w);
    return;
  }
  if (threads_.empty()) Start();
  running_.store(true);
  error_ = nullptr;
  pending_.store(n - 1);
  for (int w = 1; w < n; ++w) Hand(*seats_[static_cast<std::size_t>(w - 1)], &job, w, another);
  std::exception_ptr error;
  try {
    job(0);
  } catch (...) {
    error = std::current_exception();
  }
  Await();
  running_.store(false);
  if (!error) error = error_;
  error_ = nullptr;
  if (error) std::rethrow_exception(error);
}

void PaintCrew::Launch(int n, std::function<void(int)> job) {
  Join();
  n = std::clamp(n, 0, size_ - 1);
  if (n == 0) return;
  if (threads_.empty()) Start();
  launchedJob_ = std::move(job);
  running_.store(true);
  error_ = nullptr;
  pending_.store(n);
  launched_ = true;
  for (int w = 0; w < n; ++w) Hand(*seats_[static_cast<std::size_t>(w)], &launchedJob_, w, false);
}

void PaintCrew::Join() {
  if (!launched_) return;
  Await();
  running_.store(false);
  launched_ = false;
  std::exception_ptr error = error_;
  error_ = nullptr;
  if (error) std::rethrow_exception(error);
}

}  // namespace kavrel
