/*
 * Converts between a Picture and the bytes of a BMP file. A Picture's 32-bit pixels hold red in
 * the low byte, green in the next byte and blue in bits 16 to 23, with the top row first. Encoding
 * always writes a 54-byte header followed by 24-bit uncompressed rows, stored bottom-up and padded
 * to four bytes. Decoding reads several header and pixel variants into that same layout, resolving
 * palettes and scaling bit-field channels through MakeField and Channel. All header fields are
 * little-endian and go through the small read and put helpers.
 */
#include "platform/bmp.h"

#include <cstring>

namespace {

uint32_t ReadU16(const unsigned char* p) { return p[0] | (p[1] << 8); }
// The top byte is cast before shifting so the shift into bit 31 is done unsigned rather than on a
// promoted int.
uint32_t ReadU32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
// A signed read lets a negative height mark top-down rows.
int32_t ReadI32(const unsigned char* p) { return static_cast<int32_t>(ReadU32(p)); }

void PutU16(std::vector<unsigned char>& out, size_t at, uint32_t v) {
  out[at] = v & 0xFF;
  out[at + 1] = (v >> 8) & 0xFF;
}
void PutU32(std::vector<unsigned char>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
}

// One channel of a bit-field pixel, scaled to 0..255.
struct Field {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
};
// For example, mask 0x7C00 gives shift 10 and max 31. The loop ends because the mask is nonzero.
Field MakeField(uint32_t mask) {
  Field f;
  f.mask = mask;
  if (mask == 0) return f;
  while (!((mask >> f.shift) & 1)) ++f.shift;
  f.max = mask >> f.shift;
  return f;
}
uint32_t Channel(const Field& f, uint32_t value) {
  if (f.mask == 0) return 0;
  // The result is rounded to the nearest value: a raw 16 with max 31 gives (16*255+15)/31 = 132. A
  // zero mask yields 0.
  return static_cast<uint32_t>((static_cast<uint64_t>((value & f.mask) >> f.shift) * 255 + f.max / 2) / f.max);
}

}  // namespace

std::vector<unsigned char> EncodeBmp(int width, int height, const uint32_t* pixels) {
  // Negative sizes or missing pixels produce a header-only 0 by 0 image.
  if (width < 0 || height < 0 || (pixels == nullptr && width > 0 && height > 0)) {
    width = 0;
    height = 0;
  }
  // For example, width 5 needs 15 bytes per row, which rounds up to a stride of 16.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
  const size_t imageSize = stride * static_cast<size_t>(height);
  // The 54 bytes are the 14-byte file header plus the 40-byte info header. Zero filling covers row
  // padding and the unset fields.
  std::vector<unsigned char> out(54 + imageSize, 0);
  out[0] = 'B';
  out[1] = 'M';
  PutU32(out, 2, static_cast<uint32_t>(out.size()));
  PutU32(out, 10, 54);
  PutU32(out, 14, 40);
  PutU32(out, 18, static_cast<uint32_t>(width));
  PutU32(out, 22, static_cast<uint32_t>(height));  // positive: bottom-up rows
  PutU16(out, 26, 1);
  PutU16(out, 28, 24);
  PutU32(out, 30, 0);  // BI_RGB
  PutU32(out, 34, static_cast<uint32_t>(imageSize));
  // 3780 pixels per metre.
  PutU32(out, 38, 3780);  // 96 DPI
  PutU32(out, 42, 3780);
  for (int row = 0; row < height; ++row) {
    // Picture rows run top first, so BMP row 0 takes the Picture's last row.
    const uint32_t* src = pixels + static_cast<size_t>(height - 1 - row) * width;
    unsigned char* dst = out.data() + 54 + stride * row;
    for (int x = 0; x < width; ++x) {
      const uint32_t c = src[x];
      dst[3 * x] = (c >> 16) & 0xFF;     // blue
      dst[3 * x + 1] = (c >> 8) & 0xFF;  // green
      dst[3 * x + 2] = c & 0xFF;         // red
    }
  }
  return out;
}

std::vector<unsigned char> EncodeBmp(const Picture& picture) {
  // A pixel count that does not match width times height also yields the empty image.
  if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
    return EncodeBmp(0, 0, nullptr);
  }
  return EncodeBmp(picture.width, picture.height, picture.pixels.data());
}

