/*
 * Keeps a list of elements and passes the view camera to each of them on every update. The update
 * callback is added with the first element and removed with the last.
 */
#include "framework/ui/relative_to_camera/elements.h"

#include "framework/cameras/camera_manager.h"
#include "framework/di/update_manager.h"

namespace Halvane {

void ElementsManagerBase::Describe(Class<ElementsManagerBase>& c) {
    c.Inject<&ElementsManagerBase::updateManager>("updateManager");
    c.Inject<&ElementsManagerBase::cameraManager>("cameraManager");
}

void ElementsManagerBase::RegisterElement(Element& element) {
    // Erasing first keeps an element that registers twice from being listed twice.
    std::erase(elements, &element);
    elements.push_back(element);
    if (elements.size() == 1) updateManager->UpdateAdd({this, &ElementsManagerBase::Update});
}

void ElementsManagerBase::UnregisterElement(Element& element) {
    std::erase(elements, &element);
    if (elements.empty()) updateManager->UpdateRemove({this, &ElementsManagerBase::Update});
}

void ElementsManagerBase::Update() {
    Camera* cam = cameraManager->ViewCamera();
    // Without a view camera nothing is processed. The size is read anew at each step, so the loop
    // stays within bounds if an element unregisters during the pass.
    for (size_t i = 0; cam && i < elements.size(); ++i) elements[i]->ProcessUpdate(*cam);
}

void ElementPimoBehaviorBase::Describe(Class<ElementPimoBehaviorBase>& c) {
    c.Field<&ElementPimoBehaviorBase::targetPosition>("targetPosition");
    c.Field<&ElementPimoBehaviorBase::hostObject>("hostObject");
}

}  // namespace Halvane
