/*
 * Byte-counted substring helpers and CP936-aware search, replace and split over Text, plus iconv
 * conversions between CP936 and UTF-8. Search and split share FindFrom, which steps character by
 * character from a known boundary so that a match never starts on a trail byte; ReplaceText walks
 * the same way on its own.
 */
#include "platform/text.h"

#include <iconv.h>

#include <cerrno>

Text TextLeft(const Text& text, int count) {
  if (count <= 0) return Text();
  if (static_cast<size_t>(count) >= text.size()) return text;
  return text.substr(0, static_cast<size_t>(count));
}

Text TextRight(const Text& text, int count) {
  if (count <= 0) return Text();
  if (static_cast<size_t>(count) >= text.size()) return text;
  return text.substr(text.size() - static_cast<size_t>(count));
}

// A start below 1 is taken as 1 and a start past the end gives the empty text; count is not
// clipped because substr stops at the end: TextMid("abcdef", 5, 10) gives "ef".
Text TextMid(const Text& text, int start, int count) {
  if (start < 1) start = 1;
  size_t from = static_cast<size_t>(start - 1);
  if (from >= text.size()) return Text();
  if (count < 0) return text.substr(from);
  return text.substr(from, static_cast<size_t>(count));
}

namespace {

inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool MatchesAt(std::string_view text, size_t at, std::string_view what, bool ignoreCase) {
  if (at + what.size() > text.size()) return false;
  for (size_t k = 0; k < what.size(); ++k) {
    char a = text[at + k], b = what[k];
    if (ignoreCase ? LowerAscii(a) != LowerAscii(b) : a != b) return false;
  }
  return true;
}

// Byte offset of the first match at or after from, at character boundaries; npos when absent.
// The characters are stepped from walkStart, which must be a character boundary at or before
// from (0 always is); a caller that goes on from its last match passes that match's offset so
// a long text is stepped through once.
size_t FindFrom(std::string_view text, std::string_view what, size_t from, bool ignoreCase, size_t walkStart = 0) {
  // The step is one byte, or two for a lead byte that has a byte after it; a lone lead byte at the
  // end steps one. Example: in the bytes 81 41 41 a search for 41 visits offsets 0 and 2 and
  // answers 2, never the trail byte at 1.
  if (what.empty()) return Text::npos;
  size_t i = walkStart;
  while (i < text.size()) {
    if (i >= from && MatchesAt(text, i, what, ignoreCase)) return i;
    i += (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
  }
  return Text::npos;
}

}  // namespace

int FindText(const Text& text, const Text& what, int start) {
  if (start < 1) start = 1;
  // Positions are 1-based outside and 0-based inside: start 3 searches from offset 2, and a hit at
  // offset 2 is returned as 3.
  size_t at = FindFrom(text, what, static_cast<size_t>(start - 1), false);
  return at == Text::npos ? -1 : static_cast<int>(at) + 1;
}

Text ReplaceText(const Text& text, const Text& what, const Text& replacement, bool ignoreCase) {
  if (what.empty()) return text;
  Text out;
  size_t i = 0;
  while (i < text.size()) {
    // A match is tried at each character boundary; after a match the walk goes on right after it,
    // so replaced text is never scanned again: "aaa" with "aa" gives one replacement and a kept
    // "a".
    if (MatchesAt(text, i, what, ignoreCase)) {
      out += replacement;
      i += what.size();
      continue;
    }
    size_t step = (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    out.append(text, i, step);
    i += step;
  }
  return out;
}

std::vector<std::string_view> SplitTextViews(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  size_t from = 0, boundary = 0;
  while (true) {
    size_t at = FindFrom(text, separator, from, false, boundary);
    if (at == std::string_view::npos) {
      // The remainder is kept only when it is not empty, which drops a trailing empty piece, while
      // a separator at offset 0 still gives a leading empty piece.
      if (from < text.size()) pieces.push_back(text.substr(from));
      break;
    }
    pieces.push_back(text.substr(from, at - from));
    from = at + separator.size();
    // The walk resumes from the last match's offset, a known boundary, so the text is stepped
    // through once, while the search itself starts at from, past the separator.
    boundary = at;
  }
  return pieces;
}

std::vector<Text> SplitText(const Text& text, const Text& separator) {
  const std::vector<std::string_view> views = SplitTextViews(text, separator);
  return std::vector<Text>(views.begin(), views.end());
}

namespace {

std::string Convert(const std::string& input, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  // When iconv cannot open the pair, the input comes back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return input;
  std::string out;
  out.reserve(input.size() * 2);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (r == static_cast<size_t>(-1)) {
      // E2BIG only means the 256-byte buffer is full; what it held was appended above, so the loop
      // just goes on.
      if (errno == E2BIG) continue;
      // An invalid or incomplete sequence: one '?' for one byte, then go on.
      out += '?';
      ++in;
      --inLeft;
      // The reset clears iconv's shift state after the skipped byte.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp936ToUtf8(const Text& text) { return Convert(text, "UTF-8", "CP936"); }
Text Utf8ToCp936(const std::string& text) { return Convert(text, "CP936", "UTF-8"); }

bool HasControlBytes(const Text& text) {
  // Tab, CR and LF count as control bytes too; bytes from 80 hex up never do.
  for (unsigned char b : text)
    if (b < 0x20 || b == 0x7F) return true;
  return false;
}
