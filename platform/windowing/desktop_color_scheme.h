#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QDBusVariant;

namespace vt::windowing {

// The desktop's light/dark preference on Linux: the freedesktop appearance portal's
// "color-scheme" (org.freedesktop.appearance), else GNOME's org.gnome.desktop.interface
// color-scheme when the portal cannot be reached. UI thread only.
class DesktopColorScheme : public QObject {
  Q_OBJECT

 public:
  explicit DesktopColorScheme(QObject* parent = nullptr);

  // The preference as the number "AppsUseLightTheme": 0 for "prefer dark", 1 for "prefer light";
  // nullopt for "no preference" and when the desktop has no such setting. Asks the desktop on
  // every call (a blocking round trip of at most about a second).
  [[nodiscard]] std::optional<std::uint32_t> appsUseLightTheme() const;

  // Maps the portal's values (0 no preference, 1 prefer dark, 2 prefer light).
  [[nodiscard]] static std::optional<std::uint32_t> fromPortalValue(std::uint32_t value);
  // Maps GNOME's values as gsettings prints them ('default', 'prefer-dark', 'prefer-light').
  [[nodiscard]] static std::optional<std::uint32_t> fromGnomeValue(const QString& printed);

 signals:
  // The portal announced a change of the colour scheme.
  void changed();

 private slots:
  void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

}  // namespace vt::windowing
