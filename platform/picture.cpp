/*
 * Decodes BMP, GIF and JPEG files held in memory into Pictures of 0x00BBGGRR pixels, picking the
 * decoder by the first bytes. Decoded pictures go into a process-wide store addressed by handles
 * from 1 up, with 0 meaning failure. GIF goes through giflib, reading from a GifSource cursor, and
 * keeps only the first image; JPEG goes through libjpeg, whose error and warning callbacks longjmp
 * out of the library. A deferred load keeps the file's bytes and only the size its header gives,
 * and FindPicture decodes it on first use. Handles index one vector that only ResetPictureStore
 * shrinks, so an unloaded handle stays dead and is never reused.
 */
#include "platform/picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <gif_lib.h>
#include <jpeglib.h>
#include <jerror.h>

#include "platform/bmp.h"

namespace {

// Every decoder checks the side lengths and the area against the picture.h limits before it
// allocates. The sides are checked first, so the product is taken only on bounded values.
bool SizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

// ---- GIF -------------------------------------------------------------------------------------

struct GifSource {
  // The GIF file in memory and the read cursor into it; giflib reaches it through UserData.
  const unsigned char* data;
  size_t size;
  size_t position;
};

// giflib's read callback: it copies up to length bytes from the cursor and advances it, returning
// fewer bytes, down to 0, once the data runs out.
int ReadGifBytes(GifFileType* gif, GifByteType* buffer, int length) {
  GifSource* source = static_cast<GifSource*>(gif->UserData);
  if (length <= 0) return 0;
  size_t n = source->size - source->position;
  if (n > static_cast<size_t>(length)) n = static_cast<size_t>(length);
  std::memcpy(buffer, source->data + source->position, n);
  source->position += n;
  return static_cast<int>(n);
}

// Decodes the first image of an open GIF; false on any error.
bool ReadFirstGifFrame(GifFileType* gif, Picture& out) {
  // Index of the colour to skip; each graphics control block before the image overwrites it.
  int transparent = -1;
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) != GIF_OK) return false;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
      // block[0] is the block's length byte, and a graphics control block needs at least 4 data
      // bytes.
      if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
          transparent = control.TransparentColor;
        }
      }
      // The remaining sub-blocks of any extension must be read through before the next record.
      while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) return false;  // terminator before any image
    if (DGifGetImageDesc(gif) != GIF_OK) return false;
    const GifImageDesc& desc = gif->Image;
    // A local colour map wins over the global one; with neither, the file is refused.
    const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    if (map == nullptr || map->Colors == nullptr) return false;
    const long long left = desc.Left, top = desc.Top, fw = desc.Width, fh = desc.Height;
    if (left < 0 || top < 0 || !SizeAllowed(fw, fh)) return false;
    // The picture is the logical screen grown to hold the frame: a 10 x 10 screen with a 5-wide
    // frame at left 8 becomes 13 wide.
    long long width = gif->SWidth, height = gif->SHeight;
    if (width < left + fw) width = left + fw;
    if (height < top + fh) height = top + fh;
    if (!SizeAllowed(width, height)) return false;

    std::vector<GifPixelType> line(static_cast<size_t>(fw));
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    // Outside the frame and under its transparent colour the picture is white, so pictures
    // drawn with white transparent show the canvas there.
    out.pixels.assign(static_cast<size_t>(width * height), 0xFFFFFF);
    // Interlaced rows arrive in four passes. For a 10-row frame the lines land on rows 0 and 8,
    // then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
    static const int kPassStart[] = {0, 4, 2, 1};
    static const int kPassStep[] = {8, 8, 4, 2};
    int pass = 0;
    long long row = 0;
    for (long long n = 0; n < fh; ++n) {
      if (DGifGetLine(gif, line.data(), static_cast<int>(fw)) != GIF_OK) return false;
      long long y = n;
      if (desc.Interlace) {
        // A pass that runs past the frame's bottom moves on to the next pass's first row; going
        // past the fourth pass fails rather than writing outside the picture.
        while (row >= fh) {
          if (++pass > 3) return false;
          row = kPassStart[pass];
        }
        y = row;
        row += kPassStep[pass];
      }
      // Stays inside the picture because width and height were grown to cover left + fw and top +
      // fh.
      uint32_t* dst = out.pixels.data() + (top + y) * width + left;
      for (long long x = 0; x < fw; ++x) {
        const int index = line[static_cast<size_t>(x)];
        if (index == transparent) continue;
        // An index past the end of the colour map draws black.
        if (index >= map->ColorCount) {
          dst[x] = 0;
          continue;
        }
        const GifColorType& c = map->Colors[index];
        // Red goes in the low byte and blue in the third, matching the 0x00BBGGRR layout.
        dst[x] = c.Red | (c.Green << 8) | (static_cast<uint32_t>(c.Blue) << 16);
      }
    }
    return true;
  }
}

