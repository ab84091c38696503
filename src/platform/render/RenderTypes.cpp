/*
 * Describes the render components to the type registry. Each is added under a name, and its
 * settings follow as text keys paired with member pointers; enums also list a name for each value.
 * RegisterRenderTypes runs the two helpers that hold these tables. The keys are separate strings,
 * so renaming a member in C++ leaves its key unchanged, and a new setting needs its own entry
 * here.
 */
#include "platform/render/RenderTypes.h"

#include "platform/data/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/RenderCodecs.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"

namespace shamble {

namespace {

// What a scene is seen through and what it shows: cameras, sprites, texts.
void RegisterViewAndShapes(TypeRegistry& registry) {
  // More than one camera may have isMain set; Camera::Main takes the first it finds. A new
  // Projection value needs a name in this list too.
  registry.Add<Camera>("Camera")
      .Enum("projection", &Camera::projection,
            {{"Perspective", Projection::Perspective}, {"Orthographic", Projection::Orthographic}})
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("viewportPosition", &Camera::viewportPosition)
      .Field("viewportSize", &Camera::viewportSize)
      .Field("depth", &Camera::depth)
      .Field("clear", &Camera::clear)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("isMain", &Camera::isMain);
  registry.Add<Sprite>("Sprite")
      .Field("sprite", &Sprite::sprite)
      .Field("color", &Sprite::color)
      .Field("sortingOrder", &Sprite::sortingOrder)
      .Field("lit", &Sprite::lit);
  // The anchor's names come from the shared kTextAnchorNames table, not from a list written here,
  // so edits to that table carry over.
  registry.Add<TextMesh>("TextMesh")
      .Field("text", &TextMesh::text)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("color", &TextMesh::color)
      .Enum("anchor", &TextMesh::anchor,
            EnumNames<TextAnchor>(kTextAnchorNames.begin(), kTextAnchorNames.end()))
      .Field("font", &TextMesh::font)
      .Field("sortingOrder", &TextMesh::sortingOrder)
      .Field("lit", &TextMesh::lit);
}

// What lights and moves over it: particles, lights, the post-processing volume.
void RegisterEffects(TypeRegistry& registry) {
  // Only settings are listed. The running state (live particles, clock, debt, next burst) stays
  // private to the component, which starts idle until OnEnable or Play. Bursts must be in
  // increasing time because Simulate goes through them by index: one at 0.5 listed before one at
  // 0.2 holds the second back until 0.5. A maxParticles of 0 lets nothing spawn.
  registry.Add<ParticleSystem>("ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("alphaOverLifetime", &ParticleSystem::alphaOverLifetime)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("radius", &ParticleSystem::radius)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Enum("simulationSpace", &ParticleSystem::simulationSpace,
            {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}})
      .Field("sprite", &ParticleSystem::sprite)
      .Field("additive", &ParticleSystem::additive)
      .Field("lit", &ParticleSystem::lit)
      .Field("sortingOrder", &ParticleSystem::sortingOrder);
  // Both angles are full widths, unlike the particle system's coneAngle, which is half its spread:
  // 25 there covers as much as 50 here.
  registry.Add<Light2D>("Light2D")
      .Enum("kind", &Light2D::kind,
            {{"Global", LightKind::Global}, {"Point", LightKind::Point}, {"Cone", LightKind::Cone}})
      .Field("color", &Light2D::color)
      .Field("intensity", &Light2D::intensity)
      .Field("range", &Light2D::range)
      .Field("innerRadius", &Light2D::innerRadius)
      .Field("innerAngle", &Light2D::innerAngle)
      .Field("outerAngle", &Light2D::outerAngle);
  // The whole profile is a single field. An effect can be off in two ways, by an empty slot or by
  // active being false, and IsOn answers false for both.
  registry.Add<PostProcessVolume>("PostProcessVolume").Field("profile", &PostProcessVolume::profile);
}

}  // namespace

// The one function here with external linkage; a new render component is registered by adding it
// to one of the helpers.
void RegisterRenderTypes(TypeRegistry& registry) {
  RegisterViewAndShapes(registry);
  RegisterEffects(registry);
}

}  // namespace shamble