// Reads uncompressed BMPs (BI_RGB at 1, 4, 8, 16, 24 and 32 bits, BI_BITFIELDS at 16 and 32)
// with core (12-byte) or Windows (40-byte and later) headers, bottom-up or top-down. Compressed
// forms (RLE, embedded JPEG/PNG) are refused. Pixel data must be complete; alpha is ignored.
bool DecodeBmp(const unsigned char* data, size_t size, Picture& out) {
  // Resetting first means every failure leaves an empty picture.
  out = Picture();
  // 26 bytes are the file header plus the smallest (12-byte) core header.
  if (data == nullptr || size < 26 || data[0] != 'B' || data[1] != 'M') return false;
  const uint64_t pixelOffset = ReadU32(data + 10);
  const uint64_t headerSize = ReadU32(data + 14);
  if (headerSize != 12 && headerSize < 40) return false;
  if (14 + headerSize > size) return false;
  const unsigned char* h = data + 14;

  int64_t width = 0;
  int64_t height = 0;
  uint32_t bits = 0;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
  // Palette entries are 4 bytes after Windows headers and 3 after a core header.
  size_t paletteEntry = 4;
  uint64_t paletteStart = 14 + headerSize;
  bool topDown = false;
  uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
  if (headerSize == 12) {
    // Core headers hold unsigned 16-bit sizes, so their rows are always bottom-up.
    width = ReadU16(h + 4);
    height = ReadU16(h + 6);
    bits = ReadU16(h + 10);
    paletteEntry = 3;
  } else {
    width = ReadI32(h + 4);
    height = ReadI32(h + 8);
    bits = ReadU16(h + 14);
    compression = ReadU32(h + 16);
    coloursUsed = ReadU32(h + 32);
    if (height < 0) {
      topDown = true;
      height = -height;
    }
    if (compression == 3 || compression == 6) {  // BI_BITFIELDS, BI_ALPHABITFIELDS
      // Headers of 52 bytes or more carry the masks inside. A 40-byte header is followed by 12
      // mask bytes, or 16 when an alpha mask is present (skipped here), and the palette start
      // moves past them.
      if (headerSize >= 52) {
        for (int i = 0; i < 3; ++i) masks[i] = ReadU32(h + 40 + 4 * i);
      } else {
        const uint64_t extra = compression == 3 ? 12 : 16;
        if (paletteStart + extra > size) return false;
        for (int i = 0; i < 3; ++i) masks[i] = ReadU32(data + paletteStart + 4 * i);
        paletteStart += extra;
      }
    } else if (bits == 16) {
      masks[0] = 0x7C00;
      masks[1] = 0x03E0;
      masks[2] = 0x001F;
    }
  }
  // Each side is checked before the product is formed; both fit in 32 bits, so the 64-bit product
  // cannot overflow.
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels) {
    return false;
  }
  const bool paletted = bits == 1 || bits == 4 || bits == 8;
  if (!paletted && bits != 16 && bits != 24 && bits != 32) return false;
  if (compression == 3 || compression == 6) {
    if (bits != 16 && bits != 32) return false;
  } else if (compression != 0) {
    return false;
  }

  // For example, width 5 at 4 bits is 20 bits, which pads to 4 bytes per row.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
  // The pixel data must start after the palette or masks and fit completely. Testing pixelOffset
  // against size first keeps the subtraction from wrapping.
  if (pixelOffset < paletteStart || pixelOffset > size ||
      stride * static_cast<uint64_t>(height) > size - pixelOffset) {
    return false;
  }

  uint32_t palette[256] = {};
  if (paletted) {
    // A count of 0, or one above 2^bits, means the full table, for example 256 entries at 8 bits.
    // It is then cut to what fits before the pixel data, and any entries not read stay 0.
    uint64_t count = coloursUsed == 0 || coloursUsed > (1u << bits) ? (1u << bits) : coloursUsed;
    const uint64_t room = (pixelOffset - paletteStart) / paletteEntry;
    if (count > room) count = room;
    for (uint64_t i = 0; i < count; ++i) {
      const unsigned char* p = data + paletteStart + i * paletteEntry;
      palette[i] = p[2] | (p[1] << 8) | (p[0] << 16);  // stored B, G, R
    }
  }
  const Field red = MakeField(masks[0]);
  const Field green = MakeField(masks[1]);
  const Field blue = MakeField(masks[2]);
  // 32-bit BI_RGB reads its bytes directly and ignores the fourth byte.
  const bool plain32 = bits == 32 && compression == 0;

  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.resize(static_cast<size_t>(width * height));
  for (int64_t row = 0; row < height; ++row) {
    const unsigned char* src = data + pixelOffset + stride * static_cast<uint64_t>(row);
    const int64_t y = topDown ? row : height - 1 - row;
    uint32_t* dst = out.pixels.data() + y * width;
    for (int64_t x = 0; x < width; ++x) {
      uint32_t c = 0;
      switch (bits) {
        // The most significant bit comes first: x = 10 reads byte 1, shifted right by 5.
        case 1: c = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
        // The high nibble holds the even pixel.
        case 4: c = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F]; break;
        case 8: c = palette[src[x]]; break;
        case 24: c = src[3 * x + 2] | (src[3 * x + 1] << 8) | (src[3 * x] << 16); break;
        case 16:
        case 32: {
          if (plain32) {
            c = src[4 * x + 2] | (src[4 * x + 1] << 8) | (src[4 * x] << 16);
            break;
          }
          const uint32_t v = bits == 16 ? ReadU16(src + 2 * x) : ReadU32(src + 4 * x);
          // Each channel is scaled to 0..255 and packed in the same order as a palette entry.
          c = Channel(red, v) | (Channel(green, v) << 8) | (Channel(blue, v) << 16);
          break;
        }
      }
      dst[x] = c;
    }
  }
  return true;
}
