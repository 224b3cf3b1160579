/*
 * Wraps nettle's DES and MD5 for byte vectors: both ECB calls go through one helper that sets the
 * key schedule and runs whole blocks, and the hex form is built from the binary digest.
 */
#include "platform/crypto.h"

#include <nettle/des.h>
#include <nettle/md5.h>

namespace {

std::vector<uint8_t> RunDes(const DesKey& key, const std::vector<uint8_t>& data, bool encrypt) {
  des_ctx ctx;
  des_set_key(&ctx, key.data());  // 0 for a weak key; the schedule is set all the same
  // Rounds down to whole 8-byte blocks: 20 bytes give 16, 7 give 0.
  size_t length = data.size() - data.size() % DES_BLOCK_SIZE;
  std::vector<uint8_t> out(length);
  // With no whole block, nettle is not called and the result is empty.
  if (length == 0) return out;
  if (encrypt)
    des_encrypt(&ctx, length, out.data(), data.data());
  else
    des_decrypt(&ctx, length, out.data(), data.data());
  return out;
}

}  // namespace

std::vector<uint8_t> DesEncryptEcb(const DesKey& key, const std::vector<uint8_t>& data) {
  return RunDes(key, data, true);
}

std::vector<uint8_t> DesDecryptEcb(const DesKey& key, const std::vector<uint8_t>& data) {
  return RunDes(key, data, false);
}

std::array<uint8_t, 16> Md5Digest(const std::vector<uint8_t>& data) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, data.size(), data.data());
  std::array<uint8_t, 16> digest{};
  md5_digest(&ctx, digest.size(), digest.data());
  return digest;
}

Text Md5Hex(const std::vector<uint8_t>& data) {
  static const char kHex[] = "0123456789abcdef";
  Text hex;
  for (uint8_t b : Md5Digest(data)) {
    // High nibble first, so byte 0x3f gives "3f".
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  return hex;
}
