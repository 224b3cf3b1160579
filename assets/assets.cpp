// Turns the generated records into the byte arrays the program's tables take.
#include "assets/assets.h"

#include <array>

#include "assets/asset_data.h"

namespace {

using Table = std::vector<std::vector<unsigned char>>;

// Built once on first use; the data file only holds plain arrays.
const std::array<Table, kAssetTableCount>& Tables() {
  // A function-local static, so the tables are built once on first use, and C++ initialises it
  // only once even when several threads call in.
  static const std::array<Table, kAssetTableCount> tables = [] {
    std::array<Table, kAssetTableCount> t;
    for (int i = 0; i < kAssetRecordCount; i++) {
      const AssetRecord& r = kAssetRecords[i];
      Table& table = t[static_cast<int>(r.table)];
      // A table grows to the largest index seen, so records may come in any order; a slot that no
      // record fills stays an empty byte array.
      if (static_cast<int>(table.size()) < r.index) table.resize(r.index);
      const unsigned char* b = reinterpret_cast<const unsigned char*>(r.bytes);
      // Indexes are 1-based, so index 3 lands in slot 2; a second record with the same index
      // replaces the first one's bytes.
      table[r.index - 1].assign(b, b + r.size);
    }
    return t;
  }();
  return tables;
}

}  // namespace

const std::vector<unsigned char>& AssetBytes(AssetTable table, int index) {
  // A static empty array, so a bad table or index still returns a valid reference.
  static const std::vector<unsigned char> empty;
  const int t = static_cast<int>(table);
  if (t < 0 || t >= kAssetTableCount) return empty;
  const Table& entries = Tables()[t];
  // Valid indexes run from 1 to the table's size.
  if (index < 1 || index > static_cast<int>(entries.size())) return empty;
  return entries[index - 1];
}

int AssetCount(AssetTable table) {
  const int t = static_cast<int>(table);
  if (t < 0 || t >= kAssetTableCount) return 0;
  return static_cast<int>(Tables()[t].size());
}

const char* AssetTableName(AssetTable table) {
  // The names follow the enum's order, entry by entry.
  static const char* const names[kAssetTableCount] = {
      "ComponentPictures",     "MultimeterDialPictures",    "MultimeterScrewPictures",
      "MeterScrewPictures",    "CloseUpScrewPictures",      "ScrewHoverPictures",
      "CloseUpFacePictures",   "ProbePictures",             "FlamePicture",
      "ManualZeroMarker",      "ToolboxCaptionPictures",    "PageArrowPictures",
      "ToolButtonPictures",    "ColourBar",                 "MultimeterPanelBackground",
      "PanelDialImages",       "PanelScrewImages",          "ResistanceBoxFace",
      "BoxDigitImages",        "DiagramSymbolPictures",     "BrushCursor",
      "EraserCursor",          "BellSound",                 "ParameterVisibilityMarks"};
  const int t = static_cast<int>(table);
  return t >= 0 && t < kAssetTableCount ? names[t] : "";
}

const std::vector<int32_t>& ProbeLeadShapes(int probe) {
  // The size counts integers, two per point, so each cord is copied as flat x, y pairs.
  static const std::vector<int32_t> black(kProbeLeadBlack, kProbeLeadBlack + kProbeLeadBlackSize);
  static const std::vector<int32_t> red(kProbeLeadRed, kProbeLeadRed + kProbeLeadRedSize);
  static const std::vector<int32_t> none;
  // 1 is the black cord and 2 the red one; any other number gives the empty list.
  return probe == 1 ? black : probe == 2 ? red : none;
}
