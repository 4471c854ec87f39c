#pragma once

#include "engine/assets/zip.h"
#include "product/prelude.h"

namespace Zarn {

/// The files as a packed file tree, in the order of their paths and each after its folders.
Bytes PackTree(const FileSet& files);

}  // namespace Zarn
