// DES, MD5, the settings file, sound and the shell launcher.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/crypto.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace {

std::vector<uint8_t> Hex(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

DesKey Key(const std::string& hex) {
  DesKey k{};
  std::vector<uint8_t> b = Hex(hex);
  std::copy(b.begin(), b.end(), k.begin());
  return k;
}

TEST(Crypto, DesEcbMatchesStandardVectorsBothWays) {
  struct Case {
    const char *key, *plain, *cipher;
  };
  const Case cases[] = {
      {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},  // "Now is t"
      {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
      {"0101010101010101", "0000000000000000", "8CA64DE9C1B123A7"},  // a weak key, used as is
      {"0000000000000000", "0000000000000000", "8CA64DE9C1B123A7"},  // parity bits ignored
      {"0123456789ABCDEF", "4E6F772069732074" "4E6F772069732074",
       "3FA40E8A984D4815" "3FA40E8A984D4815"},  // ECB: equal blocks, equal cipher
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesEncryptEcb(Key(c.key), Hex(c.plain)), Hex(c.cipher)) << c.key;
    EXPECT_EQ(DesDecryptEcb(Key(c.key), Hex(c.cipher)), Hex(c.plain)) << c.key;
  }
  // A partial block is left out; nothing in, nothing out.
  EXPECT_EQ(DesEncryptEcb(Key("0123456789ABCDEF"), Hex("4E6F77206973207401")), Hex("3FA40E8A984D4815"));
  EXPECT_TRUE(DesEncryptEcb(Key("0123456789ABCDEF"), {}).empty());
}

TEST(Crypto, Md5MatchesRfc1321) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases)
    EXPECT_EQ(Md5Hex(std::vector<uint8_t>(text.begin(), text.end())), digest) << text;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tovelin-settings-XXXXXX";
    root_ = mkdtemp(pattern);
    SetSettingsFolder(FilePath(root_ + "/tovelin"));
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    SetSettingsFolder(FilePath());
  }
  std::string FileText() {
    std::ifstream f(SettingsFilePath().bytes(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string root_;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReloadWithAwkwardBytes) {
  EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "");  // no file: defaults
  EXPECT_FALSE(std::filesystem::exists(SettingsFilePath().bytes()));
  const Text awkward = "a\tb\\c\r\nd\xD5\xE6";  // tab, backslash, CR LF, a CP936 character
  EXPECT_TRUE(WriteSetting(kSettingsKey, "DXCX", "5"));
  EXPECT_TRUE(WriteSetting(kSettingsKey, "XSYJBQ", awkward));
  EXPECT_TRUE(WriteSetting("Other\\Key", "DXCX", "9"));
  SetSettingsFolder(FilePath(root_ + "/tovelin"));  // read afresh from the file
  EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "5");
  EXPECT_EQ(ReadSetting(kSettingsKey, "XSYJBQ"), awkward);
  EXPECT_EQ(ReadSetting("Other\\Key", "DXCX"), "9");
  EXPECT_EQ(kSettingsKey, "Software\\Palvenor\\mevtrasko");
  // No temporary file is left behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(root_ + "/tovelin")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(SettingsStoreTest, AnUnreadableFileGivesDefaultsAndStaysUntilTheNextChange) {
  std::filesystem::create_directories(root_ + "/tovelin");
  const char* broken[] = {"garbage\n", "tovelin-settings 1\nonly\ttwo\n", "tovelin-settings 1\na\tb\tc\\q\n"};
  for (const char* content : broken) {
    { std::ofstream(SettingsFilePath().bytes(), std::ios::binary) << content; }
    SetSettingsFolder(FilePath(root_ + "/tovelin"));
    EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "") << content;
    EXPECT_EQ(FileText(), content);  // reading leaves it alone
  }
  EXPECT_TRUE(WriteSetting(kSettingsKey, "DXCX", "4"));
  SetSettingsFolder(FilePath(root_ + "/tovelin"));
  EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "4");
}

