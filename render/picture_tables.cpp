#include "render/picture_tables.h"

#include "model/program_state.h"

void ComponentPictureSize(int slot, int& width, int& height) {
  struct Box {
    int first, last, width, height;
  };
  static const Box kBoxes[] = {
      {1, 2, 75, 110},    {3, 4, 153, 80},    {5, 10, 153, 113},  {11, 11, 119, 24},  {12, 12, 208, 73},
      {13, 13, 33, 32},   {14, 17, 165, 118}, {18, 22, 149, 180}, {23, 23, 72, 34},   {24, 24, 144, 34},
      {25, 25, 216, 34},  {26, 26, 288, 34},  {27, 27, 72, 34},   {28, 28, 144, 34},  {29, 29, 216, 34},
      {30, 30, 288, 34},  {31, 31, 175, 112}, {32, 32, 140, 251}, {33, 36, 206, 80},  {37, 37, 154, 121},
      {38, 49, 100, 158}, {50, 55, 200, 200}, {56, 56, 140, 75},  {57, 62, 153, 113}, {63, 63, 578, 48},
      {64, 64, 36, 48},   {65, 65, 40, 48},   {66, 66, 150, 45},
  };
  for (const Box& box : kBoxes) {
    if (slot >= box.first && slot <= box.last) {
      width = box.width;
      height = box.height;
      return;
    }
  }
  width = 0;
  height = 0;
}

void LoadExperimentImages() {
  ProgramState& s = State();
  s.DegreesToRadians = kDegreesToRadians;
}
