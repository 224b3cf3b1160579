// The program's own folders (the settings', the help page's) and the help page's path: used or
// handed over only when no other user may change them.

#include "saving_fixture.h"

namespace {

using namespace savingtest;

// The settings go through the same routines: a settings folder that is another user's link in a
// shared folder is not written through, neither the settings nor their lock.
TEST_F(SavingTest, SettingsAreNotWrittenThroughAnotherUsersLinkInASharedFolder) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  const std::string folder = PathOf("settings").bytes();
  const std::string report = InChild([&]() -> std::string {
    const std::string home = OwnedFolder(folder + "/home", kOtherUser, 0755);
    OwnedFolder(home + "/config", kOtherUser, 0755);
    PlantLink("../home/config", OwnedFolder(folder + "/share", 0, 01777) + "/tovelin", kSecondUser);
    if (!BecomeOtherUser()) return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
    SetSettingsFolder(FilePath(folder + "/share/tovelin"));
    const FileResult written = WriteSetting("Software", "DXCX", "5");
    std::string out;
    if (written.error != kErrorForeignLink) out += "the write ended with " + std::to_string(written.error) + "\n";
    if (!NamesIn(home + "/config").empty()) out += "the folder the link points to holds " + Listed(NamesIn(home + "/config")) + "\n";
    return out;
  });
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
  EXPECT_EQ(report, "");
}

// The program's own folders, the settings' (XDG_CONFIG_HOME/tovelin) and the help page's
// (XDG_CACHE_HOME/tovelin), where those variables name a shared folder (root's, 1777): used only
// when the user's own and changed by nobody else, reached by no other user's link anywhere on the
// path and by at most 40 links, and no folder made beyond another user's link or inside their folder.
// The user is kOtherUser, whose files are in home/; kSecondUser made what is theirs.
struct OwnFolderCase {
  const char* what;
  bool help;  // the help page's folder, else the settings'
  // Makes the folders of the case and gives the value of XDG_CACHE_HOME or XDG_CONFIG_HOME.
  std::function<std::string(const std::string& folder)> prepare;
  int cause;  // 0: used
  // Anything more to check afterwards (empty when all is well).
  std::function<std::string(const std::string& folder)> check;
  // The settings' read, when it ends otherwise than the write: a folder not made yet holds
  // nothing to read, and the read makes none.
  std::optional<int> readCause = {};
};

