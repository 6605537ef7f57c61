#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace vt {

// The transient message bar at the bottom of the window: the one way screens show a short
// message ("a transient bar at the bottom of the screen"). One bar per host at a time; a new
// message replaces the bar shown.
//
//   MessageBar::show(this, isKorean ? u"저장했어요"_s : u"Saved"_s);            // 4 s, then gone
//   MessageBar::showPersistent(this, text, u"Sign Up"_s, [] { ... });        // until dismissed
//
// The host is the nearest ancestor of `context` marked with MessageBar::markHost (the app root
// marks its root view), else `context`'s top-level widget. The bar lies over the host's bottom
// edge, follows its size, and is deleted when it closes. Object names: "shell.messageBar",
// "shell.messageBar.text", "shell.messageBar.action", "shell.messageBar.close".
// UI thread only.
class MessageBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultDurationMs = 4000;

  // Shows `text` for `durationMs`, then closes. Returns the bar (owned by its host).
  static MessageBar* show(QWidget* context, const QString& text,
                          int durationMs = kDefaultDurationMs);
  // Shows `text` with an action button and a close control; it stays until one of them is
  // pressed or another message replaces it. The action runs after the bar has closed.
  static MessageBar* showPersistent(QWidget* context, const QString& text,
                                    const QString& actionLabel, std::function<void()> action);
  // Closes the host's bar, if any.
  static void hideCurrent(QWidget* context);
  // The host's bar, or null.
  [[nodiscard]] static MessageBar* current(QWidget* context);
  // Makes `host` the place of the bars of every widget below it.
  static void markHost(QWidget* host);

  [[nodiscard]] QString text() const;
  [[nodiscard]] bool persistent() const { return persistent_; }
  // Presses the action (as a click does).
  void triggerAction();
  // Closes the bar (deleteLater).
  void dismiss();

 signals:
  void dismissed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  MessageBar(QWidget* host, const QString& text, bool persistent);
  static QWidget* hostOf(QWidget* context);
  static MessageBar* open(QWidget* context, const QString& text, bool persistent);
  void place();
  void applyColours();

  QPointer<QWidget> host_;
  QLabel* label_ = nullptr;
  QPushButton* action_ = nullptr;
  QPushButton* close_ = nullptr;
  QTimer* timer_ = nullptr;
  std::function<void()> onAction_;
  bool persistent_ = false;
  bool closing_ = false;
};

}  // namespace vt
