/*
 * Shows a to-do editor's list as rows of widgets and passes what the user does back to that
 * editor. Clicks, typed text and drags call the editor and change no row directly; its changed
 * signal leads to render(), which matches the rows to the list and then pushes the data into each
 * one. makeRow() builds a row's widgets and handlers once, while updateRow() and applyRowTheme()
 * run on each render and must find those widgets again by type or object name.
 */
#include "features/twelve_plan/presentation/goal_todo_card.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "features/twelve_plan/application/goal_todo_editor.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// A missing or non-string id gives an empty string instead of an exception from the JSON access.
QString idOf(const Json& row) {
  return row.contains("id") && row["id"].is_string()
             ? QString::fromStdString(row["id"].get<std::string>())
             : QString();
}

}  // namespace

GoalTodoCard::GoalTodoCard(GoalTodoEditor& editor, std::function<bool()> korean, QWidget* parent)
    : SheetCard(parent), editor_(editor), korean_(std::move(korean)) {
  setObjectName(QStringLiteral("twelvePlan.todos"));
  setHeader(QStringLiteral("check_box_outline_blank"), QString());
  add_ = new QPushButton(this);
  add_->setObjectName(QStringLiteral("twelvePlan.todos.add"));
  add_->setFlat(true);
  add_->setCursor(Qt::PointingHandCursor);
  add_->setFont(sheetFont(12, 700));
  add_->setIconSize(QSize(16, 16));
  add_->setStyleSheet(
      QStringLiteral("QPushButton{color:white;border:none;border-radius:4px;"
                     "padding:4px 8px;}QPushButton:hover{background:"
                     "rgba(255,255,255,30);}"));
  headerTrailing()->addWidget(add_);
  list_ = new ReorderList(this);
  list_->setObjectName(QStringLiteral("twelvePlan.todos.list"));
  auto* wrap = new QVBoxLayout();
  wrap->setContentsMargins(8, 8, 16, 12);
  wrap->addWidget(list_);
  body()->addLayout(wrap);
  connect(add_, &QPushButton::clicked, this, [this] { editor_.add(); });
  // Positions are passed on as the list reports them. The editor does the reordering, and its
  // changed signal redraws the rows.
  connect(list_, &ReorderList::moved, this, [this](int from, int to) { editor_.move(from, to); });
  connect(&editor_, &GoalTodoEditor::changed, this, [this] { render(); });
  // The list has no rows yet, so this sets just the header and button texts. Rows made by render()
  // take their hint in makeRow().
  retranslate();
  render();
}

void GoalTodoCard::retranslate() {
  const bool ko = korean_();
  setHeaderTexts(ko ? QStringLiteral("실행 과제") : QStringLiteral("Action Tasks"), QString());
  add_->setText(ko ? QStringLiteral("추가") : QStringLiteral("Add"));
  add_->setIcon(AppIcons::icon(QStringLiteral("add_circle"), Qt::white, 16));
  const QString hint = ko ? QStringLiteral("세부 실행 목표를 입력하세요")
                          : QStringLiteral("Enter a detailed action goal");
  // Rows that outlive a language switch are not made again, so their hints have to be replaced
  // here.
  for (const QString& key : list_->ids()) {
    if (QWidget* row = list_->row(key))
      if (auto* field = row->findChild<InlineEditField*>()) field->setHint(hint);
  }
}

void GoalTodoCard::render() {
  const auto& cycleId = editor_.cycleId();
  // Without a cycle id no row key can be formed, so the card hides and leaves its rows alone until
  // an id is known.
  setVisible(cycleId.has_value());
  if (!cycleId) return;
  const Json rows = editor_.rows();
  std::vector<QString> keys;
  // The cycle id is part of the key so that equal to-do ids in two cycles count as different rows:
  // "c1|a" and "c2|a" do not share a text field.
  for (const Json& row : rows) keys.push_back(*cycleId + QLatin1Char('|') + idOf(row));
  list_->sync(keys, [this](const QString& key) { return makeRow(key); });
  // A second pass over the same order, because whether a row may be deleted depends on its
  // position and kept rows need their new data too.
  for (std::size_t i = 0; i < rows.size(); ++i)
    updateRow(list_->row(keys[i]), rows[i], static_cast<int>(i));
}

