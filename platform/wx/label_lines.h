// How a label's caption is broken into lines, as a Windows static label breaks it: at each line
// break, and wherever the next character would cross the label's right edge. A run of Latin
// letters moves to the next line whole when a space earlier on the line allows it; Chinese
// characters may be broken between any two. A word wider than the label is broken between
// characters. Spaces at a wrapped line's end are dropped. Free of wx so that it can be tested
// headless; the caller supplies the width of a piece of UTF-8 text in pixels.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace label_lines {

// Byte length of the UTF-8 character that starts with byte c.
inline size_t CharLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

// Lines of a UTF-8 caption for a label width pixels wide. CR LF, CR and LF all break a line.
inline std::vector<std::string> Break(const std::string& text, int width,
                                      const std::function<int(const std::string&)>& measure) {
  std::vector<std::string> lines;
  std::string line;
  size_t wordStart = 0;  // where the line's last run of Latin letters begins (after a space)
  bool wrapped = false;  // the line began at a wrap: spaces there are dropped
  auto finish = [&](bool byWrap) {
    if (byWrap)
      while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    line.clear();
    wordStart = 0;
    wrapped = byWrap;
  };
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      finish(false);
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    size_t n = std::min(CharLength(c), text.size() - i);
    std::string ch = text.substr(i, n);
    i += n;
    if (ch == " ") {
      if (line.empty() && wrapped) continue;
      line += ch;  // may hang over the edge
      wordStart = line.size();
      continue;
    }
    if (n > 1) {
      wordStart = std::string::npos;  // no Latin word in progress
    } else if (wordStart == std::string::npos) {
      wordStart = line.size();
    }
    if (line.empty() || measure(line + ch) <= width) {
      line += ch;
      continue;
    }
    // ch does not fit: a Latin word carries over whole when a space before it on this line
    // allows; anything else breaks before ch.
    std::string carry;
    bool latinWord = n == 1 && wordStart != std::string::npos && wordStart > 0 && wordStart <= line.size();
    if (latinWord && line[wordStart - 1] == ' ') {
      carry = line.substr(wordStart);
      line.erase(wordStart);
    }
    finish(true);
    line = carry + ch;
    wordStart = n == 1 ? 0 : std::string::npos;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace label_lines
