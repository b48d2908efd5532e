// make_sounds: renders the game's ten sound clips from code.
//
//   make_sounds OUT_DIR
//       Writes click, correct, success, anim, error, wrong1, wrong2, meow, bgm1 and bgm2 as
//       16-bit mono WAV files (22050 Hz) into OUT_DIR. The output is the same on every run.
//
//   make_sounds --loops RENDER_DIR DECODED_DIR
//       Compares bgm1.wav / bgm2.wav as rendered (RENDER_DIR) with the same tunes after a trip
//       through the MP3 encoder and decoder (DECODED_DIR), finds how far the decoder shifted
//       them, and prints the loop region of each tune, in seconds of the decoded audio, as
//       JSON on stdout.
//
// Each background tune is written as  [lead-in | one full cycle | lead-out]:  the lead-in is the
// end of the cycle and the lead-out is its beginning, so the audio on both sides of the loop
// points is the same music. A player that loops the region [loopStart, loopEnd) plays the
// cycle without a seam, and it stays seamless even when a decoder shifts the audio by an
// encoder delay of a few milliseconds, as long as the shift is smaller than the lead-in.
//
// Plain standard C++20; no third-party code.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kNyquistGuard = 0.45 * kRate;  // partials above this are left out

// Background tunes: lead-in and lead-out around the cycle, and the fade at the very ends of
// the file (outside the loop region, heard only if a player starts at 0 or stops there).
constexpr double kLeadSeconds = 0.5;
constexpr double kEdgeFadeSeconds = 0.2;

// Tempo and length of the two tunes. Both cycles last a whole multiple of 1.28 s: a whole number
// of samples at 22050, 44100 and 48000 Hz, and a whole number of MP3 frames (576 samples at
// 22050 Hz), so the encoder codes the audio at both loop points identically.
constexpr double kBgm1Beat = 0.64;  // 3/4 at 93.75 BPM
constexpr int kBgm1Bars = 8;
constexpr double kBgm1CycleSeconds = kBgm1Beat * 3 * kBgm1Bars;  // 15.36 s
constexpr double kBgm2Beat = 60.0 / 150.0;                       // 4/4 at 150 BPM
constexpr int kBgm2Bars = 8;
constexpr double kBgm2CycleSeconds = kBgm2Beat * 4 * kBgm2Bars;  // 12.8 s

using Buffer = std::vector<double>;

long samplesFor(double seconds) {
    return std::lround(seconds * kRate);
}

double midiFreq(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// "C4", "F#5", "Bb3" -> MIDI note number.
int noteNumber(const std::string& name) {
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad note name: " + name);
    }
    int semi = kSemis[name[0] - 'A'];
    std::size_t pos = 1;
    if (pos < name.size() && name[pos] == '#') {
        ++semi;
        ++pos;
    } else if (pos < name.size() && name[pos] == 'b') {
        --semi;
        ++pos;
    }
    const int octave = std::stoi(name.substr(pos));
    return 12 * (octave + 1) + semi;
}

double noteFreq(const std::string& name) {
    return midiFreq(noteNumber(name));
}

// Small deterministic noise source (xorshift32), uniform in [-1, 1).
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// A mono buffer that voices are mixed into. A cyclic track wraps around, so the tails of the
// last notes of a tune sound over its first bars, as they do when the tune loops.
class Track {
  public:
    Track(double seconds, bool cyclic) : data_(samplesFor(seconds), 0.0), cyclic_(cyclic) {}
    void add(long index, double value) {
        const long n = static_cast<long>(data_.size());
        if (cyclic_) {
            index = ((index % n) + n) % n;
        } else if (index < 0 || index >= n) {
            return;
        }
        data_[index] += value;
    }
    const Buffer& data() const { return data_; }
    Buffer& data() { return data_; }

  private:
    Buffer data_;
    bool cyclic_;
};

// ---------------------------------------------------------------------------------------------
// Envelopes and filters

// Smooth 0 -> 1 ramp (raised cosine) over `length` seconds.
double rampUp(double t, double length) {
    if (length <= 0.0 || t >= length) return 1.0;
    if (t <= 0.0) return 0.0;
    return 0.5 - 0.5 * std::cos(kPi * t / length);
}

// Level of a note held for `hold` seconds then released over `release` seconds.
double gate(double t, double attack, double hold, double release) {
    double level = rampUp(t, attack);
    if (t > hold) level *= 1.0 - rampUp(t - hold, release);
    return level;
}

// Classic ADSR with linear segments and a raised-cosine release.
double adsr(double t, double a, double d, double s, double hold, double r) {
    double level;
    if (t < a) {
        level = t / a;
    } else if (t < a + d) {
        level = 1.0 - (1.0 - s) * (t - a) / d;
    } else {
        level = s;
    }
    if (t > hold) level *= 1.0 - rampUp(t - hold, r);
    return level;
}

