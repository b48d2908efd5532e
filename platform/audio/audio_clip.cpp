/*
 * Loads audio clips and works out where playback stands. Both Load overloads go through LoadWith,
 * which gets the length from the audio device and looks up loop points only when there is a world
 * with a backend. PositionAfter then needs nothing but the clip's own numbers to map played time
 * to a place in it.
 */
#include "platform/audio/audio_clip.hpp"

#include <cmath>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/loop_point_catalog.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace platform {
namespace {

std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<AudioClip> LoadWith(World* world, std::string_view path) {
    const std::optional<float> length = Audio().LoadClip(path);
    if (!length) {
        LogWarning("Audio clip \"" + std::string(path) + "\" not found");
        return std::nullopt;
    }
    LoopPoints loop;
    if (world && world->backend()) loop = world->Get<LoopPointCatalog>().Find(*world, path);
    return AudioClip(std::string(path), *length, loop.start, loop.end);
}

}  // namespace

// name_ is built from path_, since the parameter has been moved from by then; this relies on path_
// being declared before name_.
AudioClip::AudioClip(std::string path, float length, float loopStart, float loopEnd)
    : path_(std::move(path)),
      name_(LastPart(path_)),
      length_(length > 0 ? length : 0),
      loopStart_(loopStart),
      loopEnd_(loopEnd) {}

std::optional<AudioClip> AudioClip::Load(World& world, std::string_view path) {
    return LoadWith(&world, path);
}

std::optional<AudioClip> AudioClip::Load(std::string_view path) {
    return LoadWith(World::CurrentOrNull(), path);
}

std::optional<double> AudioClip::PositionAfter(double playedSeconds, bool loop) const {
    const double played = playedSeconds > 0 ? playedSeconds : 0;
    if (!loop) {
        // A clip of length 0 never counts as finished, because its end is not known.
        if (length_ > 0 && played >= length_) return std::nullopt;
        return played;
    }
    const bool section = loopEnd_ > loopStart_;
    const double start = section ? loopStart_ : 0.0;
    double end = section ? loopEnd_ : length_;
    if (length_ > 0 && end > length_) end = length_;
    if (end <= start || played < end) return played;  // unknown length, or still the first pass
    // The part before the section plays once, then only the section repeats: with a section from 2
    // to 5, 9 seconds played gives 2 + fmod(7, 3) = 3.
    return start + std::fmod(played - start, end - start);
}

}  // namespace platform
