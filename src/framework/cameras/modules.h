/*
 * Declares the modules that set up the container for the kinds of camera. Describe states which
 * other modules have to be there, and RegisterTypes adds the bindings, so a camera's module can
 * count on the shared ones.
 */
#pragma once

#include "framework/di/module.h"

namespace Halvane {

// Has no Describe, as it names no module to depend on.
class CameraManagerModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};

class TovraCameraModule final : public Module {
public:
    static void Describe(Class<TovraCameraModule>& c);
    void RegisterTypes(Container& container) override;
};

// The common ground of fly and walk: settings and super sphere, but no mechanic.
class InteractiveCameraModule final : public Module {
public:
    static void Describe(Class<InteractiveCameraModule>& c);
    void RegisterTypes(Container& container) override;
};

class FlyCameraModule final : public Module {
public:
    static void Describe(Class<FlyCameraModule>& c);
    void RegisterTypes(Container& container) override;
};

class WalkCameraModule final : public Module {
public:
    static void Describe(Class<WalkCameraModule>& c);
    void RegisterTypes(Container& container) override;
};

class OrbitViewCameraModule final : public Module {
public:
    static void Describe(Class<OrbitViewCameraModule>& c);
    void RegisterTypes(Container& container) override;
};

// Needs the orbit module, whose mechanic it replaces for its own camera.
class AssemblyCameraModule final : public Module {
public:
    static void Describe(Class<AssemblyCameraModule>& c);
    void RegisterTypes(Container& container) override;
};

class PanoramicViewCameraModule final : public Module {
public:
    static void Describe(Class<PanoramicViewCameraModule>& c);
    void RegisterTypes(Container& container) override;
};

class TopViewCameraModule final : public Module {
public:
    static void Describe(Class<TopViewCameraModule>& c);
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
