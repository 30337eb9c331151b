// A bare Qt window: opens, paints once, prints the monotonic clock
// ("shown_at_ns: N") and quits. bench/run.py compares the application's
// launch with this one's in the same run.

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QWidget window;
  window.resize(640, 480);
  window.show();
  QCoreApplication::processEvents();
  window.repaint();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("shown_at_ns: %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  return 0;
}