// Biquad filter (RBJ cookbook), coefficients can be changed per sample for sweeps.
class Biquad {
  public:
    void lowpass(double freq, double q) { design(freq, q, 0); }
    void highpass(double freq, double q) { design(freq, q, 1); }
    void bandpass(double freq, double q) { design(freq, q, 2); }
    // High shelf with slope 1 (RBJ cookbook).
    void highShelf(double freq, double gainDb) {
        const double a = std::pow(10.0, gainDb / 40.0);
        const double w = kTwoPi * freq / kRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / 2.0 * std::sqrt(2.0);
        const double sq = 2.0 * std::sqrt(a) * alpha;
        const double a0 = (a + 1) - (a - 1) * cw + sq;
        b0_ = a * ((a + 1) + (a - 1) * cw + sq) / a0;
        b1_ = -2 * a * ((a - 1) + (a + 1) * cw) / a0;
        b2_ = a * ((a + 1) + (a - 1) * cw - sq) / a0;
        a1_ = 2 * ((a - 1) - (a + 1) * cw) / a0;
        a2_ = ((a + 1) - (a - 1) * cw - sq) / a0;
    }
    double process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

  private:
    void design(double freq, double q, int kind) {
        freq = std::clamp(freq, 10.0, 0.49 * kRate);
        const double w = kTwoPi * freq / kRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        double b0, b1, b2;
        if (kind == 0) {
            b0 = (1.0 - cw) / 2.0;
            b1 = 1.0 - cw;
            b2 = b0;
        } else if (kind == 1) {
            b0 = (1.0 + cw) / 2.0;
            b1 = -(1.0 + cw);
            b2 = b0;
        } else {
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
        }
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * cw / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// First-order high-pass that removes DC.
class DcBlocker {
  public:
    double process(double x) {
        const double y = x - x1_ + 0.9975 * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

  private:
    double x1_ = 0, y1_ = 0;
};

// Feedback echo with a soft low-pass in the loop.
class Echo {
  public:
    Echo(double seconds, double feedback, double tone)
        : line_(samplesFor(seconds), 0.0), feedback_(feedback), tone_(tone) {}
    double process(double x) {
        const double out = line_[pos_];
        state_ += tone_ * (out - state_);
        line_[pos_] = x + state_ * feedback_;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

  private:
    Buffer line_;
    std::size_t pos_ = 0;
    double feedback_;
    double tone_;
    double state_ = 0;
};

// Small room reverb: parallel damped comb filters followed by all-pass diffusers.
class Reverb {
  public:
    Reverb(double size, double damping) {
        static const int kCombs[] = {558, 594, 639, 678, 711, 746, 779, 809};
        static const int kPasses[] = {278, 221, 171, 113};
        for (int len : kCombs) combs_.push_back({Buffer(len, 0.0), 0, 0.0});
        for (int len : kPasses) passes_.push_back({Buffer(len, 0.0), 0});
        feedback_ = 0.7 + 0.28 * size;
        damping_ = damping;
    }
    double process(double x) {
        const double in = x * 0.03;
        double out = 0.0;
        for (Comb& c : combs_) {
            const double y = c.line[c.pos];
            c.store = y * (1.0 - damping_) + c.store * damping_;
            c.line[c.pos] = in + c.store * feedback_;
            c.pos = (c.pos + 1) % c.line.size();
            out += y;
        }
        for (Pass& p : passes_) {
            const double y = p.line[p.pos];
            p.line[p.pos] = out + y * 0.5;
            p.pos = (p.pos + 1) % p.line.size();
            out = y - out;
        }
        return out;
    }

  private:
    struct Comb {
        Buffer line;
        std::size_t pos;
        double store;
    };
    struct Pass {
        Buffer line;
        std::size_t pos;
    };
    std::vector<Comb> combs_;
    std::vector<Pass> passes_;
    double feedback_ = 0.84;
    double damping_ = 0.3;
};

// ---------------------------------------------------------------------------------------------
// Instruments. Each adds one note to a track; `start` and lengths are in seconds.

struct Partial {
    double ratio;  // frequency relative to the note
    double amp;
    double decay;  // exponential decay rate, 1/s
};

// A struck or plucked tone made of decaying partials.
void strike(Track& tr, double start, double freq, double gain, const std::vector<Partial>& partials,
            double attack, double hold, double release) {
    std::vector<Partial> audible;
    for (const Partial& p : partials) {
        if (freq * p.ratio < kNyquistGuard) audible.push_back(p);
    }
    const long first = samplesFor(start);
    const long count = samplesFor(hold + release);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (const Partial& p : audible) {
            v += p.amp * std::exp(-p.decay * t) * std::sin(kTwoPi * freq * p.ratio * t);
        }
        tr.add(first + i, gain * gate(t, attack, hold, release) * v);
    }
}

void musicBox(Track& tr, double start, const std::string& note, double gain, double hold = 1.6) {
    strike(tr, start, noteFreq(note), gain,
           {{1.0, 1.0, 1.6}, {2.0, 0.22, 3.5}, {3.0, 0.08, 6.0}, {5.43, 0.05, 14.0}}, 0.003, hold,
           0.4);
}

void marimba(Track& tr, double start, const std::string& note, double gain, double hold = 0.6) {
    strike(tr, start, noteFreq(note), gain,
           {{1.0, 1.0, 4.5}, {3.93, 0.22, 16.0}, {9.2, 0.05, 40.0}}, 0.002, hold, 0.15);
}

void glock(Track& tr, double start, double freq, double gain, double hold = 0.7) {
    strike(tr, start, freq, gain,
           {{1.0, 1.0, 3.2}, {2.0, 0.18, 5.0}, {2.71, 0.22, 7.0}, {5.15, 0.08, 13.0}}, 0.002, hold,
           0.25);
}

void pluck(Track& tr, double start, const std::string& note, double gain, double hold = 0.12) {
    std::vector<Partial> partials;
    for (int k = 1; k <= 10; ++k) {
        partials.push_back({static_cast<double>(k), 1.0 / std::pow(k, 1.3), 3.0 + 3.0 * k});
    }
    strike(tr, start, noteFreq(note), gain, partials, 0.002, hold, 0.06);
}

void bass(Track& tr, double start, const std::string& note, double gain, double hold) {
    strike(tr, start, noteFreq(note), gain,
           {{1.0, 1.0, 2.0}, {2.0, 0.55, 3.5}, {3.0, 0.25, 5.0}, {4.0, 0.1, 7.0}}, 0.006, hold,
           0.08);
}

// Soft two-operator FM piano.
void fmPiano(Track& tr, double start, const std::string& note, double gain, double hold) {
    const double f = noteFreq(note);
    const long first = samplesFor(start);
    const double release = 0.25;
    const long count = samplesFor(hold + release);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double index = 0.15 + 1.1 * std::exp(-t * 4.0);
        const double v = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t)) *
                         (0.35 + 0.65 * std::exp(-t * 2.5));
        tr.add(first + i, gain * gate(t, 0.004, hold, release) * v);
    }
}

