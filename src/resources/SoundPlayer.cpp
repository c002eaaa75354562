#include "resources/SoundPlayer.h"

#include <QCoreApplication>
#include <QLibrary>

#include "resources/SoundOutput.h"

namespace holdem {

struct SoundPlayer::Impl {
  QLibrary module;
  void* output = nullptr;
  HoldemSoundOutputPlay play = nullptr;
  HoldemSoundOutputClose close = nullptr;
  bool tried = false;

  // The module lies in the program folder. Loaded once, at the first sound.
  void Load() {
    tried = true;
    module.setFileName(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/" HOLDEM_SOUND_MODULE));
    const auto open =
        reinterpret_cast<HoldemSoundOutputOpen>(module.resolve(HOLDEM_SOUND_OUTPUT_OPEN));
    play = reinterpret_cast<HoldemSoundOutputPlay>(module.resolve(HOLDEM_SOUND_OUTPUT_PLAY));
    close = reinterpret_cast<HoldemSoundOutputClose>(module.resolve(HOLDEM_SOUND_OUTPUT_CLOSE));
    if (open && play && close) output = open();
  }

  ~Impl() {
    // The module stays loaded: Qt may still hold its objects' types.
    if (output) close(output);
  }
};

SoundPlayer::SoundPlayer() : impl_(std::make_unique<Impl>()) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& waveName) {
  if (!impl_->tried) impl_->Load();
  // Without its module the game goes on without sound.
  if (impl_->output) impl_->play(impl_->output, waveName.c_str());
}

bool SoundPlayer::Loaded() const { return impl_->output != nullptr; }

}  // namespace holdem
