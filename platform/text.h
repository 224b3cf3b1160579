// Texts are code-page-936 byte strings: lengths and positions count bytes, from 1.
// Find, replace and split step over whole characters (a lead byte 0x81..0xFE takes the
// next byte with it).
#pragma once
#include <string>
#include <string_view>
#include <vector>

using Text = std::string;

inline int TextLength(const Text& text) { return static_cast<int>(text.size()); }
// The first n bytes (all when n exceeds the length, none when n <= 0).
Text TextLeft(const Text& text, int count);
// The last n bytes.
Text TextRight(const Text& text, int count);
// From byte position start (1-based), count bytes; count < 0 means to the end.
Text TextMid(const Text& text, int start, int count = -1);

// 1-based position of the first occurrence of what at or after byte position start, stepping
// over whole characters; -1 when absent. An empty what is never found.
int FindText(const Text& text, const Text& what, int start = 1);

// True when the text holds a control byte (below 20 hex, or 7F).
bool HasControlBytes(const Text& text);

// Replaces every occurrence of what with replacement, left to right over whole characters.
// ignoreCase compares ASCII letters without case.
Text ReplaceText(const Text& text, const Text& what, const Text& replacement, bool ignoreCase = true);

// Splits at every separator; keeps leading and inner empty pieces and drops a trailing empty
// one ("a■b■" at "■" gives "a", "b"). An empty text gives no pieces.
std::vector<Text> SplitText(const Text& text, const Text& separator);
// The same pieces as views into the text (valid while the text is), for a long text whose
// pieces are only looked at: no piece is copied.
std::vector<std::string_view> SplitTextViews(std::string_view text, std::string_view separator);

// True when byte i (0-based) starts a two-byte character.
inline bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Conversions at the edges (screen, file names, shown messages). Bytes that do not convert
// are replaced by '?', so a conversion never fails.
std::string Cp936ToUtf8(const Text& text);
Text Utf8ToCp936(const std::string& text);
