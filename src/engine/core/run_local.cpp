/*
 * Lists the values made during the run and resets them in reverse order.
 */
#include "engine/core/run_local.h"

#include <vector>

namespace Tovra {
namespace {

std::vector<RunLocalBase*> made;

}  // namespace

void RunLocalBase::Enlist() { made.push_back(this); }

void RunLocalBase::ResetAll() {
    while (!made.empty()) {
        RunLocalBase* last = made.back();
        // Removed first, so Reset may enlist others.
        made.pop_back();
        last->Reset();
    }
}

}  // namespace Tovra