// ---- JPEG ------------------------------------------------------------------------------------

struct JpegErrors {
  // manager must stay the first member, because JpegFail casts the library's err pointer back to
  // JpegErrors to find jump.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JpegFail(j_common_ptr info) {
  // Leaves the library by longjmp to the setjmp of the function that installed these callbacks;
  // that function destroys the decompressor and returns false.
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings mean libjpeg patched damaged data (most often a file cut short); such a picture is
// refused. Extra bytes between markers are harmless and tolerated.
void JpegMessage(j_common_ptr info, int level) {
  // libjpeg reports warnings with a negative level; trace messages, at level 0 and above, are
  // ignored.
  if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA) JpegFail(info);
}

// Prints nothing, so failures reach the caller only as false.
void JpegQuiet(j_common_ptr) {}

// A progressive file can ask for endless scans; no real picture needs more than a few dozen.
void JpegProgress(j_common_ptr info) {
  if (info->is_decompressor &&
      reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > 1000) {
    JpegFail(info);
  }
}

// All C++ objects live in the caller; only plain C state sits between setjmp and longjmp.
bool DecodeJpegInto(const unsigned char* data, size_t size, Picture* out) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  jpeg_progress_mgr progress;
  std::memset(&info, 0, sizeof info);
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  errors.manager.emit_message = JpegMessage;
  errors.manager.output_message = JpegQuiet;
  // Returns here a second time, with a non-zero value, when JpegFail jumps; the decompressor is
  // destroyed then, releasing what the library allocated.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  progress.progress_monitor = JpegProgress;
  info.progress = &progress;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  // The header is read and its size checked before any pixel memory is allocated.
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !SizeAllowed(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Asks for RGB at full scale; the check after start refuses a file the library cannot give as
  // three components at its stored size.
  info.out_color_space = JCS_RGB;
  info.scale_num = 1;
  info.scale_denom = 1;
  jpeg_start_decompress(&info);
  if (info.output_components != 3 || info.output_width != info.image_width ||
      info.output_height != info.image_height) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  out->width = width;
  out->height = height;
  out->pixels.resize(static_cast<size_t>(width) * height);
  // One row buffer from the library's image pool, freed along with the decompressor.
  JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                             static_cast<JDIMENSION>(width) * 3, 1);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    // A row the library cannot deliver makes the whole picture fail.
    if (jpeg_read_scanlines(&info, row, 1) != 1) {
      jpeg_destroy_decompress(&info);
      return false;
    }
    uint32_t* dst = out->pixels.data() + static_cast<size_t>(y) * width;
    const JSAMPLE* src = row[0];
    for (int x = 0; x < width; ++x) {
      dst[x] = src[3 * x] | (src[3 * x + 1] << 8) | (static_cast<uint32_t>(src[3 * x + 2]) << 16);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// ---- headers only ----------------------------------------------------------------------------

uint32_t ReadLe16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t ReadLe32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool ReadBmpSize(const unsigned char* data, size_t size, int& width, int& height) {
  // In either header form, the width and height fields end at byte 26.
  if (size < 26) return false;
  const uint32_t headerSize = ReadLe32(data + 14);
  // A 12-byte header holds 16-bit unsigned sizes; a header of 40 bytes or more holds signed 32-bit
  // ones.
  if (headerSize != 12 && headerSize < 40) return false;
  long long w = 0, h = 0;
  if (headerSize == 12) {
    w = ReadLe16(data + 18);
    h = ReadLe16(data + 20);
  } else {
    w = static_cast<int32_t>(ReadLe32(data + 18));
    h = static_cast<int32_t>(ReadLe32(data + 22));
    // The negation happens in 64 bits, so the most negative 32-bit height does not overflow; a
    // negative width fails SizeAllowed.
    if (h < 0) h = -h;  // top-down
  }
  if (!SizeAllowed(w, h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The decoded size of a GIF: its logical screen, grown to hold the first image, as
// ReadFirstGifFrame lays it out; the image's pixel data is not read.
bool ReadGifSize(const unsigned char* data, size_t size, int& width, int& height) {
  if (size < 13) return false;
  GifSource source{data, size, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, ReadGifBytes, &error);
  if (gif == nullptr) return false;
  bool ok = false;
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) != GIF_OK) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) != GIF_OK) break;
      bool skipped = true;
      while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) {
          skipped = false;
          break;
        }
      }
      // An extension whose sub-blocks cannot be read ends the scan with false.
      if (!skipped) break;
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK) break;
    const long long left = gif->Image.Left, top = gif->Image.Top;
    const long long fw = gif->Image.Width, fh = gif->Image.Height;
    long long w = gif->SWidth, h = gif->SHeight;
    if (w < left + fw) w = left + fw;
    if (h < top + fh) h = top + fh;
    // The same side and area rules as ReadFirstGifFrame, but no colour map is checked, so a
    // picture sized here can still fail to decode.
    if (left >= 0 && top >= 0 && SizeAllowed(fw, fh) && SizeAllowed(w, h)) {
      width = static_cast<int>(w);
      height = static_cast<int>(h);
      ok = true;
    }
    break;
  }
  DGifCloseFile(gif, &error);
  return ok;
}