TEST_F(SavingTest, TheProgramsOwnFoldersAreUsedOnlyWhenTheyAreTheUsers) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  const FilePath helpName(Cp936ToUtf8(kHelpFileName));
  // Their file as the program writes one (backslashes in the key doubled).
  std::string key;
  for (const char c : kSettingsKey) key += c == '\\' ? std::string(2, c) : std::string(1, c);
  const std::string values = "tovelin-settings 1\n" + key + "\tDXCX\t6\n";
  const auto home = [](const std::string& f) {
    OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.txt", kOtherUser);
    return f + "/home";
  };
  const auto precious = [](const std::string& f) -> std::string {
    return ContentOf(f + "/home/precious.txt") == kOldContent ? "" : "the user's file was overwritten";
  };
  // The user's own folder for the program's files, kept with their dotfiles (home/dotfiles/tovelin).
  const auto dotfiles = [](const std::string& f) {
    return OwnedFolder(OwnedFolder(f + "/home/dotfiles", kOtherUser, 0755) + "/tovelin", kOtherUser, 0700);
  };
  const auto emptyFolder = [](const std::string& path) {
    return [path](const std::string& f) -> std::string {
      return NamesIn(f + path).empty() ? "" : "made in " + path + ": " + Listed(NamesIn(f + path));
    };
  };
  // The settings reached through the user's own links, `above` of them to home/config (the value
  // of XDG_CONFIG_HOME) and `at` more from home/config/tovelin to home/dotfiles/tovelin: one path,
  // on which the kernel would follow 40.
  const auto chains = [&](int above, int at) {
    return [=](const std::string& f) {
      const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
      dotfiles(f);
      for (int k = 1; k <= above; ++k)
        PlantLink(k == 1 ? "config" : "c" + std::to_string(k - 1), f + "/home/c" + std::to_string(k), kOtherUser);
      for (int k = 1; k < at; ++k)
        PlantLink(k == 1 ? "dotfiles/tovelin" : "t" + std::to_string(k - 1), f + "/home/t" + std::to_string(k), kOtherUser);
      PlantLink(at == 1 ? "../dotfiles/tovelin" : "../t" + std::to_string(at - 1), config + "/tovelin", kOtherUser);
      return above == 0 ? config : f + "/home/c" + std::to_string(above);
    };
  };
  const auto settingsIn = [](const std::string& path) {
    return [path](const std::string& f) -> std::string {
      return NamesIn(f + path).count("settings.txt") == 1 ? "" : "no settings in " + path;
    };
  };
  const std::vector<OwnFolderCase> cases = {
      {"settings: another user's folder, holding a link to the user's file", false,
       [&](const std::string& f) {
         home(f);
         const std::string theirs = OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser, 0755);
         PlantLink("../../home/precious.txt", theirs + "/settings.txt", kSecondUser);
         OwnedFile(theirs + "/settings.lock", kSecondUser);
         return f + "/share";
       },
       kErrorNotOwnFolder, precious},
      {"settings: another user's folder, holding their values", false,
       [&](const std::string& f) {
         home(f);
         const std::string theirs = OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser, 0755);
         OwnedFile(theirs + "/settings.txt", kSecondUser);
         WriteFile(theirs + "/settings.txt", values);
         return f + "/share";
       },
       kErrorNotOwnFolder,
       [&](const std::string& f) -> std::string {
         return ContentOf(f + "/share/tovelin/settings.txt") == values ? "" : "their file changed";
       }},
      {"settings: the user's own folder, which others may change", false,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kOtherUser, 0777);
         return f + "/share";
       },
       kErrorNotOwnFolder, emptyFolder("/share/tovelin")},
      {"settings: the configuration folder is another user's link in a shared folder", false,
       [&](const std::string& f) {
         OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         PlantLink("../home/config", OwnedFolder(f + "/share", 0, 01777) + "/config", kSecondUser);
         return f + "/share/config";
       },
       kErrorForeignLink, emptyFolder("/home/config")},
      {"settings: the user's own folder in a shared folder", false,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kOtherUser, 0700);
         return f + "/share";
       },
       0, {}},
      {"help: another user's folder, holding a link to the user's file", true,
       [&](const std::string& f) {
         home(f);
         const std::string theirs = OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser, 0755);
         PlantLink("../../home/precious.txt", theirs + "/" + helpName.bytes(), kSecondUser);
         return f + "/share";
       },
       kErrorNotOwnFolder, precious},
      {"help: another user's folder, holding the page as it should be", true,
       [&](const std::string& f) {
         home(f);
         const std::string theirs = OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser, 0755);
         OwnedFile(theirs + "/" + helpName.bytes(), kSecondUser);
         WriteFile(theirs + "/" + helpName.bytes(), CarriedHelpText());
         return f + "/share";
       },
       kErrorNotOwnFolder, {}},
      {"help: the cache folder is another user's link in a shared folder", true,
       [&](const std::string& f) {
         OwnedFolder(home(f) + "/cache", kOtherUser, 0755);
         PlantLink("../home/cache", OwnedFolder(f + "/share", 0, 01777) + "/cache", kSecondUser);
         return f + "/share/cache";
       },
       kErrorForeignLink, emptyFolder("/home/cache")},
      {"help: the user's own folder in a shared folder", true,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kOtherUser, 0700);
         return f + "/share";
       },
       0, {}},
      // The tovelin folder as a link: the user's own (as dotfile managers make) leads to the folder
      // that is judged; another user's is never followed.
      {"settings: the user's own link to a folder of their own", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../dotfiles/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       0,
       [](const std::string& f) -> std::string {
         std::error_code error;
         if (!std::filesystem::is_symlink(f + "/home/config/tovelin", error)) return "the link is no longer a link";
         return NamesIn(f + "/home/dotfiles/tovelin").count("settings.txt") == 1 ? ""
                                                                                : "the settings are not where the link points";
       }},
      {"settings: the user's own link to a folder of theirs not made yet", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         OwnedFolder(f + "/home/dotfiles", kOtherUser, 0755);
         PlantLink("../dotfiles/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       0,
       [](const std::string& f) -> std::string {
         struct stat info;
         if (stat((f + "/home/dotfiles/tovelin").c_str(), &info) != 0 || (info.st_mode & 07777) != 0700)
           return "the folder was not made for the user alone";
         return NamesIn(f + "/home/dotfiles/tovelin").count("settings.txt") == 1 ? "" : "no settings where the link points";
       }},
      {"settings: the user's own folder that the group alone may write (0770)", false,
       [&](const std::string& f) {
         OwnedFolder(OwnedFolder(home(f) + "/config", kOtherUser, 0755) + "/tovelin", kOtherUser, 0770);
         return f + "/home/config";
       },
       kErrorNotOwnFolder, emptyFolder("/home/config/tovelin")},
      {"settings: the user's own link to their folder that the group may write (0770)", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         OwnedFolder(OwnedFolder(f + "/home/dotfiles", kOtherUser, 0755) + "/tovelin", kOtherUser, 0770);
         PlantLink("../dotfiles/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: the user's own link to another user's folder", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         OwnedFolder(OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser, 0777);
         PlantLink("../../theirs/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder, emptyFolder("/theirs/tovelin")},
      {"settings: the user's own link to another user's link in a shared folder", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser);
         PlantLink("../../share/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorForeignLink, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: another user's link, in their folder, to a folder of the user's own", false,
       [&](const std::string& f) {
         home(f);
         dotfiles(f);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser);
         return f + "/theirs";
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      // A chain of links behind the user's own: every link on it must be the user's or root's, or
      // its owner would choose which of the user's folders is used.
      {"settings: the user's own link to another user's link in their folder, to a folder of the user's own", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser);
         PlantLink("../../theirs/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: the user's own link to another user's link to a folder of the user's not made yet", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         OwnedFolder(f + "/home/dotfiles", kOtherUser, 0755);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser);
         PlantLink("../../theirs/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder,
       [](const std::string& f) -> std::string {
         return std::filesystem::exists(f + "/home/dotfiles/tovelin") ? "a folder was made where their link points" : "";
       }},
      {"settings: the user's own link to another user's folder link on the way", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../home/dotfiles", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/dots", kSecondUser);
         PlantLink("../../theirs/dots/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: a chain of the user's own links and root's to a folder of their own", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("home/dotfiles", f + "/dots", 0);
         PlantLink("../dots/tovelin", f + "/home/tovelin", kOtherUser);
         PlantLink("../tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       0,
       [](const std::string& f) -> std::string {
         return NamesIn(f + "/home/dotfiles/tovelin").count("settings.txt") == 1 ? ""
                                                                                : "the settings are not where the chain leads";
       }},
      {"help: the user's own link to another user's link in their folder, to a folder of the user's own", true,
       [&](const std::string& f) {
         const std::string cache = OwnedFolder(home(f) + "/cache", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser);
         PlantLink("../../theirs/tovelin", cache + "/tovelin", kOtherUser);
         return cache;
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      {"help: the user's own link to a folder of their own", true,
       [&](const std::string& f) {
         const std::string cache = OwnedFolder(home(f) + "/cache", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../dotfiles/tovelin", cache + "/tovelin", kOtherUser);
         return cache;
       },
       0,
       [&](const std::string& f) -> std::string {
         return ContentOf(f + "/home/dotfiles/tovelin/" + helpName.bytes()) == CarriedHelpText()
                    ? ""
                    : "the page is not where the link points";
       }},
      // The folders above tovelin are walked as tovelin is: another user's link there would choose
      // the user's folder too, and a folder made inside another user's could be taken away.
      {"settings: the configuration folder is another user's link, in their folder, to the user's own", false,
       [&](const std::string& f) {
         OwnedFolder(OwnedFolder(home(f) + "/config", kOtherUser, 0755) + "/tovelin", kOtherUser, 0700);
         PlantLink("../home/config", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/config", kSecondUser);
         return f + "/theirs/config";
       },
       kErrorNotOwnFolder, emptyFolder("/home/config/tovelin")},
      {"help: the cache folder is another user's link, in their folder, to the user's own", true,
       [&](const std::string& f) {
         OwnedFolder(OwnedFolder(home(f) + "/cache", kOtherUser, 0755) + "/tovelin", kOtherUser, 0700);
         PlantLink("../home/cache", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/cache", kSecondUser);
         return f + "/theirs/cache";
       },
       kErrorNotOwnFolder, emptyFolder("/home/cache/tovelin")},
      {"settings: the configuration folder is the user's own link to a folder not made yet in another user's "
       "folder that everyone may write", false,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(f + "/theirs", kSecondUser, 0777);
         PlantLink("../theirs/config", f + "/home/config", kOtherUser);
         return f + "/home/config";
       },
       kErrorNotOwnFolder, emptyFolder("/theirs"), 0},
      {"help: the cache folder is the user's own link to a folder not made yet in another user's folder that "
       "everyone may write", true,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(f + "/theirs", kSecondUser, 0777);
         PlantLink("../theirs/cache", f + "/home/cache", kOtherUser);
         return f + "/home/cache";
       },
       kErrorNotOwnFolder, emptyFolder("/theirs")},
      {"settings: another user's folder that everyone may write, without the program's folder yet", false,
       [&](const std::string& f) {
         home(f);
         return OwnedFolder(f + "/theirs", kSecondUser, 0777);
       },
       kErrorNotOwnFolder, emptyFolder("/theirs"), 0},
      {"settings: the program's folder not made yet in a shared folder of root's", false,
       [&](const std::string& f) {
         home(f);
         return OwnedFolder(f + "/share", 0, 01777);
       },
       0, settingsIn("/share/tovelin")},
      {"settings: the configuration folder reached through root's link", false,
       [&](const std::string& f) {
         OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         PlantLink("home", f + "/homes", 0);
         return f + "/homes/config";
       },
       0, settingsIn("/home/config/tovelin")},
      // Links are counted over the whole path, the folders above tovelin and tovelin's chain.
      {"settings: 40 of the user's own links, 20 to the configuration folder and 20 from tovelin", false,
       chains(20, 20), 0, settingsIn("/home/dotfiles/tovelin")},
      {"settings: 41 of the user's own links, 21 to the configuration folder and 20 from tovelin", false,
       chains(21, 20), ELOOP, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: 41 of the user's own links from tovelin", false, chains(0, 41), ELOOP,
       emptyFolder("/home/dotfiles/tovelin")},
  };
  int n = 0;
  for (const OwnFolderCase& c : cases) {
    const std::string folder = PathOf("own" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder + "/no-tmp");
    const std::string report = InChild([&]() -> std::string {
      const std::string variable = c.prepare(folder);
      if (!BecomeOtherUser()) return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
      setenv(c.help ? "XDG_CACHE_HOME" : "XDG_CONFIG_HOME", variable.c_str(), 1);
      // No other place of the user's alone takes the help page, so the cache folder's refusal is told.
      unsetenv("XDG_RUNTIME_DIR");
      setenv("TMPDIR", (folder + "/no-tmp").c_str(), 1);
      std::string out;
      if (c.help) {
        std::vector<std::string> opened;
        SetShellLauncher([&](const std::vector<std::string>& argv) {
          opened.push_back(argv.back());
          return true;
        });
        S().RunDirectory = FilePath(folder + "/gone");  // a program folder that cannot take the page
        ResetDialogs();
        OpenHelpFile();
        const std::vector<DialogRecord> messages = Messages();
        if (c.cause == 0 && (opened.size() != 1 || !messages.empty())) out += "the page was not opened\n";
        if (c.cause != 0) {
          const Text expected = "无法写入帮助文件：" + PathForDisplay(UserHelpFilePath()) + "\r\n" + FileErrorText(c.cause);
          if (!opened.empty()) out += "a page was opened: " + opened[0] + "\n";
          if (messages.size() != 1 || messages[0].text != expected)
            out += "the message is not \"" + Cp936ToUtf8(expected) + "\" but \"" +
                   (messages.empty() ? "" : Cp936ToUtf8(messages[0].text)) + "\"\n";
        }
        SetShellLauncher({});
      } else {
        SetSettingsFolder(FilePath());
        const Text read = ReadSetting(kSettingsKey, "DXCX");
        if (read != "") out += "a value was read from the folder: " + read + "\n";
        if (SettingsReadResult().error != c.readCause.value_or(c.cause))
          out += "the read was told as " + std::to_string(SettingsReadResult().error) + "\n";
        const FileResult written = WriteSetting(kSettingsKey, "DXCX", "5");
        if (written.error != c.cause) out += "the write ended with " + std::to_string(written.error) + "\n";
        SetSettingsFolder(FilePath());  // read afresh
        if (c.cause == 0 && ReadSetting(kSettingsKey, "DXCX") != "5") out += "the value did not come back\n";
      }
      if (c.check) out += c.check(folder).empty() ? "" : c.check(folder) + "\n";
      return out;
    });
    if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
    EXPECT_EQ(report, "") << c.what;
  }
}

// The help page is handed to the browser by its path, which the browser walks again: only when
// every folder from the root to the page is the user's or root's and changed by nobody else (a
// sticky one like /tmp excepted). The user is kOtherUser, whose files are in home/; kSecondUser
// made what is theirs.
struct HelpPathCase {
  const char* what;
  // Makes the folders of the case and gives the value of XDG_CACHE_HOME (none: unset, so
  // HOME/.cache).
  std::function<std::optional<std::string>(const std::string& folder)> prepare;
  std::string programFolder;  // relative to the case's folder
  // The page handed to the browser (a pattern of fnmatch's: the folder made in the temporary
  // folder has a random name); empty: none, the cause told.
  std::string opened;
  // Anything more to check afterwards (empty when all is well).
  std::function<std::string(const std::string& folder)> check = {};
  // Whether the system's temporary folder (TMPDIR, the case's tmp/, 1777) takes the page when no
  // other place does; else it is a folder the user may not write. There is no runtime folder.
  bool temporaryFolder = false;
  // Where nothing is opened, the cause told: the page's path others may change, or (told as a
  // page that cannot be written) a cache folder the program may not make its folder in.
  int cause = kErrorOthersMayChangePath;
};

// Who besides uid and root may change what path names, looked at by name from the root, each
// folder and the file at the end: empty when nobody may. A folder or file of anyone else's, or one
// its group or others may write (a sticky folder excepted), or a link on the way, is named.
std::string WhoElseMayChange(const std::string& path, uid_t uid) {
  std::string faults, walked;
  std::istringstream parts(path);
  std::vector<std::string> names = {"/"};
  for (std::string part; std::getline(parts, part, '/');)
    if (!part.empty()) names.push_back(part);
  for (const std::string& name : names) {
    walked = walked.empty() || walked == "/" ? walked + name : walked + "/" + name;
    struct stat info;
    if (lstat(walked.c_str(), &info) != 0) return walked + ": " + strerror(errno) + "\n";
    if (S_ISLNK(info.st_mode)) faults += walked + " is a link\n";
    if (info.st_uid != uid && info.st_uid != 0) faults += walked + " belongs to " + std::to_string(info.st_uid) + "\n";
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !(S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0)) {
      char mode[16];
      std::snprintf(mode, sizeof mode, "%04o", info.st_mode & 07777);
      faults += walked + " is " + mode + ", others may write it\n";
    }
  }
  return faults;
}

TEST_F(SavingTest, TheHelpPageIsHandedOverOnlyByAPathNoOtherUserMayChange) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  const std::string helpName = Cp936ToUtf8(kHelpFileName);
  const auto home = [](const std::string& f) { return OwnedFolder(f + "/home", kOtherUser, 0755); };
  // A cache folder of the user's own in the real /tmp, removed afterwards.
  const std::string inTmp = "/tmp/tovelin-cache-" + std::to_string(getpid());
  std::filesystem::remove_all(inTmp);
  // A cache folder that is refused gets no page.
  const auto noPage = [](const std::string& cache) {
    return [cache](const std::string& f) -> std::string {
      const std::set<std::string> names = NamesIn(f + cache + "/tovelin");
      return names.empty() ? "" : "written in " + cache + "/tovelin: " + Listed(names);
    };
  };
  const auto emptyFolder = [](const std::string& path) {
    return [path](const std::string& f) -> std::string {
      return NamesIn(f + path).empty() ? "" : "made in " + path + ": " + Listed(NamesIn(f + path));
    };
  };
  const std::vector<HelpPathCase> cases = {
      // No folder is made inside another user's, where they could take it away.
      {"their folder that everyone may write (0777)",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(f + "/theirs", kSecondUser, 0777);
       },
       "gone", "", emptyFolder("/theirs"), false, kErrorNotOwnFolder},
      {"their sticky folder (1777)",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(f + "/theirs", kSecondUser, 01777);
       },
       "gone", "", emptyFolder("/theirs"), false, kErrorNotOwnFolder},
      {"a folder of the user's own in their folder",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/mine", kOtherUser, 0700);
       },
       "gone", "", noPage("/theirs/mine")},
      {"a folder of the user's own under root's folder that another group may write",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         const std::string group = OwnedFolder(f + "/class", 0, 0775);
         if (chown(group.c_str(), 0, kSecondUser) != 0) throw std::runtime_error("chown " + group);
         return OwnedFolder(group + "/mine", kOtherUser, 0700);
       },
       "gone", "", noPage("/class/mine")},
      {"the usual ~/.cache", [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return std::nullopt;
       },
       "gone", "home/.cache/tovelin/" + helpName},
      {"a cache folder of the user's own inside /tmp",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(inTmp, kOtherUser, 0700);
       },
       "gone", inTmp + "/tovelin/" + helpName},
      {"the user's own program folder",
       [&](const std::string& f) -> std::optional<std::string> {
         OwnedFolder(home(f) + "/program", kOtherUser, 0755);
         return f + "/home/cache";
       },
       "home/program", "home/program/" + helpName},
      {"a program folder of theirs that everyone may write: the page goes to the cache folder",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         OwnedFolder(f + "/theirs", kSecondUser, 0777);
         return f + "/home/cache";
       },
       "theirs", "home/cache/tovelin/" + helpName,
       [](const std::string& f) -> std::string {
         return NamesIn(f + "/theirs").empty() ? "" : "written in their folder: " + Listed(NamesIn(f + "/theirs"));
       }},
      // Where the temporary folder can take it, the page goes to a folder of the user's there.
      {"their folder that everyone may write (0777), a temporary folder",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(f + "/theirs", kSecondUser, 0777);
       },
       "gone", "tmp/tovelin-" + std::string(6, '?') + "/" + helpName, noPage("/theirs"), true},
      {"a folder of the user's own in their folder, a temporary folder",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/mine", kOtherUser, 0700);
       },
       "gone", "tmp/tovelin-" + std::string(6, '?') + "/" + helpName, noPage("/theirs/mine"), true},
  };
  std::string skipped;
  int n = 0;
  for (const HelpPathCase& c : cases) {
    const std::string folder = PathOf("help" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    // The test's own folders are root's and only root may write them, whatever the umask.
    chmod(folder_.c_str(), 0755);
    chmod(folder.c_str(), 0755);
    const std::string report = InChild([&]() -> std::string {
      const std::optional<std::string> cache = c.prepare(folder);
      if (c.temporaryFolder) OwnedFolder(folder + "/tmp", 0, 01777);
      else std::filesystem::create_directories(folder + "/no-tmp");
      if (!BecomeOtherUser()) return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
      setenv("HOME", (folder + "/home").c_str(), 1);
      if (cache) setenv("XDG_CACHE_HOME", cache->c_str(), 1);
      else unsetenv("XDG_CACHE_HOME");
      unsetenv("XDG_RUNTIME_DIR");
      setenv("TMPDIR", (folder + (c.temporaryFolder ? "/tmp" : "/no-tmp")).c_str(), 1);
      std::vector<std::string> opened;
      SetShellLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
      });
      S().RunDirectory = FilePath(folder + "/" + c.programFolder);
      ResetDialogs();
      OpenHelpFile();
      SetShellLauncher({});
      const std::vector<DialogRecord> messages = Messages();
      std::string out;
      if (c.opened.empty()) {
        const Text expected = (c.cause == kErrorOthersMayChangePath ? "无法打开帮助文件：" : "无法写入帮助文件：") +
                              PathForDisplay(UserHelpFilePath()) + "\r\n" + FileErrorText(c.cause);
        if (!opened.empty()) out += "handed to the browser: " + opened[0] + "\n";
        if (messages.size() != 1 || messages[0].text != expected)
          out += "the message is not \"" + Cp936ToUtf8(expected) + "\" but \"" +
                 (messages.empty() ? "" : Cp936ToUtf8(messages[0].text)) + "\"\n";
      } else {
        const std::string page = c.opened[0] == '/' ? c.opened : folder + "/" + c.opened;
        if (!messages.empty()) out += "a message: " + Cp936ToUtf8(messages[0].text) + "\n";
        if (opened.size() != 1 || fnmatch(page.c_str(), opened[0].c_str(), FNM_PATHNAME) != 0)
          out += "not handed " + page + " but " + (opened.empty() ? "nothing" : opened[0]) + "\n";
        else if (ContentOf(opened[0]) != CarriedHelpText())
          out += "the page handed over is not the carried one\n";
        else
          out += WhoElseMayChange(opened[0], kOtherUser);
      }
      if (c.check) out += c.check(folder).empty() ? "" : c.check(folder) + "\n";
      return out;
    });
    std::filesystem::remove_all(inTmp);
    JudgeRow(c.what, report, skipped);
  }
  EXPECT_EQ(FindText(FileErrorText(kErrorOthersMayChangePath), "代码"), -1) << "the cause is told by its number";
  if (!skipped.empty()) GTEST_SKIP() << "not every case could run:\n" << skipped;
}

