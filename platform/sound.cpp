/*
 * Plays one decoded WAV in an endless loop through an SDL audio device opened for it. PlaySound
 * stops any old sound, decodes the bytes, opens a device asking for the WAV's own format, converts
 * the samples to the format the device granted and hands them to Fill under the device lock.
 * StopSound and ShutdownSound close the device and drop the samples. All state sits in one
 * function-local SoundState, which Fill reads on SDL's audio thread while the device runs.
 */
#include "platform/sound.h"

#include <SDL.h>

#include <cstring>

namespace {

// initTried makes the audio subsystem start at most once between ShutdownSound calls; playing is
// what SoundPlaying reports and is set even when no device could be opened.
struct SoundState {
  bool initTried = false;
  bool audioReady = false;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec audioSpec{};
  std::vector<uint8_t> samples;  // in the device's format
  // Byte offset into samples where the next callback resumes; it wraps to 0 at the end, which
  // makes the loop.
  size_t position = 0;
  bool playing = false;
  ~SoundState() { ShutdownSound(); }
};

SoundState& Snd() {
  static SoundState state;
  return state;
}

void Fill(void*, Uint8* stream, int length) {
  SoundState& s = Snd();
  size_t wanted = static_cast<size_t>(length);
  size_t done = 0;
  if (s.samples.empty()) {
    std::memset(stream, s.audioSpec.silence, wanted);
    return;
  }
  // The copy wraps as often as needed, so a sound shorter than one callback buffer repeats within
  // it: 1000 sample bytes for a 4096-byte request are copied as 1000, 1000, 1000, 1000 and then
  // 96.
  while (done < wanted) {
    size_t n = std::min(wanted - done, s.samples.size() - s.position);
    std::memcpy(stream + done, s.samples.data() + s.position, n);
    done += n;
    s.position += n;
    if (s.position >= s.samples.size()) s.position = 0;
  }
}

bool EnsureAudio() {
  SoundState& s = Snd();
  if (!s.initTried) {
    s.initTried = true;
    s.audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  return s.audioReady;
}

void CloseDevice() {
  SoundState& s = Snd();
  if (s.device) {
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
  }
  s.samples.clear();
  s.position = 0;
}

// Decodes the WAV and converts it to the format the device asks for.
bool Decode(const std::vector<uint8_t>& bytes, SDL_AudioSpec& audioSpec, std::vector<uint8_t>& out) {
  if (bytes.empty()) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return false;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &audioSpec, &buffer, &length)) return false;
  out.assign(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  return !out.empty();
}

bool Convert(const SDL_AudioSpec& from, const SDL_AudioSpec& to, std::vector<uint8_t>& data) {
  SDL_AudioCVT cvt;
  int r = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.format, to.channels,
                            to.freq);
  if (r < 0) return false;
  if (r == 0) return true;
  cvt.len = static_cast<int>(data.size());
  std::vector<uint8_t> buffer(data.size() * static_cast<size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data.data(), data.size());
  cvt.buf = buffer.data();
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  buffer.resize(static_cast<size_t>(cvt.len_cvt));
  data = std::move(buffer);
  return true;
}

}  // namespace

void PlaySound(const std::vector<uint8_t>& wavBytes) {
  StopSound();
  SoundState& s = Snd();
  SDL_AudioSpec wavSpec{};
  std::vector<uint8_t> data;
  if (!Decode(wavBytes, wavSpec, data)) return;
  s.playing = true;
  if (!EnsureAudio()) return;  // no audio at all: silent
  SDL_AudioSpec want = wavSpec;
  want.callback = Fill;
  want.userdata = nullptr;
  want.samples = 4096;
  SDL_AudioSpec got{};
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (!s.device) return;  // no device: silent, still "playing"
  // The device may grant a format other than the one asked for, and the samples are converted to
  // the granted one; a failed conversion closes the device but leaves playing true.
  if (!Convert(wavSpec, got, data)) {
    CloseDevice();
    return;
  }
  // Samples and spec are swapped under the device lock so the callback never sees half of them,
  // and the device is unpaused only afterwards.
  SDL_LockAudioDevice(s.device);
  s.audioSpec = got;
  s.samples = std::move(data);
  s.position = 0;
  SDL_UnlockAudioDevice(s.device);
  SDL_PauseAudioDevice(s.device, 0);
}

void StopSound() {
  CloseDevice();
  Snd().playing = false;
}

bool SoundPlaying() { return Snd().playing; }

void ShutdownSound() {
  SoundState& s = Snd();
  CloseDevice();
  s.playing = false;
  if (s.audioReady) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.audioReady = false;
  s.initTried = false;
}