TEST_F(SettingsStoreTest, OneBadLineLosesOnlyItselfAndTheNextChangeWritesBackTheRest) {
  std::filesystem::create_directories(root_ + "/tovelin");
  const std::string key = "Software\\\\Palvenor\\\\mevtrasko";  // as the file escapes it
  const std::string good = key + "\tDXCX\t6\n" + key + "\tXSYJBQ\t1\n";
  const std::string last = key + "\tSDTL\t1\n";
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"no tab", "tovelin-settings 1\n" + good + "garbage\n" + last},
      {"two fields", "tovelin-settings 1\n" + good + "only\ttwo\n" + last},
      {"four fields", "tovelin-settings 1\n" + good + "a\tb\tc\td\n" + last},
      {"a bad escape", "tovelin-settings 1\n" + good + key + "\tBXSZH\tc\\q\n" + last},
      {"a lone backslash at the end", "tovelin-settings 1\n" + good + key + "\tBXSZH\tc\\\n" + last},
      {"a damaged first line", "tovelin-settingz 1\n" + good + last},
      {"a line cut short at the end", "tovelin-settings 1\n" + good + last + key + "\tBXS"},
  };
  for (const auto& c : cases) {
    { std::ofstream(SettingsFilePath().bytes(), std::ios::binary) << c.content; }
    SetSettingsFolder(FilePath(root_ + "/tovelin"));
    EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "6") << c.what;
    EXPECT_EQ(ReadSetting(kSettingsKey, "XSYJBQ"), "1") << c.what;
    EXPECT_EQ(ReadSetting(kSettingsKey, "SDTL"), "1") << c.what;
    EXPECT_EQ(ReadSetting(kSettingsKey, "BXSZH"), "") << c.what;
    EXPECT_EQ(FileText(), c.content) << c.what << ": reading leaves the file alone";
    // One change: the file then holds every value that was read, and the change.
    EXPECT_TRUE(WriteSetting(kSettingsKey, "XSYJBQ", "0"));
    SetSettingsFolder(FilePath(root_ + "/tovelin"));
    EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "6") << c.what;
    EXPECT_EQ(ReadSetting(kSettingsKey, "XSYJBQ"), "0") << c.what;
    EXPECT_EQ(ReadSetting(kSettingsKey, "SDTL"), "1") << c.what;
    EXPECT_EQ(FileText().rfind("tovelin-settings 1\n", 0), 0u) << c.what;
  }
}

TEST_F(SettingsStoreTest, FolderComesFromXdgConfigHome) {
  SetSettingsFolder(FilePath());
  const char* old = std::getenv("XDG_CONFIG_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
  EXPECT_EQ(SettingsFilePath(), FilePath(root_ + "/tovelin/settings.txt"));
  setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored
  EXPECT_NE(SettingsFilePath().bytes().find("/.config/tovelin/settings.txt"), std::string::npos);
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SettingsStoreTest, AnUnwritableFolderKeepsTheValueForThisRun) {
  // A file where the folder should be: no folder can be made there, not even by root.
  { std::ofstream(root_ + "/blocked") << "x"; }
  SetSettingsFolder(FilePath(root_ + "/blocked/tovelin"));
  EXPECT_FALSE(WriteSetting(kSettingsKey, "DXCX", "6"));
  EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "6");
}

std::vector<uint8_t> TinyWav() {
  // 16-bit stereo PCM at 44100 Hz, 8 frames.
  std::vector<uint8_t> w;
  auto put = [&](const char* s) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(s[i])); };
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back((v >> (8 * i)) & 255); };
  auto u16 = [&](uint16_t v) { w.push_back(v & 255); w.push_back(v >> 8); };
  const uint32_t dataSize = 8 * 4;
  put("RIFF"); u32(36 + dataSize); put("WAVE");
  put("fmt "); u32(16); u16(1); u16(2); u32(44100); u32(44100 * 4); u16(4); u16(16);
  put("data"); u32(dataSize);
  for (uint32_t i = 0; i < dataSize; ++i) w.push_back(static_cast<uint8_t>(i * 7));
  return w;
}

