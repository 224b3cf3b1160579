// One looped sound at a time, played from WAV bytes held in memory (SDL2 audio).
//
// Without an audio device (as under CI) both calls quietly do nothing; they never fail and
// never block. The audio runs on SDL's own thread; the program's code stays on its one thread.
#pragma once
#include <cstdint>
#include <vector>

// Starts playing the WAV in a loop, replacing whatever played before. Bytes that are no WAV
// SDL can read stop the old sound and play nothing.
void PlaySound(const std::vector<uint8_t>& wavBytes);
void StopSound();
// True between a PlaySound of a readable WAV and the next StopSound, with or without a device.
bool SoundPlaying();
// Closes the audio device (program end).
void ShutdownSound();
