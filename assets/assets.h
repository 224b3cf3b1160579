// The files the program carries: pictures (BMP, GIF, JPEG bytes), the two cursors, the bell
// sound and the probe cords. They are drawn by the generator in assets/gen at build time and
// compiled into the program, so nothing is read from disk at run time.
//
// Each table is reached by the name the program's tables use and a 1-based index, exactly as
// the picture tables count them:
//   AssetBytes(AssetTable::ComponentPictures, 32)   -> the multimeter body (JPEG 140 x 251)
//   AssetBytes(AssetTable::FlamePicture, 1)         -> the flame (BMP 35 x 57)
// An index outside the table gives an empty byte array (which LoadPicture turns into no
// picture), so a missing entry behaves like a missing source.
#pragma once
#include <cstdint>
#include <vector>

enum class AssetTable {
  ComponentPictures,          // 66: GIF, JPEG and BMP part pictures, slot by slot
  MultimeterDialPictures,     // 20: GIF 65 x 64, range dial at positions 1..20
  MultimeterScrewPictures,    // 10: GIF 17 x 16
  MeterScrewPictures,         // 10: BMP 13 x 13
  CloseUpScrewPictures,       // 10: GIF 47 x 47
  ScrewHoverPictures,         // 2: GIF 87 x 77 (1 left arrow solid, 2 right arrow solid)
  CloseUpFacePictures,        // 3: JPEG 441 x 232 (galvanometer, ammeter, voltmeter)
  ProbePictures,              // 2: BMP 81 x 81 (1 black, 2 red)
  FlamePicture,               // 1: BMP 35 x 57
  ManualZeroMarker,           // 1: BMP 5 x 5
  ToolboxCaptionPictures,     // 17: GIF 71 x 23, toolbox order
  PageArrowPictures,          // 2: BMP 23 x 24 (1 down, 2 up)
  ToolButtonPictures,         // 3: GIF 71 x 23 (1 select, 2 delete, 3 wire)
  ColourBar,                  // 1: BMP 130 x 24
  MultimeterPanelBackground,  // 1: JPEG 420 x 612
  PanelDialImages,            // 20: GIF 186 x 186
  PanelScrewImages,           // 10: GIF 50 x 50
  ResistanceBoxFace,          // 1: BMP 500 x 330, background of the resistance-box canvas
  BoxDigitImages,             // 10: GIF 100 x 100, drawn OR-ed
  DiagramSymbolPictures,      // 59: BMP 34 x 24
  BrushCursor,                // 1: .cur, 4,286 bytes, hot spot (11, 26)
  EraserCursor,               // 1: .cur, 4,286 bytes, hot spot (6, 13)
  BellSound,                  // 1: WAV, PCM 2 x 16 bit, 44100 Hz, 527,200 bytes of samples
  ParameterVisibilityMarks,   // 2: BMP 16 x 16 (1 values shown, 2 values hidden)
};
constexpr int kAssetTableCount = static_cast<int>(AssetTable::ParameterVisibilityMarks) + 1;

// The bytes of entry `index` (1-based) of a table; empty when there is no such entry.
const std::vector<unsigned char>& AssetBytes(AssetTable table, int index);
// The number of entries of a table.
int AssetCount(AssetTable table);
// The table's name as the program's tables spell it ("ComponentPictures").
const char* AssetTableName(AssetTable table);

// The coiled probe cords: probe 1 the black cord (295 points), probe 2 the red cord (285
// points), as flat x, y pairs of offsets from the cord's socket; the first point is (0, 0),
// consecutive points differ by at most 3 in x and y, and the last point is where the cord
// enters its probe picture. Any other probe number gives an empty list.
const std::vector<int32_t>& ProbeLeadShapes(int probe);
