// The model stands below everything else: its sources include only model/ and platform/ (never
// the toolkit, which platform/wx/ alone includes), so that the analysis and the records can be
// built and tested without the drawing, the editor or the windows. Read from the source tree on
// every test run, so that a new include reaching up fails here at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The quoted or bracketed name of an include line, with its opening mark ('"' or '<'); empty
// for any other line.
std::string IncludedName(const std::string& line, char& mark) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return {};
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return {};
  mark = line[i];
  const size_t end = line.find(mark == '"' ? '"' : '>', i + 1);
  return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

bool Allowed(const std::string& name, char mark) {
  if (mark == '<') return name.rfind("wx/", 0) != 0;  // the standard library
  if (name.rfind("platform/wx/", 0) == 0) return false;
  return name.rfind("model/", 0) == 0 || name.rfind("platform/", 0) == 0 ||
         name.find('/') == std::string::npos;  // a header beside the source, in model/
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
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      char mark = 0;
      const std::string name = IncludedName(line, mark);
      if (!name.empty() && !Allowed(name, mark))
        reaching += std::filesystem::relative(entry.path(), model.parent_path()).string() + ":" +
                    std::to_string(number) + ": " + line + "\n";
    }
  }
  EXPECT_GT(files, 10) << "the model's sources were not found";
  EXPECT_EQ(reaching, "") << "includes above the model";
}

}  // namespace
