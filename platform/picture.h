// Pictures: decoded rasters held in one store and referred to by handle (1, 2, ...; 0 = none).
// Decoding covers BMP (our own reader), the first frame of a GIF (giflib) and JPEG (libjpeg,
// from memory). Bytes that cannot be decoded give handle 0, and drawing handle 0 draws nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A decoded picture: width x height pixels, row-major, top row first, each 0x00BBGGRR.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// No picture we carry comes near these; they keep hostile headers from asking for huge buffers.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 16LL * 1024 * 1024;

// Decoders. Each returns false (and leaves out empty) for anything it cannot decode: empty,
// truncated or corrupt data, unsupported forms, or dimensions beyond the caps above.
// - BMP: uncompressed 1, 4, 8, 16, 24 and 32 bits (bit fields at 16 and 32), bottom-up or
//   top-down; RLE and embedded JPEG/PNG are refused; alpha is ignored.
// - GIF: the first image only, placed at its offset on the logical screen; pixels outside it and
//   under its transparent colour are white (0xFFFFFF), so white-transparent drawing skips them.
// - JPEG: a file libjpeg has to patch up (it warns: cut short, damaged entropy data) is refused;
//   CMYK files are refused.
bool DecodeBmp(const unsigned char* data, size_t size, Picture& out);
bool DecodeGif(const unsigned char* data, size_t size, Picture& out);
bool DecodeJpeg(const unsigned char* data, size_t size, Picture& out);
// Picks the decoder by the file's signature ("BM", "GIF8", FF D8).
bool DecodePicture(const unsigned char* data, size_t size, Picture& out);

// Decodes and stores a picture; 0 when it cannot be decoded. Handles are never reused within a
// run, so a handle kept after UnloadPicture draws nothing instead of someone else's picture.
int LoadPicture(const std::vector<unsigned char>& bytes);
int LoadPicture(const unsigned char* data, size_t size);
// For the pictures the program carries, known to decode: reads only the header (format and
// size) now and decodes on first use, so start-up does not pay for pictures it never draws.
// PictureWidth and PictureHeight answer from the header without decoding; FindPicture (and so
// every draw) decodes. Gives 0 when the header already cannot be read, like LoadPicture. Should
// the rest of the file still fail to decode, the handle stays valid but from then on draws
// nothing and reports 0 x 0, as if no picture had loaded. The bytes are copied.
int LoadPictureDeferred(const std::vector<unsigned char>& bytes);
int LoadPictureDeferred(const unsigned char* data, size_t size);
// Releases a picture; 0 and unknown handles are ignored.
void UnloadPicture(int picture);
// 0 for 0 and for unknown or unloaded handles.
int PictureWidth(int picture);
int PictureHeight(int picture);
// The stored picture, or nullptr for 0 and unknown or unloaded handles. A deferred picture is
// decoded here on first use (nullptr if it does not decode). Not for use from several threads.
const Picture* FindPicture(int picture);
// How many pictures are loaded now (for leak checks in tests).
int LoadedPictureCount();
// Drops every picture and restarts handles at 1 (tests).
void ResetPictureStore();
