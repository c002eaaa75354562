#pragma once
// The sound output: a module of its own, with the sounds in its resources,
// loaded by SoundPlayer when the first sound plays, so that neither the
// audio libraries nor the sounds are loaded before the game makes a sound. Plain C entry points, so that
// the player can look them up by name.

#define HOLDEM_SOUND_OUTPUT_OPEN "holdem_sound_output_open"
#define HOLDEM_SOUND_OUTPUT_PLAY "holdem_sound_output_play"
#define HOLDEM_SOUND_OUTPUT_CLOSE "holdem_sound_output_close"

extern "C" {
using HoldemSoundOutputOpen = void* (*)();
// Plays the named sound of the ":/sounds" resources, stopping the one
// playing; a name without a sound, or a machine without audio, plays nothing.
using HoldemSoundOutputPlay = void (*)(void* output, const char* waveName);
using HoldemSoundOutputClose = void (*)(void* output);
}
