// Saves to the name the user chose in the save dialog write only what the user agreed to: a name
// that held nothing then is made new, whatever appears under it as the save starts, and a name
// the user agreed to replace leads to no other file, in shared folders too.

#include "app/canvas_picture.h"
#include "saving_calls.h"
#include "saving_fixture.h"

namespace {

using namespace savingtest;

constexpr uid_t kThirdUser = 65532;  // a third ordinary user, whose file a second name may be of

// The user (kOtherUser) saves to share/doc.aie, a name that held nothing when it was chosen, in a
// shared folder (root's, 0777 or sticky 1777) beside home/, the user's own folder, holding
// home/precious.aie. Something appears under the name before the save, once it has walked the
// path, or just before the complete file takes the name: nothing is written into, through or over
// it, the save is refused in words, and the experiment stays unsaved. Through the dialog, the way
// the program saves.
TEST_F(SavingTest, ANameThatHeldNothingWhenChosenIsMadeNew) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  BuildExperiment();
  enum class When { BeforeTheSave, Walked, Renaming };
  struct Row {
    const char* what;
    mode_t share;  // the shared folder's mode
    // What appears at share/doc.aie, made by `planter`: kSecondUser, or root for a second name of
    // the user's file (as where protected_hardlinks is off, or the file is one the planter may
    // write). Unset: nothing appears, and the save makes the file.
    std::function<void(const std::string& f)> appear;
    uid_t planter;
    // What must stay as it was (relative to the case's folder) and what it is then.
    std::map<std::string, std::string> kept;
    bool picture = false;  // saved as a picture, through the picture's dialog
  };
  const std::string untouched = "a file holding " + kOldContent;
  const auto theirFile = [](const std::string& f) {
    // Their own 0666 file, with a second name of theirs in their own folder.
    const int fd = open((f + "/theirs/mine.aie").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || fchmod(fd, 0666) != 0) throw std::runtime_error(std::string("their file: ") + strerror(errno));
    close(fd);
    if (link((f + "/theirs/mine.aie").c_str(), (f + "/share/doc.aie").c_str()) != 0)
      throw std::runtime_error(std::string("their second name: ") + strerror(errno));
  };
  const auto linkToPrecious = [](const std::string& f) {
    std::filesystem::create_symlink("../home/precious.aie", f + "/share/doc.aie");
  };
  const auto linkToNothingYet = [](const std::string& f) {
    std::filesystem::create_symlink("../home/new.aie", f + "/share/doc.aie");
  };
  const auto secondNameOfPrecious = [](const std::string& f) {
    if (link((f + "/home/precious.aie").c_str(), (f + "/share/doc.aie").c_str()) != 0)
      throw std::runtime_error(std::string("a second name: ") + strerror(errno));
  };
  const std::vector<Row> rows = {
      {"another user's 0666 file with a second name of theirs, in a 0777 folder", 0777, theirFile, kSecondUser,
       {{"theirs/mine.aie", "a file holding "}}},
      {"another user's 0666 file with a second name of theirs, in a sticky 1777 folder", 01777, theirFile,
       kSecondUser, {{"theirs/mine.aie", "a file holding "}}},
      {"another user's link to the user's file, in a 0777 folder", 0777, linkToPrecious, kSecondUser,
       {{"home/precious.aie", untouched}}},
      {"another user's link to a name not there yet in the user's folder, in a 0777 folder", 0777, linkToNothingYet,
       kSecondUser, {{"home/new.aie", "missing"}}},
      {"a second name of the user's own file, in a 0777 folder", 0777, secondNameOfPrecious, 0,
       {{"home/precious.aie", untouched}}},
      {"a second name of the user's own file, in a sticky 1777 folder (like /tmp)", 01777, secondNameOfPrecious, 0,
       {{"home/precious.aie", untouched}}},
      {"a picture: another user's link to the user's file, in a 0777 folder", 0777, linkToPrecious, kSecondUser,
       {{"home/precious.aie", untouched}}, true},
      {"nothing appears, in a sticky 1777 folder", 01777, {}, 0, {{"home/precious.aie", untouched}}},
      {"a picture: nothing appears, in a sticky 1777 folder", 01777, {}, 0, {{"home/precious.aie", untouched}}, true},
  };
  std::string skipped;
  int n = 0;
  for (const Row& row : rows) {
    for (const When when : {When::BeforeTheSave, When::Walked, When::Renaming}) {
      // A picture is chosen and saved in one step: it meets a name appearing during the save.
      if (row.picture && when == When::BeforeTheSave) continue;
      if (!row.appear && when != When::Walked) continue;
      const std::string what = std::string(row.what) +
                               (when == When::BeforeTheSave ? ", between the choice and the save"
                                : when == When::Walked      ? ", once the save has walked the path"
                                                            : ", just before the file takes the name");
      const std::string f = PathOf("new" + std::to_string(++n)).bytes();
      OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.aie", kOtherUser);
      OwnedFolder(f + "/theirs", kSecondUser, 0755);
      OwnedFolder(f + "/share", 0, row.share);
      const std::string chosen = f + "/share/doc.aie";
      std::string report = InChild([&]() -> std::string {
        const SaveMoment moment = when == When::Walked ? SaveMoment::Walked : SaveMoment::Renaming;
        std::optional<SecondUserMeanwhile> planter;
        if (when != When::BeforeTheSave && row.appear)
          planter.emplace(
              [&, done = false](SaveMoment now) mutable {
                if (done || now != moment) return;
                done = true;
                row.appear(f);
              },
              row.planter);
        const int dialog = MainWindow().fileDialog;
        ScriptFileDialogAnswer(FilePath(chosen));
        SaveTarget target = SaveTarget::Replace;
        if (when == When::BeforeTheSave) {
          // The dialog sees the name free; then it is taken, before the user's save begins.
          SetDialogKind(dialog, 1);
          SetDialogDefaultExtension(dialog, "aie");
          if (!ShowFileDialog(dialog)) return "the dialog was not confirmed\n";
          target = DialogSaveTarget(dialog);
          const std::string planted = AsUser(row.planter, row.planter, [&]() -> std::string {
            row.appear(f);
            return "";
          });
          if (!planted.empty()) return planted;
        }
        if (!BecomeUser(kOtherUser, kOtherGroup))
          return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
        if (when == When::BeforeTheSave)
          SaveDocumentFile(kExperimentDocument, DialogFileName(dialog), target);
        else if (row.picture)
          SaveCanvasPicture(1);
        else
          SaveDocumentDialog(kExperimentDocument);
        std::string out = planter ? planter->Faults() : "";
        if (DialogReplacing(dialog)) out += "the dialog took the free name for one to replace\n";
        const std::vector<DialogRecord> messages = MessagesShown();
        if (!row.appear) {
          // Saved: a document reads back; a picture is followed by the question whether to view it.
          DocumentContents back;
          if (row.picture ? messages.size() != 1 || FindText(messages[0].text, "成功保存") == -1
                          : !messages.empty() || DocumentChanged(kExperimentDocument) ||
                                !ReadDocumentFile(kExperimentDocument, FilePath(chosen), back))
            out += "not saved" + (messages.empty() ? std::string() : ": " + Cp936ToUtf8(messages[0].text)) + "\n";
          return out;
        }
        const Text expected = Text(row.picture ? "无法保存图片文件：" : "无法保存文件：") +
                              PathForDisplay(FilePath(chosen)) + "\r\n" + FileErrorText(kErrorNameTaken);
        if (messages.size() != 1 || messages[0].text != expected)
          out += "the message is not \"" + Cp936ToUtf8(expected) + "\" but \"" +
                 (messages.empty() ? "" : Cp936ToUtf8(messages[0].text)) + "\"\n";
        if (!row.picture && !DocumentChanged(kExperimentDocument)) out += "the experiment counts as saved\n";
        return out;
      });
      if (report.rfind("skip: ", 0) == 0) {
        JudgeRow(what, report, skipped);
        continue;
      }
      // What appeared stays, and so does what it leads to.
      for (const auto& [kept, was] : row.kept)
        if (const std::string state = StateOf(f + "/" + kept); state != was) report += kept + " is " + state + "\n";
      struct stat appeared;
      if (lstat(chosen.c_str(), &appeared) != 0) report += row.appear ? "what appeared is gone\n" : "nothing was saved\n";
      if (NamesIn(f + "/share") != std::set<std::string>{"doc.aie"})
        report += "the shared folder holds " + Listed(NamesIn(f + "/share")) + "\n";
      JudgeRow(what, report, skipped);
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// The user (kOtherUser, logged in with kClassGroup as a supplementary group) saves over
// share/doc.aie and agrees, in the dialog, to replace it. Where that name is a second name of a
// file of the user's kept elsewhere, planted in a folder others may write, or another user's link
// in a folder others may write, sticky or not, there before the save or renamed over the document
// while it runs, the other file keeps its content; so it does where the file system takes no owner
// changes and a new file could not take the second name's place. A second name in the user's own
// folder and the user's own links are still written.
TEST_F(SavingTest, ANameTheUserAgreedToReplaceLeadsToNoOtherFile) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  BuildExperiment();
  struct Row {
    const char* what;
    uid_t shareOwner;
    gid_t shareGroup;
    mode_t shareMode;
    // Makes share/doc.aie and what it leads to (as root, owners given).
    std::function<void(const std::string& f)> prepare;
    int cause;  // 0: saved
    // What must stay as it was (relative to the case's folder) and what it is then.
    std::map<std::string, std::string> kept;
    // What must hold the document afterwards.
    std::vector<std::string> saved;
    // Every owner change refused, as on a share that takes none.
    bool ownersRefused = false;
    // What kSecondUser does at each moment of the save (relative to the case's folder).
    std::function<void(SaveMoment, const std::string& f)> meanwhile = {};
    // Anything else to check afterwards: empty, or what is wrong.
    std::function<std::string(const std::string& f)> check = {};
  };
  const std::string untouched = "a file holding " + kOldContent;
  const auto secondName = [](gid_t group, const char* in) {
    return [group, in](const std::string& f) {
      OwnedFile(f + "/home/private.aie", kOtherUser, 0600);
      if (chown((f + "/home/private.aie").c_str(), kOtherUser, group) != 0)
        throw std::runtime_error(std::string("chown: ") + strerror(errno));
      if (link((f + "/home/private.aie").c_str(), (f + "/" + in + "/doc.aie").c_str()) != 0)
        throw std::runtime_error(std::string("link: ") + strerror(errno));
    };
  };
  const auto classmatesLink = [](uid_t owner) {
    return [owner](const std::string& f) {
      // The classmate's file in the classmate's own sticky drop folder, which they may write there.
      OwnedFile(OwnedFolder(f + "/mate", kSecondUser, 01777) + "/file.aie", kSecondUser, 0666);
      truncate((f + "/mate/file.aie").c_str(), 0);
      PlantLink("../mate/file.aie", f + "/share/doc.aie", owner);
    };
  };
  const auto privateFile = [](const std::string& f) {
    OwnedFile(f + "/home/private.aie", kOtherUser, 0600);
    return f + "/home/private.aie";
  };
  const auto linkToPrivate = [privateFile](uid_t owner) {
    return [privateFile, owner](const std::string& f) { PlantLink(privateFile(f), f + "/share/doc.aie", owner); };
  };
  const auto groupOf = [](const char* name, gid_t group) {
    return [name, group](const std::string& f) -> std::string {
      struct stat info;
      if (stat((f + "/" + name).c_str(), &info) != 0 || info.st_gid != group)
        return std::string(name) + " is not of group " + std::to_string(group) + " any more\n";
      return "";
    };
  };
  const std::vector<Row> rows = {
      {"a second name, in root's sticky 1777 folder, of the user's own private file", 0, 0, 01777,
       secondName(kOtherGroup, "share"), 0, {{"home/private.aie", untouched}}, {"share/doc.aie"}},
      {"a second name, in a 0777 folder, of the user's own private file", 0, 0, 0777, secondName(kOtherGroup, "share"),
       0, {{"home/private.aie", untouched}}, {"share/doc.aie"}},
      {"a second name, in root's sticky 1777 folder, of the user's file of a group the user is not in", 0, 0, 01777,
       secondName(kSecondUser, "share"), kErrorSecondNameInSharedFolder,
       {{"home/private.aie", untouched}, {"share/doc.aie", untouched}}, {}},
      {"a classmate's link in a 1770 class folder, to the classmate's file in their own sticky folder", 0, kClassGroup,
       01770, classmatesLink(kSecondUser), kErrorForeignLink, {{"mate/file.aie", "a file holding "}}, {}},
      {"the user's own file in root's sticky 1777 folder", 0, 0, 01777,
       [](const std::string& f) { OwnedFile(f + "/share/doc.aie", kOtherUser); }, 0, {}, {"share/doc.aie"}},
      {"the user's own link in a 1770 class folder, to the classmate's file in their own sticky folder", 0,
       kClassGroup, 01770, classmatesLink(kOtherUser), 0, {}, {"mate/file.aie"}},
      {"a second name, in root's sticky 1777 folder, of the user's private file of a group the user is in only as a "
       "supplementary one: replaced",
       0, 0, 01777, secondName(kClassGroup, "share"), 0, {{"home/private.aie", untouched}}, {"share/doc.aie"}, false, {},
       groupOf("share/doc.aie", kClassGroup)},
      {"a second name, in root's sticky 1777 folder, of the user's private file of the class group, where the file "
       "system takes no owner changes",
       0, 0, 01777, secondName(kClassGroup, "share"), kErrorSecondNameInSharedFolder,
       {{"home/private.aie", untouched}, {"share/doc.aie", untouched}}, {}, true},
      {"the user's own file of the class group, one name, in root's sticky 1777 folder, where the file system takes "
       "no owner changes: written in place",
       0, 0, 01777,
       [](const std::string& f) {
         OwnedFile(f + "/share/doc.aie", kOtherUser);
         if (chown((f + "/share/doc.aie").c_str(), kOtherUser, kClassGroup) != 0)
           throw std::runtime_error(std::string("chown: ") + strerror(errno));
       },
       0, {}, {"share/doc.aie"}, true, {}, groupOf("share/doc.aie", kClassGroup)},
      {"another user's link to the user's private file, in a 0777 folder", 0, 0, 0777, linkToPrivate(kSecondUser),
       kErrorForeignLink, {{"home/private.aie", untouched}}, {}},
      {"another user's link to the user's private file, renamed over the user's document in a 0777 folder while the "
       "save runs",
       0, 0, 0777,
       [privateFile](const std::string& f) {
         privateFile(f);
         OwnedFile(f + "/share/doc.aie", kOtherUser);
       },
       kErrorForeignLink, {{"home/private.aie", untouched}}, {}, false,
       [](SaveMoment now, const std::string& f) {
         if (now != SaveMoment::Walked || std::filesystem::is_symlink(f + "/share/doc.aie")) return;
         std::filesystem::create_symlink(f + "/home/private.aie", f + "/share/.swap");
         std::filesystem::rename(f + "/share/.swap", f + "/share/doc.aie");
       }},
      {"a classmate's link to the user's private file, in a 0770 class folder without the sticky bit", 0, kClassGroup,
       0770, linkToPrivate(kSecondUser), kErrorForeignLink, {{"home/private.aie", untouched}}, {}},
      {"the user's own link to the user's private file, in a 0777 folder: followed", 0, 0, 0777,
       linkToPrivate(kOtherUser), 0, {}, {"home/private.aie"}},
      {"a second name in the user's own folder: written in place", kOtherUser, kOtherGroup, 0755,
       [](const std::string& f) {
         OwnedFile(f + "/share/doc.aie", kOtherUser);
         std::filesystem::create_hard_link(f + "/share/doc.aie", f + "/share/other.aie");
       },
       0, {}, {"share/doc.aie", "share/other.aie"}},
  };
  std::string skipped;
  int n = 0;
  for (const Row& row : rows) {
    const std::string f = PathOf("agreed" + std::to_string(++n)).bytes();
    OwnedFolder(f + "/home", kOtherUser, 0755);
    OwnedFolder(f + "/share", row.shareOwner, row.shareMode);
    if (chown((f + "/share").c_str(), row.shareOwner, row.shareGroup) != 0) FAIL() << strerror(errno);
    row.prepare(f);
    const std::string chosen = f + "/share/doc.aie";
    std::string report = InChild([&]() -> std::string {
      std::optional<SecondUserMeanwhile> second;
      if (row.meanwhile) second.emplace([&](SaveMoment now) { row.meanwhile(now, f); });
      if (const std::string refused = LogInAsOtherUser(f + "/accounts"); !refused.empty()) return refused;
      RefuseOwnerChanges(row.ownersRefused);
      ScriptFileDialogAnswer(FilePath(chosen));
      ScriptMessageBoxAnswer(kAnswerYes);  // replace it
      const bool saved = SaveDocumentDialog(kExperimentDocument);
      std::string out;
      if (saved != (row.cause == 0)) out += saved ? "saved, though it should fail\n" : "not saved\n";
      const std::vector<DialogRecord> messages = MessagesShown();
      if (messages.empty() || FindText(messages[0].text, "是否替换它") == -1) out += "the dialog did not ask\n";
      if (row.cause != 0) {
        const Text expected = "无法保存文件：" + PathForDisplay(FilePath(chosen)) + "\r\n" + FileErrorText(row.cause);
        if (messages.size() != 2 || messages[1].text != expected)
          out += "the message is not \"" + Cp936ToUtf8(expected) + "\" but \"" +
                 (messages.size() < 2 ? "" : Cp936ToUtf8(messages[1].text)) + "\"\n";
      }
      for (const std::string& name : row.saved) {
        DocumentContents back;
        if (!ReadDocumentFile(kExperimentDocument, FilePath(f + "/" + name), back)) out += name + " does not hold the document\n";
      }
      return out + (second ? second->Faults() : "");
    });
    if (report.rfind("skip: ", 0) == 0) {
      JudgeRow(row.what, report, skipped);
      continue;
    }
    for (const auto& [kept, was] : row.kept)
      if (const std::string state = StateOf(f + "/" + kept); state != was) report += kept + " is " + state.substr(0, 80) + "\n";
    if (row.check) report += row.check(f);
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

}  // namespace
