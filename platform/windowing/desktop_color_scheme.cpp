/*
 * Finds out whether the desktop prefers dark or light by asking the settings portal over D-Bus
 * and, when that is unreachable, by running gsettings. refresh() does the blocking work on a
 * thread and queues the result to the UI thread, where finishRead() stores and announces it. The
 * state flags are touched on the UI thread alone, so they need no lock and keep one object from
 * running two reads at once. The portal's change signal is passed on as changed().
 */
#include "platform/windowing/desktop_color_scheme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <thread>
#include <utility>

namespace vt::windowing {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
// Applies to each wait separately, so the waits of one read add up.
constexpr int kTimeoutMs = 1000;

// Only `unreachable` leads on to gsettings; `noValue` is a final answer from the portal.
enum class Answer { value, noValue, unreachable };

struct PortalRead {
  Answer answer = Answer::unreachable;
  std::uint32_t value = 0;
};

// Peels off every variant layer, so a 1 wrapped once or twice comes out as the same plain 1.
QVariant unwrap(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = value.value<QDBusVariant>().variant();
  }
  return value;
}

PortalRead readPortal() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return {};
  // "ReadOne" is the portal's current method, "Read" (a doubly wrapped answer) the older one.
  for (const char* method : {"ReadOne", "Read"}) {
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings,
                                                       QString::fromLatin1(method));
    call << kAppearance << kColorScheme;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
      bool ok = false;
      const std::uint32_t value = unwrap(reply.arguments().constFirst()).toUInt(&ok);
      return ok ? PortalRead{Answer::value, value} : PortalRead{Answer::noValue, 0};
    }
    const QString error = reply.errorName();
    // These errors mean that nobody answered. Returning at once also saves a second full timeout
    // on "Read".
    if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        error == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        error == QLatin1String("org.freedesktop.DBus.Error.Disconnected")) {
      return {};
    }
    if (error != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
      return {Answer::noValue, 0};  // the portal answered: it has no such setting
    }
  }
  // Reached when both methods are unknown: the service did respond, so this is not `unreachable`.
  return {Answer::noValue, 0};
}

std::optional<QString> readGnome() {
  const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (gsettings.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                            kColorScheme});
  // False on a timeout and also when the process could not start. After the kill, the second wait
  // lets the child end before `process` is destroyed.
  if (!process.waitForFinished(kTimeoutMs)) {
    process.kill();
    process.waitForFinished(kTimeoutMs);
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  // Trimming removes the newline but leaves the single quotes, which fromGnomeValue() expects.
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

DesktopColorScheme::DesktopColorScheme(QObject* parent) : QObject(parent) {}

DesktopColorScheme::~DesktopColorScheme() {
  // A read still running would outlive the objects of Qt's D-Bus and process code it uses once
  // the process begins to end; it ends within its timeouts.
  if (reader_.joinable()) reader_.join();
}

void DesktopColorScheme::refresh() {
  // The running read may already have fetched the old value, so one more is noted. Three calls
  // during a read still cause a single extra read, started by finishRead().
  if (reading_) {
    rereadWanted_ = true;
    return;
  }
  reading_ = true;
  // True for the first refresh only, so the signal is not connected twice and one change is not
  // announced twice.
  const bool watch = !watching_;
  watching_ = true;
  QPointer<DesktopColorScheme> self(this);
  // The previous read has delivered its result (reading_ was false), so its thread is ending.
  if (reader_.joinable()) reader_.join();
  reader_ = std::thread([self, watch] {
    // Connecting to the session bus may itself block; it happens here, off the UI thread.
    const bool busConnected = QDBusConnection::sessionBus().isConnected();
    const std::optional<std::uint32_t> value = readAppsUseLightTheme();
    // `self` is only touched on the UI thread, in the queued call.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    QMetaObject::invokeMethod(
        application,
        [self, value, busConnected, watch] {
          // The call is queued on the application, not on this object, so it can run after the
          // object's destruction; the QPointer is null then.
          if (!self) return;
          if (watch && busConnected) {
            QDBusConnection::sessionBus().connect(
                kPortalService, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"),
                self.data(), SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
          }
          self->finishRead(value);
        },
        Qt::QueuedConnection);
  });
}

void DesktopColorScheme::finishRead(std::optional<std::uint32_t> value) {
  // Cleared before the signal, so a slot of read() that calls refresh() starts a new read at once.
  // The cache is also updated first, so slots see the new result.
  reading_ = false;
  cached_ = value;
  // Tells a finished read that found no preference from no read yet, as cached_ is nullopt in both
  // cases.
  hasRead_ = true;
  emit read(value);
  if (std::exchange(rereadWanted_, false)) refresh();
}

std::optional<std::uint32_t> DesktopColorScheme::readAppsUseLightTheme() {
  const PortalRead portal = readPortal();
  switch (portal.answer) {
    case Answer::value:
      return fromPortalValue(portal.value);
    case Answer::noValue:
      return std::nullopt;
    case Answer::unreachable:
      break;
  }
  const std::optional<QString> gnome = readGnome();
  return gnome ? fromGnomeValue(*gnome) : std::nullopt;
}

// The two scales run in opposite directions: the portal's 1 (dark) becomes 0 and its 2 (light)
// becomes 1. Anything else, 0 included, gives nullopt.
std::optional<std::uint32_t> DesktopColorScheme::fromPortalValue(std::uint32_t value) {
  switch (value) {
    case 1:
      return 0;
    case 2:
      return 1;
    default:
      return std::nullopt;
  }
}

// The match includes the printed quotes; 'default' and unknown text give nullopt.
std::optional<std::uint32_t> DesktopColorScheme::fromGnomeValue(const QString& printed) {
  if (printed == QLatin1String("'prefer-dark'")) return 0;
  if (printed == QLatin1String("'prefer-light'")) return 1;
  return std::nullopt;
}

void DesktopColorScheme::onPortalSettingChanged(const QString& group, const QString& key,
                                                const QDBusVariant& /*value*/) {
  // The portal sends this signal for other settings too, hence the filter. cached_ keeps its old
  // value until refresh() is called.
  if (group == kAppearance && key == kColorScheme) emit changed();
}

}  // namespace vt::windowing
