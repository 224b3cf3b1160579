// DES, MD5, the settings file, sound and the shell launcher.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "platform/crypto.h"
#include "platform/file_errors.h"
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
  // The settings folder as the program makes it: the user's alone, whatever the umask (the
  // program uses no folder that others may write).
  void MakeSettingsFolder() { ASSERT_EQ(mkdir((root_ + "/tovelin").c_str(), 0700), 0); }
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
  // No temporary file is left behind: the settings and the writers' lock file only.
  std::set<std::string> files;
  for (auto& e : std::filesystem::directory_iterator(root_ + "/tovelin")) files.insert(e.path().filename());
  EXPECT_EQ(files, (std::set<std::string>{"settings.lock", "settings.txt"}));
}

TEST_F(SettingsStoreTest, LinesEndingInCrLfReadAsTheirValues) {
  MakeSettingsFolder();
  const std::string key = "Software\\\\Palvenor\\\\mevtrasko";  // as the file escapes it
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"every line", "tovelin-settings 1\r\n" + key + "\tDXCX\t6\r\n" + key + "\tXSYJBQ\t1\r\n" + key +
                         "\tBXSZH\ta\\r\r\n"},
      {"some lines, the last without its LF", "tovelin-settings 1\n" + key + "\tDXCX\t6\r\n" + key +
                                                  "\tBXSZH\ta\\r\n" + key + "\tXSYJBQ\t1\r"},
  };
  for (const auto& c : cases) {
    { std::ofstream(SettingsFilePath().bytes(), std::ios::binary) << c.content; }
    SetSettingsFolder(FilePath(root_ + "/tovelin"));
    EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "6") << c.what;
    EXPECT_EQ(ReadSetting(kSettingsKey, "XSYJBQ"), "1") << c.what;
    EXPECT_EQ(ReadSetting(kSettingsKey, "BXSZH"), "a\r") << c.what << ": an escaped CR is part of the value";
    EXPECT_TRUE(WriteSetting(kSettingsKey, "SDTL", "1"));
    const std::string written = FileText();
    EXPECT_EQ(written.find('\r'), std::string::npos) << c.what << ": written back with LF alone";
    SetSettingsFolder(FilePath(root_ + "/tovelin"));
    EXPECT_EQ(ReadSetting(kSettingsKey, "XSYJBQ"), "1") << c.what;
    EXPECT_EQ(ReadSetting(kSettingsKey, "BXSZH"), "a\r") << c.what;
  }
}

// Another copy of the program writes the file between two of this program's writes: its values
// survive the next write, and where both changed a value the later write holds.
TEST_F(SettingsStoreTest, AWriteKeepsWhatAnotherProgramWroteMeanwhile) {
  EXPECT_TRUE(WriteSetting(kSettingsKey, "DXCX", "5"));
  EXPECT_TRUE(WriteSetting(kSettingsKey, "BXSZH", "1"));
  const std::string key = "Software\\\\Palvenor\\\\mevtrasko";
  {
    std::ofstream(SettingsFilePath().bytes(), std::ios::binary)
        << "tovelin-settings 1\n" + key + "\tDXCX\t6\n" + key + "\tSDTL\t1\n" + key + "\tBXSZH\t1\n";
  }
  EXPECT_TRUE(WriteSetting(kSettingsKey, "XSYJBQ", "1"));
  for (const bool afresh : {false, true}) {
    if (afresh) SetSettingsFolder(FilePath(root_ + "/tovelin"));
    EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "6") << "the other program's later change; afresh " << afresh;
    EXPECT_EQ(ReadSetting(kSettingsKey, "SDTL"), "1") << afresh;
    EXPECT_EQ(ReadSetting(kSettingsKey, "XSYJBQ"), "1") << afresh;
    EXPECT_EQ(ReadSetting(kSettingsKey, "BXSZH"), "1") << afresh;
  }
}

// A child process that runs body and exits with 0 when it returned true. The child leaves by
// _exit: nothing of the test framework runs twice.
pid_t Child(const std::function<bool()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body() ? 0 : 1);
  return pid;
}