TEST(Sound, PlaysLoopedWavAndNeverFailsWithoutADevice) {
  // The dummy driver stands for a machine without sound; a real device would do the same.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  PlaySound(TinyWav());
  EXPECT_TRUE(SoundPlaying());
  PlaySound(TinyWav());  // replacing the sound is fine
  EXPECT_TRUE(SoundPlaying());
  StopSound();
  EXPECT_FALSE(SoundPlaying());
  StopSound();  // stopping twice is fine
  PlaySound({1, 2, 3});  // no WAV
  EXPECT_FALSE(SoundPlaying());
  PlaySound({});
  EXPECT_FALSE(SoundPlaying());
  ShutdownSound();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // no audio at all
  PlaySound(TinyWav());
  EXPECT_TRUE(SoundPlaying());
  StopSound();
  ShutdownSound();
  unsetenv("SDL_AUDIODRIVER");
}

TEST(Shell, PassesThePathAsOneArgument) {
  std::vector<std::string> seen;
  SetShellLauncher([&](const std::vector<std::string>& argv) {
    seen = argv;
    return true;
  });
  // The file system's bytes, passed on unchanged (ä has no CP936 form).
  EXPECT_TRUE(OpenWithAssociatedProgram(FilePath("/tmp/a b; rm -rf x $(y)/\xE7\x94\xB5_\xC3\xA4.bmp")));
  EXPECT_EQ(seen, (std::vector<std::string>{"xdg-open", "/tmp/a b; rm -rf x $(y)/\xE7\x94\xB5_\xC3\xA4.bmp"}));
  EXPECT_TRUE(OpenWithAssociatedProgram(FilePath("-x.bmp")));
  EXPECT_EQ(seen[1], "./-x.bmp");
  EXPECT_FALSE(OpenWithAssociatedProgram(FilePath()));
  SetShellLauncher(nullptr);
}

TEST(Shell, ReportsAProgramThatCannotStart) {
  // Runs the real launcher with a PATH where xdg-open cannot be found.
  const char* old = std::getenv("PATH");
  std::string saved = old ? old : "";
  setenv("PATH", "/nonexistent", 1);
  EXPECT_FALSE(OpenWithAssociatedProgram(FilePath("/tmp/x.bmp")));
  setenv("PATH", saved.c_str(), 1);
}

}  // namespace

#include "platform/program.h"

namespace {

TEST(Program, MovesToItsDirectoryAndKeepsARelativeDocumentFindable) {
  std::string before = std::filesystem::current_path().string();
  char arg0[] = "test";
  char arg1[] = "docs/../a b.aie";
  char* argv[] = {arg0, arg1, nullptr};
  InitialiseProgram(2, argv);
  std::string exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  EXPECT_EQ(ProgramDirectory(), FilePath(exeDir));
  EXPECT_EQ(std::filesystem::current_path().string(), exeDir);
  EXPECT_EQ(CommandLineArgument(), FilePath(before + "/a b.aie"));
  // A name with characters that code page 936 lacks stays the file system's bytes.
  char utf8[] = "\xC3\x9C" "bungen/Versuch_\xC3\xA4.aie";  // Übungen/Versuch_ä.aie
  char* named[] = {arg0, utf8, nullptr};
  const std::string now = std::filesystem::current_path().string();
  InitialiseProgram(2, named);
  EXPECT_EQ(CommandLineArgument(), FilePath(now + "/\xC3\x9C" "bungen/Versuch_\xC3\xA4.aie"));
  char* none[] = {arg0, nullptr};
  InitialiseProgram(1, none);
  EXPECT_EQ(CommandLineArgument(), FilePath());
  std::filesystem::current_path(before);
}

}  // namespace
