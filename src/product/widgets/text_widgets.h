#pragma once

#include <map>

#include "engine/ui/graphics/text.h"
#include "product/prelude.h"

namespace Zarn {

/// On a text: where there is no touch screen, shows `mouseText` in its place, before the text localizes
/// itself. Empty changes nothing.
class MouseWording final : public Behaviour {
public:
    static void Describe(Class<MouseWording>& c);

private:
    void OnCreate() override;

    std::string mouseText;
};

/// On a text: makes it one of a group of the nearest SetMinFontSize at or above it.
class SetMinFontSizeTarget final : public Behaviour {
public:
    static void Describe(Class<SetMinFontSizeTarget>& c);

    int GroupId() const { return groupId; }
    /// Null unless its object has a text on a canvas.
    Text* ShownText() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int groupId = 0;
};

/// Gives all texts of a group the smallest size that best fit chose for any of them.
class SetMinFontSize final : public Behaviour {
public:
    void Register(SetMinFontSizeTarget& member);
    void Unregister(SetMinFontSizeTarget& member);

private:
    struct Group {
        std::vector<Ref<SetMinFontSizeTarget>> members;
        RoutineHandle recalculation;
    };

    Routine Recalculate(int groupId);

    std::map<int, Group> groups;
};

/// Keeps its rectangle as high as its text.
class TextAutoSize final : public UiBehaviour {
private:
    void OnUpdate() override;
};

/// Keeps its top edge below another rectangle.
class SetTopEqualsHeight final : public UiBehaviour {
public:
    static void Describe(Class<SetTopEqualsHeight>& c);

private:
    void OnUpdate() override;

    Ref<UiRect> heightSource;
    float offset = 0;
};

class ChangeTextSize final : public UiBehaviour {
public:
    static void Describe(Class<ChangeTextSize>& c);

    /// Throws FormatException unless `size` is a whole number.
    void ChangeSize(const std::string& size);
};

}  // namespace Zarn
