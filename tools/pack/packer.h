#pragma once

#include <string>

namespace Zarn {

/// Checks every scene of a content folder, then writes content.ab, served/ and scenes/ below `outputFolder`.
/// The same content always gives the same bytes. When a check throws, nothing has been written.
void PackContent(const std::string& contentFolder, const std::string& outputFolder);

/// Loads a file as the application would, and throws what is wrong with it: a scene, model, picture, sound or
/// dictionary; a package (.ab), or what the content server offers (served/.../data.bin); or a weapon.json,
/// whose folder is checked as an exhibit of the content, with the scenes made of it. What a scene or model
/// refers to is looked for beside it, then in the content folder.
void CheckFile(const std::string& file, const std::string& contentFolder);

}  // namespace Zarn
