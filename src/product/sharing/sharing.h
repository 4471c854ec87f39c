#pragma once

#include "engine/core/run_local.h"
#include "engine/scene/behaviour.h"
#include "product/prelude.h"

namespace Zarn {

/// The title and text of a share, before localization: the last that a scene has set.
struct GlobalShareValues {
    static inline RunLocal<std::string> Topic{"Оружие"};
    static inline RunLocal<std::string> Text{"Описание оружия"};
};

class SetGlobalShareValues final : public Behaviour {
public:
    static void Describe(Class<SetGlobalShareValues>& c);

private:
    void OnStart() override;

    std::string Topic;
    std::string Text;
};

/// Shares through the system's intents, at the end of the frame.
class GeneralSharing final : public Behaviour {
public:
    static void Describe(Class<GeneralSharing>& c);

    static inline Ref<GeneralSharing> Instance;

    void OnShareSimpleText(std::string title, std::string text);
    /// A file that does not exist is left out.
    void OnShareTextWithImage(std::string title, std::string text, std::string filePath);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace Zarn
