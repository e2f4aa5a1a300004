// quor-soundgen: makes the program's sounds.
//   quor-soundgen OUTDIR   writes the effects and the song (OUTDIR/own/..., OUTDIR/own_sounds.qrc)
//                          and the spoken card names (OUTDIR/voice/..., OUTDIR/voice.qrc)
//   quor-soundgen --report prints the length and peak level of every effect
// The output depends on nothing but this program and espeak-ng's voices.

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Song.h"
#include "tools/soundgen/Voice.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quor::soundgen;
namespace fs = std::filesystem;

namespace {

struct OutFile {
    std::string relative; // to OUTDIR
    std::string alias;    // the resource path
    std::string bytes;
};

// A file that holds these bytes already is left alone, so that a rebuild
// does not touch what did not change.
void Write(const fs::path& path, const std::string& bytes, bool onlyIfChanged = true) {
    if (onlyIfChanged && fs::exists(path)) {
        std::ifstream in(path, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return;
    }
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteSet(const fs::path& outDir, const std::string& qrcName, const std::vector<OutFile>& files) {
    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const OutFile& f : files) {
        Write(outDir / f.relative, f.bytes);
        qrc += "  <file alias=\"" + f.alias + "\">" + f.relative + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    // Always rewritten: its new time tells the build to compile the resources again.
    Write(outDir / qrcName, qrc, false);
}

double Decibels(double level) {
    return level > 0 ? 20 * std::log10(level) : -999;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quor-soundgen OUTDIR | --report\n");
        return 2;
    }
    try {
        const auto started = std::chrono::steady_clock::now();
        const std::vector<Effect> effects = AllEffects();
        if (std::string(argv[1]) == "--report") {
            for (const Effect& e : effects)
                std::printf("%s %.3f s peak %.1f dBFS\n", e.name.c_str(), e.wave.Seconds(),
                            Decibels(Peak(e.wave)));
            std::printf("MidiSong %.1f s\n", SongSeconds());
            return 0;
        }
        const fs::path outDir = argv[1];
        std::vector<OutFile> own;
        for (const Effect& e : effects)
            own.push_back({"own/wave/" + e.name + ".wav", "own/wave/" + e.name, WavBytes(e.wave)});
        own.push_back({"own/midi/MidiSong.mid", "own/midi/MidiSong", SongMidiBytes()});
        WriteSet(outDir, "own_sounds.qrc", own);

        const std::vector<SpokenCard> cards = SpokenCards();
        const std::vector<Wave> spoken = Speak(cards);
        std::vector<OutFile> voice;
        for (std::size_t i = 0; i < cards.size(); ++i)
            voice.push_back(
                {"voice/" + cards[i].resource + ".wav", "wave/" + cards[i].resource, WavBytes(spoken[i])});
        WriteSet(outDir, "voice.qrc", voice);

        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("quor-soundgen: %zu effects, the song, %zu spoken names in %.1f s\n", effects.size(),
                    cards.size(), seconds);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quor-soundgen: %s\n", e.what());
        return 1;
    }
}
