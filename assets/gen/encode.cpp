// File writers: BMP, GIF (giflib), JPEG (libjpeg), cursor and WAV.
#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <stdexcept>
#include <unordered_map>

#include "gen.h"

namespace gen {
namespace {

// Builds complete file images in memory from 0xRRGGBB pixel vectors or 16-bit samples: BMP, GIF,
// JPEG, a 32 x 32 cursor and PCM WAV. Put16 and Put32 append little-endian fields for the BMP,
// cursor and WAV headers. For GIF, EncodeGif counts the distinct colours and puts the kept colours
// first in the palette. It uses the exact colours when there are 256 or fewer, otherwise
// MakePalette's median cut, then maps each colour through Nearest before giflib writes the rows
// via GifWrite. Encoding failures throw std::runtime_error.
void Put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// Median cut over the distinct colours, weighted by pixel count. The colours in `keep` get
// palette entries of their own, exactly, so a white-transparent background stays exact white,
// an OR-ed background exact black and a body colour matches the picture it is copied over.
struct Box {
  // One box of the median cut: distinct colours paired with how many pixels have each.
  std::vector<std::pair<uint32_t, uint32_t>> colours;  // colour, count
};

// Channel 0 is red, 1 green, 2 blue, so Channel(0x123456, 1) is 0x34.
int Channel(uint32_t c, int ch) { return (c >> (16 - 8 * ch)) & 0xFF; }

std::vector<uint32_t> MakePalette(const std::unordered_map<uint32_t, uint32_t>& counts,
                                  const std::vector<uint32_t>& keep) {
  std::vector<uint32_t> palette = keep;
  std::vector<Box> boxes(1);
  for (auto& kv : counts)
    if (std::find(keep.begin(), keep.end(), kv.first) == keep.end())
      boxes[0].colours.push_back(kv);
  if (boxes[0].colours.empty()) return palette;
  // Kept colours take their entries first, so the boxes may add only enough to reach 256 in all.
  const size_t wanted = 256 - keep.size();
  while (boxes.size() < wanted) {
    // Split the box with the widest channel range (ties: most pixels).
    int best = -1, bestRange = 0, bestCh = 0;
    for (size_t i = 0; i < boxes.size(); i++) {
      // A single-colour box cannot split; if every box is a single colour, best stays -1 and the
      // loop stops early.
      if (boxes[i].colours.size() < 2) continue;
      for (int ch = 0; ch < 3; ch++) {
        int lo = 255, hi = 0;
        for (auto& c : boxes[i].colours) {
          lo = std::min(lo, Channel(c.first, ch));
          hi = std::max(hi, Channel(c.first, ch));
        }
        // bestRange starts at 0, so a channel with no spread never wins, and a later equal range
        // does not replace an earlier one.
        if (hi - lo > bestRange) {
          bestRange = hi - lo;
          best = static_cast<int>(i);
          bestCh = ch;
        }
      }
    }
    if (best < 0) break;
    auto& cs = boxes[best].colours;
    std::sort(cs.begin(), cs.end(), [&](auto& a, auto& b) {
      return Channel(a.first, bestCh) < Channel(b.first, bestCh);
    });
    uint64_t total = 0;
    for (auto& c : cs) total += c.second;
    uint64_t run = 0;
    // Walk the sorted colours until the lower part holds at least half the pixels; cut stays
    // between 1 and size-1, so both halves are non-empty. Counts 1, 1, 6 give cut 2: {1, 1} and
    // {6}.
    size_t cut = 1;
    for (size_t i = 0; i + 1 < cs.size(); i++) {
      run += cs[i].second;
      cut = i + 1;
      if (run * 2 >= total) break;
    }
    Box other;
    other.colours.assign(cs.begin() + cut, cs.end());
    cs.resize(cut);
    boxes.push_back(std::move(other));
  }
  // Each box becomes its pixel-weighted mean colour; n is never zero because every box holds
  // colours with counts of at least 1.
  for (auto& b : boxes) {
    double s[3] = {0, 0, 0}, n = 0;
    for (auto& c : b.colours) {
      for (int ch = 0; ch < 3; ch++) s[ch] += Channel(c.first, ch) * double(c.second);
      n += c.second;
    }
    uint32_t c = 0;
    for (int ch = 0; ch < 3; ch++) c = (c << 8) | uint32_t(std::lround(s[ch] / n));
    palette.push_back(c);
  }
  return palette;
}

// Squared RGB distance; only a strictly smaller distance replaces the best, so on ties the earlier
// entries, the kept colours, win.
int Nearest(const std::vector<uint32_t>& palette, uint32_t c) {
  int best = 0;
  long bestD = 1L << 40;
  for (size_t i = 0; i < palette.size(); i++) {
    long d = 0;
    for (int ch = 0; ch < 3; ch++) {
      long e = Channel(palette[i], ch) - Channel(c, ch);
      d += e * e;
    }
    if (d < bestD) {
      bestD = d;
      best = static_cast<int>(i);
      if (d == 0) break;
    }
  }
  return best;
}

// giflib's output callback: appends each block to the vector handed to EGifOpen as user data.
int GifWrite(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
  out->insert(out->end(), data, data + n);
  return n;
}

void JpegCheck(bool ok) {
  if (!ok) throw std::runtime_error("jpeg encoding failed");
}

}  // namespace

std::vector<unsigned char> EncodeBmp(const std::vector<uint32_t>& px, int w, int h) {
  // BMP rows are padded to a multiple of 4 bytes: width 34 gives 102 bytes, padded to 104.
  const int stride = (w * 3 + 3) & ~3;
  std::vector<unsigned char> b;
  b.reserve(54 + stride * h);
  b.push_back('B');
  b.push_back('M');
  // 54 is the 14-byte file header plus the 40-byte info header.
  Put32(b, 54 + stride * h);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, w);
  // A positive height means the rows are stored bottom-up, which is why the loop below starts at
  // row h - 1.
  Put32(b, h);
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, stride * h);
  Put32(b, 3780);  // 96 DPI
  Put32(b, 3780);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = h - 1; y >= 0; y--) {
    for (int x = 0; x < w; x++) {
      uint32_t c = px[y * w + x];
      // Each pixel is written in blue, green, red order.
      b.push_back(c & 0xFF);
      b.push_back((c >> 8) & 0xFF);
      b.push_back((c >> 16) & 0xFF);
    }
    for (int i = w * 3; i < stride; i++) b.push_back(0);
  }
  return b;
}

