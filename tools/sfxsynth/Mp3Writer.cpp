/*
 * Encodes a whole buffer as one mono MP3 in a single pass: LAME is configured, the file opened,
 * the samples clamped, encoded and flushed, then the info frame filled in. Each failure leaves a
 * reason in `error`, and every exit after a successful lame_init closes the encoder.
 */
#include "Mp3Writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace sfxsynth {

bool writeMp3(const std::string& path, const Buffer& samples, int kbps, std::string& error) {
    lame_global_flags* lame = lame_init();
    if (!lame) {
        error = "cannot start the MP3 encoder";
        return false;
    }
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        error = "the MP3 encoder refused its settings";
        return false;
    }
    // Opened for reading too, since lame_mp3_tags_fid goes back over the finished file.
    FILE* f = std::fopen(path.c_str(), "wb+");
    if (!f) {
        lame_close(lame);
        error = "cannot write " + path;
        return false;
    }
    // The encoder clips at ±1 anyway; clamping first keeps it from ever seeing NaN or more.
    std::vector<float> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    // LAME's worst case is 1.25 bytes per sample plus 7200: 48000 samples reserve 67200 bytes. The
    // flush reuses this buffer.
    std::vector<unsigned char> out(static_cast<size_t>(1.25 * static_cast<double>(pcm.size()) + 7200));
    int bytes = lame_encode_buffer_ieee_float(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                                              out.data(), static_cast<int>(out.size()));
    // Zero bytes is a valid result, as the encoder may hold samples back until the flush.
    bool ok =
        bytes >= 0 && std::fwrite(out.data(), 1, static_cast<size_t>(bytes), f) == static_cast<size_t>(bytes);
    if (ok) {
        bytes = lame_encode_flush(lame, out.data(), static_cast<int>(out.size()));
        ok = bytes >= 0 &&
             std::fwrite(out.data(), 1, static_cast<size_t>(bytes), f) == static_cast<size_t>(bytes);
    }
    // Rewrites the first frame with the gapless information (delay, padding, length).
    if (ok) lame_mp3_tags_fid(lame, f);
    lame_close(lame);
    // fclose stands first so that it runs even after a failure, and an error in its last write
    // still counts.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "cannot encode " + path;
    return ok;
}

} // namespace sfxsynth
