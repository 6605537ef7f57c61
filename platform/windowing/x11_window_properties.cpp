/*
 * Writes a text property to a widget's native X11 window over the connection Qt already holds.
 * Both names are resolved to atoms first, then a single replace request is sent.
 */
#include "platform/windowing/x11_window_properties.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vt::windowing::x11 {
namespace {

xcb_connection_t* connection() {
  auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return app ? app->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  // The 0 makes the server create an unknown atom; waiting for the reply blocks for one round
  // trip.
  const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t result = reply->atom;
  std::free(reply);
  return result;
}

}  // namespace

void setTextProperty(QWidget* window, const char* name, const QByteArray& value) {
  xcb_connection_t* c = connection();
  if (!c || !window) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, name), atom(c, "UTF8_STRING"), 8,
                      static_cast<std::uint32_t>(value.size()), value.constData());
  // xcb buffers requests, so without a flush the change could sit unsent.
  xcb_flush(c);
}

}  // namespace vt::windowing::x11
