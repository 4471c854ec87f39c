#pragma once

#include <string>
#include <vector>

#include "engine/assets/zip.h"
#include "pack/schema.h"
#include "product/prelude.h"

namespace Zarn {

/// What the scenes ask of a content-states document: the format's version, and the groups that the scenes'
/// switches name by GUID and the graphs by name, `Time` (`Day`, `Night`) and, for an exhibit with stages,
/// `Stage` (`Current`, `Future`), each with one option active at first.
std::vector<KeyFault> ContentStatesFaults(std::string_view text, bool withStages);

/// The faults of the dictionaries `localization/<language>/mainDictionary.json` of `content`, each naming
/// its file and key first: a file the application cannot read, a text that is not one, or a format text
/// whose placeholders differ from the default language's.
std::vector<std::string> DictionaryFaults(const FileSet& content);

/// "file: key: text", or "file: text" without a key.
std::string Located(const std::string& file, const KeyFault& fault);

}  // namespace Zarn
