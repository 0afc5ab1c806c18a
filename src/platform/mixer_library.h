// SDL_mixer, loaded by the first sound on the sound thread: linking it and the codecs behind it would slow
// every launch before its first frame. For the platform layer's own sources only.
#pragma once

#include <SDL_mixer.h>

#include "platform/loaded_library.h"

namespace dozen::platform {

#define DOZEN_MIXER_FUNCTIONS(F)            \
  F(allocateChannels, Mix_AllocateChannels) \
  F(closeAudio, Mix_CloseAudio)             \
  F(freeChunk, Mix_FreeChunk)               \
  F(groupAvailable, Mix_GroupAvailable)     \
  F(haltChannel, Mix_HaltChannel)           \
  F(loadWav, Mix_LoadWAV)                   \
  F(openAudioDevice, Mix_OpenAudioDevice)   \
  F(pause, Mix_Pause)                       \
  F(playChannel, Mix_PlayChannel)           \
  F(playing, Mix_Playing)                   \
  F(quit, Mix_Quit)                         \
  F(resume, Mix_Resume)                     \
  F(volume, Mix_Volume)

struct MixerLibrary {
  static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";
  DOZEN_MIXER_FUNCTIONS(DOZEN_LIBRARY_MEMBER)
  void FindAll(FunctionFinder& find) { DOZEN_MIXER_FUNCTIONS(DOZEN_LIBRARY_LOOKUP) }
};

/// Null when the library is not installed.
inline const MixerLibrary* SdlMixer() { return Loaded<MixerLibrary>(); }

}  // namespace dozen::platform
