#pragma once
#include <vector>

// A mono clip of samples between -1 and 1.
struct AudioClip {
  std::vector<float> samples;
  int sampleRate = 44100;
  bool loops = false;  // music loops seamlessly: its last sample runs straight into its first

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};
