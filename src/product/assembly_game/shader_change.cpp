/*
 * Swaps a renderer's materials for a highlight look, in one of two ways. Substitute builds a list
 * matched by name and leaves applying it to the caller, while the Set methods put a whole look on
 * one remembered renderer, and ReturnOldMaterial undoes that from the single saved list.
 */
#include "product/assembly_game/shader_change.h"

#include "engine/core/log.h"

namespace Zarn {

void ShaderChange::Describe(Class<ShaderChange>& c) {
    c.Field<&ShaderChange::ChangeMaterial>("ChangeMaterial");
    c.Field<&ShaderChange::MotionMaterial>("MotionMaterial");
    c.Field<&ShaderChange::BadMaterial>("BadMaterial");
    c.Field<&ShaderChange::ReferenceMaterial>("ReferenceMaterial");
}

Materials ShaderChange::Substitute(const Materials& old, const Materials& look) const {
    // Sized like `old`, so slot numbers carry over. An empty slot in `old` stays empty without a
    // warning.
    Materials result(old.size());
    for (size_t slot = 0; slot < old.size(); ++slot) {
        if (!old[slot]) continue;
        // The shorter list sets the bound, as a look may have fewer entries than the reference. A
        // reference named "Steel" matches "Steel_01", for example.
        for (size_t j = 0; j < std::min(ReferenceMaterial.size(), look.size()); ++j) {
            const auto& reference = ReferenceMaterial[j];
            if (reference && old[slot]->name.find(reference->name) != std::string::npos)
                result[slot] = look[j];
        }
        if (!result[slot]) Log::Warning("material {0}missing", old[slot]->name);
    }
    return result;
}

void ShaderChange::SetClickableMaterial(Renderer& rend) {
    renderer = rend;
    // Saved before the swap. There is room for one list only, so ReturnOldMaterial has to run
    // before the next save, or the earlier materials are lost.
    OldMaterial = rend.SharedMaterials();
    rend.SetSharedMaterials(ChangeMaterial);
}

void ShaderChange::SetBadMaterial(Renderer& rend) {
    renderer = rend;
    OldMaterial = rend.SharedMaterials();
    rend.SetSharedMaterials(BadMaterial);
}

void ShaderChange::SetMotionMaterial(Renderer& rend) {
    renderer = rend;
    rend.SetSharedMaterials(MotionMaterial);
}

void ShaderChange::ReturnOldMaterial() {
    // The saved list goes to whichever renderer was set last, so SetMotionMaterial must be given
    // the one that was saved. Before a first save this does nothing.
    if (renderer && !OldMaterial.empty()) renderer->SetSharedMaterials(OldMaterial);
}

}  // namespace Zarn