QWidget* GoalTodoCard::makeRow(const QString& key) {
  // Takes everything after the first bar, so "c1|a|b" gives "a|b". This relies on the cycle id
  // having no bar of its own.
  const QString id = key.section(QLatin1Char('|'), 1);
  auto* row = new QWidget();
  row->setObjectName(QStringLiteral("twelvePlan.todos.row.") + id);
  row->setProperty("rowId", id);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* check = new QCheckBox(row);
  check->setObjectName(row->objectName() + QStringLiteral(".check"));
  check->setStyleSheet(QStringLiteral("QCheckBox{margin-top:11px;}"));
  layout->addWidget(check, 0, Qt::AlignTop);
  InlineEditField::Options options;
  options.font = sheetFont(14, 400, QStringLiteral("Inter"));
  options.minLines = 1;
  options.maxLines = 3;
  options.hint = korean_() ? QStringLiteral("세부 실행 목표를 입력하세요")
                           : QStringLiteral("Enter a detailed action goal");
  // The handlers of a row capture its id, not its position, so they still reach the right to-do
  // after a reorder.
  auto* field = new InlineEditField(
      QString(), [this, id](const QString& text) { editor_.setText(id, text); }, options, row);
  field->setObjectName(row->objectName() + QStringLiteral(".field"));
  auto* fieldColumn = new QVBoxLayout();
  fieldColumn->setContentsMargins(0, 8, 0, 0);
  fieldColumn->addWidget(field);
  layout->addLayout(fieldColumn, 1);
  auto* remove = new QToolButton(row);
  remove->setObjectName(row->objectName() + QStringLiteral(".delete"));
  remove->setAutoRaise(true);
  remove->setFixedSize(32, 40);
  remove->setIconSize(QSize(16, 16));
  remove->setCursor(Qt::PointingHandCursor);
  // Has the same 32 by 40 size as the delete button. updateRow() shows one of the two, which keeps
  // the drag handle in the same column whether or not the row can be deleted.
  auto* gap = new QWidget(row);
  gap->setObjectName(row->objectName() + QStringLiteral(".gap"));
  gap->setFixedSize(32, 40);
  layout->addWidget(remove, 0, Qt::AlignTop);
  layout->addWidget(gap, 0, Qt::AlignTop);
  auto* handle = new QLabel(row);
  handle->setObjectName(row->objectName() + QStringLiteral(".handle"));
  handle->setContentsMargins(8, 12, 8, 8);
  layout->addWidget(handle, 0, Qt::AlignTop);
  list_->attachHandle(handle, key);
  // clicked comes from user action and not from setChecked(), so drawing the tick in updateRow()
  // does not write it back to the editor.
  connect(check, &QCheckBox::clicked, this, [this, id](bool on) { editor_.setDone(id, on); });
  connect(remove, &QToolButton::clicked, this, [this, id] { editor_.remove(id); });
  return row;
}

void GoalTodoCard::updateRow(QWidget* row, const Json& data, int index) {
  if (!row) return;
  // Anything but a boolean true, including a missing field or the text "true", counts as not done.
  const bool done = data.contains("done") && data["done"].is_boolean() && data["done"].get<bool>();
  const QString text = data.contains("text") && data["text"].is_string()
                           ? QString::fromStdString(data["text"].get<std::string>())
                           : QString();
  auto* check = row->findChild<QCheckBox*>();
  {
    // Keeps toggled and stateChanged quiet while the stored state is copied into the box.
    const QSignalBlocker block(check);
    check->setChecked(done);
  }
  auto* field = row->findChild<InlineEditField*>();
  field->setText(text);
  const bool canDelete = editor_.canDelete(index);
  row->findChild<QToolButton*>()->setVisible(canDelete);
  // Looked up by name because a search for QWidget alone would match other children of the row as
  // well.
  row->findChild<QWidget*>(row->objectName() + QStringLiteral(".gap"))->setVisible(!canDelete);
  const QString tip = korean_() ? QStringLiteral("삭제") : QStringLiteral("Delete");
  row->findChild<QToolButton*>()->setToolTip(tip);
  applyRowTheme(row, done);
}

void GoalTodoCard::applyRowTheme(QWidget* row, bool done) {
  const AppSemanticColors& colors = semanticColors(this);
  auto* field = row->findChild<InlineEditField*>();
  field->setStyle(sheetFont(14, 400, QStringLiteral("Inter")),
                  done ? colors.textMuted : colors.textPrimary, done);
  auto* check = row->findChild<QCheckBox*>();
  QPalette p = check->palette();
  const QColor checked = sheetIsDark(this) ? QColor(0xFF818CF8u) : QColor(0xFF1B3D5Cu);
  p.setColor(QPalette::Highlight, checked);
  // A done row fills the box itself with the tick colour; otherwise the box blends with the card.
  p.setColor(QPalette::Base, done ? checked : colors.cardSurface);
  check->setPalette(p);
  // The icon and the handle pixmap have their colour baked in, so they are made anew on each theme
  // pass.
  row->findChild<QToolButton*>()->setIcon(
      AppIcons::icon(QStringLiteral("close"), colors.textSecondary, 16));
  row->findChild<QLabel*>(row->objectName() + QStringLiteral(".handle"))
      ->setPixmap(AppIcons::pixmap(QStringLiteral("drag_indicator"), colors.textSecondary, 18,
                                   devicePixelRatioF()));
}

void GoalTodoCard::changeEvent(QEvent* event) {
  SheetCard::changeEvent(event);
  // Row colours are set by hand, so a theme switch needs a full redraw. The palettes that render()
  // sets belong to child widgets, and palette changes travel down the widget tree, so they do not
  // lead back here.
  if (event->type() == QEvent::PaletteChange) render();
}

}  // namespace vt
