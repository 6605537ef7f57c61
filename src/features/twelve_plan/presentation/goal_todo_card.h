#pragma once

#include "core/widgets/planner_sheet_widgets.h"
#include "platform/json/json.h"

#include <QString>

#include <functional>

class QPushButton;

namespace vt {

class GoalTodoEditor;

// The goal to-do card ("실행 과제" / "Action Tasks"): a header band with an add button and the
// rows of a GoalTodoEditor, each a check box, an inline text field, a delete button (or a gap of
// the same width) and a drag handle. Rows keep their fields while their cycle and id stay.
// Object names: "<name>.add", "<name>.row.<id>" with ".check", ".field", ".delete", ".handle".
// Hidden while the editor knows no cycle. UI thread only.
class GoalTodoCard : public SheetCard {
  Q_OBJECT

 public:
  GoalTodoCard(GoalTodoEditor& editor, std::function<bool()> korean, QWidget* parent = nullptr);

  // Draws the editor's rows again (texts, ticks, buttons, order).
  void render();
  void retranslate();
  [[nodiscard]] ReorderList* list() const { return list_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* makeRow(const QString& key);
  void updateRow(QWidget* row, const Json& data, int index);
  void applyRowTheme(QWidget* row, bool done);

  GoalTodoEditor& editor_;
  std::function<bool()> korean_;
  ReorderList* list_;
  QPushButton* add_;
};

}  // namespace vt
