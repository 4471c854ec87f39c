/*
 * Registers the fields of a target's texts and images under their names, and provides the single
 * TargetInfoManager. TargetInfo holds both groups as nested parts.
 */
#include "product/shell/target_info.h"

namespace Zarn {

void TargetInfo::TextInfo::Describe(Class<TextInfo>& c) {
    c.Field<&TextInfo::titleMessage>("titleMessage");
    c.Field<&TextInfo::titleTextMessage>("titleTextMessage");
    c.Field<&TextInfo::textMessage>("textMessage");
    c.Field<&TextInfo::urlInfo>("urlInfo");
    c.Field<&TextInfo::sharingUrl>("sharingUrl");
}

void TargetInfo::ImageInfo::Describe(Class<ImageInfo>& c) {
    c.Field<&ImageInfo::imagesName>("imagesName");
    c.Field<&ImageInfo::sharingImagePath>("sharingImagePath");
    c.Field<&ImageInfo::targetSize>("targetSize");
    c.Field<&ImageInfo::generateSharingImage>("generateSharingImage");
}

void TargetInfo::Describe(Class<TargetInfo>& c) {
    c.Inject<&TargetInfo::localization>("localization");
    // Registered to follow injection, so Injected can count on localization being set.
    c.AfterInject<&TargetInfo::Injected>("Injected");
    c.Field<&TargetInfo::textInfo>("textInfo");
    c.Field<&TargetInfo::imageInfo>("imageInfo");
}

TargetInfoManager& TargetInfoManager::Instance() {
    // Created on the first call, and C++ guarantees that this happens once even with several
    // threads.
    static TargetInfoManager instance;
    return instance;
}

}  // namespace Zarn