// Reads only the header, with the same error callbacks as DecodeJpegInto, so damaged data fails
// without printing anything.
bool ReadJpegSize(const unsigned char* data, size_t size, int* width, int* height) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  std::memset(&info, 0, sizeof info);
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  errors.manager.emit_message = JpegMessage;
  errors.manager.output_message = JpegQuiet;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  const bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK &&
                  SizeAllowed(info.image_width, info.image_height);
  if (ok) {
    *width = static_cast<int>(info.image_width);
    *height = static_cast<int>(info.image_height);
  }
  jpeg_destroy_decompress(&info);
  return ok;
}

// The size the decoder will give, read from the file's header by the same signature rules as
// DecodePicture; false when the header already shows the file cannot be decoded.
bool ReadPictureSize(const unsigned char* data, size_t size, int& width, int& height) {
  // Each signature test matches DecodePicture's, so a deferred picture later reaches the decoder
  // its size was read for.
  if (data == nullptr || size < 4) return false;
  if (data[0] == 'B' && data[1] == 'M') return ReadBmpSize(data, size, width, height);
  if (std::memcmp(data, "GIF8", 4) == 0) return ReadGifSize(data, size, width, height);
  if (data[0] == 0xFF && data[1] == 0xD8) return ReadJpegSize(data, size, &width, &height);
  return false;
}

// ---- the store -------------------------------------------------------------------------------

enum class Stored : unsigned char {
  // Only UnloadPicture leaves a slot in this state, and FindStored treats such a slot as no
  // picture.
  Unloaded,
  Deferred,  // bytes kept, picture holds only the header's size
  Decoded,
  Failed,    // deferred bytes that did not decode: draws nothing, size 0 x 0
};

// One handle's slot: while deferred, picture holds only the header's size; once decoded, it holds
// the pixels.
struct StoredPicture {
  Picture picture;
  std::vector<unsigned char> bytes;  // a deferred picture's file until its first use
  Stored state = Stored::Unloaded;
};

struct PictureStore {
  std::vector<StoredPicture> pictures;  // handle n at n - 1
  // Counts pictures that are neither unloaded nor reset; Failed ones still count until they are
  // unloaded.
  int count = 0;
};

PictureStore& Store() {
  // One store for the whole process, made on first use.
  static PictureStore store;
  return store;
}

StoredPicture* FindStored(int picture) {
  PictureStore& store = Store();
  // Handle n lives at index n - 1; 0, negative handles and handles past the end find nothing.
  if (picture <= 0 || static_cast<size_t>(picture) > store.pictures.size()) return nullptr;
  StoredPicture& stored = store.pictures[static_cast<size_t>(picture) - 1];
  // An unloaded slot is not found, so unloading twice or using a stale handle does nothing.
  return stored.state == Stored::Unloaded ? nullptr : &stored;
}

