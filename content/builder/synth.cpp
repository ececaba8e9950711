/*
 * Turns sound descriptions into clips in three steps: parseSounds resolves the presets and yields
 * one SoundSpec per clip, synthesise renders its settings to 16-bit samples, and wavFile puts a
 * WAV header before them. Plain sounds and music both go through tone(), which renders one voice
 * as doubles; melody() calls it once per note and strings the notes together. Settings stay text
 * until number() or text() reads them, so a missing key takes the default given at the place of
 * use. Noise is seeded from the clip's name, not from a clock or shared state.
 */
#include "content/builder/synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace content {
namespace {

using Settings = std::map<std::string, std::string>;

// Quotes only switch the splitting off and are dropped themselves, so melody="C5:1 E5:1" comes out
// as a single token with the space kept.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::string current;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == ' ' || c == '\t')) {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

// The whole value has to parse: "0.2s" gives the fallback, not 0.2 and not an error. An empty
// value reads as 0.
double number(const Settings& s, const std::string& key, double fallback) {
    auto it = s.find(key);
    if (it == s.end()) return fallback;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    return end && *end == '\0' ? v : fallback;
}

std::string text(const Settings& s, const std::string& key, const std::string& fallback) {
    auto it = s.find(key);
    return it == s.end() ? fallback : it->second;
}

// A small generator of its own, so clips never depend on the standard library's distributions.
struct Noise {
    std::uint32_t state;
    // A xorshift generator that starts at zero stays at zero, so a zero seed is swapped for a
    // fixed non-zero one.
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto the range -1 to 1.
        return (state / 4294967295.0) * 2.0 - 1.0;
    }
};

// FNV-1a. Unlike std::hash, its result does not depend on the standard library, so a name always
// gives the same seed.
std::uint32_t hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// The phase counts cycles, not radians, and only its fraction matters: 3.25 is a quarter of the
// way through a cycle. Noise ignores it, and an unknown kind falls through to the sine.
double wave(const std::string& kind, double phase, Noise& noise) {
    const double p = phase - std::floor(phase);
    if (kind == "square") return p < 0.5 ? 0.8 : -0.8;
    if (kind == "triangle") return 4.0 * std::abs(p - 0.5) - 1.0;
    if (kind == "saw") return 2.0 * p - 1.0;
    if (kind == "noise") return noise.next();
    return std::sin(2.0 * std::numbers::pi * p);
}

// A tone of one voice: frequency sweep, envelope, vibrato, tremolo, noise and repeats.
std::vector<double> tone(const Settings& s, std::uint32_t seed) {
    // The lower bound keeps the division by dur below finite and leaves at least 220 samples (0.01
    // * 22050, cut to a whole number).
    const double dur = std::clamp(number(s, "dur", 0.2), 0.01, 60.0);
    const double f0 = number(s, "f", 440), f1 = number(s, "to", f0);
    const double attack = number(s, "attack", 0.005), release = number(s, "release", dur * 0.5);
    const double decay = number(s, "decay", 0.0), sustain = number(s, "sustain", 1.0);
    const double noiseMix = std::clamp(number(s, "noise", 0.0), 0.0, 1.0);
    const double vib = number(s, "vib", 0.0), vibDepth = number(s, "vibdepth", 0.0);
    const double trem = number(s, "trem", 0.0);
    // Kept below 1, where the filter would hold its old output and let no new input in.
    const double lowpass = std::clamp(number(s, "lp", 0.0), 0.0, 0.99);
    const int repeat = std::clamp(static_cast<int>(number(s, "repeat", 1)), 1, 64);
    const double gap = number(s, "gap", 0.05);
    const std::string kind = text(s, "wave", "sine");
    std::vector<int> arp;
    {
        std::stringstream in(text(s, "arp", ""));
        std::string part;
        while (std::getline(in, part, ',')) arp.push_back(std::atoi(part.c_str()));
    }
    Noise noise(seed);
    const int one = static_cast<int>(dur * kSampleRate);
    const int gapSamples = static_cast<int>(gap * kSampleRate);
    std::vector<double> out;
    for (int r = 0; r < repeat; ++r) {
        // Phase and filter start afresh for each repeat, but the noise generator runs on, so the
        // repeats of a noisy sound differ.
        double phase = 0, smooth = 0;
        for (int i = 0; i < one; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double k = t / dur;
            // The sweep is geometric, so equal times cover equal musical intervals: from 400 to
            // 100 Hz the halfway point is 200, not 250.
            double f = f0 * std::pow(f1 / f0, k);
            // The arp offsets are semitones that share the duration equally: with 0,4,7 and k =
            // 0.5 the index is 1, four semitones up. The min keeps the index in range should k *
            // size round up to the size.
            if (!arp.empty())
                f *= std::pow(
                    2.0,
                    arp[std::min<std::size_t>(arp.size() - 1, static_cast<std::size_t>(k * arp.size()))] /
                        12.0);
            if (vib > 0) f *= std::pow(2.0, vibDepth / 12.0 * std::sin(2 * std::numbers::pi * vib * t));
            // Summing small steps keeps the wave continuous while f changes; working the phase out
            // from t and the current f would make it jump.
            phase += f / kSampleRate;
            double v = wave(kind, phase, noise) * (1 - noiseMix) + noise.next() * noiseMix;
            // One-pole low-pass: at lp = 0 the input passes unchanged, and nearer 1 more of the
            // previous output is kept.
            smooth = smooth * lowpass + v * (1 - lowpass);
            v = smooth;
            double env = 1.0;
            // With attack 0.01, decay 0.08 and sustain 0.7, the level at t = 0.05 is 1 - 0.3 *
            // 0.04 / 0.08 = 0.85. The strict comparisons skip an attack or decay of zero, so
            // neither is divided by.
            if (t < attack)
                env = t / attack;
            else if (t < attack + decay)
                env = 1.0 - (1.0 - sustain) * (t - attack) / decay;
            else
                env = sustain;
            // The release scales whatever level was reached above, so in a short sound it may
            // overlap the attack or decay.
            if (t > dur - release) env *= std::max(0.0, (dur - t) / release);
            // Tremolo moves the level between 0.5 and 1.0 and so never makes it louder.
            if (trem > 0) env *= 0.75 + 0.25 * std::sin(2 * std::numbers::pi * trem * t);
            out.push_back(v * env);
        }
        // Silence goes between repeats only, not after the last one.
        if (r + 1 < repeat) out.insert(out.end(), gapSamples, 0.0);
    }
    return out;
}