std::vector<unsigned char> EncodeGif(const std::vector<uint32_t>& px, int w, int h) {
  std::unordered_map<uint32_t, uint32_t> counts;
  for (uint32_t c : px) counts[c]++;
  // The top-left pixel always gets entry 0; white and black follow when present and different from
  // it. px must not be empty.
  std::vector<uint32_t> keep{px[0]};
  for (uint32_t c : {kWhite, kBlack})
    if (counts.count(c) && c != px[0]) keep.push_back(c);
  std::vector<uint32_t> palette;
  // With 256 or fewer colours the palette is exact, so every colour maps to itself.
  if (counts.size() <= 256) {
    palette = keep;
    for (auto& kv : counts)
      if (std::find(keep.begin(), keep.end(), kv.first) == keep.end()) palette.push_back(kv.first);
  } else {
    palette = MakePalette(counts, keep);
  }
  std::unordered_map<uint32_t, int> index;
  for (auto& kv : counts) index[kv.first] = Nearest(palette, kv.first);

  // Smallest colour-table size that is a power of two, at least 2: 5 colours give bits 3 and 8
  // entries, the unused ones black.
  int bits = 1;
  while ((1 << bits) < static_cast<int>(palette.size())) bits++;
  ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
  for (int i = 0; i < (1 << bits); i++) {
    uint32_t c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
    map->Colors[i].Red = Channel(c, 0);
    map->Colors[i].Green = Channel(c, 1);
    map->Colors[i].Blue = Channel(c, 2);
  }
  std::vector<unsigned char> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, GifWrite, &error);
  if (!gif) throw std::runtime_error("EGifOpen failed");
  // Later steps are skipped once one fails, but EGifCloseFile still runs so the handle is
  // released.
  bool ok = EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(w);
  for (int y = 0; ok && y < h; y++) {
    for (int x = 0; x < w; x++) row[x] = static_cast<GifPixelType>(index[px[y * w + x]]);
    ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
  }
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  GifFreeMapObject(map);
  if (!ok) throw std::runtime_error("GIF encoding failed");
  return out;
}

