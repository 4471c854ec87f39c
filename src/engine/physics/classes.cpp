/*
 * Registers the concrete physics components for reflection in a single call, leaving out their
 * abstract base, Collider.
 */
#include "engine/classes.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/class.h"

namespace Tovra {

void RegisterPhysicsClasses() {
    RegisterClasses<BoxCollider, SphereCollider, MeshCollider, CollisionMeshRefresher, RigidBody,
                    CharacterController>();
}

}  // namespace Tovra
