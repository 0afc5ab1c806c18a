/*
 * Plays sounds through SDL_mixer on a worker thread. `ThreadedOutput` numbers a voice at once and
 * queues a command; the worker runs the commands in order on its own `Mixer`, which caches clips
 * and remembers which voice has which channel. The mutex guards the queue alone, since the `Mixer`
 * lives entirely on the worker. `WavSeconds` stands apart and reads a file's length from its
 * chunks.
 */
#include "platform/audio.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/log.h"
#include "platform/mixer_library.h"
#include "platform/sdl.h"

namespace dozen::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
/// Clips of more than five seconds are kept only while they play.
constexpr Uint32 kLongClipBytes = 5 * sizeof(Sint16) * kSampleRate;

/// The sound device and what plays on it. With no device every call does nothing.
class Mixer {
 public:
  Mixer() {
    if (!mix_) {
      Log::Info("Playing without sound: SDL_mixer is not installed");
      return;
    }
    open_ = audio_.Started() &&
            mix_->openAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!open_) {
      Log::Info("Playing without sound: {}", SDL_GetError());
      return;
    }
    mix_->allocateChannels(kChannels);
  }

  ~Mixer() {
    if (!open_) return;
    // The order matters: sounds stop before their clips are freed, and clips are freed while the
    // library is still open. Left to the member's own destructor, they would go after it had
    // closed.
    mix_->haltChannel(-1);
    clips_.clear();
    mix_->closeAudio();
    mix_->quit();
  }

  void Play(VoiceId voice, const std::string& file, float volume, bool loop) {
    if (!open_) return;
    const int channel = mix_->groupAvailable(-1);
    // With all channels busy the sound is dropped, before its file is loaded.
    Mix_Chunk* clip = channel < 0 ? nullptr : Load(file);
    if (!clip) return;
    // Replaces the voice that last used the channel, so later calls for that one find nothing.
    channels_[channel] = {voice, clip};
    mix_->volume(channel, MixerVolume(volume));
    mix_->playChannel(channel, clip, loop ? -1 : 0);
    // A new sound starts out running, so one begun while everything is suspended must be paused
    // here.
    ApplyPause(channel);
  }

  void SetVolume(VoiceId voice, float volume) {
    if (const auto channel = ChannelOf(voice)) mix_->volume(*channel, MixerVolume(volume));
  }

  void SetPaused(VoiceId voice, bool paused) {
    if (const auto channel = ChannelOf(voice)) {
      channels_[*channel].paused = paused;
      ApplyPause(*channel);
    }
  }

  void Stop(VoiceId voice) {
    if (const auto channel = ChannelOf(voice)) mix_->haltChannel(*channel);
  }

  void Suspend(bool suspended) {
    suspended_ = suspended;
    // Each channel's own flag is kept apart from `suspended_`, so a voice paused by itself stays
    // paused when the rest resume.
    for (int channel = 0; open_ && channel < kChannels; ++channel) ApplyPause(channel);
  }

  void FreeIdleLongClips() {
    std::erase_if(clips_, [this](const auto& entry) {
      // `alen` counts bytes; five seconds of 16-bit mono are 441000. A paused channel still counts
      // as playing and keeps its clip.
      return entry.second && entry.second->alen > kLongClipBytes && !IsPlaying(entry.second.get());
    });
  }

 private:
  struct ClipDeleter {
    void operator()(Mix_Chunk* clip) const { SdlMixer()->freeChunk(clip); }
  };
  struct Channel {
    VoiceId voice = 0;
    const Mix_Chunk* clip = nullptr;
    bool paused = false;
  };

  static int MixerVolume(float volume) {
    // SDL_mixer's full volume is 128, so 0.5 becomes 64.
    return static_cast<int>(SDL_lroundf(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  Mix_Chunk* Load(const std::string& file) {
    // A file that fails to load leaves a null entry, so it is neither tried nor logged again.
    const auto [entry, added] = clips_.try_emplace(file);
    if (added) {
      entry->second.reset(mix_->loadWav(file.c_str()));
      if (!entry->second) Log::Warning("Cannot play {}: {}", file, SDL_GetError());
    }
    return entry->second.get();
  }

  std::optional<int> ChannelOf(VoiceId voice) const {
    // 0 marks a channel that has had no voice, so it must not match.
    for (int channel = 0; voice != 0 && channel < kChannels; ++channel) {
      if (channels_[channel].voice == voice) return channel;
    }
    return std::nullopt;
  }

  bool IsPlaying(const Mix_Chunk* clip) const {
    for (int channel = 0; channel < kChannels; ++channel) {
      // A channel remembers its clip after the sound has ended, so the mixer is asked too.
      if (channels_[channel].clip == clip && mix_->playing(channel)) return true;
    }
    return false;
  }

  void ApplyPause(int channel) const {
    if (suspended_ || channels_[channel].paused) {
      mix_->pause(channel);
    } else {
      mix_->resume(channel);
    }
  }

  const MixerLibrary* mix_ = SdlMixer();
  // Outlives the destructor's body, so the audio subsystem is still up while the device closes.
  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  bool suspended_ = false;
  std::array<Channel, kChannels> channels_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ClipDeleter>> clips_;
};

/// Hands each call to a thread that owns the mixer, so that neither opening the device nor loading a clip
/// holds up a frame. The first call starts that thread.
class ThreadedOutput final : public AudioOutput {
 public:
  VoiceId Play(const std::string& file, float volume, bool loop) override {
    // Numbers start at 1, leaving 0 for no voice. The caller gets one even if the sound later
    // fails to play.
    const VoiceId voice = ++lastVoice_;
    // Captures copies, as the command runs after the caller's `file` may be gone.
    Post([=](Mixer& mixer) { mixer.Play(voice, file, volume, loop); });
    return voice;
  }
  void SetVolume(VoiceId voice, float volume) override {
    if (voice != 0) Post([=](Mixer& mixer) { mixer.SetVolume(voice, volume); });
  }
  void SetPaused(VoiceId voice, bool paused) override {
    if (voice != 0) Post([=](Mixer& mixer) { mixer.SetPaused(voice, paused); });
  }
  void Stop(VoiceId voice) override {
    if (voice != 0) Post([=](Mixer& mixer) { mixer.Stop(voice); });
  }
  void Suspend(bool suspended) override {
    Post([=](Mixer& mixer) { mixer.Suspend(suspended); });
  }

 private:
  using Command = std::function<void(Mixer&)>;

  void Post(Command command) {
    {
      const std::scoped_lock lock(mutex_);
      commands_.push_back(std::move(command));
    }
    posted_.notify_one();
    // The first command is already queued when the thread starts, so the worker finds it without a
    // wake-up. This check and `lastVoice_` are outside the lock: calls must come from one thread.
    if (worker_.joinable()) return;
    worker_ = std::jthread([this](const std::stop_token& stop) {
      Serve(stop);
      SDL_TLSCleanup();  // SDL does this only for threads of its own.
    });
  }

  void Serve(const std::stop_token& stop) {
    // Made here so that the device opens on the worker; it closes as this method returns.
    Mixer mixer;
    while (!stop.stop_requested()) {
      std::deque<Command> batch;
      {
        std::unique_lock lock(mutex_);
        // Wakes for a command or a stop request. After a stop, what is queued still runs once
        // before the loop ends.
        posted_.wait(lock, stop, [this] { return !commands_.empty(); });
        // Takes the whole queue, so that the lock is free while clips load.
        batch.swap(commands_);
      }
      for (const Command& command : batch) command(mixer);
      mixer.FreeIdleLongClips();
    }
  }

  VoiceId lastVoice_ = 0;
  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Command> commands_;
  // Declared last, so destroyed first: it requests the stop and joins while the mutex and queue
  // still exist.
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() { return std::make_unique<ThreadedOutput>(); }

// Walks the chunks up to "data" and divides its size by the byte rate from "fmt ": 441000 bytes at
// 88200 a second last 5 seconds. Gives 0 for a missing file, another format, or data with no byte
// rate before it.
double WavSeconds(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const auto readTag = [&] {
    std::string tag(4, '\0');
    in.read(tag.data(), 4);
    return tag;
  };
  const auto readNumber = [&] {
    Uint32 number = 0;
    in.read(reinterpret_cast<char*>(&number), sizeof number);
    return SDL_SwapLE32(number);
  };

  if (readTag() != "RIFF") return 0;
  readNumber();
  if (readTag() != "WAVE") return 0;

  // The format code and channel count take 2 bytes each and the sample rate 4.
  constexpr int kByteRateOffset = 8;
  Uint32 bytesPerSecond = 0;
  while (true) {
    const std::string tag = readTag();
    const std::streamoff size = readNumber();
    // Running past the end of the file ends the search here.
    if (!in) return 0;
    if (tag == "data") return bytesPerSecond > 0 ? static_cast<double>(size) / bytesPerSecond : 0;
    // Chunks are padded to an even length: one of 15 bytes takes up 16.
    const std::streampos next = in.tellg() + (size + size % 2);
    if (tag == "fmt ") {
      in.ignore(kByteRateOffset);
      bytesPerSecond = readNumber();
    }
    in.seekg(next);
  }
}

}  // namespace dozen::platform
