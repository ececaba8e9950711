#pragma once
// The 2D physics in one include: see PhysicsWorld for the step and the queries, ContactReceiver for
// trigger contacts.
#include "host/physics/box_collider.hpp"
#include "host/physics/contact.hpp"
#include "host/physics/hinge_joint.hpp"
#include "host/physics/physics_hit.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigidbody.hpp"
