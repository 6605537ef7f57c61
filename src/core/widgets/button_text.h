#pragma once

#include <QString>

namespace vt {

// The text to give a button (QAbstractButton::setText) so that it shows `label` exactly as
// written: the toolkit reads a single "&" as the marker of a keyboard shortcut and drops it
// ("Sign Out & View" would read "Sign Out_View"), so every "&" is doubled. The app's buttons have
// no shortcut markers: DialogFrame and MessageBar take their buttons' texts through here, and so
// does a screen that gives a button a text that may hold "&".
[[nodiscard]] QString buttonText(const QString& label);

}  // namespace vt
