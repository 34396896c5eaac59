#pragma once
// A crew of worker threads, one per hardware thread, that run one job together: worker 0 is
// the calling thread, the others wait for the next job. The picture's canvas paints with it
// (a band of rows each) and the redraw traces the memories with it.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kavrel {

class PaintCrew {
 public:
  // size 0: one worker per hardware thread.
  explicit PaintCrew(int size = 0);
  ~PaintCrew();
  PaintCrew(const PaintCrew&) = delete;
  PaintCrew& operator=(const PaintCrew&) = delete;

  int Size() const { return size_; }
  // Runs job(w) for w = 0 .. n - 1 (at most Size()) and returns when all have finished;
  // an exception of a worker is raised here. Called from a job, it runs the workers one after
  // the other on the calling thread.
  void Run(int n, const std::function<void(int)>& job);
  // Starts job(w) for w = 0 .. n - 1 (at most Size() - 1) on the crew's own threads and
  // returns at once; Join waits for them (and raises an exception of theirs). While they work,
  // Run runs its workers on the calling thread.
  void Launch(int n, std::function<void(int)> job);
  void Join();
  bool Launched() const { return launched_; }

 private:
  void Loop(int worker);
  void Start();
  int size_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::function<void(int)>* job_ = nullptr;
  std::function<void(int)> launchedJob_;
  int first_ = 0;              // the thread that takes worker 0 of the job in hand
  int workers_ = 0;            // taking part in the job in hand
  int pending_ = 0;            // of those, still at work (the calling thread not counted)
  unsigned generation_ = 0;    // counts jobs
  bool stop_ = false;
  std::atomic<bool> running_{false};
  bool launched_ = false;
  std::exception_ptr error_;
};

}  // namespace kavrel
