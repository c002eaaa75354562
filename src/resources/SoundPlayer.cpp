#include "resources/SoundPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>

// The sounds live in a static library, so their resources must be brought in
// by hand; the macro cannot stand inside a namespace.
static void InitSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace holdem {

namespace {
QtMessageHandler previousHandler = nullptr;

// The audio backend reports a missing sound server on stderr; a machine
// without sound is normal here and not worth a line of output.
void QuietAudioProbe(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("PulseAudioService"))) return;
  if (previousHandler) previousHandler(type, context, message);
}

bool HasAudioOutput() {
  previousHandler = qInstallMessageHandler(QuietAudioProbe);
  const bool has = !QMediaDevices::defaultAudioOutput().isNull();
  qInstallMessageHandler(previousHandler);
  return has;
}
}  // namespace

struct SoundPlayer::Impl {
  // Effects are made on first use, so that starting the program stays quick.
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects;
  QSoundEffect* current = nullptr;

  QSoundEffect* Effect(const std::string& name) {
    auto it = effects.find(name);
    if (it != effects.end()) return it->second.get();
    const QString path = QStringLiteral(":/sounds/%1.wav").arg(QString::fromStdString(name));
    if (!QFile::exists(path)) return nullptr;
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl(QStringLiteral("qrc") + path));
    return effects.emplace(name, std::move(effect)).first->second.get();
  }
};

SoundPlayer::SoundPlayer() : impl_(std::make_unique<Impl>()) {
  static const bool initialised = (InitSoundResources(), true);
  (void)initialised;
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& waveName) {
  // Without an output device there is nothing to play to; the game goes on.
  if (!HasAudioOutput()) return;
  QSoundEffect* effect = impl_->Effect(waveName);
  if (!effect) return;
  // One sound at a time: a new one cuts off the one still playing.
  if (impl_->current) impl_->current->stop();
  impl_->current = effect;
  effect->play();
}

}  // namespace holdem
