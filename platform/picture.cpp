#include "platform/picture.h"

bool DecodeBmp(const unsigned char*, size_t, Picture& out) { out = Picture(); return false; }
bool DecodeGif(const unsigned char*, size_t, Picture& out) { out = Picture(); return false; }
bool DecodeJpeg(const unsigned char*, size_t, Picture& out) { out = Picture(); return false; }
bool DecodePicture(const unsigned char*, size_t, Picture& out) { out = Picture(); return false; }
int LoadPicture(const std::vector<unsigned char>&) { return 0; }
int LoadPicture(const unsigned char*, size_t) { return 0; }
void UnloadPicture(int) {}
int PictureWidth(int) { return 0; }
int PictureHeight(int) { return 0; }
const Picture* FindPicture(int) { return nullptr; }
int LoadedPictureCount() { return 0; }
void ResetPictureStore() {}
