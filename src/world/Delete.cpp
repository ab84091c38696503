/*
 * Schedules the object's removal at creation, unless timer is exactly zero.
 */
#include "world/Delete.h"

#include "platform/core/World.h"

namespace shamble {

void Delete::OnCreate() {
  if (timer != 0.0f) world().Destroy(&gameObject(), timer);
}

}  // namespace shamble
