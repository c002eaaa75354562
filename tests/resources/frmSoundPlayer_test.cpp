#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSoundEffect>

#include "resources/SoundPlayer.h"

namespace holdem {
namespace {

// The sound output brings the packed sounds in when the first sound loads it.
TEST(SoundPlayer, EverySoundIsPackedInTheResources) {
  SoundPlayer player;
  player.Play("");
  for (const char* name : {"BUTTONCLICK", "DEAL", "WONHAND", "LOSTHAND", "MOVED", "TWOMOVED",
                           "THREEMOVED", "FOURMOVED", "FIVEMOVED", "SIXMOVED", "GAMEOVER", "WIN"}) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(file.read(4), QByteArray("RIFF")) << name;
  }
}

// Qt's own WAVE reader accepts what the synthesiser wrote.
TEST(SoundPlayer, QtDecodesThePackedSounds) {
  SoundPlayer player;
  player.Play("");
  for (const char* name : {"BUTTONCLICK", "WIN"}) {
    QSoundEffect effect;
    effect.setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
    QElapsedTimer clock;
    clock.start();
    while (effect.status() != QSoundEffect::Ready && effect.status() != QSoundEffect::Error &&
           clock.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(effect.status(), QSoundEffect::Ready) << name;
  }
}

// Known and unknown names, one after another, on a machine that may have no
// audio device: nothing crashes or blocks.
TEST(SoundPlayer, PlaysKnownAndUnknownNamesWithoutFuss) {
  SoundPlayer player;
  player.Play("NOSUCHSOUND");
  player.Play("DEAL");
  player.Play("WIN");
  player.Play("");
  player.Play("DEAL");
  QCoreApplication::processEvents();
  EXPECT_TRUE(player.Loaded()) << "the sound output lies beside the program";
}

// Nothing of the sound output is loaded before the first sound.
TEST(SoundPlayer, LoadsTheSoundOutputAtTheFirstSound) {
  SoundPlayer player;
  EXPECT_FALSE(player.Loaded());
  player.Play("BUTTONCLICK");
  EXPECT_TRUE(player.Loaded());
}

}  // namespace
}  // namespace holdem
