// The weekly grid's editing in the gallery: the create and edit dialogs, and a tile being
// dragged (its floating copy, the outline where it was and the drop layer).
#include "tests/gallery/gallery.h"

#include "core/widgets/dialog_frame.h"
#include "features/weekly/application/grid_edit_controller.h"
#include "features/weekly/presentation/block_edit_dialogs.h"
#include "features/weekly/presentation/weekly_grid_editing.h"
#include "features/weekly/presentation/weekly_grid_widget.h"
#include "features/weekly/presentation/weekly_page.h"
#include "platform/async/task.h"
#include "tests/support/fake_planner_repository.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using vt::DateTime;

namespace {

// A page-coloured backdrop that shows the dialog inside it.
QWidget* backdrop(
    const std::function<void(QWidget*, std::function<void(vt::DialogFrame*)>)>& open) {
  auto* host = new QWidget();
  host->setAutoFillBackground(true);
  QPointer<QWidget> guard(host);
  auto embed = [guard](vt::DialogFrame* dialog) {
    if (!guard) return;
    dialog->setParent(guard, Qt::Widget);
    dialog->adjustSize();
    dialog->move((guard->width() - dialog->width()) / 2, 60);
    dialog->show();
  };
  QTimer::singleShot(0, host, [host, open, embed] { open(host, embed); });
  return host;
}

vt::PlannerTimeBlock runBlock() {
  vt::PlannerTimeBlock b;
  b.blockId = QStringLiteral("run");
  b.title = QStringLiteral("Morning run by the river");
  b.category = QStringLiteral("life");
  b.priority = 1;
  b.startAt = DateTime::local(2026, 3, 4, 9, 10).toUtc();
  b.endAt = DateTime::local(2026, 3, 4, 10, 25).toUtc();
  return b;
}

}  // namespace

VT_GALLERY_SCREEN("grid_editing", "create-dialog", [](vt::gallery::Fixture&) {
  return backdrop([](QWidget* host, std::function<void(vt::DialogFrame*)> embed) {
    vt::spawn(vt::BlockEditDialogs::create(host, DateTime::local(2026, 3, 5), 36, embed));
  });
});

VT_GALLERY_SCREEN("grid_editing", "edit-dialog", [](vt::gallery::Fixture&) {
  return backdrop([](QWidget* host, std::function<void(vt::DialogFrame*)> embed) {
    std::vector<DateTime> days;
    for (int d = 2; d <= 8; ++d) days.push_back(DateTime::local(2026, 3, d));
    const auto block = runBlock();
    vt::spawn(vt::BlockEditDialogs::edit(host, block, vt::weekly::editChoices(block, days, 20, 92),
                                         embed));
  });
});

VT_GALLERY_SCREEN("grid_editing", "drag", [](vt::gallery::Fixture& f) {
  auto repo = std::make_shared<vt::test::FakePlannerRepository>();
  repo->addBlock(runBlock());
  vt::WeeklyPage::Options options;
  options.deps.repository = [repo] { return repo; };
  auto* page = new vt::WeeklyPage(f.container, std::move(options));
  QPointer<vt::WeeklyPage> guard(page);
  // Once shown: scrolled to the morning, the tile picked up and carried to the next day's early
  // afternoon (the day before in the narrow layout).
  QTimer::singleShot(20, page, [guard] {
    if (!guard) return;
    if (auto* scroll = guard->findChild<QScrollArea*>())
      scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() - 200);
    vt::WeeklyGridWidget* grid = guard->grid();
    const vt::weekly::GridTile* tile = grid ? grid->tile("block-run@2026-3-4") : nullptr;
    if (!tile) return;
    const QPointF grab = tile->rect.center();
    QMouseEvent press(QEvent::MouseButtonPress, grab, grid->mapToGlobal(grab), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &press);
    // A day and a bit to the right, or to the left where the next day is not shown (the narrow
    // layout shows Monday to Wednesday).
    const qreal step = grid->layout().dayWidth * 1.2;
    const QPointF to = grab + QPointF(grab.x() + step < grid->width() ? step : -step, 150);
    QMouseEvent move(QEvent::MouseMove, to, grid->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
  });
  return page;
});
