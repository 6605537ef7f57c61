/*
 * Lays out the skeleton shared by the sheet pages and hands back plain pointers to parts that Qt's
 * parent chain owns. build() comes first and fills every pointer; the page then adds its rows to
 * `column` and ends with finishColumn(). applyTheme() works through `scroll`, so it too needs a
 * built frame.
 */
#include "core/widgets/sheet_page_frame.h"

#include "core/theme/theme_scope.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/planner_sheet_widgets.h"
#include "platform/router/router.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

SheetPageFrame SheetPageFrame::build(QWidget* page, ProviderContainer& container,
                                     const QString& prefix, const DemoMarks& marks) {
  SheetPageFrame frame;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  frame.appBar = new AppBar(prefix, page);
  frame.appBar->setHeaderBand(true);
  frame.appBar->setLeadingWidth(180);
  frame.appBar->setPopsOnBack(false);
  frame.appBar->titleLabel()->setFont(sheetFont(18, 700, QStringLiteral("Inter")));
  // In read-only demo mode the exit control stands before the back arrow.
  if (marks.exitControl) frame.appBar->insertLeading(0, marks.exitControl(frame.appBar));
  // `page` is the context object, so the connection ends with the page and the captured pointer
  // stays valid; when no router is found, the click does nothing.
  QObject::connect(frame.appBar, &AppBar::backRequested, page, [page] {
    if (router::Router* r = router::Router::of(page)) r->go(QStringLiteral("/home"));
  });
  layout->addWidget(frame.appBar);

  frame.scroll = new QScrollArea(page);
  frame.scroll->setObjectName(prefix + QStringLiteral(".scroll"));
  frame.scroll->setWidgetResizable(true);
  frame.scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget();
  content->setObjectName(prefix + QStringLiteral(".content"));
  frame.column = new QVBoxLayout(content);
  frame.column->setContentsMargins(20, 20, 20, 20);
  frame.column->setSpacing(0);
  // First in the column: the demo notice (no space outside demo mode).
  if (marks.notice) frame.column->addWidget(marks.notice(content));
  // `content` has no parent until here, where the scroll area takes ownership; its layout must
  // already be set.
  frame.scroll->setWidget(content);
  layout->addWidget(frame.scroll, 1);
  layout->addWidget(new CopyrightFooter(container, page));
  return frame;
}

void SheetPageFrame::finishColumn() const {
  column->addSpacing(40);
  column->addStretch(1);
}

const AppSemanticColors& SheetPageFrame::applyTheme() const {
  const ThemeData& theme = ThemeScope::of(scroll);
  QPalette page = scroll->palette();
  page.setColor(QPalette::Window, theme.scaffold);
  scroll->viewport()->setAutoFillBackground(true);
  scroll->viewport()->setPalette(page);
  // setWidget() turned this fill on; left on, the content would paint over the viewport's colour.
  scroll->widget()->setAutoFillBackground(false);
  return theme.colors();
}

}  // namespace vt
