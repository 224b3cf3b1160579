// The picture and name tables of the experiment area and the meter close-ups, filled once at
// start-up from the pictures the program carries.
#pragma once

// Fills every table of the experiment area (decoded pictures, caption bytes, kind names,
// probe cords, DegreesToRadians) and leaves the toolbox on its first page with the
// power-source tool chosen.
void LoadExperimentImages();

// Width and height of ComponentPictures entry `slot` as the drawing boxes use them; 0 x 0
// for a slot outside 1..66.
void ComponentPictureSize(int slot, int& width, int& height);

constexpr double kDegreesToRadians = 0.01745329251944;
