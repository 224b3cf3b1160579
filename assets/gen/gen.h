// The picture generator: draws every picture, cursor and sound the program carries and
// writes them in the formats their tables name. Built and run by the build only; the
// program itself never links this code. Sources here are UTF-8 (Cairo wants UTF-8 text).
#pragma once
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

constexpr double kPi = 3.14159265358979323846;
inline double Rad(double degrees) { return degrees * kPi / 180.0; }

// Colours are written 0xRRGGBB here (the program's own 0x00BBGGRR never appears in this folder).
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

// Every terminal post, lead end and clip screw is drawn with one of these colours at its
// centre, so the checks can tell a post from what lies round it.
constexpr uint32_t kPostBrass = 0xD9AE48;
constexpr uint32_t kPostRed = 0xD02A20;
constexpr uint32_t kPostBlack = 0x2A2A2E;
constexpr uint32_t kLeadMetal = 0x9A9EA6;

// Body colours shared by a body picture and the small pictures copied over it.
constexpr uint32_t kMeterBody = 0x3C4650;       // needle meters: case around the window
constexpr uint32_t kMultimeterBody = 0x2E3236;  // multimeter case
constexpr uint32_t kPanelFace = 0xE8E4DA;       // enlarged multimeter panel
constexpr uint32_t kCloseUpBack = 0xF0F0F0;     // below a close-up's face (the screw's ground)
constexpr uint32_t kButtonFace = 0xF0F0F0;      // toolbox buttons

// Multimeter range dial: screen angle (degrees, clockwise from +x, y down) of the pointer at
// dial position 1..20. Shared by the body's ring (slot 32), the small dials and the panel.
// Positions run clockwise 15 degrees apart from 0 (pointing right); the 75-degree gap at the
// upper right keeps the ring clear of the panel's ohm-zero knob.
inline double DialAngle(int position) { return 15.0 * (position - 1); }

enum Format { kBmp, kGif, kJpeg, kCur, kWav };
enum Mode { kCopy, kWhiteTransparent, kOr, kNone };

// One cairo picture being drawn: an opaque 24-bit surface filled with its background.
struct Pic {
  int w = 0, h = 0;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};
Pic NewPic(int w, int h, uint32_t background);
void FreePic(Pic& p);
std::vector<uint32_t> PicPixels(Pic& p);  // 0xRRGGBB, rows top to bottom

struct Asset {
  std::string table;  // the table name the program uses
  int index = 0;      // 1-based
  Format format = kBmp;
  Mode mode = kCopy;
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;  // as drawn (empty for sound)
  std::vector<unsigned char> bytes;
};

// Collects every generated entry; Add encodes the picture and frees it.
void Add(const std::string& table, int index, Format format, Mode mode, Pic& pic);
void AddRaw(const std::string& table, int index, Format format, std::vector<unsigned char> bytes,
            std::vector<uint32_t> pixels = {}, int w = 0, int h = 0);
std::vector<Asset>& Assets();

// Encoders.
std::vector<unsigned char> EncodeBmp(const std::vector<uint32_t>& px, int w, int h);
std::vector<unsigned char> EncodeGif(const std::vector<uint32_t>& px, int w, int h);
std::vector<unsigned char> EncodeJpeg(const std::vector<uint32_t>& px, int w, int h, int quality);
// 32 x 32, 32-bit colour with an AND mask; argb alpha 0 = transparent.
std::vector<unsigned char> EncodeCur(const std::vector<uint32_t>& argb, int hotX, int hotY);
std::vector<unsigned char> EncodeWav(const std::vector<int16_t>& interleaved, int channels,
                                     int rate);
constexpr int kJpegQuality = 95;

// Drawing helpers.
void Rgb(cairo_t* cr, uint32_t c, double alpha = 1.0);
uint32_t Mix(uint32_t a, uint32_t b, double t);  // t = 0 gives a
void Circle(cairo_t* cr, double x, double y, double r);
void FillCircle(cairo_t* cr, double x, double y, double r, uint32_t c);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void FillRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t fill,
                   uint32_t edge, double edgeWidth = 1.0);
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, uint32_t c, double width);
// Text: UTF-8, size in pixels; align 0 left, 1 centre, 2 right; (x, y) is the baseline point,
// except with middle=true where y is the vertical centre of the text.
void Text(cairo_t* cr, const std::string& utf8, double x, double y, double size, uint32_t c,
          int align = 1, bool bold = false, bool middle = true, const char* face = nullptr);
void VerticalGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom);
void HorizontalGradient(cairo_t* cr, double x0, double x1, uint32_t left, uint32_t right);

// A wooden base board.
void WoodBoard(cairo_t* cr, double x, double y, double w, double h);
// A binding post seen from above: cap colour kPostRed / kPostBlack / kPostBrass; the centre
// pixel (x, y) always shows the cap colour.
void Post(cairo_t* cr, double x, double y, double r, uint32_t cap);
// A screw head with its slot at the given angle (degrees).
void ScrewHead(cairo_t* cr, double x, double y, double r, double slotDegrees);

// Picture groups.
void DrawComponentPictures();
void DrawMeterPictures();     // slots 18-22, meter screws, close-up faces and screws, hover arrows
void DrawMultimeterPictures();  // slot 32, dials, screws, panel background, panel dial/screw
void DrawBoxPictures();       // slot 31, resistance-box face, knob digits
void DrawSmallPictures();     // probes, flame, marker, toolbox, arrows, colour bar, cursors
void DrawDiagramSymbols();
// Symbol n (1..59) in the 34 x 24 box at the current origin (the captions reuse them).
void DrawSymbolAt(cairo_t* cr, int n);
void MakeBellSound();
// The two cord point lists (1 black, 2 red), flat x, y pairs.
std::vector<int> ProbeLead(int probe);

}  // namespace gen
