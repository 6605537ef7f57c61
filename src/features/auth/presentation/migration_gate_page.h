#pragma once

#include "features/auth/application/migration_gate_controller.h"
#include "features/auth/presentation/gate_screens.h"

#include <QWidget>

namespace vt {

class ProviderContainer;

// The migration gate at "/" for a signed-in user: the migration view (progress), the repair view
// (Retry) or, once passed, the home hub or the pending-deletion screen in its own place. A run
// starts on the event loop's next turn after construction. Reads localeProvider.
//
// Object names: "migrationGate.page", "migrationGate.migrating", "migrationGate.title",
// "migrationGate.subtitle", "migrationGate.spinner", "migrationGate.progress",
// "migrationGate.progressLabel", "migrationGate.repair", "migrationGate.repairTitle",
// "migrationGate.repairBody", "migrationGate.retry". UI thread only.
class MigrationGatePage : public QWidget {
  Q_OBJECT

 public:
  MigrationGatePage(ProviderContainer& container, MigrationGateDependencies deps,
                    GateScreens screens, QWidget* parent = nullptr);
  ~MigrationGatePage() override;

  [[nodiscard]] MigrationGateController& controller() const { return *controller_; }
  // The destination shown once passed; null before.
  [[nodiscard]] QWidget* destination() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();
  void retranslate();
  void applyTheme();
  [[nodiscard]] bool korean() const;

  ProviderContainer& container_;
  GateScreens screens_;
  MigrationGateController* controller_ = nullptr;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
