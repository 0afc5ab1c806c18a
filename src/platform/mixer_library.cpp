/*
 * Opens SDL_mixer with `dlopen`, fills a table of its function pointers by name, and hands out
 * that table or null.
 */
#include "platform/mixer_library.h"

#include <optional>

#include "platform/loaded_library.h"

namespace dozen::platform {
namespace {

std::optional<MixerLibrary> Load() {
  FunctionFinder find(dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY));
  MixerLibrary mixer{};
  find(mixer.allocateChannels, "Mix_AllocateChannels");
  find(mixer.closeAudio, "Mix_CloseAudio");
  find(mixer.freeChunk, "Mix_FreeChunk");
  find(mixer.groupAvailable, "Mix_GroupAvailable");
  find(mixer.haltChannel, "Mix_HaltChannel");
  find(mixer.loadWav, "Mix_LoadWAV");
  find(mixer.openAudioDevice, "Mix_OpenAudioDevice");
  find(mixer.pause, "Mix_Pause");
  find(mixer.playChannel, "Mix_PlayChannel");
  find(mixer.playing, "Mix_Playing");
  find(mixer.quit, "Mix_Quit");
  find(mixer.resume, "Mix_Resume");
  find(mixer.volume, "Mix_Volume");
  // One missing function is enough to give none, so whoever gets a table can call through any of
  // its pointers.
  return find.FoundAll() ? std::optional(mixer) : std::nullopt;
}

}  // namespace

const MixerLibrary* SdlMixer() {
  // A static is initialised once even when threads race for it, so a failed load is not tried
  // again either.
  static const std::optional<MixerLibrary> mixer = Load();
  return mixer ? &*mixer : nullptr;
}

}  // namespace dozen::platform
