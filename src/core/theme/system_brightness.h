#pragma once

namespace vt {

class ProviderContainer;

namespace engine {
class AppearanceApi;
}

// Keeps systemBrightnessProvider on the desktop's light/dark preference: sets it now and again on
// every change the appearance channel reports (no preference counts as light). Stops when
// stopFollowingSystemBrightness is called; `container` must live until then.
void followSystemBrightness(ProviderContainer& container, engine::AppearanceApi& appearance);
void stopFollowingSystemBrightness(engine::AppearanceApi& appearance);

}  // namespace vt
