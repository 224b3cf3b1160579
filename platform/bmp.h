// BMP files: writing 24-bit pictures (canvas export, the picture generator) and the reader
// behind DecodeBmp (picture.h).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/picture.h"

// A 24-bit BI_RGB, bottom-up BMP file with 4-byte row padding and 96 DPI. pixels holds
// width x height values 0x00BBGGRR, top row first. Negative sizes write an empty 0 x 0 file.
std::vector<unsigned char> EncodeBmp(int width, int height, const uint32_t* pixels);
std::vector<unsigned char> EncodeBmp(const Picture& picture);
