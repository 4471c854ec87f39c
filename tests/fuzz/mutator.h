#pragma once

#include <map>
#include <random>

#include "engine/core/value.h"

namespace Tovra::Fuzz {

/// Makes a new input from a known one. JSON, also inside a .glb, is mostly changed as a tree, because damaged
/// text hardly ever gets past the parser.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    /// Keeps the input's members, to be planted in other inputs.
    void Learn(const std::string& input);
    std::string Mutate(std::string input, const std::string& donor);

    size_t Below(size_t limit) { return random() % limit; }

private:
    template <class List>
    const auto& OneOf(const List& list) {
        return list[Below(std::size(list))];
    }

    void LearnMembers(const Value& value, const std::string& key);
    void MutateBytes(std::string& bytes, const std::string& donor);
    Value MutateTree(const Value& value, const std::string& key);
    Value Replacement(const Value& value, const std::string& key);

    std::mt19937 random;
    /// By the key of the object that held them.
    std::map<std::string, Value::Object> members;
    std::vector<std::string> texts{""};
};

}  // namespace Tovra::Fuzz