// Warm sustained pad from three slightly detuned voices.
void pad(Track& tr, double start, const std::string& note, double gain, double hold) {
    const double f = noteFreq(note);
    const double detune[3] = {0.996, 1.0, 1.005};
    const long first = samplesFor(start);
    const double attack = 0.35, release = 0.8;
    const long count = samplesFor(hold + release);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (double d : detune) {
            const double ph = kTwoPi * f * d * t;
            v += std::sin(ph) + 0.25 * std::sin(2.0 * ph) + 0.08 * std::sin(3.0 * ph);
        }
        tr.add(first + i, gain * gate(t, attack, hold, release) * v / 3.0);
    }
}

void kick(Track& tr, double start, double gain) {
    const long first = samplesFor(start);
    const long count = samplesFor(0.3);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 48.0 + 100.0 * std::exp(-t * 28.0);
        phase += kTwoPi * f / kRate;
        const double env = rampUp(t, 0.002) * std::exp(-t * 10.0) * (1.0 - rampUp(t - 0.24, 0.06));
        tr.add(first + i, gain * env * std::sin(phase));
    }
}

void hat(Track& tr, double start, double gain, std::uint32_t seed) {
    Noise noise(seed);
    Biquad hp;
    hp.highpass(6500.0, 0.7);
    const long first = samplesFor(start);
    const long count = samplesFor(0.07);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = rampUp(t, 0.001) * std::exp(-t * 70.0);
        tr.add(first + i, gain * env * hp.process(noise.next()));
    }
}

void snare(Track& tr, double start, double gain, std::uint32_t seed) {
    Noise noise(seed);
    Biquad bp;
    bp.bandpass(2000.0, 0.9);
    const long first = samplesFor(start);
    const long count = samplesFor(0.22);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = rampUp(t, 0.001) * std::exp(-t * 24.0) * (1.0 - rampUp(t - 0.17, 0.05));
        const double body = 0.5 * std::sin(kTwoPi * 190.0 * t) * std::exp(-t * 30.0);
        tr.add(first + i, gain * env * (1.6 * bp.process(noise.next()) + body));
    }
}

// ---------------------------------------------------------------------------------------------
// Finishing: loudness, fades, trimming

// Loudness of the body of a clip: RMS of the signal weighted roughly as the ear hears it (low
// end rolled off, presence region lifted), over 20 ms blocks, leaving out blocks more than
// 20 dB below the loudest one (silence and faint tails).
double bodyRms(const Buffer& input) {
    Biquad shelf, low;
    shelf.highShelf(1500.0, 4.0);
    low.highpass(60.0, 0.5);
    Buffer b(input.size());
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = low.process(shelf.process(input[i]));
    const std::size_t block = samplesFor(0.02);
    std::vector<double> energies;
    for (std::size_t i = 0; i < b.size(); i += block) {
        const std::size_t end = std::min(b.size(), i + block);
        double e = 0.0;
        for (std::size_t j = i; j < end; ++j) e += b[j] * b[j];
        energies.push_back(e / static_cast<double>(end - i));
    }
    const double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0.0;
    int n = 0;
    for (double e : energies) {
        if (e >= loudest * 0.01) {
            sum += e;
            ++n;
        }
    }
    return std::sqrt(sum / n);
}

double peakOf(const Buffer& b) {
    double p = 0.0;
    for (double v : b) p = std::max(p, std::abs(v));
    return p;
}

double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

// Gain that brings a clip to the target loudness without its peak passing the ceiling.
double loudnessGain(const Buffer& b, double targetDb, double ceilingDb) {
    return std::min(fromDb(targetDb) / bodyRms(b), fromDb(ceilingDb) / peakOf(b));
}

