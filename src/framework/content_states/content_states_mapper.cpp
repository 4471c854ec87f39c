/*
 * Maps states to GUIDs and back, and makes and checks the GUIDs themselves. The two maps are
 * filled together by RegisterState. An unknown GUID gives null, while an unknown state is given a
 * random GUID on the spot.
 */
#include "framework/content_states/content_states_mapper.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace Halvane {
namespace {

constexpr std::string_view Digits = "0123456789abcdef";

}  // namespace

Guid Guid::NewRandom() {
    Guid guid;
    for (char& place : guid.text) {
        // The hyphens already in the text stay where they are and give the format.
        if (place != '-') place = Digits[Random::Range(0, 16)];
    }
    return guid;
}

void Guid::Read(const Value& value, ReadContext&) {
    std::string read = ToLower(value.AsString());
    const auto fits = [](char given, char model) {
        return model == '-' ? given == '-' : Digits.find(given) != std::string_view::npos;
    };
    // The present text serves as the pattern: hyphens must match by place, other places need a hex
    // digit, and a different length fails. Lower case comes first, so "AB" and "ab" become one
    // key. A failure leaves the old text untouched.
    if (!std::ranges::equal(read, text, fits)) throw FormatException(Format("\"{0}\" is no GUID", read));
    text = std::move(read);
}

std::shared_ptr<ContentState> ContentStatesMapperImplementation::GuidToState(const Guid& guid) const {
    const auto found = guidToState.find(guid);
    return found == guidToState.end() ? nullptr : found->second;
}

void ContentStatesMapperImplementation::RegisterState(const std::shared_ptr<ContentState>& state,
                                                      const Guid& guid) {
    guidToState[guid] = state;
    stateToGuid[state] = guid;
}

Guid ContentStatesMapperImplementation::StateToGuid(const std::shared_ptr<ContentState>& state) {
    // Registering at the first request makes later requests for the same state return the same
    // GUID.
    if (!stateToGuid.contains(state)) RegisterState(state, Guid::NewRandom());
    return stateToGuid[state];
}

}  // namespace Halvane
