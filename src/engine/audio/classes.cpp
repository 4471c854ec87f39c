/*
 * Registers the audio source component, so that scene files know it.
 */
#include "engine/classes.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/class.h"

namespace Tovra {

void RegisterAudioClasses() { RegisterClasses<AudioSource>(); }

}  // namespace Tovra
