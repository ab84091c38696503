#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shamble {

enum class SimulationSpace { Local, World };

// `count` particles at once, `time` seconds after the system starts playing (each loop again).
struct ParticleBurst {
  float time = 0.0f;
  int32_t count = 10;
};

// One live particle. Position and velocity are in the simulation space: the system's own frame
// (local) or the world's.
struct Particle {
  Vector3 position;
  Vector2 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  Color color;
};

// A particle effect: plain data that the engine steps in game time once a frame (after the late
// ticks, see ParticleSimulation.h) with the game's Random, so headless runs and tests see the
// same particles a window shows. Particles leave along the object's +x (its heading) inside a
// cone. Ranges are [min, max] pairs, drawn uniformly per particle.
class ParticleSystem : public Component {
 public:
  float duration = 1.0f;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;     // plays when enabled
  float rateOverTime = 10.0f;  // particles a second while emitting
  std::vector<ParticleBurst> bursts;
  Vector2 startLifetime{1.0f, 1.0f};
  Vector2 startSpeed{2.0f, 2.0f};  // world units a second
  Vector2 startSize{0.2f, 0.2f};   // world units
  Color startColor = Color::White();
  Vector2 sizeOverLifetime{1.0f, 1.0f};   // size factor at birth and at death, linear between
  Vector2 alphaOverLifetime{1.0f, 1.0f};  // the same for opacity
  float coneAngle = 25.0f;                // half the spread, degrees about +x
  float radius = 0.0f;                    // particles start anywhere on a disc this wide around the object
  float gravity = 0.0f;                   // world units a second squared, towards -y
  int32_t maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  SpriteRef sprite;       // empty: the soft round "particle" picture
  bool additive = false;  // glow (added to the picture) rather than covering it
  bool lit = true;        // darkened by the scene's lights like sprites; additive ones glow anyway
  int32_t sortingOrder = 0;

  void OnEnable() override;

  // Starts (or restarts a stopped) emission, for this system and the systems on its children.
  // Playing a system that plays already changes nothing.
  void Play();
  // Stops emitting here and in the children; live particles finish their lives.
  void Stop();
  // Removes every live particle here and in the children.
  void Clear();
  // `count` particles now, playing or not.
  void Emit(int count);
  void SetStartColor(Color color) { startColor = color; }

  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current emission cycle.
  float time() const { return time_; }

  // One step of `dt` seconds: particles age, move and die, then new ones are born.
  void Simulate(float dt);

 private:
  void Spawn();

  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;  // fractions of a particle owed by the rate
  size_t nextBurst_ = 0;   // bursts are given in increasing time
  bool emitting_ = false;
};

}  // namespace shamble
