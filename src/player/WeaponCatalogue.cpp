/*
 * Holds the fixed table of guns and the two ways to read it: GunTable gives all rows in order,
 * FindGun gives one row by its number. The table is constant and built at compile time, and a
 * compile-time check keeps each row's number equal to its index, so both ways agree on which gun a
 * number means.
 */
#include "player/WeaponCatalogue.h"

namespace shamble {

namespace {

using P = GunProjectile;
using C = GunCasing;
using S = GunSprite;

// clang-format off
constexpr GunRow kGuns[kGunCount] = {
  // #  name         price  Damage ExplR Bleed Speed RoF    Mag  Burst Ammo Reload weight repul  Volley type   acc   range destab aiming max  bullet       shoot casing     sprite
  {0,  "USP",       0,     10,    0,    1,    8,    0.2f,  12,  0,    150, 0.7f,  1,     5,     1, "all",  5,    4,    3,     15,    16,  P::bullet_1, 8, C::Case_1, S::Pistol},
  {1,  "Uzi",       0,     9,     0,    1.5f, 8,    0.08f, 20,  0,    250, 1,     1.5f,  4,     1, "all",  10,   1.8f, 3,     10,    16,  P::bullet_1, 1, C::Case_1, S::Uzi},
  {2,  "Negev",     400,   10,    0,    1,    8,    0.1f,  100, 0,    200, 6,     6.5f,  6,     1, "all",  8,    1.4f, 4,     8,     18,  P::bullet_1, 1, C::Case_1, S::MG},
  {3,  "Sawed-off", 1100,  15,    0,    1,    6,    0.5f,  2,   0,    40,  1.2f,  1.5f,  7,     5, "all",  15,   4,    3,     7,     20,  P::shot_1,   3, C::None,   S::Shotgun},
  {4,  "Crossbow",  1800,  30,    0,    3,    8,    0.3f,  12,  1,    60,  0.5f,  2,     20,    1, "one",  3,    3,    4,     6,     10,  P::bolt_1,   6, C::None,   S::Crossbow},
  {5,  "AK47",      2700,  13,    0,    1,    8,    0.12f, 30,  0,    150, 2,     3,     6,     1, "all",  4,    2,    5,     9,     17,  P::bullet_1, 1, C::Case_1, S::AK},
  {6,  "MK2",       5200,  90,    0,    1,    9,    1,     5,   1,    25,  0.7f,  4.5f,  25,    1, "one",  2.3f, 7,    8,     7,     20,  P::bullet_1, 4, C::Case_1, S::Rifle},
  {7,  "M3",        8700,  15,    0,    1,    6,    0.6f,  5,   0,    30,  0.8f,  3,     7,     7, "one",  12,   3,    4,     6,     20,  P::shot_1,   3, C::Case_2, S::Shotgun2},
  {8,  "Famas",     11500, 10,    0,    1,    9,    0.09f, 25,  3,    120, 1.8f,  3.6f,  7,     1, "all",  3,    2,    4,     10,    17,  P::bullet_1, 1, C::Case_1, S::Famas},
  {9,  "AWP",       18000, 250,   0,    1,    9,    1.2f,  3,   1,    20,  2.5f,  6,     25,    1, "all",  2,    10,   12,    6.5f,  20,  P::bullet_1, 4, C::Case_1, S::Snipe},
  {10, "VSS",       33000, 34,    0,    1,    8,    0.15f, 10,  0,    100, 1.7f,  2.7f,  7,     1, "all",  2.5f, 1.8f, 6,     8,     18,  P::bullet_1, 5, C::Case_1, S::VSS},
  {11, "RPG",       46000, 285,   1.4f, 1,    5,    0,     1,   0,    10,  2.5f,  9,     30,    1, "one",  10,   10,   7,     4,     25,  P::bullet_1, 7, C::None,   S::RPG},
  {12, "USAS-12",   50000, 20,    0,    1,    7,    0.5f,  10,  0,    40,  3.5f,  6.2f,  6,     5, "all",  16,   2.8f, 3,     7,     20,  P::shot_1,   3, C::Case_2, S::USAS},
  {13, "ASh 12",    75000, 40,    0,    1.5f, 9,    0.14f, 20,  0,    90,  2,     4.5f,  10,    1, "all",  3.6f, 2.9f, 4.8f,  10,    17,  P::bullet_1, 1, C::Case_1, S::ASh},
  {14, "Launcher",  90000, 285,   1.2f, 1,    6,    1.2f,  6,   0,    15,  0.8f,  6,     15,    1, "one",  7,    5,    5,     6,     20,  P::bullet_1, 7, C::None,   S::Launcher},
};
// clang-format on

constexpr bool NumbersAreIndices() {
  // Runs in the compiler, not in the game. A row moved out of place fails here, and so does a
  // missing one: with 14 rows written, the last element is zero-filled, and its number 0 is not
  // 14.
  for (int32_t i = 0; i < kGunCount; ++i) {
    if (kGuns[i].number != i) return false;
  }
  return true;
}
static_assert(NumbersAreIndices(), "the shop pages through the table by gun number");

}  // namespace

// The span points straight at the table, which lives as long as the program, so callers may keep
// it and the row pointers.
std::span<const GunRow> GunTable() { return kGuns; }

// Compares numbers instead of indexing, so any integer may be passed: 9 gives the AWP row, while
// -1 and 15 match nothing.
const GunRow* FindGun(int32_t number) {
  for (const GunRow& row : kGuns) {
    if (row.number == number) return &row;
  }
  // Callers have to test for null before they use the row, as weaponSkin::OnCreate does.
  return nullptr;
}

}  // namespace shamble