std::vector<unsigned char> EncodeJpeg(const std::vector<uint32_t>& px, int w, int h,
                                      int quality) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  // 4:4:4: each 8 x 8 block stands alone, so a block the drawing does not touch stays exact white.
  for (int i = 0; i < c.num_components; i++) {
    c.comp_info[i].h_samp_factor = 1;
    c.comp_info[i].v_samp_factor = 1;
  }
  c.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(w * 3);
  while (c.next_scanline < c.image_height) {
    // next_scanline advances by one with each row written.
    const uint32_t* src = &px[c.next_scanline * w];
    for (int x = 0; x < w; x++) {
      row[x * 3] = Channel(src[x], 0);
      row[x * 3 + 1] = Channel(src[x], 1);
      row[x * 3 + 2] = Channel(src[x], 2);
    }
    JSAMPROW r = row.data();
    JpegCheck(jpeg_write_scanlines(&c, &r, 1) == 1);
  }
  jpeg_finish_compress(&c);
  // Copy the compressed bytes out of libjpeg's buffer before it is freed.
  std::vector<unsigned char> out(mem, mem + size);
  jpeg_destroy_compress(&c);
  free(mem);
  return out;
}

std::vector<unsigned char> EncodeCur(const std::vector<uint32_t>& argb, int hotX, int hotY) {
  std::vector<unsigned char> b;
  Put16(b, 0);
  Put16(b, 2);  // cursor
  Put16(b, 1);
  b.push_back(32);
  b.push_back(32);
  b.push_back(0);
  b.push_back(0);
  Put16(b, hotX);
  Put16(b, hotY);
  // Image size: 40-byte header, 32 x 32 x 4 colour bytes and a 1-bit mask of 32 rows x 4 bytes;
  // the image starts at offset 22, after the 6-byte directory and one 16-byte entry.
  Put32(b, 40 + 32 * 32 * 4 + 32 * 4);
  Put32(b, 22);
  Put32(b, 40);
  Put32(b, 32);
  // The height field counts the colour image and the mask together, so it is doubled.
  Put32(b, 64);  // colour and mask
  Put16(b, 1);
  Put16(b, 32);
  Put32(b, 0);
  Put32(b, 32 * 32 * 4 + 32 * 4);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = 31; y >= 0; y--)
    for (int x = 0; x < 32; x++) {
      uint32_t c = argb[y * 32 + x];
      // Fully transparent pixels are written as all zero.
      if ((c >> 24) == 0) c = 0;
      b.push_back(c & 0xFF);
      b.push_back((c >> 8) & 0xFF);
      b.push_back((c >> 16) & 0xFF);
      b.push_back(c >> 24);
    }
  for (int y = 31; y >= 0; y--)
    for (int byte = 0; byte < 4; byte++) {
      unsigned char m = 0;
      for (int bit = 0; bit < 8; bit++)
        if ((argb[y * 32 + byte * 8 + bit] >> 24) == 0) m |= 0x80 >> bit;
      b.push_back(m);
    }
  return b;
}

std::vector<unsigned char> EncodeWav(const std::vector<int16_t>& s, int channels, int rate) {
  std::vector<unsigned char> b;
  // s holds interleaved samples of all channels, 2 bytes each.
  const uint32_t data = static_cast<uint32_t>(s.size() * 2);
  for (char ch : std::string("RIFF")) b.push_back(ch);
  // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow plus
  // the data.
  Put32(b, 36 + data);
  for (char ch : std::string("WAVEfmt ")) b.push_back(ch);
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, channels);
  Put32(b, rate);
  // Bytes per second, then bytes per frame (block align), for 16-bit samples.
  Put32(b, rate * channels * 2);
  Put16(b, channels * 2);
  Put16(b, 16);
  for (char ch : std::string("data")) b.push_back(ch);
  Put32(b, data);
  for (int16_t v : s) Put16(b, static_cast<uint16_t>(v));
  return b;
}

}  // namespace gen
