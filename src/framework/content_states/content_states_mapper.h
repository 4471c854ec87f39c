#pragma once

#include <map>

#include "framework/content_states/content_state.h"

namespace Halvane {

/// The name of a state in documents: 32 hexadecimal digits, grouped 8-4-4-4-12.
class Guid {
public:
    static Guid NewRandom();

    /// In lower case.
    const std::string& ToString() const { return text; }

    /// Throws FormatException for any other form.
    void Read(const Value& value, ReadContext& context);
    Value Write() const { return text; }

    auto operator<=>(const Guid&) const = default;

private:
    std::string text = "00000000-0000-0000-0000-000000000000";
};

class ContentStatesMapper : public virtual Entity {
public:
    /// Null for an unknown one.
    virtual std::shared_ptr<ContentState> GuidToState(const Guid& guid) const = 0;
    virtual void RegisterState(const std::shared_ptr<ContentState>& state, const Guid& guid) = 0;
    /// Registers a state that has none under a new one.
    virtual Guid StateToGuid(const std::shared_ptr<ContentState>& state) = 0;
};

class ContentStatesMapperImplementation final : public ContentStatesMapper {
public:
    std::shared_ptr<ContentState> GuidToState(const Guid& guid) const override;
    void RegisterState(const std::shared_ptr<ContentState>& state, const Guid& guid) override;
    Guid StateToGuid(const std::shared_ptr<ContentState>& state) override;

private:
    std::map<Guid, std::shared_ptr<ContentState>> guidToState;
    std::map<std::shared_ptr<ContentState>, Guid> stateToGuid;
};

}  // namespace Halvane
