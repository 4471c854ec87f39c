/*
 * Gives the five event classes explicit reflection names; the priority table looks events up by
 * name, so a name changed here must be changed in InputPriority.json too.
 */
#include "framework/input/input_events.h"

#include "engine/reflect/class.h"

namespace Halvane {

void Axis::Event::Describe(Class<Event>& c) { c.Name("Halvane.Input.Axis+Event"); }
void Keyboard::Event::Describe(Class<Event>& c) { c.Name("Halvane.Input.Keyboard+Event"); }
void Mouse::Event::Describe(Class<Event>& c) { c.Name("Halvane.Input.Mouse+Event"); }
void Touches::Event::Describe(Class<Event>& c) { c.Name("Halvane.Input.Touches+Event"); }
void VirtualButtons::Event::Describe(Class<Event>& c) { c.Name("Halvane.Input.VirtualButtons+Event"); }

}  // namespace Halvane
