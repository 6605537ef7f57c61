/*
 * Opens its own xcb connection to a display and reads windows from outside the program that owns
 * them. topLevels walks the root window's children and fills each entry through property plus the
 * attributes and geometry requests; topLevelsOf filters that list by process. Each question waits
 * for its reply before the next is sent, and each reply is freed here once its values have been
 * copied out. requestClose is the exception: it sends an event and waits for no answer.
 */
#include "tests/host/x11_probe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vt::test {

struct X11Probe::Private {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;

  // Costs a round trip on each call, as nothing is cached. The 0 for only_if_exists makes the
  // server create a name it does not know yet, so XCB_ATOM_NONE here means the request failed.
  xcb_atom_t atom(const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
  }
};

X11Probe::X11Probe(const QByteArray& display) : d_(std::make_unique<Private>()) {
  d_->connection = xcb_connect(display.constData(), nullptr);
  // xcb_connect returns an object even when it fails, so the error has to be asked for. root then
  // stays 0, and the destructor still has to disconnect that object to free it.
  if (xcb_connection_has_error(d_->connection)) return;
  d_->root = xcb_setup_roots_iterator(xcb_get_setup(d_->connection)).data->root;
}

X11Probe::~X11Probe() { xcb_disconnect(d_->connection); }

bool X11Probe::connected() const { return !xcb_connection_has_error(d_->connection); }

std::optional<QByteArray> X11Probe::property(std::uint32_t window, const char* name) {
  // The length counts 32-bit units, so 4096 reads at most 16384 bytes and a longer value comes
  // back cut off. The 0 after the connection leaves the property in place.
  const auto cookie = xcb_get_property(d_->connection, 0, window, d_->atom(name),
                                       XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(d_->connection, cookie, nullptr);
  if (!reply) return std::nullopt;
  std::optional<QByteArray> value;
  // A type of none means the property does not exist. One that exists but is empty gives an empty
  // array, not nullopt, so in topLevels an empty _NET_WM_NAME still wins over WM_NAME.
  if (reply->type != XCB_ATOM_NONE) {
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                       xcb_get_property_value_length(reply));
  }
  std::free(reply);
  return value;
}

std::vector<X11Probe::TopLevel> X11Probe::topLevels() {
  std::vector<TopLevel> result;
  if (!connected()) return result;
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(d_->connection, xcb_query_tree(d_->connection, d_->root), nullptr);
  if (!tree) return result;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const int count = xcb_query_tree_children_length(tree);
  for (int i = 0; i < count; ++i) {
    TopLevel window;
    window.id = children[i];
    std::optional<QByteArray> title = property(window.id, "_NET_WM_NAME");
    if (!title) title = property(window.id, "WM_NAME");
    if (!title) continue;
    window.title = QString::fromUtf8(*title);
    if (auto pid = property(window.id, "_NET_WM_PID"); pid && pid->size() >= 4) {
      std::uint32_t value = 0;
      // Copied rather than cast, because the byte array promises no alignment for a 32-bit value.
      // Fewer than four bytes leave pid unset.
      std::memcpy(&value, pid->constData(), sizeof value);
      window.pid = value;
    }
    if (auto* attributes = xcb_get_window_attributes_reply(
            d_->connection, xcb_get_window_attributes(d_->connection, window.id), nullptr)) {
      window.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
      std::free(attributes);
    }
    // A window can vanish between two requests; a null reply then leaves the default value and the
    // entry is still listed.
    if (auto* geometry = xcb_get_geometry_reply(
            d_->connection, xcb_get_geometry(d_->connection, window.id), nullptr)) {
      window.geometry = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
      std::free(geometry);
    }
    result.push_back(window);
  }
  std::free(tree);
  return result;
}

std::vector<X11Probe::TopLevel> X11Probe::topLevelsOf(std::int64_t pid) {
  std::vector<TopLevel> result;
  for (const TopLevel& window : topLevels()) {
    // A window without a pid property matches no process, not even pid 0.
    if (window.pid && static_cast<std::int64_t>(*window.pid) == pid) result.push_back(window);
  }
  return result;
}

void X11Probe::requestClose(std::uint32_t window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = d_->atom("WM_PROTOCOLS");
  event.data.data32[0] = d_->atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the server delivers the event to the client that created the window.
  xcb_send_event(d_->connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&event));
  // No reply is awaited, so without the flush the event could stay in xcb's output buffer.
  xcb_flush(d_->connection);
}

}  // namespace vt::test
