#pragma once

#include "core/widgets/sheet_page_frame.h"
#include "data/repositories/planner_repository_interface.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace vt {

class InlineEditField;
class ProviderContainer;
class TwelvePlanController;

// The twelve-week plan page (route "twelvePlan"): the shown cycle's navigation, key goal and
// goal to-dos, the legend and the 13-week table (ONE THING, three sub-goals and the seven day
// focus texts of each week; only the week and ONE THING columns below 618 px inside the table).
// Every text is an inline field written when it loses focus; fields keep their identity (object
// name "twelvePlan.<key>") while their key stays. Reads and writes through `repository`
// (default: plannerRepositoryProvider at each operation). UI thread only.
class TwelvePlanPage : public QWidget {
  Q_OBJECT

 public:
  using RepositorySource = std::function<std::shared_ptr<PlannerRepositoryInterface>()>;

  explicit TwelvePlanPage(ProviderContainer& container, RepositorySource repository = {},
                          QWidget* parent = nullptr);
  ~TwelvePlanPage() override;

  [[nodiscard]] TwelvePlanController& controller() const { return *controller_; }
  // The field of identity key `key` ("goal_<cycle id>", "one_<week key>", "sub_<week key>_<k>",
  // "appt_<day key>"), or null.
  [[nodiscard]] InlineEditField* field(const QString& key) const;
  // Whether the table shows only the week and ONE THING columns.
  [[nodiscard]] bool compactTable() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct Widgets;
  [[nodiscard]] bool korean() const;
  void build();
  void render();
  void retranslate();
  void applyTheme();

  ProviderContainer& container_;
  TwelvePlanController* controller_ = nullptr;
  SheetPageFrame frame_;
  std::unique_ptr<Widgets> w_;
};

}  // namespace vt
