#include "platform/bmp.h"

std::vector<unsigned char> EncodeBmp(int, int, const uint32_t*) { return {}; }
std::vector<unsigned char> EncodeBmp(const Picture&) { return {}; }
