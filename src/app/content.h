#pragma once

#include "engine/assets/asset_source.h"

namespace Zarn {

/// The package beside the executable. Files of `overrideFolder`, unless that is empty, come before its own.
std::shared_ptr<Tovra::AssetSource> OpenBuiltInContent(const std::string& applicationFolder,
                                                       const std::string& overrideFolder);

/// Asks for the scene that the application starts in: that file, or the built-in first scene without one.
void LoadFirstScene(const std::string& sceneFile);
/// Asks for the scene of a run that finds its data folder held by another: it only says so.
void LoadSecondWindowScene();
/// Asks for the scene of a run whose data folder is full or can't be written: it says so, and offers to try
/// again.
void LoadDiskTroubleScene();

}  // namespace Zarn
