#include "resources/SoundPlayer.h"

namespace holdem {

struct SoundPlayer::Impl {};

SoundPlayer::SoundPlayer() : impl_(std::make_unique<Impl>()) {}
SoundPlayer::~SoundPlayer() = default;
void SoundPlayer::Play(const std::string&) {}

}  // namespace holdem