void applyGain(Buffer& b, double gain) {
    for (double& v : b) v *= gain;
}

void fadeIn(Buffer& b, double seconds) {
    const long n = std::min<long>(samplesFor(seconds), static_cast<long>(b.size()));
    for (long i = 0; i < n; ++i) b[i] *= rampUp(static_cast<double>(i), static_cast<double>(n));
}

void fadeOut(Buffer& b, double seconds) {
    const long size = static_cast<long>(b.size());
    const long n = std::min<long>(samplesFor(seconds), size);
    for (long i = 0; i < n; ++i) {
        b[size - 1 - i] *= rampUp(static_cast<double>(i), static_cast<double>(n));
    }
}

// Drops the tail once it has stayed below -60 dB relative to the peak.
void trimTail(Buffer& b, double minSeconds) {
    const double floor = peakOf(b) * fromDb(-60.0);
    long last = static_cast<long>(b.size()) - 1;
    while (last > samplesFor(minSeconds) && std::abs(b[last]) < floor) --last;
    b.resize(last + 1);
}

// Sound effects: DC removed, a little room, normalised, soft edges.
constexpr double kEffectLoudnessDb = -18.0;
constexpr double kMusicLoudnessDb = -20.0;
constexpr double kCeilingDb = -1.5;  // headroom for the MP3 encoder's overshoot

Buffer finishEffect(const Track& tr, double roomMix, double fadeInSec, double fadeOutSec) {
    Buffer b = tr.data();
    DcBlocker dc;
    Reverb room(0.45, 0.35);
    for (double& v : b) {
        const double dry = dc.process(v);
        v = dry + (roomMix > 0.0 ? roomMix * room.process(dry) : 0.0);
    }
    trimTail(b, 0.03);
    applyGain(b, loudnessGain(b, kEffectLoudnessDb, kCeilingDb));
    fadeIn(b, fadeInSec);
    fadeOut(b, fadeOutSec);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Sound effects

Buffer makeClick() {
    Track tr(0.07, false);
    Noise noise(11);
    Biquad bp;
    bp.bandpass(3800.0, 1.2);
    const long count = samplesFor(0.07);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 1250.0 + 500.0 * std::exp(-t * 120.0);
        phase += kTwoPi * f / kRate;
        const double tone = (std::sin(phase) + 0.3 * std::sin(2.0 * phase)) * std::exp(-t * 95.0);
        const double tick = 0.35 * bp.process(noise.next()) * std::exp(-t * 400.0);
        tr.add(i, tone + tick);
    }
    return finishEffect(tr, 0.0, 0.0008, 0.015);
}

Buffer makeCorrect() {
    Track tr(1.1, false);
    const char* notes[] = {"G5", "C6", "E6"};
    for (int i = 0; i < 3; ++i) {
        const double at = 0.075 * i;
        glock(tr, at, noteFreq(notes[i]), 0.45 + 0.1 * i, 0.75 - at);
    }
    // A high shimmer on top of the last note.
    glock(tr, 0.15, noteFreq("E7"), 0.08, 0.5);
    glock(tr, 0.15, noteFreq("G6") * 1.003, 0.12, 0.6);
    return finishEffect(tr, 0.35, 0.002, 0.12);
}

Buffer makeSuccess() {
    Track tr(1.6, false);
    // Quick rising run, then a held chord: "ta-da".
    const struct {
        double at;
        const char* note;
        double hold;
    } run[] = {{0.0, "C5", 0.1},  {0.1, "E5", 0.1},  {0.2, "G5", 0.1},
               {0.3, "C6", 0.14}, {0.48, "G5", 0.1}, {0.6, "C6", 0.8}};
    for (const auto& n : run) {
        marimba(tr, n.at, n.note, 0.5, n.hold + 0.05);
        pluck(tr, n.at, n.note, 0.18, n.hold);
    }
    for (const char* n : {"C4", "E4", "G4", "C5", "E5"}) fmPiano(tr, 0.6, n, 0.09, 0.7);
    bass(tr, 0.6, "C3", 0.35, 0.7);
    // Sparkles over the chord.
    const char* sparkle[] = {"G6", "C7", "E7", "G7", "C7", "E7"};
    for (int i = 0; i < 6; ++i) glock(tr, 0.66 + 0.07 * i, noteFreq(sparkle[i]), 0.1, 0.2);
    return finishEffect(tr, 0.3, 0.002, 0.3);
}

Buffer makeAnim() {
    Track tr(0.9, false);
    Noise noise(77);
    Biquad bp1, bp2;
    const long count = samplesFor(0.6);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / 0.6;
        // Band sweeps up then settles back a little: a soft "fwoosh".
        const double centre = 500.0 * std::pow(7.0, std::sin(kPi * std::min(1.0, u * 1.3) * 0.5));
        bp1.bandpass(centre, 1.6);
        bp2.bandpass(centre, 1.6);
        const double env = std::pow(std::sin(kPi * std::pow(u, 0.7)), 2.0);
        tr.add(i, 0.9 * env * bp2.process(bp1.process(noise.next())));
    }
    const char* sparkle[] = {"E6", "A6", "C7", "E7", "A7"};
    for (int i = 0; i < 5; ++i) glock(tr, 0.18 + 0.055 * i, noteFreq(sparkle[i]), 0.07, 0.12);
    return finishEffect(tr, 0.4, 0.004, 0.12);
}

