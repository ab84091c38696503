/*
 * Moves a full-screen image's alpha from 1 to 0 or from 0 to 1 over fadeDuration seconds, in
 * sequences that advance one step a frame. Creation starts the fade to clear, and each sequence
 * sets at its start whether the image catches clicks.
 */
#include "menus/FadeManager.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace shamble {

void FadeManager::OnCreate() {
  if (!fadeImage) return;
  fadeImage->raycastTarget = false;
  FadeIn();
}

void FadeManager::FadeIn() { StartSequence(FadeInSequence()); }

void FadeManager::FadeOut() { StartSequence(FadeOutSequence()); }

Sequence FadeManager::FadeInSequence() {
  if (!fadeImage) co_return;
  fadeImage->raycastTarget = false;
  float elapsed = 0.0f;
  Color color = fadeImage->color;
  color.a = 1.0f;
  fadeImage->color = color;
  while (elapsed < fadeDuration) {
    elapsed += Time::FrameSeconds();
    // The clamp absorbs the last frame's overshoot: with a duration of 10 s, 2.5 s elapsed gives
    // alpha 0.75 and 10.02 s gives 0, not a negative value.
    color.a = 1.0f - std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
    if (!fadeImage) co_return;
    fadeImage->color = color;
    co_await NextFrame();
  }
  // A duration of zero or less skips the loop, and with it the division, and comes straight here.
  if (!fadeImage) co_return;
  color.a = 0.0f;
  fadeImage->color = color;
  fadeImage->raycastTarget = false;
}

Sequence FadeManager::FadeOutSequence() {
  if (!fadeImage) co_return;
  fadeImage->raycastTarget = true;
  float elapsed = 0.0f;
  Color color = fadeImage->color;
  color.a = 0.0f;
  fadeImage->color = color;
  while (elapsed < fadeDuration) {
    elapsed += Time::FrameSeconds();
    color.a = std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
    if (!fadeImage) co_return;
    fadeImage->color = color;
    co_await NextFrame();
  }
  if (!fadeImage) co_return;
  color.a = 1.0f;
  fadeImage->color = color;
}

}  // namespace shamble
