// Set-up for the application-shell tests: a fresh program state, MainWindow loaded headless,
// the settings file, the user's cache folder and every written file in a temporary folder of
// the test's own.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/settings_store.h"
#include "platform/units.h"

// Sets an environment variable for the scope and restores it after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The message boxes shown so far.
inline std::vector<DialogRecord> MessagesShown() {
  std::vector<DialogRecord> out;
  for (const DialogRecord& r : DialogLog())
    if (r.kind == DialogKindAsked::MessageBox) out.push_back(r);
  return out;
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("tovelin_app_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetSettingsFolder(FilePath((folder_ / "config").string()));
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) cacheVariable_ = cache;
    setenv("XDG_CACHE_HOME", (folder_ / "cache").c_str(), 1);
    ResetUnits();
    ResetDialogs();
    ResetRandomGenerator();
    ResetProgramState();
    if (LoadMainOnSetUp()) LoadMainWindow();
  }
  void TearDown() override {
    ResetUnits();
    ResetDialogs();
    SetSettingsFolder(FilePath());
    if (cacheVariable_) setenv("XDG_CACHE_HOME", cacheVariable_->c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
    std::filesystem::remove_all(folder_);
  }
  virtual bool LoadMainOnSetUp() { return true; }

  ProgramState& S() { return State(); }
  // A path in the test's folder, as the file system names it (name in UTF-8, or ASCII).
  FilePath PathOf(const std::string& name) { return FilePath((folder_ / name).string()); }
  // The message boxes shown so far.
  std::vector<DialogRecord> Messages() { return MessagesShown(); }
  int MenuItem(const char* name) { return FindUnitByName(MainWindow().window, name); }

  std::filesystem::path folder_;
  std::optional<std::string> cacheVariable_;
};
