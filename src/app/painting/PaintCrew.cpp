#include "app/painting/PaintCrew.h"

#include <algorithm>

namespace kavrel {

PaintCrew::PaintCrew(int size)
    : size_(size > 0 ? size : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))) {}

PaintCrew::~PaintCrew() {
  try {
    Join();
  } catch (...) {
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void PaintCrew::Start() {
  threads_.reserve(static_cast<std::size_t>(size_ - 1));
  for (int w = 1; w < size_; ++w) threads_.emplace_back([this, w] { Loop(w); });
}

void PaintCrew::Loop(int thread) {
  unsigned seen = 0;
  for (;;) {
    const std::function<void(int)>* job = nullptr;
    int worker = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_) return;
      seen = generation_;
      worker = thread - first_;
      if (worker < 0 || worker >= workers_) continue;
      job = job_;
    }
    std::exception_ptr error;
    try {
      (*job)(worker);
    } catch (...) {
      error = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (error && !error_) error_ = error;
      if (--pending_ == 0) finished_.notify_one();
    }
  }
}

void PaintCrew::Run(int n, const std::function<void(int)>& job) {
  n = std::clamp(n, 0, size_);
  if (n == 0) return;
  if (n == 1 || running_) {
    for (int w = 0; w < n; ++w) job(w);
    return;
  }
  if (threads_.empty()) Start();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    first_ = 0;
    workers_ = n;
    pending_ = n - 1;
    error_ = nullptr;
    ++generation_;
    running_ = true;
  }
  wake_.notify_all();
  std::exception_ptr error;
  try {
    job(0);
  } catch (...) {
    error = std::current_exception();
  }
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return pending_ == 0; });
  running_ = false;
  job_ = nullptr;
  if (!error) error = error_;
  error_ = nullptr;
  lock.unlock();
  if (error) std::rethrow_exception(error);
}

void PaintCrew::Launch(int n, std::function<void(int)> job) {
  Join();
  n = std::clamp(n, 0, size_ - 1);
  if (n == 0) return;
  if (threads_.empty()) Start();
  launchedJob_ = std::move(job);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &launchedJob_;
    first_ = 1;
    workers_ = n;
    pending_ = n;
    error_ = nullptr;
    ++generation_;
    running_ = true;
  }
  launched_ = true;
  wake_.notify_all();
}

void PaintCrew::Join() {
  if (!launched_) return;
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return pending_ == 0; });
  running_ = false;
  launched_ = false;
  job_ = nullptr;
  std::exception_ptr error = error_;
  error_ = nullptr;
  lock.unlock();
  if (error) std::rethrow_exception(error);
}

}  // namespace kavrel