// "C5:1 E5:0.5 R:1": note names with octave (or R for a rest) and lengths in beats.
bool noteFrequency(const std::string& name, double& hz) {
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return false;
    int semi = kSemis[name[0] - 'A'];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#') {
        ++semi;
        ++i;
    } else if (i < name.size() && name[i] == 'b') {
        --semi;
        ++i;
    }
    if (i >= name.size()) return false;
    const int octave = std::atoi(name.c_str() + i);
    // A4 (semi 9, octave 4) has exponent 0 and gives 440 Hz. C5 has (0 - 9 + 12) / 12 = 0.25,
    // about 523.25 Hz.
    hz = 440.0 * std::pow(2.0, (semi - 9 + 12 * (octave - 4)) / 12.0);
    return true;
}

// Each note takes up exactly its own length in samples, rests included, so voices rendered
// separately stay in step when synthesise adds them up.
host::Result<std::vector<double>> melody(const Settings& s, const std::string& key, const std::string& kind,
                                         double beat, double volume, std::uint32_t seed) {
    std::vector<double> out;
    std::stringstream in(text(s, key, ""));
    std::string note;
    while (in >> note) {
        const std::size_t colon = note.find(':');
        const std::string pitch = note.substr(0, colon);
        // A note without a colon lasts one beat; substr has then already taken the whole word as
        // the pitch.
        const double beats = colon == std::string::npos ? 1.0 : std::atof(note.c_str() + colon + 1);
        if (!(beats > 0)) return host::Result<std::vector<double>>::failure("bad length in " + note);
        const int length = static_cast<int>(beats * beat * kSampleRate);
        if (pitch == "R") {
            out.insert(out.end(), length, 0.0);
            continue;
        }
        double hz;
        if (!noteFrequency(pitch, hz)) return host::Result<std::vector<double>>::failure("bad note " + note);
        // tone() reads its settings as text, hence the conversions. The note sounds for 95% of its
        // slot, which leaves a short break between equal notes.
        Settings t = {{"wave", kind},
                      {"f", std::to_string(hz)},
                      {"dur", std::to_string(beats * beat * 0.95)},
                      {"attack", "0.01"},
                      {"release", std::to_string(std::min(0.2, beats * beat * 0.6))},
                      {"decay", "0.08"},
                      {"sustain", "0.7"}};
        // A new seed for each note keeps notes with a noise wave from being identical.
        std::vector<double> v = tone(t, seed++);
        // Fills the slot with silence: a one-beat note at tempo 120 has 10473 sounding samples in
        // a slot of 11025.
        v.resize(length, 0.0);
        for (double& x : v) x *= volume;
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

}  // namespace

host::Result<std::vector<SoundSpec>> parseSounds(const std::string& source, const std::string& file) {
    using R = host::Result<std::vector<SoundSpec>>;
    std::map<std::string, Settings> presets;
    std::vector<SoundSpec> out;
    // An indented line carries on the entry above it, so long note lists can wrap.
    std::vector<std::pair<int, std::string>> entries;
    {
        std::stringstream lines(source);
        std::string line;
        int lineNo = 0;
        while (std::getline(lines, line)) {
            ++lineNo;
            if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            if ((line[0] == ' ' || line[0] == '\t') && !entries.empty())
                entries.back().second += " " + line;
            else
                entries.push_back({lineNo, line});
        }
    }
    // lineNo is the line an entry starts on, so a message about a wrapped entry points to its
    // first line.
    for (const auto& [lineNo, line] : entries) {
        std::vector<std::string> t = tokens(line);
        if (t.empty()) continue;
        const std::string at = file + ":" + std::to_string(lineNo) + ": ";
        bool isPreset = t[0] == "preset";
        bool isMusic = t[0] == "music";
        // Settings begin after the name, which is the second token for presets and music and the
        // first for a plain sound.
        std::size_t first = (isPreset || isMusic) ? 2 : 1;
        if ((isPreset || isMusic) && t.size() < 2) return R::failure(at + t[0] + " needs a name");
        const std::string name = (isPreset || isMusic) ? t[1] : t[0];
        Settings settings;
        if (isMusic) settings["kind"] = "music";
        for (std::size_t i = first; i < t.size(); ++i) {
            const std::size_t eq = t[i].find('=');
            if (eq == std::string::npos) {
                // A word without "=" copies in a preset defined earlier in the file. Later words
                // overwrite earlier ones, so a setting written before the preset's name can be
                // replaced by the preset.
                auto p = presets.find(t[i]);
                if (p == presets.end()) return R::failure(at + "unknown preset \"" + t[i] + "\"");
                for (const auto& [k, v] : p->second) settings[k] = v;
            } else {
                settings[t[i].substr(0, eq)] = t[i].substr(eq + 1);
            }
        }
        if (isPreset) {
            // Defining a preset again replaces it for the entries that follow; clips already read
            // keep their own copies.
            presets[name] = settings;
            continue;
        }
        for (const SoundSpec& s : out)
            if (s.name == name) return R::failure(at + "the clip " + name + " is described twice");
        out.push_back({name, settings, lineNo});
    }
    return out;
}

host::Result<std::vector<std::int16_t>> synthesise(const SoundSpec& spec) {
    using R = host::Result<std::vector<std::int16_t>>;
    const Settings& s = spec.settings;
    std::vector<double> mix;
    if (text(s, "kind", "") == "music") {
        // Seconds per beat: a tempo of 120 gives 0.5.
        const double beat = 60.0 / std::clamp(number(s, "tempo", 110), 30.0, 300.0);
        for (const char* voice : {"melody", "bass", "harmony"}) {
            const std::string kind =
                text(s, std::string(voice) + "wave", voice == std::string("bass") ? "triangle" : "square");
            auto part = melody(s, voice, kind, beat, number(s, std::string(voice) + "vol", 0.3),
                               hashOf(spec.name + voice));
            if (!part) return R::failure(spec.name + ": " + part.error());
            // The mix grows to the longest voice. A voice with no notes comes back empty and adds
            // nothing.
            if (part->size() > mix.size()) mix.resize(part->size(), 0.0);
            for (std::size_t i = 0; i < part->size(); ++i) mix[i] += (*part)[i];
        }
    } else {
        mix = tone(s, hashOf(spec.name));
        // A second voice drawn from keys with a "2" suffix ("f2", "wave2", ...), mixed over the first.
        Settings second;
        for (const auto& [k, v] : s)
            if (!k.empty() && k.back() == '2') second[k.substr(0, k.size() - 1)] = v;
        if (!second.empty()) {
            // Only these three carry over from the first voice. Anything else left out takes
            // tone()'s own default, not the first voice's value.
            for (const char* k : {"dur", "repeat", "gap"})
                if (!second.count(k) && s.count(k)) second[k] = s.at(k);
            std::vector<double> b = tone(second, hashOf(spec.name + "2"));
            const double delay = number(second, "delay", 0.0);
            // The delay comes from the "delay2" key: 0.1 starts the second voice 2205 samples in.
            const std::size_t offset = static_cast<std::size_t>(delay * kSampleRate);
            if (b.size() + offset > mix.size()) mix.resize(b.size() + offset, 0.0);
            for (std::size_t i = 0; i < b.size(); ++i) mix[i + offset] += b[i];
        }
    }
    // Music without any notes ends here; a plain tone always has samples.
    if (mix.empty()) return R::failure(spec.name + ": the clip is empty");
    const double volume = std::clamp(number(s, "vol", 0.6), 0.0, 1.0);
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Voices added together can pass 1, so the sum is clamped before the conversion. Scaling
        // by 32000 stays inside the 16-bit limit of 32767.
        const double v = std::clamp(mix[i] * volume, -1.0, 1.0);
        samples[i] = static_cast<std::int16_t>(std::lround(v * 32000.0));
    }
    return samples;
}

// The integers are written low byte first by shifting, as WAV requires, whatever the byte order of
// the machine.
std::string wavFile(const std::vector<std::int16_t>& samples) {
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // This size counts what follows it: 4 bytes of "WAVE", 24 of format block and 8 of data header
    // make 36, plus the samples.
    u32(36 + dataSize);
    out += "WAVEfmt ";
    // The format block: its length of 16, PCM, one channel, the sample rate, bytes per second,
    // bytes per sample frame, and bits per sample. Changing the sample type means changing the
    // last three together.
    u32(16);
    u16(1);
    u16(1);
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataSize);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace content
