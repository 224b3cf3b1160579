// DES (FIPS 46) in ECB mode and the MD5 digest (RFC 1321), through nettle. The document
// framing (length prefix, padding, key derivation) belongs to the documents' code.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/text.h"

using DesKey = std::array<uint8_t, 8>;

// Enciphers or deciphers whole 8-byte blocks independently. Parity bits are ignored and weak
// keys are used as they are. A trailing partial block (a length that is no multiple of 8) is
// left out of the result.
std::vector<uint8_t> DesEncryptEcb(const DesKey& key, const std::vector<uint8_t>& data);
std::vector<uint8_t> DesDecryptEcb(const DesKey& key, const std::vector<uint8_t>& data);

std::array<uint8_t, 16> Md5Digest(const std::vector<uint8_t>& data);
// The digest as 32 lowercase hex digits.
Text Md5Hex(const std::vector<uint8_t>& data);
