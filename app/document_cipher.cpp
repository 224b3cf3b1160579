/*
 * Builds the document key from the password bytes, frames a text with its little-endian length and
 * zero padding before DES-ECB enciphering, and undoes that framing with checks. DocumentFrameFits
 * deciphers only the leading whole blocks and applies the same length rule as DecipherDocument,
 * but it does not look at the padding, so a file it passes can still fail the full read.
 */
#include "app/document_cipher.h"

#include <algorithm>

namespace {

// Moves bit i to bit 7-i: 0x01 becomes 0x80 and 0x0F becomes 0xF0.
uint8_t ReverseBits(uint8_t b) {
  uint8_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (b & (1u << i)) r |= static_cast<uint8_t>(0x80u >> i);
  return r;
}

}  // namespace

DesKey DocumentKey() {
  DesKey key{};
  const Text password = kDocumentPassword;
  for (size_t i = 0; i < password.size(); ++i) key[i % 8] ^= static_cast<uint8_t>(password[i]);
  for (uint8_t& b : key) b = ReverseBits(b);
  return key;
}

std::vector<uint8_t> EncipherDocument(const Text& text) {
  const uint32_t length = static_cast<uint32_t>(text.size());
  std::vector<uint8_t> plain;
  plain.reserve(text.size() + 12);
  // Example: a 10-byte text gives 4 length bytes plus 10 text bytes, 14 in all, padded with two
  // zeros to 16, which is two DES blocks.
  for (int i = 0; i < 4; ++i) plain.push_back(static_cast<uint8_t>(length >> (8 * i)));
  plain.insert(plain.end(), text.begin(), text.end());
  while (plain.size() % 8 != 0) plain.push_back(0);
  return DesEncryptEcb(DocumentKey(), plain);
}

bool DocumentFrameFits(const std::vector<uint8_t>& first, uint64_t fileSize, const Text& head) {
  const size_t whole = first.size() / 8 * 8;  // the blocks there are
  // With the first 32 bytes read, whole is at most 32; a shorter file yields fewer bytes, which
  // must still hold the length and the whole head.
  if (whole < 4 + head.size() || fileSize == 0 || fileSize % 8 != 0) return false;
  const std::vector<uint8_t> plain =
      DesDecryptEcb(DocumentKey(), std::vector<uint8_t>(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(whole)));
  // A deciphered result of any other size counts as a failure before it is indexed.
  if (plain.size() != whole) return false;
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(plain[i]) << (8 * i);
  // The text and its length fill the file up to less than one block of padding, and the text
  // starts with the head.
  const uint64_t used = 4ull + length;
  // Example: fileSize 16 and length 10 give used 14, leaving 2 padding bytes, which passes; length
  // 20 gives used 24, more than 16, which fails.
  return used <= fileSize && fileSize - used < 8 && length >= head.size() &&
         std::equal(head.begin(), head.end(), plain.begin() + 4,
                    [](char h, uint8_t p) { return static_cast<uint8_t>(h) == p; });
}

bool DecipherDocument(const std::vector<uint8_t>& bytes, Text& text) {
  text.clear();
  if (bytes.empty() || bytes.size() % 8 != 0) return false;
  const std::vector<uint8_t> plain = DesDecryptEcb(DocumentKey(), bytes);
  if (plain.size() != bytes.size()) return false;
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(plain[i]) << (8 * i);
  // The padding is less than one block: a longer tail is no framing of ours.
  const uint64_t used = 4ull + length;
  // The size test comes before the padding loop, so that loop never reads past plain.
  if (used > plain.size() || plain.size() - used >= 8) return false;
  for (size_t i = static_cast<size_t>(used); i < plain.size(); ++i)
    if (plain[i] != 0) return false;
  // The text is assigned only after every check passes; any failure returns it still empty from
  // the clear at entry.
  text.assign(plain.begin() + 4, plain.begin() + static_cast<std::ptrdiff_t>(used));
  return true;
}
