/*
 * Holds the run's media services, starting with a base instance so that Current has an object to
 * return before Use is called.
 */
#include "engine/device/media_services.h"

#include "engine/core/run_local.h"
#include "engine/device/device.h"

namespace Tovra {
namespace {

RunLocal<std::shared_ptr<MediaServices>> current(std::make_shared<MediaServices>());

}  // namespace

MediaServices& MediaServices::Current() { return **current; }

void MediaServices::Use(std::shared_ptr<MediaServices> services) { *current = std::move(services); }

std::string MediaServices::GalleryFolder() const { return Device::Current().picturesFolder + "/"; }

}  // namespace Tovra
