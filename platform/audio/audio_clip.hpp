#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class World;

// A sound that can be played: a resource under assets/ named by its path without extension
// ("Sounds/click" is assets/Sounds/click.mp3). A small value; copies name the same sound.
// "No clip" is an empty std::optional<AudioClip>.
class AudioClip {
  public:
    AudioClip() = default;
    // For devices and tests; the game loads clips with Load.
    AudioClip(std::string path, float length, float loopStart = 0, float loopEnd = 0);

    // The clip at `path` as the installed audio device knows it (audio_device.hpp), with its
    // loop points from the folder's sounds.json (read through the world's backend; a clip
    // not listed there loops whole). Asks the device on every call; nothing is cached here.
    // nullopt, after one warning naming the path, when the device has no such clip.
    static std::optional<AudioClip> Load(World& world, std::string_view path);
    // The same in the current world (World::CurrentOrNull); without one, no loop points.
    static std::optional<AudioClip> Load(std::string_view path);

    // "click": the last part of the path. What the game compares to tell tracks apart.
    const std::string& name() const { return name_; }
    // "Sounds/click".
    const std::string& path() const { return path_; }
    // Seconds; 0 when the device does not know it (then the clip never ends by itself).
    float length() const { return length_; }
    // The section a looping play repeats after its first pass, in seconds from the start.
    // loopEnd <= loopStart (the default 0, 0) means the whole clip.
    float loopStart() const { return loopStart_; }
    float loopEnd() const { return loopEnd_; }

    // Where playback is after `playedSeconds` of playing from the start (pauses excluded).
    // With `loop`, the first pass runs to the loop end and then the loop section repeats;
    // without, nullopt once the clip has ended. Devices and players share this rule.
    std::optional<double> PositionAfter(double playedSeconds, bool loop) const;

    bool operator==(const AudioClip&) const = default;

  private:
    std::string path_;
    std::string name_;
    float length_ = 0;
    float loopStart_ = 0;
    float loopEnd_ = 0;
};

}  // namespace platform
