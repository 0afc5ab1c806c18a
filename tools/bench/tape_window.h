// The game's real window, with a recorder for the bare program to play back.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/window.h"

namespace dozen::bench {

/// A frame is complete when `Present` returns. The desktop's events are waited for, but never reach the game.
class TapeWindow final : public platform::Window {
 public:
  explicit TapeWindow(platform::PixelSize screen);

  /// Starts an empty tape.
  void Rewind(const std::string& file);
  /// Adds the frame that is showing. Call it before the engine draws again.
  void Record();
  /// The command that has the bare program draw the tape in a window of this size.
  std::vector<std::string> PlayBackCommand() const;

  int FramesShown() const { return framesShown_; }
  /// In the frame that is showing.
  int Quads() const;
  /// The size, the video driver and the graphics device.
  std::string Describe() const;

  platform::PixelSize Size() const override { return window_->Size(); }
  platform::TextureId CreateTexture(platform::PixelSize size) override {
    const platform::TextureId texture = window_->CreateTexture(size);
    textureBytes_[texture] = std::int64_t{4} * size.width * size.height;
    return texture;
  }
  void UpdateTexture(platform::TextureId texture, int x, int y, const platform::Bitmap& pixels) override {
    window_->UpdateTexture(texture, x, y, pixels);
  }
  void DestroyTexture(platform::TextureId texture) override {
    textureBytes_.erase(texture);
    window_->DestroyTexture(texture);
  }
  /// What the textures that exist now hold, in pixels of four bytes.
  double TextureMegabytes() const;
  void Present(const platform::DrawList& frame) override;
  platform::Bitmap Capture(const platform::DrawList& frame) override { return window_->Capture(frame); }
  std::vector<platform::Event> WaitForEvents(double seconds) override;
  bool HasTouchScreen() const override { return false; }
  void SetIcon(const platform::Bitmap&) override {}

 private:
  std::unique_ptr<platform::Window> window_;
  const platform::DrawList* showing_ = nullptr;
  int framesShown_ = 0;
  std::unordered_map<platform::TextureId, std::int64_t> textureBytes_;
  std::string file_;
  std::ofstream tape_;
};

}  // namespace dozen::bench
