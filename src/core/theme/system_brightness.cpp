/*
 * Copies the desktop preference into systemBrightnessProvider through apply, which reads it afresh
 * both at the start and on each listener call.
 */
#include "core/theme/system_brightness.h"

#include "core/theme/theme_providers.h"
#include "engine/api/channels/appearance_api.h"
#include "platform/state/provider_container.h"

namespace vt {

namespace {

void apply(ProviderContainer& container, engine::AppearanceApi& appearance) {
  const bool dark = appearance.prefersDark().value_or(false);
  container.notifier(systemBrightnessProvider)->set(dark ? Brightness::dark : Brightness::light);
}

}  // namespace

void followSystemBrightness(ProviderContainer& container, engine::AppearanceApi& appearance) {
  apply(container, appearance);
  // The listener holds both arguments by reference, so `appearance` as well as `container` must
  // outlive its last call.
  appearance.setListener([&container, &appearance] { apply(container, appearance); });
}

void stopFollowingSystemBrightness(engine::AppearanceApi& appearance) {
  appearance.setListener({});
}

}  // namespace vt
