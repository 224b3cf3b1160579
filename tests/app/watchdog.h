// Turns a hang into a failure that names its case: when no progress is reported for `seconds`
// the watchdog prints the last case it was told about and aborts the test program. The limit
// is generous; it only has to tell a hang from a slow machine.
#pragma once
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
 public:
  explicit Watchdog(int seconds) : limit_(seconds), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  void Arm(std::string what) { Progress(std::move(what)); }
  void Progress(std::string what) {
    std::lock_guard<std::mutex> lock(mutex_);
    what_ = std::move(what);
    armed_ = true;
    last_ = Now();
  }
  void Disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
  }

 private:
  static double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
  }
  void Watch() {
    while (!stop_) {
      usleep(200 * 1000);
      std::lock_guard<std::mutex> lock(mutex_);
      if (armed_ && !stop_ && Now() - last_ > limit_) {
        std::fprintf(stderr, "\nno progress for %d s, a hang in: %s\n", limit_, what_.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  int limit_;
  std::mutex mutex_;
  std::atomic<bool> stop_{false};
  bool armed_ = false;
  std::string what_;
  double last_ = Now();
  std::thread thread_;
};