// Band-limited buzzy tone (harmonics rolled off above `cutoff`) with a pitch contour.
void buzz(Track& tr, double start, double length, double cutoff, double gain,
          const std::function<double(double)>& pitch) {
    const long first = samplesFor(start);
    const long count = samplesFor(length);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = pitch(t);
        phase += kTwoPi * f / kRate;
        double v = 0.0;
        for (int k = 1; k * f < kNyquistGuard && k <= 24; ++k) {
            const double roll = 1.0 / (1.0 + std::pow(k * f / cutoff, 2.0));
            v += roll / k * std::sin(k * phase);
        }
        tr.add(first + i, gain * adsr(t, 0.012, 0.08, 0.8, length - 0.07, 0.07) * v);
    }
}

Buffer makeError() {
    Track tr(0.62, false);
    // "Uh-oh": two low notes, the second a minor third down.
    const double vib = 5.5;
    buzz(tr, 0.0, 0.2, 700.0, 0.5,
         [&](double t) { return noteFreq("G3") * (1.0 + 0.006 * std::sin(kTwoPi * vib * t)); });
    buzz(tr, 0.24, 0.36, 650.0, 0.5, [&](double t) {
        return noteFreq("E3") * (1.0 - 0.02 * rampUp(t - 0.18, 0.18)) *
               (1.0 + 0.008 * std::sin(kTwoPi * vib * t));
    });
    return finishEffect(tr, 0.15, 0.004, 0.06);
}

Buffer makeWrong1() {
    Track tr(0.5, false);
    // Descending "boop": a round tone gliding down an octave.
    const long count = samplesFor(0.42);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 260.0 + 300.0 * std::exp(-t * 7.0);
        phase += kTwoPi * f / kRate;
        const double v =
            std::sin(phase) + 0.18 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase);
        tr.add(i, adsr(t, 0.01, 0.1, 0.75, 0.3, 0.12) * v);
    }
    return finishEffect(tr, 0.15, 0.003, 0.05);
}

// Nasal horn tone: harmonics shaped by two formants, with a slightly detuned twin reed.
void honk(Track& tr, double start, double length, double freq, double gain) {
    const long first = samplesFor(start);
    const long count = samplesFor(length);
    const double formants[2][3] = {{950.0, 260.0, 1.0}, {2300.0, 500.0, 0.45}};
    double ph1 = 0.0, ph2 = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Scoops up at the start and sags at the end, like a squeezed bulb.
        const double bend = (1.0 - 0.06 * std::exp(-t * 40.0)) *
                            (1.0 - 0.05 * rampUp(t - length * 0.6, length * 0.4));
        const double f = freq * bend;
        ph1 += kTwoPi * f / kRate;
        ph2 += kTwoPi * f * 1.012 / kRate;
        double v = 0.0;
        for (int k = 1; k * f < kNyquistGuard && k <= 30; ++k) {
            double w = 0.03;
            for (const auto& fm : formants) {
                const double d = (k * f - fm[0]) / fm[1];
                w += fm[2] / (1.0 + d * d);
            }
            v += w / std::sqrt(static_cast<double>(k)) *
                 (std::sin(k * ph1) + 0.7 * std::sin(k * ph2));
        }
        tr.add(first + i, gain * adsr(t, 0.015, 0.05, 0.85, length - 0.05, 0.05) * v);
    }
}

Buffer makeWrong2() {
    Track tr(0.48, false);
    // Comic "honk-honk".
    honk(tr, 0.0, 0.13, 330.0, 0.3);
    honk(tr, 0.18, 0.22, 311.0, 0.3);
    return finishEffect(tr, 0.12, 0.003, 0.05);
}

// A cat's "mi-aa-ow": a voiced tone whose pitch rises and falls while two formants glide from
// a narrow "i" through an open "a" to a rounded "ow".
Buffer makeMeow() {
    const double length = 0.55;
    Track tr(length + 0.1, false);
    const long count = samplesFor(length);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / length;
        const double f = 560.0 + 300.0 * std::sin(kPi * std::min(1.0, u * 1.25)) - 120.0 * u;
        // Vowel: 0 = "i", 0.45 = "a", 1 = "ow".
        const double open = u < 0.45 ? u / 0.45 : 1.0 - (u - 0.45) / 0.55;
        const double f1 = 320.0 + 520.0 * open;
        const double f2 = u < 0.45 ? 2300.0 - 1000.0 * open : 900.0 + 400.0 * open;
        phase += kTwoPi * f * (1.0 + 0.006 * std::sin(kTwoPi * 6.0 * t)) / kRate;
        double v = 0.0;
        for (int k = 1; k * f < kNyquistGuard && k <= 24; ++k) {
            const double d1 = (k * f - f1) / 180.0;
            const double d2 = (k * f - f2) / 260.0;
            const double w = 0.04 + 1.0 / (1.0 + d1 * d1) + 0.5 / (1.0 + d2 * d2);
            v += w / k * std::sin(k * phase);
        }
        tr.add(i, 0.3 * adsr(t, 0.04, 0.1, 0.85, length - 0.12, 0.12) * v);
    }
    return finishEffect(tr, 0.2, 0.004, 0.06);
}

