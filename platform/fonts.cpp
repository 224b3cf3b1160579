/*
 * Draws and measures code-page-936 text with FreeType faces that fontconfig finds, all kept in one
 * process-wide state. A face name is mapped through the alias table and resolved to a font file
 * per family and weight. Each file, index and synthetic-bold choice is opened once, then joined
 * with the fallback faces into a font at one pixel size. Text becomes code points, and each is
 * taken from the first face that maps it. Its glyph is rendered into a cached 8-bit coverage
 * bitmap and blended into a 32-bit pixel buffer. Faces and fonts are never freed, so references to
 * them hold for the whole run.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <strings.h>
#include <tuple>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_SYNTHESIS_H

namespace {

// Windows face names the program may ask for, and the installed faces that stand in for them
// (UTF-8 on both sides).
struct Alias {
  // Compared with strcasecmp against the requested name after it is converted to UTF-8; the first
  // match in table order wins, and a name not listed goes to fontconfig unchanged.
  const char* name;
  const char* family;
};
const Alias kAliases[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"\xE5\xAE\x8B\xE4\xBD\x93", "AR PL UMing CN"},                  // 宋体
    {"\xE6\x96\xB0\xE5\xAE\x8B\xE4\xBD\x93", "AR PL UMing CN"},      // 新宋体
    {"SimSun", "AR PL UMing CN"},
    {"NSimSun", "AR PL UMing CN"},
    {"\xE9\xBB\x91\xE4\xBD\x93", "WenQuanYi Micro Hei"},             // 黑体
    {"SimHei", "WenQuanYi Micro Hei"},
    {"\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91", "WenQuanYi Micro Hei"},  // 微软雅黑
    {"Microsoft YaHei", "WenQuanYi Micro Hei"},
};
// Tried after the named face, in this order, for characters it lacks; a fallback that resolves to
// a face already in the font is not added twice.
const char* const kFallbacks[] = {"WenQuanYi Micro Hei", "AR PL UMing CN"};

// One opened FreeType face; when embolden is set its glyphs are thickened at render time, standing
// in for a bold face the family lacks.
struct Face {
  std::string file;
  FT_Face face = nullptr;
  bool embolden = false;
};

struct Glyph {
  // Bitmap offsets as FreeType gives them: left from the pen position, top upward from the
  // baseline.
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  long advance = 0;  // 26.6
  // width times rows bytes, row after row, 0 for no ink up to 255 for full ink; empty when the
  // glyph could not be loaded or rendered.
  std::vector<unsigned char> coverage;
};

// A font as the canvas names it: the face for the name and the fallback faces, at one size.
struct Font {
  std::vector<int> faces;  // indexes into FontState::faces; first is the named face
  // Clamped to 1..1000 by FontFor, which also keeps it inside the 16 bits the glyph cache key
  // gives it.
  int pixels = 0;
  FontMetrics metrics;
};

struct FontState {
  FT_Library library = nullptr;
  std::vector<Face> faces;
  std::map<std::string, int> faceByKey;                 // file#index#embolden -> face
  std::map<std::pair<std::string, bool>, int> resolved;  // (family, bold) -> face, -1 none
  // Keyed by requested name, points and bold; std::map keeps each Font in place, so references
  // returned by FontFor stay valid as entries are added.
  std::map<std::tuple<Text, int, bool>, Font> fonts;
  // Keyed as GlyphFor builds the key; emptied all at once when it grows past 50000 entries.
  std::unordered_map<unsigned long long, Glyph> glyphs;
};

// Never destroyed: FreeType and fontconfig keep their data for the whole run.
FontState& State() {
  static FontState* state = [] {
    FontState* s = new FontState;
    FcInit();
    // A failed FreeType start leaves library null; ResolveFace then opens no face, so every font
    // has no faces and draws nothing.
    if (FT_Init_FreeType(&s->library) != 0) s->library = nullptr;
    return s;
  }();
  return *state;
}

std::string FamilyFor(const Text& face) {
  const std::string name = Cp936ToUtf8(face);
  for (const Alias& alias : kAliases) {
    if (strcasecmp(alias.name, name.c_str()) == 0) return alias.family;
  }
  return name;
}

// The face fontconfig picks for a family name (-1 when none can be opened).
int ResolveFace(const std::string& family, bool bold) {
  FontState& state = State();
  const auto key = std::make_pair(family, bold);
  const auto found = state.resolved.find(key);
  // A miss (-1) is cached too, so a family that cannot be opened is asked of fontconfig only once.
  if (found != state.resolved.end()) return found->second;
  int result = -1;
  FcPattern* pattern = FcPatternCreate();
  // With no family given, fontconfig is left to pick its default face.
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult match = FcResultNoMatch;
  FcPattern* chosen = FcFontMatch(nullptr, pattern, &match);
  FcChar8* file = nullptr;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  if (chosen != nullptr && FcPatternGetString(chosen, FC_FILE, 0, &file) == FcResultMatch &&
      state.library != nullptr) {
    FcPatternGetInteger(chosen, FC_INDEX, 0, &index);
    FcPatternGetInteger(chosen, FC_WEIGHT, 0, &weight);
    // fontconfig asks for synthetic bold where the family has no bold face of its own.
    FcBool synthetic = FcFalse;
    FcPatternGetBool(chosen, FC_EMBOLDEN, 0, &synthetic);
    // Bold asked and fontconfig picks a file lighter than demibold, or flags embolden: the face is
    // thickened. Regular asked: never thickened.
    const bool embolden = bold && (synthetic || weight < FC_WEIGHT_DEMIBOLD);
    const std::string path = reinterpret_cast<const char*>(file);
    // Families resolving to the same file and index share one FT_Face; the "#b" suffix keeps a
    // thickened face apart from the plain one.
    const std::string faceKey = path + "#" + std::to_string(index) + (embolden ? "#b" : "");
    const auto known = state.faceByKey.find(faceKey);
    if (known != state.faceByKey.end()) {
      result = known->second;
    } else {
      FT_Face face = nullptr;
      // A file FreeType cannot open leaves result at -1, and that -1 is what gets cached for the
      // family.
      if (FT_New_Face(state.library, path.c_str(), index, &face) == 0) {
        result = static_cast<int>(state.faces.size());
        state.faces.push_back({path, face, embolden});
        state.faceByKey[faceKey] = result;
      }
    }
  }
  if (chosen != nullptr) FcPatternDestroy(chosen);
  FcPatternDestroy(pattern);
  state.resolved[key] = result;
  return result;
}

const Font& FontFor(const Text& name, int sizePoints, bool bold) {
  FontState& state = State();
  const auto key = std::make_tuple(name, sizePoints, bold);
  const auto found = state.fonts.find(key);
  if (found != state.fonts.end()) return found->second;
  Font font;
  // Example: 11 points gives 15 pixels; zero or negative sizes become 1.
  font.pixels = std::clamp(FontPixelSize(sizePoints), 1, 1000);
  const int primary = ResolveFace(FamilyFor(name), bold);
  if (primary >= 0) font.faces.push_back(primary);
  for (const char* fallback : kFallbacks) {
    const int face = ResolveFace(fallback, bold);
    if (face >= 0 && std::find(font.faces.begin(), font.faces.end(), face) == font.faces.end()) {
      font.faces.push_back(face);
    }
  }
  if (!font.faces.empty()) {
    // Line metrics come from the first face alone, the named one when it could be opened, else the
    // first fallback.
    FT_Face face = state.faces[static_cast<size_t>(font.faces[0])].face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.pixels)) == 0) {
      // 26.6 values rounded up to whole pixels: an ascender of 1000/64 = 15.6 pixels gives (1000 +
      // 63) >> 6 = 16.
      font.metrics.ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
      font.metrics.descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    }
  }
  // No face, or one reporting nothing: the whole pixel size is taken as ascent so a line still has
  // a height.
  if (font.metrics.ascent + font.metrics.descent <= 0) {
    font.metrics.ascent = font.pixels;
    font.metrics.descent = 0;
  }
  font.metrics.height = font.metrics.ascent + font.metrics.descent;
  return state.fonts.emplace(key, std::move(font)).first->second;
}

// Code-page-936 text to code points.
std::vector<char32_t> CodePoints(const Text& text) {
  const std::string utf8 = Cp936ToUtf8(text);
  std::vector<char32_t> out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte alone decides how many continuation bytes follow, each adding six bits.
    // Example: C3 A9 gives 3, then 3 × 64 + 0x29 = 0xE9.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (; extra > 0 && i < utf8.size(); --extra, ++i) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    }
    out.push_back(cp);
  }
  return out;
}

// The glyph for a code point: from the first face that has it, else the named face's
// missing-glyph box. nullptr when no face could be opened.
const Glyph* GlyphFor(const Font& font, char32_t cp) {
  if (font.faces.empty()) return nullptr;
  FontState& state = State();
  int faceIndex = font.faces[0];
  FT_UInt glyphIndex = 0;
  // Faces are tried in font order, so the named face wins over fallbacks; when none maps cp, glyph
  // 0 of the named face, its missing-glyph box, is drawn.
  for (int candidate : font.faces) {
    const FT_UInt g = FT_Get_Char_Index(state.faces[static_cast<size_t>(candidate)].face, cp);
    if (g != 0) {
      faceIndex = candidate;
      glyphIndex = g;
      break;
    }
  }
  // Face in the top 16 bits, pixel size in the next 16, glyph index in the low 32: face 2 at 16
  // pixels, glyph 300, gives 0x000200100000012C.
  const unsigned long long key = (static_cast<unsigned long long>(faceIndex) << 48) |
                                 (static_cast<unsigned long long>(font.pixels) << 32) | glyphIndex;
  const auto found = state.glyphs.find(key);
  if (found != state.glyphs.end()) return &found->second;
  // Clearing drops every cached glyph, so a pointer returned earlier is only to be used before the
  // next GlyphFor call.
  if (state.glyphs.size() > 50000) state.glyphs.clear();

  Glyph glyph;
  const Face& face = state.faces[static_cast<size_t>(faceIndex)];
  FT_GlyphSlot slot = face.face->glyph;
  // Faces are shared by fonts of different sizes, so the size is set again before each load. A
  // failed load or render still caches an empty glyph with no advance, so it is not retried.
  if (FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(font.pixels)) == 0 &&
      FT_Load_Glyph(face.face, glyphIndex, FT_LOAD_DEFAULT) == 0) {
    // The outline is thickened before rendering, for faces resolved as needing synthetic bold.
    if (face.embolden) FT_GlyphSlot_Embolden(slot);
    // A bitmap-only face already holds its pixels and is not rendered again.
    if (slot->format == FT_GLYPH_FORMAT_BITMAP || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
      const FT_Bitmap& bitmap = slot->bitmap;
      glyph.left = slot->bitmap_left;
      glyph.top = slot->bitmap_top;
      glyph.width = static_cast<int>(bitmap.width);
      glyph.rows = static_cast<int>(bitmap.rows);
      glyph.advance = slot->advance.x;
      glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.rows, 0);
      for (int y = 0; y < glyph.rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) {
          unsigned char value = 0;
          if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit per pixel, most significant bit first, becoming full or no coverage.
            value = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
          } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const int grays = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
            // Gray levels scaled to 0..255: with 256 levels, 128 stays 128.
            value = static_cast<unsigned char>(row[x] * 255 / grays);
          }
          glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = value;
        }
      }
    }
  }
  return &state.glyphs.emplace(key, std::move(glyph)).first->second;
}

// Mixes the low three bytes of src into dst in proportion coverage/255, rounded; the top byte of a
// mixed result is zero. Example: src 255, dst 0, coverage 128 gives (32640 + 127) / 255 = 128.
uint32_t Blend(uint32_t dst, uint32_t src, unsigned coverage) {
  if (coverage >= 255) return src;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned s = (src >> shift) & 0xFF;
    const unsigned d = (dst >> shift) & 0xFF;
    out |= ((s * coverage + d * (255 - coverage) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

int FontPixelSize(int sizePoints) {
  // MulDiv(points, 96, 72): rounded, halves away from zero.
  const long long scaled = static_cast<long long>(sizePoints) * 96;
  // Points to pixels at 96 per inch: 11 points is 1056 / 72 = 14.67, rounded to 15; -11 gives -15.
  const long long px = scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
  // Clamped so that extreme point sizes cannot overflow the cast to int.
  return static_cast<int>(std::clamp<long long>(px, -1000000, 1000000));
}

FontMetrics GetFontMetrics(const Text& face, int sizePoints, bool bold) {
  return FontFor(face, sizePoints, bold).metrics;
}

int FontLineWidth(const Text& face, int sizePoints, bool bold, const Text& line) {
  const Font& font = FontFor(face, sizePoints, bold);
  long long advance = 0;
  for (char32_t cp : CodePoints(line)) {
    // Control characters take no width here and no ink in FontDrawLine, so measuring and drawing
    // agree.
    if (cp < 0x20) continue;
    const Glyph* glyph = GlyphFor(font, cp);
    if (glyph != nullptr) advance += glyph->advance;
  }
  // Rounded to the nearest pixel and capped at 2^30 before the cast.
  return static_cast<int>(std::min<long long>((advance + 32) >> 6, 1 << 30));
}

FontInk FontDrawLine(uint32_t* pixels, int width, int height, long long x, long long y, const Text& face,
                     int sizePoints, bool bold, uint32_t colour, const Text& line) {
  const Font& font = FontFor(face, sizePoints, bold);
  // The top byte is dropped, so drawn pixels carry only the colour.
  colour &= 0xFFFFFFu;
  const long long baseline = y + font.metrics.ascent;
  // The pen is kept in 26.6 so fractional advances add up without drift; each glyph is placed at
  // the pen rounded to the nearest pixel, plus its left offset.
  long long pen = x * 64;
  FontInk ink;
  for (char32_t cp : CodePoints(line)) {
    if (cp < 0x20) continue;
    // Stops once the pen is past the right edge; glyphs partly outside the buffer are clipped
    // pixel by pixel below.
    if ((pen >> 6) >= width) break;
    const Glyph* glyph = GlyphFor(font, cp);
    if (glyph == nullptr) continue;
    const long long gx = ((pen + 32) >> 6) + glyph->left;
    const long long gy = baseline - glyph->top;
    for (int row = 0; row < glyph->rows; ++row) {
      const long long py = gy + row;
      if (py < 0 || py >= height) continue;
      const unsigned char* src = glyph->coverage.data() + static_cast<size_t>(row) * glyph->width;
      uint32_t* dst = pixels + py * width;
      for (int col = 0; col < glyph->width; ++col) {
        const long long px = gx + col;
        if (px < 0 || px >= width || src[col] == 0) continue;
        dst[px] = Blend(dst[px], colour, src[col]);
        // While right is not past left the box holds no pixel yet, and the first inked pixel sets
        // it.
        if (ink.right <= ink.left) {
          ink = {static_cast<int>(px), static_cast<int>(py), static_cast<int>(px) + 1, static_cast<int>(py) + 1};
        } else {
          ink.left = std::min(ink.left, static_cast<int>(px));
          ink.right = std::max(ink.right, static_cast<int>(px) + 1);
          ink.top = std::min(ink.top, static_cast<int>(py));
          ink.bottom = std::max(ink.bottom, static_cast<int>(py) + 1);
        }
      }
    }
    pen += glyph->advance;
  }
  return ink;
}

std::string FontFileFor(const Text& face, bool bold) {
  const int index = ResolveFace(FamilyFor(face), bold);
  // Empty when no face could be resolved for the name.
  return index < 0 ? std::string() : State().faces[static_cast<size_t>(index)].file;
}

std::vector<Text> ListFontFamilies() {
  // Called so that fontconfig has been started before FcFontList.
  State();
  std::vector<Text> families;
  // An empty pattern lists every installed font, one entry per face, so one family can come back
  // many times; the sort and unique below keep one of each.
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  if (set != nullptr) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
        families.push_back(Utf8ToCp936(reinterpret_cast<const char*>(family)));
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

#if defined(__SANITIZE_ADDRESS__)
// fontconfig 2.14 loses a few bytes while parsing its configuration files; not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
