// Mono MP3 files from float samples through libmp3lame, with the LAME info frame so that
// decoders can drop the encoder's delay and padding (loops then stay seamless).
#pragma once

#include "Synth.h"

#include <string>

namespace sfxsynth {

// Constant bit rate in kbit/s. False, with a reason in `error`, when encoding or writing fails.
bool writeMp3(const std::string& path, const Buffer& samples, int kbps, std::string& error);

} // namespace sfxsynth
