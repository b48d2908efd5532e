#include "platform/audio/audio_device.hpp"

namespace platform {
namespace {

// For runs without sound (tools, a backend that has none): every clip exists and nothing
// is heard, so the game behaves as it would with the sound turned down.
class SilentAudioDevice final : public AudioDevice {
  public:
    std::optional<float> LoadClip(std::string_view) override { return 0.0f; }
    void Play(int, const AudioClip&, bool, float) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void PlayOneShot(const AudioClip&, float) override {}
};

AudioDevice* installed = nullptr;

AudioDevice& Silent() {
    static SilentAudioDevice device;
    return device;
}

}  // namespace

AudioDevice& Audio() {
    return installed ? *installed : Silent();
}

AudioDevice* SetAudioDevice(AudioDevice* device) {
    AudioDevice* previous = installed;
    installed = device;
    return previous;
}

}  // namespace platform
