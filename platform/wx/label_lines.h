// How a label's caption is broken into lines, as a Windows static label breaks it: at each line
// break, and wherever the next character would cross the label's right edge. A run of Latin
// letters moves to the next line whole when a space earlier on the line allows it; Chinese
// characters may be broken between any two. A word wider than the label is broken between
// characters. Spaces at a wrapped line's end are dropped. As Chinese text is set, a line never
// starts with closing punctuation (the character before goes to the next line with it, so that
// nothing hangs over the label's edge, where it would be clipped) and never ends with opening
// punctuation (it goes to the next line with what it opens). Free of wx
// so that it can be tested headless; the caller supplies the width of a piece of UTF-8 text in
// pixels.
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

// Punctuation that closes (may not start a line) or opens (may not end one), full and half width.
inline bool IsClosingPunctuation(const std::string& ch) {
  static const char* const kClosing[] = {
      "\xEF\xBC\x8C", "\xE3\x80\x82", "\xE3\x80\x81", "\xEF\xBC\x9B", "\xEF\xBC\x9A",  // ，。、；：
      "\xEF\xBC\x9F", "\xEF\xBC\x81", "\xEF\xBC\x89", "\xE3\x80\x8D", "\xE3\x80\x8F",  // ？！）」』
      "\xE3\x80\x8B", "\xE3\x80\x89", "\xE3\x80\x91", "\xE3\x80\x95", "\xEF\xBC\xBD",  // 》〉】〕］
      "\xEF\xBD\x9D", "\xE2\x80\x9D", "\xE2\x80\x99", "\xEF\xBC\x8E", "\xE2\x80\xA6",  // ｝”’．…
      ",", ".", ";", ":", "?", "!", ")", "]", "}"};
  for (const char* c : kClosing)
    if (ch == c) return true;
  return false;
}
inline bool IsOpeningPunctuation(const std::string& ch) {
  static const char* const kOpening[] = {
      "\xEF\xBC\x88", "\xE3\x80\x8C", "\xE3\x80\x8E", "\xE3\x80\x8A", "\xE3\x80\x88",  // （「『《〈
      "\xE3\x80\x90", "\xE3\x80\x94", "\xEF\xBC\xBB", "\xEF\xBD\x9B", "\xE2\x80\x9C",  // 【〔［｛“
      "\xE2\x80\x98", "(", "[", "{"};                                                            // ‘
  for (const char* c : kOpening)
    if (ch == c) return true;
  return false;
}

// Byte position where the UTF-8 character that ends at byte `end` (exclusive) starts.
inline size_t PreviousCharStart(const std::string& s, size_t end) {
  size_t start = end == 0 ? 0 : end - 1;
  while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  return start;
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
    } else if (IsClosingPunctuation(ch)) {
      // Closing punctuation takes the character it closes along (the label would clip it
      // hanging over the edge), and that one's own closing marks; a line that would be left
      // empty, or end up starting with a space, keeps them and lets ch hang.
      size_t cut = line.size();
      bool hang = false;
      for (;;) {
        size_t start = PreviousCharStart(line, cut);
        if (start == 0 || line[start] == ' ') {
          hang = true;
          break;
        }
        cut = start;
        if (!IsClosingPunctuation(line.substr(cut, CharLength(static_cast<unsigned char>(line[cut])))))
          break;
      }
      if (hang) {
        line += ch;
        continue;
      }
      carry = line.substr(cut);
      line.erase(cut);
    }
    // Opening punctuation at the line's end goes along to what it opens, unless that would
    // leave the line empty.
    size_t openers = line.size();
    while (openers > 0) {
      size_t start = PreviousCharStart(line, openers);
      if (!IsOpeningPunctuation(line.substr(start, openers - start))) break;
      openers = start;
    }
    if (openers > 0 && openers < line.size()) {
      carry = line.substr(openers) + carry;
      line.erase(openers);
    }
    finish(true);
    line = carry + ch;
    wordStart = n == 1 ? 0 : std::string::npos;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace label_lines
