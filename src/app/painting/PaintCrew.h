#pragma once
// A crew of worker threads, one per hardware thread, that run one job together: worker 0 is
// the calling thread, the others wait for the next job. The picture's canvas paints with it
// (a band of rows each) and the redraw traces the memories with it.
//
// Each thread has a seat of its own where the caller leaves it its part of a job, so that a
// job wakes only the threads it needs. A thread that sleeps takes a while to wake (on a
// virtual machine a few hundred microseconds, as its processor is woken too): for a job that
// another follows closely, the threads keep watching their seats for a short while after it
// instead of sleeping, and the caller watches for the job's end before it sleeps.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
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
  // the other on the calling thread. `another` says another job follows soon: the threads
  // watch for it for a while (kLingerNs) before they sleep.
  void Run(int n, const std::function<void(int)>& job, bool another = false);
  // Starts job(w) for w = 0 .. n - 1 (at most Size() - 1) on the crew's own threads and
  // returns at once; Join waits for them (and raises an exception of theirs). While they work,
  // Run runs its workers on the calling thread.
  void Launch(int n, std::function<void(int)> job);
  void Join();
  bool Launched() const { return launched_; }

  // How long the threads watch for the job that follows one run with `another`, and the
  // caller for the end of a job, before they sleep.
  static constexpr std::int64_t kLingerNs = 1'500'000;

 private:
  struct Seat;
  void Loop(Seat& seat);
  void Start();
  // Leaves worker w of the job on a seat and wakes its thread if it sleeps.
  void Hand(Seat& seat, const std::function<void(int)>* job, int w, bool another);
  // Waits for the threads' part of the job in hand.
  void Await();
  int size_;
  std::vector<std::unique_ptr<Seat>> seats_;  // of threads 1 .. size - 1
  std::vector<std::thread> threads_;
  std::function<void(int)> launchedJob_;
  std::atomic<int> pending_{0};            // threads still at work on the job in hand
  std::atomic<bool> callerAsleep_{false};  // the caller sleeps until pending_ is 0
  std::atomic<bool> stop_{false};
  std::atomic<bool> running_{false};
  bool launched_ = false;
  std::mutex errorMutex_;
  std::exception_ptr error_;
};

}  // namespace kavrel
