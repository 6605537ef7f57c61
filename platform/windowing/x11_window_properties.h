#pragma once

#include <QByteArray>

class QWidget;

namespace vt::windowing {

// Window properties of the X11 display the application runs on. Outside X11 (Wayland, offscreen)
// every call does nothing. UI thread only.
namespace x11 {

// Sets the UTF8_STRING property `name` of the widget's native window to `value`.
void setTextProperty(QWidget* window, const char* name, const QByteArray& value);

}  // namespace x11
}  // namespace vt::windowing
