#include "platform/fonts.h"

int FontPixelSize(int sizePoints) { return (sizePoints * 96 + 36) / 72; }
FontMetrics GetFontMetrics(const Text&, int, bool) { return {}; }
int FontLineWidth(const Text&, int, bool, const Text&) { return 0; }
void FontDrawLine(uint32_t*, int, int, int, int, const Text&, int, bool, uint32_t, const Text&) {}
std::string FontFileFor(const Text&, bool) { return {}; }
std::vector<Text> ListFontFamilies() { return {}; }
