#pragma once
// The main window driven as a user drives it (Interactions.cpp).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <vector>

namespace kavrel {

// The application the benchmark runs in. While an interaction is timed it also measures how
// long the window spends on the user's event (with the redraw the event runs) and on the
// picture's paint event, so that the table says where the time goes.
class BenchApplication : public QApplication {
 public:
  BenchApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

// Registers each interaction on each setting and window size, on today's path and the new one.
void RegisterInteractions();
// Starts the window maximised, with the heaviest setting and both memories, drives each
// interaction a few times and prints the time to the first picture and the peak memory.
int StartAndPeak(bool plain);
// Closes the windows the interactions used.
void ReleaseInteractions();
// "action / setting / size", in the order registered.
const std::vector<std::string>& InteractionRows();
// The name a row's benchmark runs under on one path.
std::string InteractionRunName(const std::string& row, bool today);

}  // namespace kavrel
