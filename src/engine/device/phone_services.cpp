/*
 * Keeps one PhoneServices for the run, its pointers null until set.
 */
#include "engine/device/phone_services.h"

#include "engine/core/run_local.h"

namespace Tovra {
namespace {

RunLocal<PhoneServices> services;

}  // namespace

PhoneServices& PhoneServices::Current() { return *services; }

}  // namespace Tovra
