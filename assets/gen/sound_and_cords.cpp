// The bell sound and the two coiled probe cords.
#include <algorithm>
#include <stdexcept>

#include "gen.h"

namespace gen {

// An electric bell: a hammer strikes a gong 50 times in the 131,800 frames (about 16.7
// strikes a second). Every partial completes whole cycles over the loop and the strike
// envelope repeats exactly, so the sound loops without a click.
void MakeBellSound() {
  const int rate = 44100, frames = 527200 / 4, strikes = 50;
  const int period = frames / strikes;  // 2636 frames
  struct Partial { double hz, amp, decay; };
  const Partial partials[] = {{1180, 1.0, 0.055}, {2410, 0.55, 0.035}, {3790, 0.35, 0.022},
                              {5260, 0.18, 0.015}, {830, 0.25, 0.08}};
  const double loopSeconds = double(frames) / rate;
  std::vector<double> left(frames, 0.0), right(frames, 0.0);
  for (const Partial& p : partials) {
    // Whole cycles per loop.
    const double cycles = std::round(p.hz * loopSeconds);
    const double w = 2 * kPi * cycles / frames;
    // The strike envelope summed over the strikes of earlier loops too (a geometric series),
    // so the loop's start already rings like its end.
    const double k = 1.0 / (p.decay * rate);
    const double carry = 1.0 / (1.0 - std::exp(-k * period));
    for (int i = 0; i < frames; i++) {
      const double sinceStrike = i % period;
      const double env = std::exp(-k * sinceStrike) * carry;
      const double v = p.amp * env * std::sin(w * i);
      left[i] += v;
      right[i] += v * 0.92 + 0.08 * p.amp * env * std::sin(w * i + 0.7);
    }
  }
  // The hammer's click at each strike: the same short noise burst every time.
  uint32_t seed = 12345;
  std::vector<double> click(220);
  for (size_t i = 0; i < click.size(); i++) {
    seed = seed * 1664525u + 1013904223u;
    click[i] = ((seed >> 9) / double(1 << 23) - 0.5) * std::exp(-double(i) / 40.0) * 0.6;
  }
  for (int s = 0; s < strikes; s++)
    for (size_t i = 0; i < click.size(); i++) {
      left[(s * period + i) % frames] += click[i];
      right[(s * period + i) % frames] += click[i];
    }
  double peak = 0;
  for (int i = 0; i < frames; i++) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
  const double scale = 0.55 * 32767 / peak;
  std::vector<int16_t> s(frames * 2);
  for (int i = 0; i < frames; i++) {
    s[2 * i] = static_cast<int16_t>(std::lround(left[i] * scale));
    s[2 * i + 1] = static_cast<int16_t>(std::lround(right[i] * scale));
  }
  AddRaw("BellSound", 1, kWav, EncodeWav(s, 2, rate));
}

// A cord through the given points (index 1-based, offsets from the socket), coiled: each point
// lies on a small loop round the path, and the coil fades out at both ends so the cord starts
// at (0, 0) and ends exactly at its last point.
std::vector<int> ProbeLead(int probe) {
  struct Key { int index, x, y; };
  const std::vector<Key> black = {{1, 0, 0},      {21, -33, 7},   {61, -43, 21},  {101, -48, 34},
                                  {141, -47, 39}, {181, -53, 43}, {221, -62, 51}, {261, -69, 67},
                                  {281, -54, 79}, {295, -40, 83}};
  const std::vector<Key> red = {{1, 0, 0},     {21, 25, 10},   {61, 32, 23},  {101, 26, 33},
                                {141, 30, 37}, {181, 29, 48},  {221, 20, 62}, {261, 5, 77},
                                {281, -21, 84}, {285, -23, 86}};
  const std::vector<Key>& keys = probe == 1 ? black : red;
  const int n = keys.back().index;
  // Path through the keys: Catmull-Rom between neighbouring keys.
  auto at = [&](int k) { return keys[std::clamp(k, 0, int(keys.size()) - 1)]; };
  std::vector<int> out;
  for (int i = 1; i <= n; i++) {
    size_t k = 0;
    while (k + 1 < keys.size() && keys[k + 1].index < i) k++;
    const Key a = at(k - 1), b = at(k), c = at(k + 1), d = at(k + 2);
    const double t = c.index == b.index ? 0.0 : double(i - b.index) / (c.index - b.index);
    auto spline = [&](double p0, double p1, double p2, double p3) {
      return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                    (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
    };
    double x = spline(a.x, b.x, c.x, d.x), y = spline(a.y, b.y, c.y, d.y);
    // Coil: one loop every 20 points, so the keys (indexes 1 + 20m) fall on the path itself.
    const double phase = 2 * kPi * (i - 1) / 20.0;
    const double fade = std::min({1.0, (i - 1) / 12.0, (n - i) / 12.0});
    const double r = 3.2 * std::max(0.0, fade);
    x += r * std::sin(phase);
    y -= r * (1 - std::cos(phase));
    // Within the bounds the drawing code allows for.
    if (probe == 1) {
      x = std::clamp(x, -74.0, 0.0);
      y = std::clamp(y, -3.0, 83.0);
    } else {
      x = std::clamp(x, -23.0, 45.0);
      y = std::clamp(y, -1.0, 86.0);
    }
    out.push_back(static_cast<int>(std::lround(x)));
    out.push_back(static_cast<int>(std::lround(y)));
  }
  // The keys are kept exactly; the steps stay within 3 pixels.
  for (const Key& k : keys) {
    out[2 * (k.index - 1)] = k.x;
    out[2 * (k.index - 1) + 1] = k.y;
  }
  for (int i = 1; i < n; i++)
    if (std::abs(out[2 * i] - out[2 * i - 2]) > 3 || std::abs(out[2 * i + 1] - out[2 * i - 1]) > 3)
      throw std::runtime_error("probe cord step too long at point " + std::to_string(i + 1));
  return out;
}

}  // namespace gen
