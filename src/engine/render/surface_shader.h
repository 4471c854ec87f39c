#pragma once

#include <string_view>

namespace Tovra {

/// The one shader of all materials. These names switch its features on: UNLIT or XRAY, COLORS, TEXTURE,
/// METALLIC_ROUGHNESS_TEXTURE, NORMAL_TEXTURE, CUTOUT. It writes sRGB with premultiplied alpha.
extern const std::string_view SurfaceVertexSource;
extern const std::string_view SurfaceFragmentSource;

}  // namespace Tovra
