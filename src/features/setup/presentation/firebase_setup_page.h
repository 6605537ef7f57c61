#pragma once

#include <QWidget>

namespace vt {

// The screen shown while the cloud client did not start: how to give the build its cloud project
// options, as three commands the user can select and copy, and the start-up's last error when one
// was kept (read when the page is built). No controls; English only.
//
// Object names: "firebaseSetup.page", "firebaseSetup.title", "firebaseSetup.intro",
// "firebaseSetup.command.0" to ".2", "firebaseSetup.lastError". UI thread only.
class FirebaseSetupPage : public QWidget {
  Q_OBJECT

 public:
  explicit FirebaseSetupPage(QWidget* parent = nullptr);

  // The three commands, in order.
  [[nodiscard]] static QStringList commands();
  // "Last error: " + the start-up's last error; empty when none was kept.
  [[nodiscard]] static QString lastErrorLine();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void applyTheme();

  QWidget* appBar_ = nullptr;
  QWidget* lastError_ = nullptr;
  QList<QWidget*> commandBoxes_;
};

}  // namespace vt
