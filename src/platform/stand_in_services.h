#pragma once

#include "platform/stand_in_server.h"

namespace Tovra {

/// Gives the running engine phone services that send nothing off the machine, and keep their state in
/// `folder`. docs/progress.md describes its files. The result lasts for the run.
StandInServer& StartStandInServices(const std::string& folder);

}  // namespace Tovra
