#include "resources/SoundOutput.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>
#include <string>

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

struct SoundOutput {
  // Effects are made on first use, so that the first sound stays quick.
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

  void Play(const std::string& name) {
    // Without an output device there is nothing to play to; the game goes on.
    if (!HasAudioOutput()) return;
    QSoundEffect* effect = Effect(name);
    if (!effect) return;
    // One sound at a time: a new one cuts off the one still playing.
    if (current) current->stop();
    current = effect;
    effect->play();
  }
};

}  // namespace

extern "C" {

Q_DECL_EXPORT void* holdem_sound_output_open() { return new SoundOutput; }

Q_DECL_EXPORT void holdem_sound_output_play(void* output, const char* waveName) {
  static_cast<SoundOutput*>(output)->Play(waveName);
}

Q_DECL_EXPORT void holdem_sound_output_close(void* output) {
  delete static_cast<SoundOutput*>(output);
}
}
