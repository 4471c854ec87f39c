#pragma once

#include "pack/exhibit_model.h"
#include "pack/exhibit_source.h"

/// The rules that a weapon's folder is checked by, each kind in a file of its own. Each adds its faults to
/// the source, and reads only what the schema has let through.
namespace Zarn::ExhibitRules {

// Of the description and the files that it names: description_rules.cpp.
/// Every file that it names is there.
void Files(ExhibitSource& source);
/// Every token has a text in every dictionary, and none is empty.
void Tokens(ExhibitSource& source);
/// Numbers lie where they make sense, in the order they are meant to.
void Values(ExhibitSource& source);
void ViewPoints(ExhibitSource& source);
void ContentStates(ExhibitSource& source);
/// The lists of the content that the docs tell an author to add the weapon to hold its id.
void Lists(ExhibitSource& source);

// picture_rules.cpp
/// The tile and the fact pictures are of the kind and shape that the menu and the cards show.
void Pictures(ExhibitSource& source);

// Of the model: model_rules.cpp.
void Nodes(ExhibitSource& source, const Exhibit& exhibit, size_t bytes);
/// Parts that a tap finds, each in one step, arrows and cartridges.
void Steps(ExhibitSource& source, const Exhibit& exhibit);
/// False when a clip is missing, which the rules below need.
bool Clips(ExhibitSource& source, const Exhibit& exhibit);
/// Each step begins where the one before ends, and moves something.
void Strip(ExhibitSource& source, const Exhibit& exhibit);

// Of what the visitor sees: sight_rules.cpp.
/// The muzzle is at the front end and looks along the barrel.
void Muzzle(ExhibitSource& source, const Exhibit& exhibit);
/// From each view, the camera is outside the model and the step's part can be tapped. Needs every clip.
void Sight(ExhibitSource& source, const Exhibit& exhibit);
/// A step's arrows leave its part to be seen. Needs every clip.
void Arrows(ExhibitSource& source, const Exhibit& exhibit);

}  // namespace Zarn::ExhibitRules
