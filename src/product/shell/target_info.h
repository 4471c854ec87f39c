/*
 * Keeps the text tokens and image settings of an exhibit, and a manager that holds the exhibit now
 * current. Injected passes the localization service to the nested text part, whose message getters
 * dereference it and so need that call first. Each getter looks its token up anew, and no
 * translated text is stored here.
 */
#pragma once

#include "framework/di/pimo_behaviour_inject.h"
#include "framework/localization/localization.h"
#include "product/prelude.h"

namespace Zarn {

/// The texts and pictures with which an exhibit is described and shared.
class TargetInfo final : public PimoBehaviourInject {
public:
    static constexpr char pathForCollages[] = "($builddata)/Info/Collages/";

    /// Holds tokens, and gives their texts.
    class TextInfo {
    public:
        static void Describe(Class<TextInfo>& c);

        // Stands in for injection, since this nested part is a plain member and is handed the
        // service by its owner.
        void Init(Ref<Localization> value) { localization = value; }
        std::string TitleMessage() const { return localization->Localize(titleMessage); }
        std::string TitleTextMessage() const { return localization->Localize(titleTextMessage); }
        std::string TextMessage() const { return localization->Localize(textMessage); }
        std::string UrlInfo() const { return localization->Localize(urlInfo); }
        // Joins the title text and the body with a line break: "A" and "B" give "A", then "B" on
        // the next line. TitleMessage and the URL are left out.
        std::string TextMessageForSharing() const {
            return Format("{0}\n{1}", TitleTextMessage(), TextMessage());
        }

        // Used as it stands; unlike urlInfo it has no getter here that localizes it.
        std::string sharingUrl;

    private:
        Ref<Localization> localization;
        std::string titleMessage, titleTextMessage, textMessage, urlInfo;
    };

    struct ImageInfo {
        static void Describe(Class<ImageInfo>& c);

        const std::string& SharingImagePath() const { return sharingImagePath; }

        std::vector<std::string> imagesName;
        std::string sharingImagePath;
        Vec2 targetSize{0};
        bool generateSharingImage = false;
    };

    static void Describe(Class<TargetInfo>& c);

    TextInfo textInfo;
    ImageInfo imageInfo;

private:
    void Injected() { textInfo.Init(localization); }

    std::shared_ptr<Localization> localization;
};

class TargetInfoManager {
public:
    static TargetInfoManager& Instance();

    Ref<TargetInfo> GetCurrentTargetInfo() const { return currentTargetInfo; }
    // An empty reference is stored too and so clears the current one; only the overload without
    // arguments leaves it alone.
    void SetCurrentTargetInfo(Ref<TargetInfo> info) { currentTargetInfo = info; }
    /// Keeps the present one.
    void SetCurrentTargetInfo() {}

private:
    Ref<TargetInfo> currentTargetInfo;
};

}  // namespace Zarn
