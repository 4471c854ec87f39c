#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "product/prelude.h"

namespace Zarn {

/// One fault of a document: where, as `steps[2].part`, and what.
struct KeyFault {
    std::string key;
    std::string text;
};

/// What `value` lacks or has wrong against `schema`, which is written as the value would be, with a word for
/// each plain value: "text", "number", "integer", "bool" or "any". An object's key that ends in '?' may be
/// left out; one named "*" stands for any other key. An array holds one element, the schema of each item. A
/// key of the value that the schema does not know is named with the nearest one that it does.
std::vector<KeyFault> SchemaFaults(const Value& value, const Value& schema, const std::string& key = "");

/// Of `known`, the one most like `written`, when it takes few changes to reach; empty otherwise.
std::string NearestOf(std::string_view written, const std::vector<std::string>& known);

}  // namespace Zarn
