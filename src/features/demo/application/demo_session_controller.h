#pragma once

#include "features/demo/data/demo_persona_info.h"
#include "platform/firebase/auth/auth_user.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace vt {

// The demo session page's state and its start sequence. Qt Core only; UI thread only.
//
// run() (once; later calls do nothing): resolves the persona of the requested slug. Unknown or
// missing: notice "존재하지 않는 샘플입니다." / "Unknown demo." and go "/". A signed-in account
// that is not a demo account is asked to switch first (confirmSwitch); unless it agrees, go
// "/home"; when it agrees, it is signed out (a failed sign-out ends the run with that error and the
// loading view stays). Then the session starts (startSession with the resolved slug), the info
// dialog is shown and closed, and go "/home". A failure of the start or the dialog is logged with
// its own text ("DemoSessionPage: start failed: ") and becomes errorText() (the error view): a
// short cause in the run's language (startFailureText). The language is taken once, when run()
// starts. When the controller is destroyed meanwhile, nothing further happens.
class DemoSessionController : public QObject {
  Q_OBJECT

 public:
  struct Dependencies {
    std::function<bool()> korean;
    std::function<std::optional<firebase::AuthUser>()> currentUser;
    std::function<QCoro::Task<>()> signOut;
    std::function<QCoro::Task<>(QString slug)> startSession;
    // The screen's side: a transient notice, the two dialogs and navigation.
    std::function<void(QString text)> notice;
    std::function<QCoro::Task<bool>(QString name, bool korean)> confirmSwitch;
    std::function<QCoro::Task<>(QString name, bool korean)> showInfo;
    std::function<void(QString location)> go;
  };

  DemoSessionController(std::optional<QString> slug, Dependencies deps, QObject* parent = nullptr);

  [[nodiscard]] QCoro::Task<> run();

  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] const std::optional<QString>& errorText() const { return errorText_; }
  // The error view's text for a failed start: a missing token, a failed sign-in to the sample
  // account, else failureCause.
  [[nodiscard]] static QString startFailureText(const std::exception_ptr& error, bool korean);
  // The persona of the slug, when the table knows it.
  [[nodiscard]] const std::optional<DemoPersonaInfo>& persona() const { return persona_; }
  // The persona's display name, or "샘플" / "Demo".
  [[nodiscard]] QString displayName(bool korean) const;

  // The page's texts.
  [[nodiscard]] static QString loadingTitle(const QString& name, bool korean);
  [[nodiscard]] static QString switchBody(const QString& name, bool korean);
  [[nodiscard]] static QString infoBody(const QString& name, bool korean);

 signals:
  void changed();

 private:
  std::optional<QString> slug_;
  Dependencies deps_;
  std::optional<DemoPersonaInfo> persona_;
  bool started_ = false;
  std::optional<QString> errorText_;
};

}  // namespace vt