bool ChildSucceeded(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ReadByte(int fd) {
  char c;
  for (;;) {
    const ssize_t n = read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1;
  }
}

bool WriteBytes(int fd, int count) {
  for (int i = 0; i < count; ++i)
    if (write(fd, "x", 1) != 1) return false;
  return true;
}

// Two running programs, both started on the same file: each changes a setting, one after the
// other.
TEST_F(SettingsStoreTest, TwoProgramsKeepEachOthersChanges) {
  const struct {
    const char* what;
    const char *firstName, *firstValue, *secondName, *secondValue;
    std::map<std::string, std::string> expected;
  } cases[] = {
      {"different settings", "DXCX", "5", "XSYJBQ", "1", {{"DXCX", "5"}, {"XSYJBQ", "1"}, {"SDTL", "1"}}},
      {"the same setting: the later write wins", "DXCX", "5", "DXCX", "6", {{"DXCX", "6"}, {"SDTL", "1"}}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(root_ + "/tovelin");
    SetSettingsFolder(FilePath(root_ + "/tovelin"));
    ASSERT_TRUE(WriteSetting(kSettingsKey, "SDTL", "1"));
    int ready[2], go[2][2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go[0]), 0);
    ASSERT_EQ(pipe(go[1]), 0);
    const auto program = [&](int i, const char* name, const char* value) {
      return Child([&, i, name, value] {
        SetSettingsFolder(FilePath(root_ + "/tovelin"));
        const bool started = ReadSetting(kSettingsKey, "SDTL") == "1";  // the file as both found it
        return started && WriteBytes(ready[1], 1) && ReadByte(go[i][0]) && WriteSetting(kSettingsKey, name, value);
      });
    };
    const pid_t first = program(0, c.firstName, c.firstValue);
    const pid_t second = program(1, c.secondName, c.secondValue);
    ASSERT_TRUE(ReadByte(ready[0]) && ReadByte(ready[0])) << c.what;
    ASSERT_TRUE(WriteBytes(go[0][1], 1));
    EXPECT_TRUE(ChildSucceeded(first)) << c.what;
    ASSERT_TRUE(WriteBytes(go[1][1], 1));
    EXPECT_TRUE(ChildSucceeded(second)) << c.what;
    for (int fd : {ready[0], ready[1], go[0][0], go[0][1], go[1][0], go[1][1]}) close(fd);

    SetSettingsFolder(FilePath(root_ + "/tovelin"));
    for (const char* name : {"DXCX", "XSYJBQ", "SDTL", "BXSZH"}) {
      const auto it = c.expected.find(name);
      EXPECT_EQ(ReadSetting(kSettingsKey, name), it == c.expected.end() ? "" : it->second) << c.what << ": " << name;
    }
  }
}

// Two programs writing at the same moment, many times over: the lock keeps every change.
TEST_F(SettingsStoreTest, TwoProgramsWritingAtOnceLoseNothing) {
  constexpr int kWrites = 25;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> children;
  for (const char* prefix : {"A", "B"}) {
    children.push_back(Child([&, prefix] {
      SetSettingsFolder(FilePath(root_ + "/tovelin"));
      ReadSetting(kSettingsKey, "DXCX");
      if (!ReadByte(go[0])) return false;
      for (int i = 0; i < kWrites; ++i)
        if (!WriteSetting(kSettingsKey, prefix + std::to_string(i), std::to_string(i))) return false;
      return true;
    }));
  }
  ASSERT_TRUE(WriteBytes(go[1], 2));
  for (pid_t child : children) EXPECT_TRUE(ChildSucceeded(child));
  close(go[0]);
  close(go[1]);
  SetSettingsFolder(FilePath(root_ + "/tovelin"));
  int missing = 0;
  for (const char* prefix : {"A", "B"})
    for (int i = 0; i < kWrites; ++i) missing += ReadSetting(kSettingsKey, prefix + std::to_string(i)) != std::to_string(i);
  EXPECT_EQ(missing, 0);
}

TEST_F(SettingsStoreTest, AnUnreadableFileGivesDefaultsAndStaysUntilTheNextChange) {
  MakeSettingsFolder();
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
  MakeSettingsFolder();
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

TEST_F(SettingsStoreTest, AnUnwritableFolderKeepsTheValueForThisRunAndTheNextWriteStoresIt) {
  // A file where the folder should be: no folder can be made there, not even by root.
  { std::ofstream(root_ + "/blocked") << "x"; }
  SetSettingsFolder(FilePath(root_ + "/blocked/tovelin"));
  EXPECT_EQ(WriteSetting(kSettingsKey, "DXCX", "6").error, ENOTDIR);
  EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "6");
  std::filesystem::remove(root_ + "/blocked");
  EXPECT_TRUE(WriteSetting(kSettingsKey, "XSYJBQ", "1"));
  SetSettingsFolder(FilePath(root_ + "/blocked/tovelin"));
  EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "6") << "the change that failed is written with the next";
  EXPECT_EQ(ReadSetting(kSettingsKey, "XSYJBQ"), "1");
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsNotReplaced) {
  // A folder where the file should be cannot be read as a file, not even by root.
  MakeSettingsFolder();
  std::filesystem::create_directories(SettingsFilePath().bytes() + "/inside");
  EXPECT_EQ(WriteSetting(kSettingsKey, "DXCX", "6").error, EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(SettingsFilePath().bytes() + "/inside"));
  EXPECT_EQ(ReadSetting(kSettingsKey, "DXCX"), "6");
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(root_ + "/tovelin")) files += e.is_regular_file();
  EXPECT_EQ(files, 1) << "the lock file only, no temporary file";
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