// ---------------------------------------------------------------------------------------------
// Background tunes

struct Note {
    double beat;  // start, in beats from the start of the bar
    double length;
    const char* name;
};

// The mix of a tune as separate dry buses, each holding exactly one cycle.
struct TuneBuses {
    explicit TuneBuses(double seconds)
        : lead(seconds, true), accomp(seconds, true), drums(seconds, true), length(seconds) {}
    Track lead, accomp, drums;
    double length;
};

struct TuneMix {
    double echoSeconds;
    double echoFeedback;
    double echoMix;
    double reverbSize;
    double reverbMix;
};

// Runs the effects over the cycle until they reach their steady state and keeps the last pass,
// so the echo and reverb tails of the end of the cycle carry over into its start.
Buffer mixCycle(const TuneBuses& buses, const TuneMix& mix) {
    const std::size_t n = buses.lead.data().size();
    Echo echo(mix.echoSeconds, mix.echoFeedback, 0.35);
    Reverb reverb(mix.reverbSize, 0.4);
    DcBlocker dc;
    Biquad tone;
    tone.lowpass(7500.0, 0.6);
    Buffer out(n, 0.0);
    const int passes = 4;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const double lead = buses.lead.data()[i];
            const double acc = buses.accomp.data()[i];
            const double drums = buses.drums.data()[i];
            const double echoed = echo.process(lead);
            const double wet = reverb.process(lead + 0.6 * acc + 0.5 * echoed + 0.2 * drums);
            const double v = tone.process(
                dc.process(lead + acc + drums + mix.echoMix * echoed + mix.reverbMix * wet));
            if (pass == passes - 1) out[i] = v;
        }
    }
    return out;
}

// Lays out the cycle as [lead-in | cycle | lead-out] and softens the outer edges of the file.
Buffer exportLoop(const Buffer& cycle) {
    const long n = static_cast<long>(cycle.size());
    const long lead = samplesFor(kLeadSeconds);
    Buffer out;
    out.reserve(n + 2 * lead);
    for (long i = n - lead; i < n; ++i) out.push_back(cycle[i]);
    out.insert(out.end(), cycle.begin(), cycle.end());
    for (long i = 0; i < lead; ++i) out.push_back(cycle[i]);
    applyGain(out, loudnessGain(cycle, kMusicLoudnessDb, kCeilingDb));
    fadeIn(out, kEdgeFadeSeconds);
    fadeOut(out, kEdgeFadeSeconds);
    return out;
}

// bgm1: a calm waltz in C major, 3/4 at 93.75 BPM, eight bars (15.36 s).
Buffer makeBgm1() {
    const double beat = kBgm1Beat;
    const int beatsPerBar = 3;
    const int bars = kBgm1Bars;
    TuneBuses buses(kBgm1CycleSeconds);
    auto at = [&](int bar, double b) { return (bar * beatsPerBar + b) * beat; };

    const std::vector<std::vector<const char*>> chords = {
        {"C4", "E4", "G4"}, {"A3", "C4", "E4"}, {"A3", "C4", "F4"}, {"B3", "D4", "G4"},
        {"C4", "E4", "G4"}, {"B3", "E4", "G4"}, {"A3", "C4", "F4"}, {"B3", "D4", "G4"}};
    const char* roots[] = {"C3", "A2", "F2", "G2", "C3", "E2", "F2", "G2"};
    const std::vector<std::vector<Note>> melody = {
        {{0, 1.5, "E5"}, {1.5, 0.5, "D5"}, {2, 1, "C5"}},
        {{0, 1, "E5"}, {1, 1.5, "A5"}, {2.5, 0.5, "G5"}},
        {{0, 1.5, "A5"}, {1.5, 0.5, "G5"}, {2, 1, "F5"}},
        {{0, 2, "G5"}, {2, 1, "D5"}},
        {{0, 1.5, "E5"}, {1.5, 0.5, "F5"}, {2, 1, "G5"}},
        {{0, 1.5, "B5"}, {1.5, 0.5, "A5"}, {2, 1, "G5"}},
        {{0, 1, "A5"}, {1, 1, "C6"}, {2, 1, "A5"}},
        {{0, 1.5, "G5"}, {1.5, 0.5, "F5"}, {2, 1, "D5"}}};

    for (int bar = 0; bar < bars; ++bar) {
        bass(buses.accomp, at(bar, 0), roots[bar], 0.32, 2.6 * beat);
        for (const char* n : chords[bar]) {
            fmPiano(buses.accomp, at(bar, 1), n, 0.07, 0.6 * beat);
            fmPiano(buses.accomp, at(bar, 2), n, 0.06, 0.6 * beat);
            pad(buses.accomp, at(bar, 0), n, 0.035, 2.7 * beat);
        }
        for (const Note& m : melody[bar]) {
            musicBox(buses.lead, at(bar, m.beat), m.name, 0.3, std::max(0.5, m.length * beat));
        }
    }
    // A quiet counter-melody an octave up on the last beat of every other bar.
    const char* answers[] = {"G6", "E6", "C7", "B6"};
    for (int i = 0; i < 4; ++i) musicBox(buses.lead, at(2 * i + 1, 2.5), answers[i], 0.07, 0.6);

    return exportLoop(mixCycle(buses, {beat, 0.3, 0.3, 0.75, 0.35}));
}

