// SDL_mixer, loaded by the first sound on the sound thread: linking it and the codecs behind it would slow
// every launch before its first frame. For the platform layer's own sources only.
#pragma once

#include <SDL_mixer.h>

namespace dozen::platform {

struct MixerLibrary {
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_GroupAvailable) groupAvailable;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_LoadWAV) loadWav;
  decltype(&Mix_OpenAudioDevice) openAudioDevice;
  decltype(&Mix_Pause) pause;
  decltype(&Mix_PlayChannel) playChannel;
  decltype(&Mix_Playing) playing;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_Resume) resume;
  decltype(&Mix_Volume) volume;
};

/// Null when the library is not installed.
const MixerLibrary* SdlMixer();

}  // namespace dozen::platform
