/*
 * Picks a quality preset, stores it and announces it. A valid stored preset wins; otherwise the
 * device's memory sizes are looked up in the scene's table, and the result is saved like a choice
 * of the user. Every change passes through SetCurrentPreset, whose event lets others apply the
 * preset.
 */
#include "product/services/quality.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace Zarn {
namespace {

// Undefined is left out, so it is neither accepted from the record nor found by name.
constexpr std::array Presets{QualityPreset::Low, QualityPreset::Middle, QualityPreset::High};

/// Null only when there is none at all.
template <class Item>
const Item* FirstLargeEnough(std::span<const Item> items, int Item::*limit, int amount) {
    // Expects the limits in ascending order. With 512, 1024 and 2048, an amount of 700 gets 1024,
    // and 4096 gets the last.
    for (const Item& item : items) {
        if (item.*limit >= amount) return &item;
    }
    return items.empty() ? nullptr : &items.back();
}

}  // namespace

void QualitySubItem::Describe(Class<QualitySubItem>& c) {
    c.Field<&QualitySubItem::vram>("vram");
    c.Field<&QualitySubItem::preset>("preset");
}

void QualityItem::Describe(Class<QualityItem>& c) {
    c.Field<&QualityItem::ram>("ram");
    c.Field<&QualityItem::video>("video");
}

void QualitySettingsMatrix::Describe(Class<QualitySettingsMatrix>& c) {
    c.Field<&QualitySettingsMatrix::iosMemory>("iosMemory");
    c.Field<&QualitySettingsMatrix::androidMemory>("androidMemory");
    c.Field<&QualitySettingsMatrix::pcMemory>("pcMemory");
}

QualityPreset QualitySettingsMatrix::GetQuality(std::span<const QualityItem> matrix, int ram, int vram) {
    const QualityItem* row = FirstLargeEnough(matrix, &QualityItem::ram, ram);
    // Graphics memory is looked up in the chosen row alone; other rows are not tried.
    const auto* entry = row ? FirstLargeEnough(std::span(row->video), &QualitySubItem::vram, vram) : nullptr;
    return entry ? entry->preset : QualityPreset::Undefined;
}

void QualitySettingsMatrix::Test(std::span<const QualityItem> matrix) {
    for (int i = 0; i < 100; ++i) {
        const int ram = Random::Range(0, 2048);
        const int vram = Random::Range(0, 300);
        Log::Info("Ram {0} VRam {1} Quality {2}", ram, vram, GetQuality(matrix, ram, vram));
    }
}

void QualitySettingsManager::Describe(Class<QualitySettingsManager>& c) {
    c.Inject<&QualitySettingsManager::record>("record");
}

void QualitySettingsManager::Init() {
    // Checked against the list because the record holds Undefined until a preset has been saved.
    std::ranges::count(Presets, record->quality) != 0 ? SetQuality(record->quality)
                                                      : SetQualityBySystemParams();
}

void QualitySettingsManager::SetQualityBySystemParams() {
    const Device& device = Device::Current();
    QualityPreset preset = QualityPreset::Undefined;
    if (const auto& matrix = QualitySettingsMatrix::Instance) {
        // The table must have been created before this point, or the device's sizes go unused.
        preset = matrix->GetQuality(device.memoryMegabytes, device.graphicsMemoryMegabytes);
    }
    SetQuality(preset == QualityPreset::Undefined ? QualityPreset::Middle : preset);
}

void QualitySettingsManager::SetQuality(QualityPreset preset) {
    if (preset != currentPreset) SetCurrentPreset(preset);
}

void QualitySettingsManager::SetQuality(std::string_view qualityName) {
    for (const QualityPreset preset : Presets) {
        // The call in the return goes to the overload for presets, which skips the current one.
        if (EqualsIgnoreCase(GetPresetName(preset), qualityName)) return SetQuality(preset);
    }
}

void QualitySettingsManager::SetCurrentPreset(QualityPreset value) {
    // Record and current value are set before the event, because handlers ask for CurrentPreset
    // instead of using the argument, as QualityContentLevels does.
    record->quality = currentPreset = value;
    record->Save();
    qualityPresetChanged.Raise(value);
}

void QualitySettingsModule::RegisterTypes(Container& container) {
    // Shared, so that a change made by one user reaches the subscribers of all.
    container.RegisterType<QualitySettingsManager>(Singleton());
}

}  // namespace Zarn
