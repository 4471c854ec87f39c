#pragma once

#include "product/assembly_game/basic_action.h"

namespace Zarn {

/// Shows one of its children, a page, until the user presses anywhere.
class ImagesContainer final : public Behaviour {
public:
    static void Describe(Class<ImagesContainer>& c);

    static inline Ref<ImagesContainer> Instance;

    void Activate(const std::string& name);

    /// Presses count only while this has subscribers.
    Event<> OnImageClick;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void HidePages();
};

/// A step that shows a page after its clip, and ends when the page is dismissed. The clip must be an animator
/// state that carries an AnivoStatesHandle.
class ShowPageAction final : public BasicAction {
public:
    static void Describe(Class<ShowPageAction>& c);

private:
    void DoActionImpl() override;
    void AltActionImpl() override;

    void AwaitStateExit();
    void OnStateExit(ActionType);
    Routine ShowPage();
    void OnPageClick();

    std::string PageName;
};

}  // namespace Zarn
