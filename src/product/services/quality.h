#pragma once

#include "engine/scene/behaviour.h"
#include "framework/settings/user_settings.h"
#include "product/prelude.h"

namespace Zarn {

enum class QualityPreset { Undefined, Low, Middle, High };

struct QualitySettings final : UserSettings {
    static void Describe(Class<QualitySettings>& c) { c.Field<&QualitySettings::quality>("quality"); }

    QualityPreset quality = QualityPreset::Undefined;
};

struct QualitySubItem {
    static void Describe(Class<QualitySubItem>& c);

    int vram = 0;  ///< Up to this many megabytes of graphics memory.
    QualityPreset preset = QualityPreset::Undefined;
};

struct QualityItem {
    static void Describe(Class<QualityItem>& c);

    int ram = 0;  ///< Up to this many megabytes of memory.
    std::vector<QualitySubItem> video;
};

/// The table from which a first start takes its preset.
class QualitySettingsMatrix final : public Behaviour {
public:
    static void Describe(Class<QualitySettingsMatrix>& c);

    static inline Ref<QualitySettingsMatrix> Instance;

    QualitySettingsMatrix() { Instance = this; }

    /// The first row, and in it the first entry, that is large enough; beyond them, the last. Undefined where
    /// the table or the row is empty.
    static QualityPreset GetQuality(std::span<const QualityItem> matrix, int ram, int vram);
    /// Every platform goes by the Android table.
    QualityPreset GetQuality(int ram, int vram) const { return GetQuality(androidMemory, ram, vram); }
    /// Logs what the table gives a hundred random devices.
    static void Test(std::span<const QualityItem> matrix);

private:
    std::vector<QualityItem> iosMemory, androidMemory, pcMemory;
};

/// Chooses and remembers the preset. QualityContentLevels applies it.
class QualitySettingsManager final : public virtual Entity {
public:
    static void Describe(Class<QualitySettingsManager>& c);

    /// Takes up the stored preset, or on a first start the device's.
    void Init();
    /// Middle where no table says otherwise.
    void SetQualityBySystemParams();

    // These do nothing for the preset that is current already.
    void SetQuality(QualityPreset preset);
    /// In any case of letters. A name that is no preset's changes nothing.
    void SetQuality(std::string_view qualityName);

    QualityPreset CurrentPreset() const { return currentPreset; }
    /// Saves it, and raises the event.
    void SetCurrentPreset(QualityPreset value);
    std::string CurrentPresetName() const { return GetPresetName(currentPreset); }
    static std::string GetPresetName(QualityPreset preset) { return EnumName(preset); }

    Event<QualityPreset> qualityPresetChanged;

private:
    std::shared_ptr<QualitySettings> record;
    QualityPreset currentPreset = QualityPreset::Undefined;
};

class QualitySettingsModule final : public Module {
public:
    static void Describe(Class<QualitySettingsModule>& c) { DependsOn<UserSettingsModule>(c); }

    void RegisterTypes(Container& container) override;
};

}  // namespace Zarn