int AddToStore(StoredPicture stored) {
  PictureStore& store = Store();
  store.pictures.push_back(std::move(stored));
  ++store.count;
  // The new size is the new slot's handle, so the first load returns 1.
  return static_cast<int>(store.pictures.size());
}

}  // namespace

bool DecodeGif(const unsigned char* data, size_t size, Picture& out) {
  // out is cleared first, so every failure leaves an empty picture.
  out = Picture();
  // The 13 bytes are the GIF signature and the logical screen descriptor, read before any image.
  if (data == nullptr || size < 13) return false;
  GifSource source{data, size, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, ReadGifBytes, &error);
  if (gif == nullptr) return false;
  const bool ok = ReadFirstGifFrame(gif, out);
  DGifCloseFile(gif, &error);
  // A frame that failed part way may already have sized out, so it is emptied again.
  if (!ok) out = Picture();
  return ok;
}

bool DecodeJpeg(const unsigned char* data, size_t size, Picture& out) {
  out = Picture();
  // The JPEG start-of-image marker is FF D8; anything else is refused before libjpeg sees it.
  if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
  const bool ok = DecodeJpegInto(data, size, &out);
  if (!ok) out = Picture();
  return ok;
}

bool DecodePicture(const unsigned char* data, size_t size, Picture& out) {
  out = Picture();
  if (data == nullptr || size < 4) return false;
  if (data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out);
  if (std::memcmp(data, "GIF8", 4) == 0) return DecodeGif(data, size, out);
  if (data[0] == 0xFF && data[1] == 0xD8) return DecodeJpeg(data, size, out);
  return false;
}

int LoadPicture(const unsigned char* data, size_t size) {
  StoredPicture stored;
  // Decodes at once; returns 0, using no slot, when the data does not decode.
  if (!DecodePicture(data, size, stored.picture)) return 0;
  stored.state = Stored::Decoded;
  return AddToStore(std::move(stored));
}

int LoadPicture(const std::vector<unsigned char>& bytes) {
  return LoadPicture(bytes.data(), bytes.size());
}

int LoadPictureDeferred(const unsigned char* data, size_t size) {
  StoredPicture stored;
  // Only the header is read now; the bytes are copied, so the caller's buffer may go away.
  if (!ReadPictureSize(data, size, stored.picture.width, stored.picture.height)) return 0;
  stored.bytes.assign(data, data + size);
  stored.state = Stored::Deferred;
  return AddToStore(std::move(stored));
}

int LoadPictureDeferred(const std::vector<unsigned char>& bytes) {
  return LoadPictureDeferred(bytes.data(), bytes.size());
}

const Picture* FindPicture(int picture) {
  StoredPicture* stored = FindStored(picture);
  if (stored == nullptr) return nullptr;
  // The first use decodes the kept bytes once. Whether that succeeds or fails, the bytes are
  // released (the swap frees their capacity) and the slot never decodes again.
  if (stored->state == Stored::Deferred) {
    Picture decoded;
    const bool ok = DecodePicture(stored->bytes.data(), stored->bytes.size(), decoded);
    stored->picture = ok ? std::move(decoded) : Picture();
    stored->state = ok ? Stored::Decoded : Stored::Failed;
    std::vector<unsigned char>().swap(stored->bytes);
  }
  // The pointer points into the store's vector, so it holds only until a later load grows the
  // store, or until the picture is unloaded or the store reset.
  return stored->state == Stored::Decoded ? &stored->picture : nullptr;
}

void UnloadPicture(int picture) {
  // Resets the slot to Unloaded, freeing its pixels and bytes; the handle is not given out again
  // before ResetPictureStore.
  StoredPicture* stored = FindStored(picture);
  if (stored == nullptr) return;
  *stored = StoredPicture();
  --Store().count;
}

int PictureWidth(int picture) {
  const StoredPicture* stored = FindStored(picture);
  // A deferred picture reports its header's size without decoding; a failed one reports 0.
  return stored == nullptr ? 0 : stored->picture.width;
}

int PictureHeight(int picture) {
  const StoredPicture* stored = FindStored(picture);
  return stored == nullptr ? 0 : stored->picture.height;
}

int LoadedPictureCount() { return Store().count; }

// Drops every picture and slot, so handles start again at 1.
void ResetPictureStore() { Store() = PictureStore(); }
