// The document framing: key from the password, length prefix, padding, DES blocks.
#include <gtest/gtest.h>

#include "app/document_cipher.h"

namespace {

std::vector<uint8_t> Hex(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

TEST(DocumentCipher, PasswordIsSevenTwoByteCharactersAndKeyIsFoldedAndBitReversed) {
  // "托维林电路实验" in code page 936: CD D0 CE AC C1 D6 B5 E7 | C2 B7 CA B5 D1 E9. The last six
  // bytes fold onto positions 0..5: 0F 67 04 19 10 3F B5 E7, each then bit-reversed.
  ASSERT_EQ(Text(kDocumentPassword).size(), 14u);
  EXPECT_EQ(Text(kDocumentPassword), Text("\xCD\xD0\xCE\xAC\xC1\xD6\xB5\xE7\xC2\xB7\xCA\xB5\xD1\xE9"));
  const DesKey key = DocumentKey();
  EXPECT_EQ(std::vector<uint8_t>(key.begin(), key.end()), Hex("f0e6209808fcade7"));
}

TEST(DocumentCipher, FramesTextAsLengthTextAndZeroPaddingInBigEndianDesBlocks) {
  // Computed apart from the program (openssl des-ecb, key f0e6209808fcade7, no padding) over
  // the plain blocks 02000000 4142 0000 and 09000000 "电源1∧AB" 000000.
  EXPECT_EQ(EncipherDocument("AB"), Hex("af42ebe87085867e"));
  EXPECT_EQ(EncipherDocument("电源1∧AB"), Hex("8a3493b1932ead659e823f449efc4e3b"));
  // A length prefix and text that fill whole blocks get no padding block; the empty text is
  // one block of its zero length.
  EXPECT_EQ(EncipherDocument("ABCD").size(), 8u);
  EXPECT_EQ(EncipherDocument("ABCDE").size(), 16u);
  EXPECT_EQ(EncipherDocument("").size(), 8u);
}

TEST(DocumentCipher, DeciphersWhatItEnciphersAndRefusesBadFraming) {
  for (const Text& text : {Text(""), Text("A"), Text("ABCD"), Text("电源1∧■\r\n"), Text(1000, 'x')}) {
    Text back = "junk";
    ASSERT_TRUE(DecipherDocument(EncipherDocument(text), back)) << text.size();
    EXPECT_EQ(back, text);
  }
  const std::vector<uint8_t> good = EncipherDocument("电源1∧AB");
  Text out = "left";
  // Empty, cut short, one byte too many.
  EXPECT_FALSE(DecipherDocument({}, out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(DecipherDocument(std::vector<uint8_t>(good.begin(), good.end() - 3), out));
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  EXPECT_FALSE(DecipherDocument(longer, out));
  // A whole extra block: the length no longer accounts for the size.
  std::vector<uint8_t> extra = good;
  extra.insert(extra.end(), good.begin(), good.begin() + 8);
  EXPECT_FALSE(DecipherDocument(extra, out));
  // A damaged block: the padding or the length no longer fits (plain bytes of another file).
  std::vector<uint8_t> damaged = good;
  damaged[12] ^= 0x55;
  EXPECT_FALSE(DecipherDocument(damaged, out));
  // Bytes enciphered with another key.
  DesKey other{};
  EXPECT_FALSE(DecipherDocument(DesEncryptEcb(other, Hex("0900000041424344")), out));
}

}  // namespace
