#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_time_block.h"
#include "features/weekly/application/grid_edit_controller.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

#include <optional>

class QWidget;

namespace vt {

class DialogFrame;

// The weekly grid's block dialogs on the app's dialog frame (English only), awaited without a
// nested event loop. Object names "weekly.blockDialog" with ".title", ".category", ".duration",
// ".date", ".start" and ".error" (the reason the last write failed). UI thread only.
//
// With a `submit`, Save (and Delete) hand the answer to it while the dialog stays open with its
// buttons disabled: when it gives back an error text the dialog shows it and stays open, so the
// user can press Save again; otherwise the dialog closes with that answer. Without one the dialog
// closes at once with the answer.
class BlockEditDialogs {
 public:
  BlockEditDialogs() = delete;

  // The write of an answer: an error text when it failed, none when it succeeded or was stopped
  // (a read-only account, a blank title).
  template <typename Answer>
  using Submit = std::function<QCoro::Task<std::optional<QString>>(Answer)>;

  struct CreateResult {
    QString title;  // as typed (the caller trims)
    QString category;
    int length = 1;
  };
  // "Add block (Weekly)" for the cell of `day` and `slot`; none when cancelled.
  // `opened`, when given, is called with the dialog once it is shown (tests drive it).
  [[nodiscard]] static QCoro::Task<std::optional<CreateResult>> create(
      QWidget* parent, DateTime day, int slot, std::function<void(DialogFrame*)> opened = {},
      Submit<CreateResult> submit = {});

  struct EditResult {
    enum class Action { save, remove };
    Action action = Action::save;
    QString title;  // the stored title, whole, while the user has not changed the field
    bool titleChanged = false;
    QString category;
    int length = 1;
    DateTime date;
    int start = 0;
  };
  // "Edit / Move Block" for `block` with `choices`; none when cancelled.
  [[nodiscard]] static QCoro::Task<std::optional<EditResult>> edit(
      QWidget* parent, PlannerTimeBlock block, weekly::EditChoices choices,
      std::function<void(DialogFrame*)> opened = {}, Submit<EditResult> submit = {});

  // The result code of the edit dialog's Delete button (Save accepts).
  static constexpr int kDeleteResult = 2;
};

}  // namespace vt