// Every cause a save or an open may end with is told in its own words; only a cause the program
// does not know is told by its number. The causes are listed by the calls a save and an open make,
// as their manual pages give them, and by what the file systems they meet answer; left out are
// only those that mean the program itself passed something wrong (EBADF, EFAULT) or wrote to
// something it never writes to (a pipe or a socket: EPIPE, EDESTADDRREQ).
TEST(FileErrors, EveryCauseASaveMayMeetIsToldInWords) {
  const std::map<std::string, std::vector<int>> causes = {
      {"openat", {EACCES, EBUSY, EDQUOT, EEXIST, EFBIG, EINTR, EINVAL, EISDIR, ELOOP, EMFILE, ENAMETOOLONG, ENFILE,
                  ENODEV, ENOENT, ENOMEM, ENOSPC, ENOTDIR, ENXIO, EOPNOTSUPP, EOVERFLOW, EPERM, EROFS, ETXTBSY,
                  EWOULDBLOCK}},
      {"linkat", {EACCES, EDQUOT, EEXIST, EIO, ELOOP, EMLINK, ENAMETOOLONG, ENOENT, ENOMEM, ENOSPC, ENOTDIR, EPERM,
                  EROFS, EXDEV, EINVAL}},
      {"renameat2", {EACCES, EBUSY, EDQUOT, EINVAL, EISDIR, ELOOP, EMLINK, ENAMETOOLONG, ENOENT, ENOMEM, ENOSPC,
                     ENOTDIR, ENOTEMPTY, EEXIST, EPERM, EROFS, EXDEV}},
      {"unlinkat", {EACCES, EBUSY, EIO, EISDIR, ELOOP, ENAMETOOLONG, ENOENT, ENOMEM, ENOTDIR, EPERM, EROFS}},
      {"write, pwrite", {EAGAIN, EDQUOT, EFBIG, EINTR, EINVAL, EIO, ENOSPC, EPERM}},
      {"read, pread", {EAGAIN, EINTR, EINVAL, EIO, EISDIR}},
      {"fsync", {EIO, EROFS, EINVAL, ENOSPC, EDQUOT}},
      {"ftruncate", {EINTR, EINVAL, EFBIG, EIO, EISDIR, EPERM, EROFS, ETXTBSY}},
      {"fchown, fchmod", {EIO, ENOENT, EPERM, EROFS, ELOOP, ENOMEM}},
      {"copy_file_range", {EFBIG, EINVAL, EIO, EISDIR, ENOMEM, ENOSPC, EOPNOTSUPP, EOVERFLOW, EPERM, ETXTBSY}},
      {"an ACL (fsetxattr, fgetxattr)", {EDQUOT, ENOSPC, ENOTSUP, EPERM, ERANGE, E2BIG}},
      {"mkdirat", {EACCES, EDQUOT, EEXIST, ELOOP, EMLINK, ENAMETOOLONG, ENOENT, ENOMEM, ENOSPC, ENOTDIR, EPERM, EROFS}},
      {"fstat, fstatfs, readlinkat", {EACCES, EIO, ELOOP, ENAMETOOLONG, ENOENT, ENOMEM, ENOTDIR, EOVERFLOW, ENOSYS}},
      {"an NFS, CIFS or FUSE file system", {ESTALE, ENOTCONN, ETIMEDOUT, ECONNABORTED, ECONNRESET, EHOSTDOWN,
                                            EHOSTUNREACH, ENETDOWN, ENETUNREACH, EREMOTEIO, ENOLINK, ECOMM}},
      {"a damaged file system", {EUCLEAN, EBADMSG}},
      {"the program's own", {kErrorNotAFile, kErrorNoReadPermission, kErrorForeignLink, kErrorRefusedByCheck,
                             kErrorNotOwnFolder, kErrorOthersMayChangePath, kErrorNoCopyBeside, kErrorForeignFile,
                             kErrorNameTaken, kErrorSecondNameInSharedFolder}},
  };
  for (const auto& [by, errors] : causes)
    for (const int error : errors) {
      const Text text = FileErrorText(error);
      EXPECT_FALSE(text.empty()) << by << ": " << error;
      EXPECT_EQ(FindText(text, "代码"), -1) << by << ": " << error << " is told by its number";
    }
  EXPECT_NE(FindText(FileErrorText(ECHILD), "10"), -1) << "an unknown cause is told by its number";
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
  // The current folder in front, nothing folded (docs may be a link).
  EXPECT_EQ(CommandLineArgument(), FilePath(before + "/docs/../a b.aie"));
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
