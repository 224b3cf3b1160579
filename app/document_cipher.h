// The framing of the document files (.aie, .aip): the document text preceded by its length as
// 4 bytes little-endian, zero-padded to a multiple of 8 bytes, and enciphered whole with DES in
// ECB mode (each 8-byte block as one big-endian 64-bit word, the standard DES byte order).
//
// The key: 8 zero bytes into which each of the 14 bytes of kDocumentPassword is XORed at
// position i mod 8 (the last six bytes land on positions 0 to 5 a second time); each key byte
// then enters the DES key schedule bit-reversed.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/crypto.h"
#include "platform/text.h"

// The fixed password: 7 two-byte characters (14 bytes in code page 936). The document files
// depend on it; changing it makes every existing document unreadable.
inline constexpr const char* kDocumentPassword = "托维林电路实验";

// The key as it enters the DES key schedule (already bit-reversed).
DesKey DocumentKey();
// Frames and enciphers a document text.
std::vector<uint8_t> EncipherDocument(const Text& text);
// The framing's first blocks: they hold the text's length and the head of the text (its
// signature line begins there), so they tell whether a file of a given size can be a document at
// all.
inline constexpr size_t kDocumentFirstBlock = 32;
// Whether a file of fileSize bytes that starts with these bytes (the first kDocumentFirstBlock,
// or all of a shorter file) can be a document of ours whose text begins with head: a size that
// is a non-zero multiple of 8, a length that fills it up to the last block, as DecipherDocument
// wants it, and the text's first bytes those of head (at most kDocumentFirstBlock - 4 bytes).
// Lets a reader refuse a large foreign or crafted file without reading it whole.
bool DocumentFrameFits(const std::vector<uint8_t>& first, uint64_t fileSize, const Text& head);
// Deciphers a document file and checks its framing: a size that is a non-zero multiple of 8,
// a length that fits and zero padding after the text. False (text emptied) when it is no
// document of ours.
bool DecipherDocument(const std::vector<uint8_t>& bytes, Text& text);