// bgm2: a bouncy tune in F major, 4/4 at 150 BPM, eight bars (12.8 s).
Buffer makeBgm2() {
    const double beat = kBgm2Beat;
    const double eighth = beat / 2.0;
    const int bars = kBgm2Bars;
    TuneBuses buses(kBgm2CycleSeconds);
    auto at = [&](int bar, double eighths) { return bar * 8 * eighth + eighths * eighth; };

    const std::vector<std::vector<const char*>> chords = {
        {"A3", "C4", "F4"}, {"A3", "C4", "E4"}, {"Bb3", "D4", "F4"}, {"G3", "C4", "E4"},
        {"A3", "C4", "F4"}, {"A3", "D4", "F4"}, {"Bb3", "D4", "G4"}, {"Bb3", "C4", "E4"}};
    const int roots[] = {41, 45, 46, 48, 41, 50, 43, 48};  // F2 A2 Bb2 C3 F2 D3 G2 C3
    // Melody in eighths: start, length, note.
    const std::vector<std::vector<Note>> melody = {
        {{0, 1, "A4"}, {1, 1, "C5"}, {2, 2, "F5"}, {4, 1, "A5"}, {5, 1, "G5"}, {6, 2, "F5"}},
        {{0, 2, "E5"}, {2, 1, "A5"}, {3, 1, "G5"}, {4, 2, "A5"}, {6, 2, "C6"}},
        {{0, 2, "D6"}, {2, 1, "C6"}, {3, 1, "Bb5"}, {4, 2, "F5"}, {6, 2, "D5"}},
        {{0, 1, "E5"}, {1, 1, "F5"}, {2, 2, "G5"}, {4, 1, "C6"}, {5, 1, "Bb5"}, {6, 2, "G5"}},
        {{0, 2, "A5"}, {2, 1, "F5"}, {3, 1, "A5"}, {4, 2, "C6"}, {6, 2, "A5"}},
        {{0, 1, "D6"}, {1, 1, "C6"}, {2, 2, "A5"}, {4, 2, "F5"}, {6, 2, "A5"}},
        {{0, 2, "Bb5"}, {2, 1, "A5"}, {3, 1, "G5"}, {4, 2, "D5"}, {6, 2, "G5"}},
        {{0, 1, "E5"},
         {1, 1, "G5"},
         {2, 2, "C6"},
         {4, 1, "Bb5"},
         {5, 1, "G5"},
         {6, 1, "E5"},
         {7, 1, "C5"}}};

    auto midiName = [](int midi) {
        static const char* names[] = {"C",  "C#", "D",  "Eb", "E",  "F",
                                      "F#", "G",  "Ab", "A",  "Bb", "B"};
        return std::string(names[midi % 12]) + std::to_string(midi / 12 - 1);
    };

    std::uint32_t seed = 1;
    for (int bar = 0; bar < bars; ++bar) {
        const int r = roots[bar];
        const std::pair<int, int> bassLine[] = {{0, r}, {3, r}, {4, r + 7}, {6, r + 12}};
        for (const auto& [pos, midi] : bassLine) {
            bass(buses.accomp, at(bar, pos), midiName(midi), 0.34, 0.16);
        }
        for (int off = 1; off < 8; off += 2) {
            for (const char* n : chords[bar]) pluck(buses.accomp, at(bar, off), n, 0.07, 0.09);
        }
        for (const Note& m : melody[bar]) {
            marimba(buses.lead, at(bar, m.beat), m.name, 0.36, std::max(0.18, m.length * eighth));
            musicBox(buses.lead, at(bar, m.beat), m.name, 0.06, m.length * eighth);
        }
        for (int e = 0; e < 8; ++e) {
            hat(buses.drums, at(bar, e), (e % 2) ? 0.11 : 0.06, seed++);
        }
        kick(buses.drums, at(bar, 0), 0.5);
        kick(buses.drums, at(bar, 4), 0.42);
        snare(buses.drums, at(bar, 2), 0.12, seed++);
        snare(buses.drums, at(bar, 6), 0.12, seed++);
        if (bar == bars - 1) snare(buses.drums, at(bar, 7), 0.07, seed++);
    }

    return exportLoop(mixCycle(buses, {3 * eighth, 0.25, 0.22, 0.6, 0.25}));
}

// ---------------------------------------------------------------------------------------------
// WAV files

void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

void put32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((v >> (8 * i)) & 0xff);
        f.write(&c, 1);
    }
}

void writeWav(const std::filesystem::path& path, const Buffer& b) {
    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + path.string());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (double v : b) {
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
}

struct WavData {
    int rate = 0;
    Buffer samples;  // first channel only
};