// Help opens for every user, by a path nobody but the user and root may change, group bits
// included, whatever the groups are called and whoever is listed in them. The accounts live in
// copies of the user and group lists bind-mounted in a mount namespace of the case's own: pupil,
// whose group is named as the user and lists nobody, is also the primary group of another account,
// intruder; class is shared by both.
constexpr uid_t kPupil = 65530;
constexpr gid_t kPupilGroup = 65530;
constexpr uid_t kIntruder = 65531;

// The accounts pupil and intruder and the groups pupil and class (kClassGroup) for this process
// alone (WithAccounts). Empty, or why not.
std::string WithPupilAndIntruder(const std::string& folder) {
  if (const std::string why =
          WithAccounts(folder,
                       "pupil:x:65530:65530::" + folder +
                           "/home:/bin/sh\nintruder:x:65531:65530::/nonexistent:/usr/sbin/nologin\n",
                       "pupil:x:65530:\nclass:x:" + std::to_string(kClassGroup) + ":pupil,intruder\n");
      !why.empty())
    return why;
  const passwd* pupil = getpwuid(kPupil);
  const group* own = getgrgid(kPupilGroup);
  if (pupil == nullptr || std::string(pupil->pw_name) != "pupil" || own == nullptr || std::string(own->gr_name) != "pupil")
    return "the system does not read the accounts from the lists' copies";
  return "";
}

