// sfxsynth: synthesises the game's sound effects and music loops.
//   sfxsynth OUTDIR [--only NAME]
// Writes OUTDIR/sound/sfx/*.mp3, OUTDIR/sound/music/*.mp3, the preload script
// OUTDIR/sound/sfxPreload.xml and the demo scene's WAVs in OUTDIR/demo. Everything is
// computed from fixed formulas and fixed-seed noise, so a run always writes the same bytes.
#include "Effects.h"
#include "Mp3Writer.h"
#include "Music.h"
#include "WavWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Effects are short; music gets more bits because it is listened to for minutes.
constexpr int kEffectKbps = 64;
constexpr int kMusicKbps = 80;

bool writePreloadScript(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(
        f,
        "<?xml version=\"1.0\"?>\n<iScript scml_version=\"1.0\" generator=\"Quenforth\" version=\"1.0\">\n");
    for (const sfxsynth::EffectRecipe& r : sfxsynth::effectRecipes())
        std::fprintf(f, "\t<fx file=\"sound/sfx/%s\" />\n", r.name);
    std::fprintf(f, "</iScript>\n");
    return std::fclose(f) == 0;
}

// The engine's demo scene still plays these two.
sfxsynth::Buffer demoLoop() {
    for (const sfxsynth::MusicPiece& p : sfxsynth::musicPieces()) {
        sfxsynth::Buffer b = p.make();
        b.resize(static_cast<size_t>(60.0 / p.bpm * 16 * sfxsynth::kRate)); // its first four bars
        sfxsynth::fadeEdges(b, 0.005f, 0.005f);
        return b;
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--only")) {
        std::fprintf(stderr, "usage: sfxsynth OUTDIR [--only NAME]\n");
        return 64;
    }
    const std::string out = argv[1];
    const std::string only = argc == 4 ? argv[3] : "";
    std::error_code ec;
    for (const char* dir : {"/sound/sfx", "/sound/music", "/demo"})
        std::filesystem::create_directories(out + dir, ec);

    std::string error;
    int written = 0;
    for (const sfxsynth::EffectRecipe& r : sfxsynth::effectRecipes()) {
        if (!only.empty() && only != r.name) continue;
        if (!sfxsynth::writeMp3(out + "/sound/sfx/" + r.name + ".mp3", r.make(), kEffectKbps, error)) {
            std::fprintf(stderr, "sfxsynth: %s\n", error.c_str());
            return 1;
        }
        ++written;
    }
    for (const sfxsynth::MusicPiece& p : sfxsynth::musicPieces()) {
        if (!only.empty() && only != p.name) continue;
        if (!sfxsynth::writeMp3(out + "/sound/music/" + p.name + ".mp3", p.make(), kMusicKbps, error)) {
            std::fprintf(stderr, "sfxsynth: %s\n", error.c_str());
            return 1;
        }
        ++written;
    }
    if (only.empty()) {
        sfxsynth::Buffer click;
        for (const sfxsynth::EffectRecipe& r : sfxsynth::effectRecipes())
            if (std::string(r.name) == "click") click = r.make();
        if (!writePreloadScript(out + "/sound/sfxPreload.xml") ||
            !sfxsynth::writeWav(out + "/demo/click.wav", click, sfxsynth::kRate, 1) ||
            !sfxsynth::writeWav(out + "/demo/loop.wav", demoLoop(), sfxsynth::kRate, 1)) {
            std::fprintf(stderr, "sfxsynth: cannot write into %s\n", out.c_str());
            return 1;
        }
    }
    std::printf("sfxsynth: %d sounds written to %s\n", written, out.c_str());
    return 0;
}