WavData readWav(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path.string());
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)),
                                     std::istreambuf_iterator<char>());
    auto u16 = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(u16(at)) |
               (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(path.string() + ": not a WAV file");
    }
    WavData out;
    int channels = 0, bits = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::string id(reinterpret_cast<const char*>(&bytes[pos]), 4);
        std::size_t size = u32(pos + 4);
        const std::size_t body = pos + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            channels = u16(body + 2);
            out.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            if (bits != 16 || channels < 1) {
                throw std::runtime_error(path.string() + ": expected 16-bit PCM");
            }
            size = std::min(size, bytes.size() - body);
            const std::size_t frame = 2 * static_cast<std::size_t>(channels);
            for (std::size_t i = body; i + frame <= body + size; i += frame) {
                out.samples.push_back(static_cast<std::int16_t>(u16(i)) / 32768.0);
            }
        }
        pos = body + size + (size & 1);
    }
    if (out.samples.empty()) throw std::runtime_error(path.string() + ": no audio data");
    return out;
}

// ---------------------------------------------------------------------------------------------
// Loop points measured on the decoded tunes

// Shift (in samples) of `decoded` against `original`, searched within +-maxLag.
long findShift(const Buffer& original, const Buffer& decoded, long maxLag) {
    const long from = samplesFor(1.0);
    const long to = std::min<long>(from + samplesFor(3.0), static_cast<long>(original.size()));
    long best = 0;
    double bestScore = -1e300;
    for (long lag = -maxLag; lag <= maxLag; ++lag) {
        double dot = 0.0, energy = 0.0;
        for (long i = from; i < to; ++i) {
            const long j = i + lag;
            if (j < 0 || j >= static_cast<long>(decoded.size())) continue;
            dot += original[i] * decoded[j];
            energy += decoded[j] * decoded[j];
        }
        const double score = energy > 0.0 ? dot / std::sqrt(energy) : -1e300;
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// Level (dB) of the difference between the audio around the two loop points, relative to the
// music itself: how well the two sides of the seam match after encoding.
double seamMismatchDb(const Buffer& d, long startIdx, long endIdx) {
    const long span = samplesFor(0.1);
    double diff = 0.0, level = 0.0;
    for (long k = -span; k < span; ++k) {
        const long a = startIdx + k, b = endIdx + k;
        if (a < 0 || b >= static_cast<long>(d.size())) continue;
        diff += (d[a] - d[b]) * (d[a] - d[b]);
        level += d[a] * d[a];
    }
    return 10.0 * std::log10(diff / level);
}

int printLoops(const std::filesystem::path& renderDir, const std::filesystem::path& decodedDir) {
    struct Tune {
        const char* name;
        double cycleSeconds;
    };
    const Tune tunes[] = {{"bgm1", kBgm1CycleSeconds}, {"bgm2", kBgm2CycleSeconds}};
    std::string json = "{\n";
    for (std::size_t t = 0; t < 2; ++t) {
        const std::string file = std::string(tunes[t].name) + ".wav";
        const WavData original = readWav(renderDir / file);
        const WavData decoded = readWav(decodedDir / file);
        if (decoded.rate != original.rate) {
            throw std::runtime_error(file + ": decoded sample rate differs from the original");
        }
        const long shift = findShift(original.samples, decoded.samples, 4000);
        const long startIdx = samplesFor(kLeadSeconds) + shift;
        const long endIdx = startIdx + samplesFor(tunes[t].cycleSeconds);
        const double rate = decoded.rate;
        std::fprintf(stderr,
                     "%s: decoded %.3f s, shift %ld samples, loop %.6f..%.6f s, seam mismatch "
                     "%.1f dB\n",
                     tunes[t].name, decoded.samples.size() / rate, shift, startIdx / rate,
                     endIdx / rate, seamMismatchDb(decoded.samples, startIdx, endIdx));
        char line[160];
        std::snprintf(line, sizeof line, "  \"%s\": {\"loopStart\": %.6f, \"loopEnd\": %.6f}%s\n",
                      tunes[t].name, startIdx / rate, endIdx / rate, t == 0 ? "," : "");
        json += line;
    }
    json += "}\n";
    std::cout << json;
    return 0;
}

int renderAll(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const std::pair<const char*, std::function<Buffer()>> clips[] = {
        {"click", makeClick},   {"correct", makeCorrect}, {"success", makeSuccess},
        {"anim", makeAnim},     {"error", makeError},     {"wrong1", makeWrong1},
        {"wrong2", makeWrong2}, {"meow", makeMeow},       {"bgm1", makeBgm1},
        {"bgm2", makeBgm2}};
    for (const auto& [name, make] : clips) {
        const Buffer b = make();
        writeWav(dir / (std::string(name) + ".wav"), b);
        std::fprintf(stderr, "%-8s %7.3f s  peak %.3f\n", name, b.size() / double(kRate),
                     peakOf(b));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && argv[1][0] != '-') return renderAll(argv[1]);
        if (argc == 4 && std::string(argv[1]) == "--loops") return printLoops(argv[2], argv[3]);
        std::fprintf(stderr,
                     "usage: make_sounds OUT_DIR\n"
                     "       make_sounds --loops RENDER_DIR DECODED_DIR\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sounds: %s\n", e.what());
        return 1;
    }
}
