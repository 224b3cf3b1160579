// The model stands below everything else: its sources include only the standard library, model/
// and platform/ (never the toolkit, which platform/wx/ alone includes), so that the analysis and
// the records can be built and tested without the drawing, the editor or the windows.
//
// The build holds most of it (CMakeLists.txt), and tests/model_headers_read.cmake judges every
// file the compiler reads for the model by the compiler's own account, however the include was
// written. Both see only what this build compiles: an include in a branch of #if that this build
// does not take (another build type, another compiler, a header some system lacks), or a header the
// compiler met again after a standard header had read it, escapes them. This test reads every file
// of model/ line by line as written, whatever the branches, and refuses what could reach above the
// model in some build: bracketed names outside the standard library, quoted ones neither of model/
// nor of platform/ nor beside the source, names that climb with ".." or start at "/", and names
// made by macros, which could hold such a climb. It sees a directive only written on one line with
// nothing but blanks before "include" (the # or %: aside): comments and line splices there are
// left to the compiler's account, which reads only the branches taken. It reads through links;
// where those in model/ lead is judged by tests/model_links.cmake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What follows the directive of an include line (#include or #include_next, the # written as the
// digraph %: too), from its first character on; empty for any other line.
std::string IncludeOperand(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) return {};
  if (line[i] == '#') i += 1;
  else if (line.compare(i, 2, "%:") == 0) i += 2;
  else return {};
  i = line.find_first_not_of(" \t", i);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  i += 7;
  if (line.compare(i, 5, "_next") == 0) i += 5;
  i = line.find_first_not_of(" \t", i);
  return i == std::string::npos ? std::string() : line.substr(i);
}

// The headers of the C++ standard library, those of C it carries included: the only names the
// model may take from the system's folders. The compiler's account reads the same list.
bool IsStandardHeader(const std::string& name) {
  static const std::set<std::string> headers = [] {
    std::set<std::string> names;
    std::ifstream in(std::filesystem::path(TOVELIN_SOURCE_DIR) / "tests/model/standard_headers.txt");
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
  }();
  return headers.count(name) != 0;
}

// beside: whether a header of that name lies beside the including source.
bool Allowed(const std::string& name, char mark, const std::function<bool(const std::string&)>& beside) {
  if (mark == '<') return IsStandardHeader(name);
  if (name.find("..") != std::string::npos || name.rfind('/', 0) == 0) return false;  // climbs out
  if (name.rfind("model/", 0) == 0 || name.rfind("platform/", 0) == 0) return true;
  // Any other quoted name is either beside the source or found in the system's folders.
  return name.find('/') == std::string::npos && beside(name);
}

// The include lines of one source that reach above the model, each as "number: line\n". A name
// made by a macro is refused whatever it holds: it may climb with "..", which the compiler does
// not stop in every build folder.
std::string IncludesAboveTheModel(std::istream& in, const std::function<bool(const std::string&)>& beside) {
  std::string reaching;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string operand = IncludeOperand(line);
    if (operand.empty()) continue;
    const char mark = operand[0];
    const size_t end = mark == '"' || mark == '<' ? operand.find(mark == '"' ? '"' : '>', 1) : std::string::npos;
    if (end == std::string::npos || !Allowed(operand.substr(1, end - 1), mark, beside))
      reaching += std::to_string(number) + ": " + line + "\n";
  }
  return reaching;
}

TEST(ModelLayering, ModelIncludesOnlyModelAndPlatform) {
  const std::filesystem::path model = std::filesystem::path(TOVELIN_SOURCE_DIR) / "model";
  ASSERT_TRUE(std::filesystem::is_directory(model)) << model;
  int files = 0;
  std::string reaching;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(model)) {
    if (!entry.is_regular_file()) continue;  // every file: a source may include any of them
    ++files;
    std::ifstream in(entry.path());
    const std::filesystem::path folder = entry.path().parent_path();
    std::istringstream found(IncludesAboveTheModel(
        in, [&](const std::string& name) { return std::filesystem::is_regular_file(folder / name); }));
    for (std::string line; std::getline(found, line);)
      reaching += std::filesystem::relative(entry.path(), model.parent_path()).string() + ":" + line + "\n";
  }
  EXPECT_GT(files, 10) << "the model's sources were not found";
  EXPECT_EQ(reaching, "") << "includes above the model";
}

// A model source as the check reads it: each include line and whether the model may have it.
TEST(ModelLayering, TheCheckRefusesSystemHeadersClimbsAndNamesMadeByMacros) {
  const struct {
    const char* line;
    bool allowed;
  } lines[] = {
      {"#include <vector>", true},
      {"#include <cstdint>", true},
      {"#include <math.h>", true},
      {"#include \"model/component.h\"", true},
      {"#include \"platform/text.h\"", true},
      {"#include \"component.h\"", true},  // beside the source
      {"  #  include   <algorithm>  // spaced", true},
      {"// #include <unistd.h> in a comment line", true},
      // The system's folders hold more than the standard library, in brackets or quotes.
      {"#include <unistd.h>", false},
      {"#include <X11/Xlib.h>", false},
      {"#include_next <X11/Xlib.h>", false},
      {"#include \"unistd.h\"", false},  // nothing beside the source has it
      {"#include \"X11/Xlib.h\"", false},
      {"#include <model/component.h>", false},  // the model's own headers are quoted
      // Names that climb out of the model's folder.
      {"#include \"../render/experiment_drawing.h\"", false},
      {"#include \"model/../render/experiment_drawing.h\"", false},
      {"#include \"platform/../app/documents.h\"", false},
      {"#include \"/usr/include/unistd.h\"", false},
      // The digraph, and names made by macros, whatever they hold.
      {"%:include \"model/component.h\"", true},
      {"%:include <unistd.h>", false},
      {"#define DRAWING \"../../../../render/experiment_drawing.h\"", true},
      {"#include DRAWING", false},
      {"#  include_next DRAWING  // a macro", false},
      {"#include HEADER(component)", false},
  };
  std::string text;
  std::string expected;
  int number = 0;
  for (const auto& l : lines) {
    text += std::string(l.line) + "\n";
    ++number;
    if (!l.allowed) expected += std::to_string(number) + ": " + l.line + "\n";
  }
  std::istringstream in(text);
  EXPECT_EQ(IncludesAboveTheModel(in, [](const std::string& name) { return name == "component.h"; }), expected);
}

}  // namespace
