/*
 * Builds small BMP, GIF and JPEG files in memory and checks the picture decoders, the handle store
 * and its deferred loads against them. BMPs are laid out byte by byte, GIFs go through giflib's
 * writer and JPEGs through libjpeg. Decoded pixels are compared as 0x00BBGGRR words, top row
 * first: BMP bytes arrive blue first and GIF red {255, 0, 0} reads back as 0x0000FF. The store
 * keeps its handles and count across calls, so each store test opens and closes with
 * ResetPictureStore, and refusals are checked to leave the pixels empty and give handle 0.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>

#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/picture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian, as every BMP field is: 0x1234 puts 0x34 at b[at] and 0x12 after it.
void Put16(Bytes& b, size_t at, uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
// Little-endian 32-bit field; the caller has already sized b past at + 3.
void Put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A BMP with a 40-byte header (or 12 for the core form) around the given palette and rows (rows
// as stored: bottom row first unless height < 0). Extra header words (bit masks) go after the
// header.
Bytes MakeBmp(int width, int height, int bits, uint32_t compression, const Bytes& palette,
              const Bytes& rows, const Bytes& masks = {}, bool core = false) {
  // 12 selects the core header with 16-bit sizes; 40 the info header with compression.
  const size_t headerSize = core ? 12 : 40;
  // Where the rows begin: 14 bytes of file header, the info header, masks, palette. Example: 8-bit
  // with a three-colour palette, 14 + 40 + 0 + 12 = 66.
  const size_t offset = 14 + headerSize + masks.size() + palette.size();
  Bytes b(offset, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 10, static_cast<uint32_t>(offset));
  Put32(b, 14, static_cast<uint32_t>(headerSize));
  // The core header has no compression field, so compression is not written for it.
  if (core) {
    Put16(b, 18, width);
    Put16(b, 20, height);
    Put16(b, 22, 1);
    Put16(b, 24, bits);
  } else {
    Put32(b, 18, static_cast<uint32_t>(width));
    Put32(b, 22, static_cast<uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, bits);
    Put32(b, 30, compression);
  }
  std::copy(masks.begin(), masks.end(), b.begin() + 14 + headerSize);
  std::copy(palette.begin(), palette.end(), b.begin() + 14 + headerSize + masks.size());
  // Rows are appended as given, so the caller pads each to 4 bytes, as the 2-pixel 24-bit cases do
  // with two zeros.
  b.insert(b.end(), rows.begin(), rows.end());
  // The file size can only be written once the rows are in.
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  return b;
}

// giflib output callback: appends to the Bytes passed as UserData; returning length reports every
// byte taken.
int GifWrite(GifFileType* gif, const GifByteType* data, int length) {
  Bytes* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

// Defaults: a 3x2 frame filling a 3x2 screen, no transparency (-1 means no graphics control
// block), indexes red, green, blue, white, red, green.
struct GifLayout {
  int screenWidth = 3, screenHeight = 2;
  int left = 0, top = 0, width = 3, height = 2;
  bool interlace = false;
  int transparent = -1;
  std::vector<unsigned char> indexes;  // rows top to bottom

  GifLayout() {
    static const unsigned char kIndexes[] = {0, 1, 2, 3, 0, 1};
    indexes.assign(std::begin(kIndexes), std::end(kIndexes));
  }
};

Bytes MakeGif(const GifLayout& layout) {
  Bytes out;
  int error = 0;
  // &out becomes UserData, so GifWrite fills the returned vector.
  GifFileType* gif = EGifOpen(&out, GifWrite, &error);
  GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  // GIF89 is chosen because the graphics control extension for transparency belongs to it.
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, layout.screenWidth, layout.screenHeight, 2, 0, map);
  if (layout.transparent >= 0) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.DelayTime = 0;
    control.TransparentColor = layout.transparent;
    GifByteType extension[4];
    const size_t n = EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), extension);
  }
  EGifPutImageDesc(gif, layout.left, layout.top, layout.width, layout.height, layout.interlace, nullptr);
  std::vector<int> order;
  // The writer takes rows in stored order, so interlaced rows are sent pass by pass: starts 0, 4,
  // 2, 1, steps 8, 8, 4, 2. For height 10 that is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  if (layout.interlace) {
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int y = starts[pass]; y < layout.height; y += steps[pass]) order.push_back(y);
    }
  } else {
    for (int y = 0; y < layout.height; ++y) order.push_back(y);
  }
  std::vector<GifPixelType> row(static_cast<size_t>(layout.width));
  for (int y : order) {
    for (int x = 0; x < layout.width; ++x) row[x] = layout.indexes[static_cast<size_t>(y * layout.width + x)];
    EGifPutLine(gif, row.data(), layout.width);
  }
  // Closing writes the trailer byte that ends the file.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// A JPEG of width x height in one colour (0x00BBGGRR), or grey when components is 1.
Bytes MakeJpeg(int width, int height, uint32_t colour, int components = 3, bool progressive = false) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // jpeg_mem_dest allocates buffer and sets size; it is copied out and freed with std::free only
  // after destroy.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = components;
  info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * components);
  // Every row is the same, so one row is built and written height times; red comes from the low
  // byte.
  for (int x = 0; x < width; ++x) {
    if (components == 3) {
      row[3 * x] = colour & 0xFF;
      row[3 * x + 1] = (colour >> 8) & 0xFF;
      row[3 * x + 2] = (colour >> 16) & 0xFF;
    } else {
      row[x] = colour & 0xFF;
    }
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

// Compares the three low bytes one by one, ignoring bits 24 to 31. Example: 0x2183DF against
// 0x2080E0 differs by 1, 3 and 1, within a slack of 4.
void ExpectNear(uint32_t actual, uint32_t expected, int slack) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
    EXPECT_LE(std::abs(a - e), slack) << std::hex << actual << " vs " << expected;
  }
}

}  // namespace

TEST(DecodeBmp, EveryCommonForm) {
  const Bytes palette2 = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};               // black, white
  const Bytes palette4 = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0};     // blue, green, red
  struct Case {
    const char* name;
    Bytes file;
    int width, height;
    std::vector<uint32_t> pixels;  // top row first
  };
  // Palette entries are blue, green, red, reserved. 1-bit reads MSB first: 0b10100000, 0b01000000
  // give white, black, white, six blacks, white. 4-bit takes the high nibble first. 32-bit ignores
  // the fourth byte. The 5-5-5 word 0x001F is full blue. The bit-field masks put red in the top
  // byte, so 0x44332211 reads as 0x223344.
  const Case cases[] = {
      {"24-bit bottom-up", MakeBmp(2, 2, 24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}), 2, 2,
       {0x07'08'09, 0x0A'0B'0C, 0x01'02'03, 0x04'05'06}},
      {"24-bit top-down", MakeBmp(2, -2, 24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}), 2, 2,
       {0x01'02'03, 0x04'05'06, 0x07'08'09, 0x0A'0B'0C}},
      {"1-bit", MakeBmp(10, 1, 1, 0, palette2, {0b10100000, 0b01000000, 0, 0}), 10, 1,
       {0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0, 0, 0, 0, 0xFFFFFF}},
      {"4-bit", MakeBmp(3, 1, 4, 0, palette4, {0x01, 0x20, 0, 0}), 3, 1, {0xFF0000, 0x00FF00, 0x0000FF}},
      {"8-bit, index past the palette is black", MakeBmp(3, 1, 8, 0, palette4, {2, 0, 200, 0}), 3, 1,
       {0x0000FF, 0xFF0000, 0}},
      {"32-bit", MakeBmp(1, 2, 32, 0, {}, {1, 2, 3, 0x80, 4, 5, 6, 0xFF}), 1, 2, {0x040506, 0x010203}},
      {"16-bit 5-5-5", MakeBmp(2, 1, 16, 0, {}, {0x1F, 0x00, 0x00, 0x7C}), 2, 1, {0xFF0000, 0x0000FF}},
      {"32-bit bit fields",
       MakeBmp(1, 1, 32, 3, {}, {0x11, 0x22, 0x33, 0x44},
               {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00}),
       1, 1, {0x223344}},
      {"core header", MakeBmp(1, 1, 24, 0, {}, {9, 8, 7, 0}, {}, true), 1, 1, {0x090807}},
  };
  // The same picture is reused, so each case must replace the previous dimensions and pixels.
  for (const Case& c : cases) {
    Picture picture;
    ASSERT_TRUE(DecodeBmp(c.file.data(), c.file.size(), picture)) << c.name;
    EXPECT_EQ(picture.width, c.width) << c.name;
    EXPECT_EQ(picture.height, c.height) << c.name;
    EXPECT_EQ(picture.pixels, c.pixels) << c.name;
  }
}

TEST(DecodeBmp, RefusesWhatItCannotRead) {
  const Bytes good = MakeBmp(2, 2, 24, 0, {}, Bytes(16, 7));
  Picture picture;
  ASSERT_TRUE(DecodeBmp(good.data(), good.size(), picture));
  // Every cut, from empty up to one byte short, fails and clears pixels that the full decode above
  // had filled.
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(DecodeBmp(good.data(), n, picture)) << "cut at " << n;
    EXPECT_TRUE(picture.pixels.empty());
  }
  struct Case {
    const char* name;
    Bytes file;
  };
  // Each copy changes one field of the good file: width at 18, height at 22, compression at 30,
  // bits at 28, row offset at 10, header size at 14.
  Bytes huge = good;
  Put32(huge, 18, 1000000);
  Put32(huge, 22, 1000000);
  Bytes wide = good;
  Put32(wide, 18, 0x7FFFFFFF);
  Bytes lowest = good;
  Put32(lowest, 22, 0x80000000);
  Bytes zero = good;
  Put32(zero, 18, 0);
  Bytes rle = good;
  Put32(rle, 30, 1);
  Bytes bits = good;
  Put16(bits, 28, 7);
  Bytes offset = good;
  Put32(offset, 10, 0xFFFFFFF0);
  Bytes header = good;
  Put32(header, 14, 0xFFFFFFF0);
  const Case cases[] = {{"absurd size", huge}, {"absurd width", wide},  {"height INT_MIN", lowest},
                        {"zero width", zero},  {"RLE", rle},            {"7 bits", bits},
                        {"offset beyond", offset}, {"header beyond", header}, {"not a BMP", Bytes{'B', 'X', 0, 0}}};
  for (const Case& c : cases) {
    EXPECT_FALSE(DecodeBmp(c.file.data(), c.file.size(), picture)) << c.name;
    // LoadPicture refuses the same files and gives handle 0.
    EXPECT_EQ(LoadPicture(c.file), 0) << c.name;
  }
  EXPECT_FALSE(DecodeBmp(nullptr, 0, picture));
}

TEST(DecodeGif, FirstFrameWithOffsetTransparencyAndInterlace) {
  Picture picture;
  const Bytes plain = MakeGif(GifLayout());
  ASSERT_TRUE(DecodeGif(plain.data(), plain.size(), picture));
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixels, (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}));

  GifLayout offset;
  offset.screenWidth = 5;
  offset.screenHeight = 4;
  offset.left = 2;
  offset.top = 1;
  // Index 0 is red, so the frame's top-left pixel and the screen outside the frame read white.
  offset.transparent = 0;  // red becomes white, as does everything outside the frame
  const Bytes shifted = MakeGif(offset);
  ASSERT_TRUE(DecodeGif(shifted.data(), shifted.size(), picture));
  ASSERT_EQ(picture.width, 5);
  ASSERT_EQ(picture.height, 4);
  EXPECT_EQ(picture.pixels[0], 0xFFFFFFu);
  EXPECT_EQ(picture.pixels[1 * 5 + 2], 0xFFFFFFu);  // transparent red
  // Screen (3, 1) is frame (1, 0), index 1; screen (4, 2) is frame (2, 1), indexes[5], also 1.
  EXPECT_EQ(picture.pixels[1 * 5 + 3], 0x00FF00u);
  EXPECT_EQ(picture.pixels[2 * 5 + 4], 0x00FF00u);

  GifLayout interlaced;
  interlaced.width = 1;
  interlaced.height = 10;
  interlaced.screenWidth = 1;
  interlaced.screenHeight = 10;
  interlaced.interlace = true;
  interlaced.indexes = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
  const Bytes woven = MakeGif(interlaced);
  ASSERT_TRUE(DecodeGif(woven.data(), woven.size(), picture));
  const uint32_t colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
  // The decoder must undo the pass order MakeGif wrote, so row y shows indexes[y].
  for (int y = 0; y < 10; ++y) EXPECT_EQ(picture.pixels[y], colours[interlaced.indexes[y]]) << y;
}

TEST(DecodeGif, RefusesWhatItCannotRead) {
  const Bytes good = MakeGif(GifLayout());
  Picture picture;
  // Every cut fails except the one that drops only the trailer.
  for (size_t n = 0; n + 1 < good.size(); ++n) {  // the trailer byte alone is optional
    EXPECT_FALSE(DecodeGif(good.data(), n, picture)) << "cut at " << n;
  }
  // The frame at 65000 with a 3x2 size on a 65535 screen gives a picture the decoder refuses.
  GifLayout huge;
  huge.screenWidth = 65535;
  huge.screenHeight = 65535;
  huge.left = 65000;
  huge.top = 65000;
  const Bytes absurd = MakeGif(huge);
  EXPECT_FALSE(DecodeGif(absurd.data(), absurd.size(), picture));
  EXPECT_EQ(LoadPicture(absurd), 0);
  // Signature, screen descriptor and trailer, with no image at all.
  Bytes noImage = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'};
  EXPECT_FALSE(DecodeGif(noImage.data(), noImage.size(), picture));
}

TEST(DecodeJpeg, ColourAndGreyFromMemory) {
  Picture picture;
  const Bytes colour = MakeJpeg(16, 8, 0x2080E0);
  ASSERT_TRUE(DecodeJpeg(colour.data(), colour.size(), picture));
  ASSERT_EQ(picture.width, 16);
  ASSERT_EQ(picture.height, 8);
  // Lossy coding allows a slack of 4 per channel for colour, 2 for grey, 1 for white.
  for (uint32_t p : picture.pixels) ExpectNear(p, 0x2080E0, 4);

  // One component: the grey level comes back in all three channels.
  const Bytes grey = MakeJpeg(5, 3, 0x70, 1);
  ASSERT_TRUE(DecodeJpeg(grey.data(), grey.size(), picture));
  EXPECT_EQ(picture.width, 5);
  for (uint32_t p : picture.pixels) ExpectNear(p, 0x707070, 2);

  const Bytes progressive = MakeJpeg(9, 9, 0xFFFFFF, 3, true);
  ASSERT_TRUE(DecodeJpeg(progressive.data(), progressive.size(), picture));
  for (uint32_t p : picture.pixels) ExpectNear(p, 0xFFFFFF, 1);
}

TEST(DecodeJpeg, RefusesWhatItCannotRead) {
  const Bytes good = MakeJpeg(16, 16, 0x336699);
  Picture picture;
  // Every cut in the first 64 bytes, then every seventh.
  for (size_t n = 0; n < good.size(); n += (n < 64 ? 1 : 7)) {
    EXPECT_FALSE(DecodeJpeg(good.data(), n, picture)) << "cut at " << n;
  }
  // Dropping the last two bytes removes the end-of-image marker.
  EXPECT_FALSE(DecodeJpeg(good.data(), good.size() - 2, picture));  // no end marker
  // The frame header claims 65000 x 65000.
  Bytes huge = good;
  // Finds the first baseline frame marker FF C0 after the start marker; bytes i+5 to i+8 are its
  // height and width, big-endian.
  for (size_t i = 2; i + 9 < huge.size(); ++i) {
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
      huge[i + 5] = 0xFD;
      huge[i + 6] = 0xE8;
      huge[i + 7] = 0xFD;
      huge[i + 8] = 0xE8;
      break;
    }
  }
  EXPECT_FALSE(DecodeJpeg(huge.data(), huge.size(), picture));
  EXPECT_EQ(LoadPicture(huge), 0);
}

TEST(PictureStore, HandlesSizesAndRelease) {
  // Handles count from 1 after a reset, which the expected numbers rely on.
  ResetPictureStore();
  const Bytes bmp = MakeBmp(2, 3, 24, 0, {}, Bytes(24, 0));
  const Bytes gif = MakeGif(GifLayout());
  const Bytes jpeg = MakeJpeg(7, 5, 0);
  EXPECT_EQ(LoadPicture(Bytes()), 0);
  EXPECT_EQ(LoadPicture(Bytes{1, 2, 3, 4, 5}), 0);
  const int a = LoadPicture(bmp), b = LoadPicture(gif), c = LoadPicture(jpeg);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(PictureWidth(a), 2);
  EXPECT_EQ(PictureHeight(a), 3);
  EXPECT_EQ(PictureWidth(b), 3);
  EXPECT_EQ(PictureHeight(c), 5);
  EXPECT_EQ(LoadedPictureCount(), 3);
  // Unloading twice, handle 0 or a negative handle changes nothing; the count drops once.
  UnloadPicture(b);
  UnloadPicture(b);
  UnloadPicture(0);
  UnloadPicture(-4);
  EXPECT_EQ(LoadedPictureCount(), 2);
  EXPECT_EQ(PictureWidth(b), 0);
  EXPECT_EQ(FindPicture(b), nullptr);
  // The next handle is 4, not the freed 2.
  EXPECT_EQ(LoadPicture(gif), 4);  // handles are not reused
  EXPECT_EQ(PictureWidth(0), 0);
  EXPECT_EQ(PictureHeight(99), 0);
  ResetPictureStore();
  EXPECT_EQ(LoadedPictureCount(), 0);
  EXPECT_EQ(LoadPicture(bmp), 1);
  ResetPictureStore();
}

// Deferred pictures answer their size from the header alone; on first use they decode to the
// same size and pixels as LoadPicture gives.
TEST(PictureStore, DeferredPicturesMatchDecodedOnes) {
  ResetPictureStore();
  GifLayout shifted;  // frame beyond the logical screen: the picture grows to hold it
  shifted.screenWidth = 2;
  shifted.screenHeight = 2;
  shifted.left = 2;
  shifted.top = 1;
  shifted.transparent = 0;
  GifLayout interlaced;
  interlaced.width = 1;
  interlaced.height = 10;
  interlaced.screenWidth = 1;
  interlaced.screenHeight = 10;
  interlaced.interlace = true;
  interlaced.indexes = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
  // Covers bottom-up, top-down and core-header BMPs, an offset and an interlaced GIF, and grey and
  // progressive JPEGs.
  const Bytes files[] = {
      MakeBmp(2, 3, 24, 0, {}, Bytes(24, 7)),
      MakeBmp(3, -2, 32, 0, {}, Bytes(24, 9)),
      MakeBmp(5, 2, 8, 0, Bytes(16, 3), Bytes(16, 1), {}, true),
      MakeGif(GifLayout()),
      MakeGif(shifted),
      MakeGif(interlaced),
      MakeJpeg(17, 9, 0x2080E0),
      MakeJpeg(5, 3, 0x70, 1),
      MakeJpeg(24, 16, 0xFFFFFF, 3, true),
  };
  for (const Bytes& file : files) {
    Picture expected;
    ASSERT_TRUE(DecodePicture(file.data(), file.size(), expected));
    // The deferred handle counts as loaded at once, before anything is decoded.
    const int count = LoadedPictureCount();
    const int h = LoadPictureDeferred(file);
    ASSERT_NE(h, 0);
    EXPECT_EQ(LoadedPictureCount(), count + 1);
    // Asked before FindPicture, so these sizes come from the header alone.
    EXPECT_EQ(PictureWidth(h), expected.width);
    EXPECT_EQ(PictureHeight(h), expected.height);
    // First use: decodes and must match DecodePicture pixel for pixel.
    const Picture* p = FindPicture(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, expected.width);
    EXPECT_EQ(p->height, expected.height);
    EXPECT_EQ(p->pixels, expected.pixels);
    EXPECT_EQ(FindPicture(h), p);  // decoded once, then kept
    EXPECT_EQ(PictureWidth(h), expected.width);
  }
  // Released before its first use: gone like any other picture.
  const int never = LoadPictureDeferred(files[0]);
  const int count = LoadedPictureCount();
  UnloadPicture(never);
  UnloadPicture(never);
  EXPECT_EQ(LoadedPictureCount(), count - 1);
  EXPECT_EQ(FindPicture(never), nullptr);
  EXPECT_EQ(PictureWidth(never), 0);
  ResetPictureStore();
}

// What the header already shows to be undecodable gives no handle, as LoadPicture does.
TEST(PictureStore, DeferredLoadRefusesUnreadableHeaders) {
  ResetPictureStore();
  const Bytes gif = MakeGif(GifLayout());
  const Bytes jpeg = MakeJpeg(8, 8, 0);
  // Only the high bytes of height and width are set, which makes both large.
  Bytes hugeJpeg = MakeJpeg(16, 16, 0);
  for (size_t i = 2; i + 9 < hugeJpeg.size(); ++i) {
    if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {
      hugeJpeg[i + 5] = 0xFD;
      hugeJpeg[i + 7] = 0xFD;
      break;
    }
  }
  const Bytes cases[] = {
      Bytes(),
      Bytes{1, 2, 3, 4, 5},
      Bytes{'B', 'M', 0, 0},
      MakeBmp(0, 3, 24, 0, {}, {}),
      MakeBmp(20000, 1, 24, 0, {}, Bytes(60000, 0)),
      Bytes(gif.begin(), gif.begin() + 13),  // screen only, no image yet
      Bytes(jpeg.begin(), jpeg.begin() + 20),
      hugeJpeg,
  };
  for (const Bytes& file : cases) EXPECT_EQ(LoadPictureDeferred(file), 0) << file.size();
  EXPECT_EQ(LoadPictureDeferred(nullptr, 0), 0);
  // No refused file left a handle behind.
  EXPECT_EQ(LoadedPictureCount(), 0);
}

// A deferred file whose header reads but whose pixels do not decode keeps its handle, draws
// nothing and from then on reports 0 x 0.
TEST(PictureStore, DeferredPictureThatFailsToDecodeDrawsNothing) {
  ResetPictureStore();
  const Bytes bmp = MakeBmp(4, 4, 24, 0, {}, Bytes(48, 0));
  const Bytes gif = MakeGif(GifLayout());
  const Bytes jpeg = MakeJpeg(64, 64, 0x336699);
  // After the FF DA marker comes its big-endian length; scan is marker position + 2 + length.
  // Example: marker at 600, length 12, scan 614.
  size_t scan = 0;  // just past the start-of-scan header
  for (size_t i = 2; i + 3 < jpeg.size() && scan == 0; ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) scan = i + 2 + (jpeg[i + 2] << 8 | jpeg[i + 3]);
  }
  ASSERT_GT(scan, 0u);
  ASSERT_LT(scan + 8, jpeg.size());
  const Bytes cases[] = {
      Bytes(bmp.begin(), bmp.end() - 4),  // last row cut short
      Bytes(gif.begin(), gif.end() - 4),  // image data cut short
      Bytes(jpeg.begin(), jpeg.begin() + scan + 8),  // scan cut short
  };
  Canvas canvas;
  CanvasCreate(canvas, 8, 8);
  // A known background, so drawing anything at all would change the pixels.
  CanvasBackColour(canvas, 0x123456);
  CanvasClear(canvas);
  const std::vector<uint32_t> before = canvas.pixels;
  for (const Bytes& file : cases) {
    Picture ignored;
    ASSERT_FALSE(DecodePicture(file.data(), file.size(), ignored));
    EXPECT_EQ(LoadPicture(file), 0);
    const int h = LoadPictureDeferred(file);
    ASSERT_NE(h, 0) << file.size();
    EXPECT_GT(PictureWidth(h), 0);
    // Both the whole-picture and the part overloads are tried against the failed handle.
    CanvasDrawPicture(canvas, h, 0, 0, PictureMode::Copy);
    CanvasDrawPicture(canvas, h, 1, 1, 3, 3, PictureMode::Copy);
    EXPECT_EQ(canvas.pixels, before);
    // After the failed decode the handle finds nothing and reports 0 x 0, yet still counts until
    // unloaded.
    EXPECT_EQ(FindPicture(h), nullptr);
    EXPECT_EQ(PictureWidth(h), 0);
    EXPECT_EQ(PictureHeight(h), 0);
    const int count = LoadedPictureCount();
    UnloadPicture(h);
    EXPECT_EQ(LoadedPictureCount(), count - 1);
  }
  ResetPictureStore();
}

// Damaged copies of the good files: every decoder either decodes or refuses, within its caps,
// without tripping the sanitizers.
TEST(PictureDecoders, SurviveDamagedFiles) {
  const Bytes seeds[] = {MakeBmp(3, 2, 8, 0, Bytes(16, 9), Bytes(8, 1)),
                         MakeBmp(3, -2, 32, 3, {}, Bytes(24, 5), Bytes(12, 0xF0)),
                         MakeGif(GifLayout()), MakeJpeg(12, 10, 0x123456),
                         MakeJpeg(9, 9, 0x654321, 3, true)};
  // A fixed seed makes every run try the same damage.
  std::mt19937 random(20240601);
  Picture picture;
  for (const Bytes& seed : seeds) {
    for (int round = 0; round < 3000; ++round) {
      Bytes damaged = seed;
      // One to four edits, each replacing a byte, flipping one bit or cutting the file just after
      // at; a cut keeps at least one byte, so the next random() % size never divides by zero.
      const int edits = 1 + static_cast<int>(random() % 4);
      for (int e = 0; e < edits; ++e) {
        const size_t at = random() % damaged.size();
        switch (random() % 3) {
          case 0: damaged[at] = static_cast<unsigned char>(random()); break;
          case 1: damaged[at] ^= static_cast<unsigned char>(1u << (random() % 8)); break;
          case 2: damaged.resize(at + 1); break;
        }
      }
      // A deferred load that decodes must have told the decoded size from its header.
      const int deferred = LoadPictureDeferred(damaged);
      const int width = PictureWidth(deferred), height = PictureHeight(deferred);
      if (const Picture* p = FindPicture(deferred)) {
        EXPECT_EQ(p->width, width);
        EXPECT_EQ(p->height, height);
      }
      // Freed each round so the store does not grow over the rounds.
      UnloadPicture(deferred);
      // picture is reused, so the else branch checks that a refusal also clears an earlier
      // success.
      if (DecodePicture(damaged.data(), damaged.size(), picture)) {
        EXPECT_NE(deferred, 0);
        EXPECT_GT(picture.width, 0);
        EXPECT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width) * picture.height);
        EXPECT_LE(static_cast<long long>(picture.width) * picture.height, kMaxPicturePixels);
      } else {
        EXPECT_TRUE(picture.pixels.empty());
      }
    }
  }
}
