#pragma once

namespace Tovra {

/// Makes the engine's classes known to scene files. The engine calls it when it starts.
void RegisterEngineClasses();

// One for each folder, in its classes.cpp.
void RegisterAnimationClasses();
void RegisterAudioClasses();
void RegisterGraphRuntimeClasses();
void RegisterModelClasses();
void RegisterPhysicsClasses();
void RegisterRenderClasses();
void RegisterSceneClasses();
void RegisterUiClasses();

}  // namespace Tovra
