// What the generated data file defines; only assets.cpp reads it.
#pragma once
#include <cstdint>

#include "assets/assets.h"

struct AssetRecord {
  AssetTable table;
  int index;
  unsigned size;
  const char* bytes;
};
extern const AssetRecord kAssetRecords[];
extern const int kAssetRecordCount;
extern const int32_t kProbeLeadBlack[];
extern const int kProbeLeadBlackSize;  // integers, not points
extern const int32_t kProbeLeadRed[];
extern const int kProbeLeadRedSize;
