#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <thread>

class QDBusVariant;

namespace vt::windowing {

// The desktop's light/dark preference on Linux: the freedesktop appearance portal's
// "color-scheme" (org.freedesktop.appearance), else GNOME's org.gnome.desktop.interface
// color-scheme when the portal cannot be reached.
//
// Reading the desktop can take up to about a second (a session bus that does not answer, a
// gsettings process), so the object never reads on the UI thread: refresh() reads on a
// background thread and announces the result with read(); cached() is the last result. The
// portal's change notice is followed once the first refresh has connected to the bus.
// Use the object on the UI thread.
class DesktopColorScheme : public QObject {
  Q_OBJECT

 public:
  explicit DesktopColorScheme(QObject* parent = nullptr);
  ~DesktopColorScheme() override;

  // The preference as the number "AppsUseLightTheme": 0 for "prefer dark", 1 for "prefer light";
  // nullopt for "no preference" and when the desktop has no such setting. Asks the desktop on
  // every call, blocking for a round trip of at most about a second: call it from a background
  // thread only (refresh() does). Thread-safe.
  [[nodiscard]] static std::optional<std::uint32_t> readAppsUseLightTheme();

  // Starts a background read unless one is running; read() follows on the UI thread.
  void refresh();
  // The result of the last finished read; nullopt before the first.
  [[nodiscard]] std::optional<std::uint32_t> cached() const { return cached_; }
  // Whether a read has finished.
  [[nodiscard]] bool hasRead() const { return hasRead_; }

  // Maps the portal's values (0 no preference, 1 prefer dark, 2 prefer light).
  [[nodiscard]] static std::optional<std::uint32_t> fromPortalValue(std::uint32_t value);
  // Maps GNOME's values as gsettings prints them ('default', 'prefer-dark', 'prefer-light').
  [[nodiscard]] static std::optional<std::uint32_t> fromGnomeValue(const QString& printed);

 signals:
  // The portal announced a change of the colour scheme.
  void changed();
  // A read finished with `value` (also when it equals the previous one).
  void read(std::optional<std::uint32_t> value);

 private slots:
  void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void finishRead(std::optional<std::uint32_t> value);

  std::optional<std::uint32_t> cached_;
  bool hasRead_ = false;
  bool reading_ = false;
  bool rereadWanted_ = false;
  bool watching_ = false;
  std::thread reader_;  // the running or last read
};

}  // namespace vt::windowing
