// The model stands below everything else: its sources include only the standard library,
// model/ and platform/ (never the toolkit, which platform/wx/ alone includes), so that the
// analysis and the records can be built and tested without the drawing, the editor or the
// windows. Read from the source tree on every test run, so that a new include reaching up fails
// here at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The quoted or bracketed name of an include line (#include or #include_next), with its opening
// mark ('"' or '<'); empty for any other line.
std::string IncludedName(const std::string& line, char& mark) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return {};
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  i += 7;
  if (line.compare(i, 5, "_next") == 0) i += 5;
  i = line.find_first_not_of(" \t", i);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return {};
  mark = line[i];
  const size_t end = line.find(mark == '"' ? '"' : '>', i + 1);
  return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

// The headers of the C++ standard library, those of C it carries included. The project root is
// on the include path, so a bracketed name is no sure sign of a system header: anything else in
// brackets is a project folder, the toolkit or another library.
bool IsStandardHeader(const std::string& name) {
  static const std::set<std::string> headers = {
      "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "charconv", "chrono",
      "codecvt", "compare", "complex", "concepts", "condition_variable", "coroutine", "deque",
      "exception", "execution", "expected", "filesystem", "flat_map", "flat_set", "format",
      "forward_list", "fstream", "functional", "future", "generator", "initializer_list",
      "iomanip", "ios", "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list",
      "locale", "map", "mdspan", "memory", "memory_resource", "mutex", "new", "numbers", "numeric",
      "optional", "ostream", "print", "queue", "random", "ranges", "ratio", "regex",
      "scoped_allocator", "semaphore", "set", "shared_mutex", "source_location", "span",
      "spanstream", "sstream", "stack", "stacktrace", "stdexcept", "stdfloat", "stop_token",
      "streambuf", "string", "string_view", "syncstream", "system_error", "thread", "tuple",
      "type_traits", "typeindex", "typeinfo", "unordered_map", "unordered_set", "utility",
      "valarray", "variant", "vector", "version",
      "cassert", "cctype", "cerrno", "cfenv", "cfloat", "cinttypes", "climits", "clocale",
      "cmath", "csetjmp", "csignal", "cstdarg", "cstddef", "cstdint", "cstdio", "cstdlib",
      "cstring", "ctime", "cuchar", "cwchar", "cwctype",
      "assert.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h", "limits.h",
      "locale.h", "math.h", "setjmp.h", "signal.h", "stdarg.h", "stddef.h", "stdint.h",
      "stdio.h", "stdlib.h", "string.h", "time.h", "uchar.h", "wchar.h", "wctype.h"};
  return headers.count(name) != 0;
}

// beside: whether a header of that name lies beside the including source.
bool Allowed(const std::string& name, char mark, const std::function<bool(const std::string&)>& beside) {
  if (mark == '<') return IsStandardHeader(name);
  if (name.find("..") != std::string::npos) return false;  // model/../render/ climbs out
  if (name.rfind("platform/wx/", 0) == 0) return false;
  if (name.rfind("model/", 0) == 0 || name.rfind("platform/", 0) == 0) return true;
  // A bare quoted name falls back to the include path when nothing beside the source has it.
  return name.find('/') == std::string::npos && beside(name);
}

// The include lines of one source that reach above the model, each as "number: line\n".
std::string IncludesAboveTheModel(std::istream& in, const std::function<bool(const std::string&)>& beside) {
  std::string reaching;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    char mark = 0;
    const std::string name = IncludedName(line, mark);
    if (!name.empty() && !Allowed(name, mark, beside)) reaching += std::to_string(number) + ": " + line + "\n";
  }
  return reaching;
}

TEST(ModelLayering, ModelIncludesOnlyModelAndPlatform) {
  const std::filesystem::path model = std::filesystem::path(TOVELIN_SOURCE_DIR) / "model";
  ASSERT_TRUE(std::filesystem::is_directory(model)) << model;
  int files = 0;
  std::string reaching;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(model)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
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
TEST(ModelLayering, TheCheckRefusesEveryFormOfAnIncludeAboveTheModel) {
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
      {"// #include <gtk/gtk.h> in a comment line", true},
      // The project's folders in brackets: the root is on the include path, so they compile.
      {"#include <render/experiment_drawing.h>", false},
      {"#include <app/documents.h>", false},
      {"#include <model/component.h>", false},
      {"#include <platform/units.h>", false},
      // Toolkits and other libraries.
      {"#include <wx/wx.h>", false},
      {"#include <gtk/gtk.h>", false},
      {"#include <gdk/gdk.h>", false},
      {"#include <glib.h>", false},
      {"#include <X11/Xlib.h>", false},
      {"#include <cairo.h>", false},
      {"#include <SDL.h>", false},
      {"#include <unistd.h>", false},
      {"#include_next <gtk/gtk.h>", false},
      // Quoted names outside model/ and platform/.
      {"#include \"render/experiment_drawing.h\"", false},
      {"#include \"platform/wx/frontend.h\"", false},
      {"#include \"model/../render/experiment_drawing.h\"", false},
      {"#include \"gtk/gtk.h\"", false},
      {"#include \"cairo.h\"", false},  // nothing beside the source has it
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
