// 16-bit PCM WAV files from float samples in -1..1.
#pragma once

#include <string>
#include <vector>

namespace sfxsynth {

bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels);

} // namespace sfxsynth