struct EveryUserHelpCase {
  const char* what;
  gid_t group;  // the user's primary group
  // Makes the folders of the case (the user's home is home/, 0755); the program's folder is
  // home/program/ when the case makes one; else none is there.
  std::function<std::string(const std::string& folder)> prepare;
  bool runtimeFolder;            // XDG_RUNTIME_DIR is run/, the user's, 0700; else unset
  std::vector<mode_t> umasks;    // help is opened once under each, in turn
  std::string opened;            // relative to the case's folder, a pattern of fnmatch's
};

TEST_F(SavingTest, HelpOpensForEveryUserByAPathNobodyElseMayChange) {
  if (getuid() != 0) GTEST_SKIP() << "only root may make accounts in a mount namespace and act as them";
  const std::string helpName = Cp936ToUtf8(kHelpFileName);
  const auto folderOf = [](const std::string& path, uid_t owner, gid_t group, mode_t mode) {
    std::filesystem::create_directories(path);
    if (chown(path.c_str(), owner, group) != 0 || chmod(path.c_str(), mode) != 0)
      throw std::runtime_error("chown " + path + ": " + strerror(errno));
    return path;
  };
  const std::vector<EveryUserHelpCase> cases = {
      {"a cache folder 0775 of the group named as the user, another account's primary group, umask 002",
       kPupilGroup,
       [&](const std::string& f) {
         folderOf(folderOf(f + "/home", kPupil, kPupilGroup, 0755) + "/.cache", kPupil, kPupilGroup, 0775);
         return std::string();
       },
       true, {002}, "run/tovelin/" + helpName},
      {"a cache folder whose ACL lets another user write", kPupilGroup,
       [&](const std::string& f) -> std::string {
         const std::string cache = folderOf(folderOf(f + "/home", kPupil, kPupilGroup, 0755) + "/.cache", kPupil,
                                            kPupilGroup, 0755);
         acl_t acl = acl_from_text("u::rwx,g::r-x,o::r-x,u:65531:rwx,m::rwx");
         const int set = acl == nullptr ? -1 : acl_set_file(cache.c_str(), ACL_TYPE_ACCESS, acl);
         const int error = errno;
         if (acl != nullptr) acl_free(acl);
         if (set != 0) return std::string("no ACL can be set here (") + strerror(error) + ")";
         return "";
       },
       false, {022}, "tmp/tovelin-" + std::string(6, '?') + "/" + helpName},
      {"a user of a shared group, umask 002 then 022", kClassGroup,
       [&](const std::string& f) {
         folderOf(folderOf(f + "/home", kPupil, kClassGroup, 0755) + "/program", kPupil, kClassGroup, 0755);
         return std::string();
       },
       false, {002, 022}, "home/program/" + helpName},
      {"the page as it should be, left 0664 in the program's folder by an older run", kClassGroup,
       [&](const std::string& f) {
         const std::string program =
             folderOf(folderOf(f + "/home", kPupil, kClassGroup, 0755) + "/program", kPupil, kClassGroup, 0755);
         WriteFile(program + "/" + helpName, CarriedHelpText());
         if (chown((program + "/" + helpName).c_str(), kPupil, kClassGroup) != 0 ||
             chmod((program + "/" + helpName).c_str(), 0664) != 0)
           throw std::runtime_error("chown the page");
         return std::string();
       },
       false, {022}, "home/program/" + helpName},
      {"the user's own ~/.cache", kPupilGroup,
       [&](const std::string& f) {
         folderOf(folderOf(f + "/home", kPupil, kPupilGroup, 0755) + "/.cache", kPupil, kPupilGroup, 0755);
         return std::string();
       },
       true, {022}, "home/.cache/tovelin/" + helpName},
  };
  std::string skipped;
  int n = 0;
  for (const EveryUserHelpCase& c : cases) {
    const std::string folder = PathOf("everyone" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    chmod(folder_.c_str(), 0755);
    chmod(folder.c_str(), 0755);
    const std::string report = InChild([&]() -> std::string {
      if (const std::string why = WithPupilAndIntruder(folder); !why.empty()) return "skip: " + why + "\n";
      if (const std::string why = c.prepare(folder); !why.empty()) return "skip: " + why + "\n";
      folderOf(folder + "/tmp", 0, 0, 01777);
      if (c.runtimeFolder) folderOf(folder + "/run", kPupil, c.group, 0700);
      if (setgroups(1, &c.group) != 0 || setgid(c.group) != 0 || setuid(kPupil) != 0)
        return std::string("skip: could not take the id of the account (") + strerror(errno) + ")\n";
      setenv("HOME", (folder + "/home").c_str(), 1);
      unsetenv("XDG_CACHE_HOME");
      if (c.runtimeFolder) setenv("XDG_RUNTIME_DIR", (folder + "/run").c_str(), 1);
      else unsetenv("XDG_RUNTIME_DIR");
      setenv("TMPDIR", (folder + "/tmp").c_str(), 1);
      S().RunDirectory = FilePath(folder + "/home/program");
      std::string out;
      for (const mode_t mask : c.umasks) {
        umask(mask);
        std::vector<std::string> opened;
        SetShellLauncher([&](const std::vector<std::string>& argv) {
          opened.push_back(argv.back());
          return true;
        });
        ResetDialogs();
        OpenHelpFile();
        SetShellLauncher({});
        char under[32];
        std::snprintf(under, sizeof under, "under umask %03o: ", mask);
        const std::vector<DialogRecord> messages = Messages();
        if (!messages.empty()) out += under + std::string("a message: ") + Cp936ToUtf8(messages[0].text) + "\n";
        const std::string page = folder + "/" + c.opened;
        if (opened.size() != 1 || fnmatch(page.c_str(), opened[0].c_str(), FNM_PATHNAME) != 0) {
          out += under + ("not handed " + page + " but " + (opened.empty() ? "nothing" : opened[0])) + "\n";
          if (!opened.empty()) out += WhoElseMayChange(opened[0], kPupil);
          continue;
        }
        if (ContentOf(opened[0]) != CarriedHelpText()) out += under + std::string("not the carried page\n");
        out += WhoElseMayChange(opened[0], kPupil);
      }
      return out;
    });
    JudgeRow(c.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every case could run:\n" << skipped;
}

}  // namespace
