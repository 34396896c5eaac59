// The crew that paints the picture's bands and traces the fans' ranges: every job runs each
// of its workers exactly once, jobs follow each other without one being lost or run twice
// (whether the threads watch for the next one or sleep), and what a worker throws reaches
// the caller.
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/painting/PaintCrew.h"

using namespace kavrel;

class CrewTest : public QObject {
  Q_OBJECT
 private slots:
  void everyWorkerOnceAJob();
  void launchedJobBesideTheCaller();
  void whatAWorkerThrowsReachesTheCaller();
};

void CrewTest::everyWorkerOnceAJob() {
  for (int size : {1, 2, 5, 16}) {
    PaintCrew crew(size);
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(size));
    const std::thread::id caller = std::this_thread::get_id();
    // Jobs of every width back to back, some wider than the crew; a job run from a job runs
    // on that worker's thread, one worker after the other. Some say another follows, so that
    // the threads watch for it; now and then a worker or the caller takes longer than they
    // watch, so that the caller, or the threads, sleep and are woken.
    for (int job = 0; job < 3000; ++job) {
      const int n = job % (size + 3), width = std::min(n, size);
      const auto longer = std::chrono::nanoseconds(PaintCrew::kLingerNs) * 2;
      for (auto& r : runs) r.store(0);
      std::atomic<bool> workerZeroHere{true};
      std::atomic<int> nested{0};
      if (job % 211 == 0) std::this_thread::sleep_for(longer);
      crew.Run(
          n,
          [&](int w) {
            runs[static_cast<std::size_t>(w)].fetch_add(1);
            if (w == 0 && std::this_thread::get_id() != caller) workerZeroHere = false;
            if (job % 97 == 0 && w == width - 1) crew.Run(3, [&](int) { nested.fetch_add(1); });
            if (job % 223 == 0 && w == width - 1) std::this_thread::sleep_for(longer);
          },
          job % 3 != 0);
      for (int w = 0; w < size; ++w)
        QCOMPARE(runs[static_cast<std::size_t>(w)].load(), w < width ? 1 : 0);
      QVERIFY(workerZeroHere);
      if (job % 97 == 0 && n > 0) QCOMPARE(nested.load(), std::min(3, size));
    }
  }
}

void CrewTest::launchedJobBesideTheCaller() {
  PaintCrew crew(6);
  for (int round = 0; round < 500; ++round) {
    const int n = 1 + round % 5;
    std::vector<std::atomic<int>> runs(5);
    std::atomic<int> beside{0};
    crew.Launch(n, [&](int w) { runs[static_cast<std::size_t>(w)].fetch_add(1); });
    QVERIFY(crew.Launched());
    // While the launched job runs, a job run here runs on this thread.
    crew.Run(4, [&](int) { beside.fetch_add(1); });
    crew.Join();
    QVERIFY(!crew.Launched());
    QCOMPARE(beside.load(), 4);
    for (int w = 0; w < 5; ++w) QCOMPARE(runs[static_cast<std::size_t>(w)].load(), w < n ? 1 : 0);
  }
}

void CrewTest::whatAWorkerThrowsReachesTheCaller() {
  PaintCrew crew(8);
  for (int thrower : {0, 3, 7}) {
    bool caught = false;
    try {
      crew.Run(8, [&](int w) {
        if (w == thrower) throw std::runtime_error("worker failed");
      });
    } catch (const std::runtime_error&) {
      caught = true;
    }
    QVERIFY(caught);
  }
  bool caught = false;
  crew.Launch(4, [](int w) {
    if (w == 2) throw std::runtime_error("worker failed");
  });
  try {
    crew.Join();
  } catch (const std::runtime_error&) {
    caught = true;
  }
  QVERIFY(caught);
  // The crew works on as before.
  std::atomic<int> runs{0};
  crew.Run(8, [&](int) { runs.fetch_add(1); });
  QCOMPARE(runs.load(), 8);
}

QTEST_APPLESS_MAIN(CrewTest)
#include "tst_crew.moc"
