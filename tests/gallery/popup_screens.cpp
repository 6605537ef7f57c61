// The app's popups open over their screens: the weekly page's week picker and status picker, the
// daily page's status picker, a combo box's list and a date field's calendar. A popup is a window
// of its own, so each picture shows a copy of it, taken while it is open, where it opened.
#include "tests/gallery/gallery.h"

#include "core/widgets/dialog_frame.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/daily/presentation/daily_dialogs.h"
#include "features/daily/presentation/daily_page.h"
#include "features/weekly/presentation/block_edit_dialogs.h"
#include "features/weekly/presentation/weekly_page.h"
#include "platform/async/task.h"
#include "platform/state/provider_container.h"
#include "tests/support/fake_planner_repository.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

using vt::DateTime;

namespace {

// Calls `open` once `screen` is laid out; then, once the popup `find` returns is open, puts a
// copy of it over `screen` where it opened and closes it.
void showPopupOf(QWidget* screen, std::function<void()> open, std::function<QWidget*()> find) {
  // The guard goes null if the screen is deleted, so both timer functions test it before they
  // touch anything. Giving the screen to the timers as context also cancels a pending shot once
  // the screen is gone.
  QPointer<QWidget> guard(screen);
  QTimer::singleShot(5, screen, [guard, open] {
    if (guard) open();
  });
  auto attempts = std::make_shared<int>(0);
  auto copy = std::make_shared<std::function<void()>>();
  *copy = [guard, find, attempts, copy] {
    if (!guard) return;
    QWidget* popup = find();
    // A popup that is missing or still hidden gets another look 5 ms later. The counter rises only
    // on such failed looks: the first seven schedule a retry, and the eighth falls through, so the
    // polling ends. With no popup by then, the screen stays as it is, without a copy.
    if ((!popup || !popup->isVisible()) && ++*attempts < 8) {
      QTimer::singleShot(5, guard, *copy);
      return;
    }
    if (!popup) return;
    const QPixmap picture = popup->grab();
    auto* label = new QLabel(guard);
    label->setObjectName(QStringLiteral("gallery.popupCopy"));
    label->setPixmap(picture);
    // The pixmap is measured in device pixels and the label in logical ones. At a pixel ratio of
    // 2, a 400 by 300 pixmap gives a 200 by 150 label; without the division the label would be
    // twice too large.
    label->resize(picture.size() / picture.devicePixelRatio());
    // The popup is a window of its own, so its position is converted through global coordinates
    // into the screen's.
    QPoint at = guard->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
    // Keeps the copy inside the screen: on a screen 800 wide, a label 300 wide can start at 0 to
    // 500. The inner max covers a label wider than the screen, where the upper bound would turn
    // negative and std::clamp requires it not to be below the lower one.
    at.setX(std::clamp(at.x(), 0, std::max(0, guard->width() - label->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, guard->height() - label->height())));
    label->move(at);
    label->show();
    label->raise();
    // The popup is closed last, because both its picture and its position are read from it above.
    popup->close();
  };
  // The first look comes 10 ms after the opening shot, so `open` has had its turn before `find` is
  // asked.
  QTimer::singleShot(15, screen, *copy);
}

std::shared_ptr<vt::test::FakePlannerRepository> weekRepo() {
  auto repo = std::make_shared<vt::test::FakePlannerRepository>();
  vt::PlannerTimeBlock b;
  b.blockId = QStringLiteral("run");
  b.title = QStringLiteral("Morning run by the river");
  b.category = QStringLiteral("life");
  // The times are given in local time and stored as UTC, so the block falls on Wednesday 4 March
  // from 9 to 10 wherever the gallery runs.
  b.startAt = DateTime::local(2026, 3, 4, 9).toUtc();
  b.endAt = DateTime::local(2026, 3, 4, 10).toUtc();
  repo->addBlock(b);
  return repo;
}

vt::WeeklyPage* weeklyPage(vt::gallery::Fixture& f) {
  vt::WeeklyPage::Options options;
  // The capture calls weekRepo once, when the lambda is made, so each call of the lambda hands out
  // the same store.
  options.deps.repository = [repo = weekRepo()] { return repo; };
  return new vt::WeeklyPage(f.container, std::move(options));
}

void click(QWidget* target) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  // The last two button arguments differ between the events: the button that changed, then those
  // held afterwards. A press therefore carries left and left, the release left and none. sendEvent
  // delivers at once, so the press is fully handled before the release is built.
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

}  // namespace

VT_GALLERY_SCREEN("popups", "week-picker", [](vt::gallery::Fixture& f) -> QWidget* {
  vt::WeeklyPage* page = weeklyPage(f);
  QPointer<vt::WeeklyPage> guard(page);
  // Neither function tests the guard here, because showPopupOf tests its own guard on the same
  // page before it calls them.
  showPopupOf(
      page,
      [guard] {
        if (auto* chip = guard->findChild<QWidget*>(QStringLiteral("weekly.weekChip"))) click(chip);
      },
      [guard]() -> QWidget* {
        return guard->findChild<QMenu*>(QStringLiteral("weekly.weekPicker"));
      });
  return page;
});

VT_GALLERY_SCREEN("popups", "weekly-status-picker", [](vt::gallery::Fixture& f) -> QWidget* {
  vt::WeeklyPage* page = weeklyPage(f);
  QPointer<vt::WeeklyPage> guard(page);
  showPopupOf(
      page,
      [guard] {
        // Wednesday's first Actions row.
        const QString name = QStringLiteral("weekly.status.day_3_todo.0");
        // If the row is not there, nothing is clicked, `find` keeps returning null and the picture
        // shows the page alone.
        if (auto* circle = guard->findChild<QWidget*>(name)) click(circle);
      },
      [guard]() -> QWidget* {
        return guard->findChild<QMenu*>(QStringLiteral("weekly.statusMenu"));
      });
  return page;
});

VT_GALLERY_SCREEN_WITH(
    "popups", "daily-status-picker",
    [](vt::gallery::Fixture& f) -> QWidget* {
      // The date is the day of weekRepo's block. This page takes its store from the container,
      // hence the provider override below instead of the options used for the weekly page.
      auto* page = new vt::DailyPage(f.container, DateTime::local(2026, 3, 4),
                                     vt::DailyNavigationSource::none);
      QPointer<vt::DailyPage> guard(page);
      showPopupOf(
          page, [guard] { guard->openStatusMenu(0); },
          [guard]() -> QWidget* {
            // Opens the menu again on each look that finds none, which covers a first call at 5 ms
            // that produced no menu.
            if (!guard->findChild<QMenu*>(QStringLiteral("daily.statusMenu")))
              guard->openStatusMenu(0);
            return guard->findChild<QMenu*>(QStringLiteral("daily.statusMenu"));
          });
      return page;
    },
    [] {
      std::vector<vt::Override> overrides;
      overrides.push_back(vt::plannerRepositoryProvider.overrideWithValue(
          std::static_pointer_cast<vt::PlannerRepositoryInterface>(weekRepo())));
      return overrides;
    });

// The weekly create dialog with its category list open.
VT_GALLERY_SCREEN("popups", "combo-list", [](vt::gallery::Fixture&) -> QWidget* {
  auto* host = new QWidget();
  host->setAutoFillBackground(true);
  QPointer<QWidget> guard(host);
  // One slot shared by the lambdas: the embedding step fills it later, and the opening and finding
  // steps read it. The QPointer inside goes back to null if the dialog is deleted.
  auto dialog = std::make_shared<QPointer<vt::DialogFrame>>();
  // Runs after this function has returned the host and ahead of the 5 ms opening shot, so the
  // dialog is in place when its list is asked for.
  QTimer::singleShot(0, host, [guard, dialog] {
    if (!guard) return;
    vt::spawn(vt::BlockEditDialogs::create(guard, DateTime::local(2026, 3, 5), 36,
                                           [guard, dialog](vt::DialogFrame* d) {
                                             if (!guard) return;
                                             // Makes the dialog a plain child instead of a window,
                                             // so that it is painted as part of the host. Changing
                                             // the parent hides a widget, which is why show()
                                             // follows; adjustSize() comes before move() because
                                             // the centring uses the final width.
                                             d->setParent(guard, Qt::Widget);
                                             d->adjustSize();
                                             d->move((guard->width() - d->width()) / 2, 40);
                                             d->show();
                                             *dialog = d;
                                           }));
  });
  showPopupOf(
      host,
      [dialog] {
        if (!*dialog) return;
        if (auto* box =
                (*dialog)->findChild<QComboBox*>(QStringLiteral("weekly.blockDialog.category")))
          box->showPopup();
      },
      [dialog]() -> QWidget* {
        if (!*dialog) return nullptr;
        auto* box = (*dialog)->findChild<QComboBox*>(QStringLiteral("weekly.blockDialog.category"));
        // The list lives in a separate top-level window, reached through the view. If it is not
        // showing yet, it is opened again before that window is returned.
        if (box && !box->view()->window()->isVisible()) box->showPopup();
        return box ? box->view()->window() : nullptr;
      });
  return host;
});

// The daily edit dialog with its date field's calendar open.
VT_GALLERY_SCREEN("popups", "calendar", [](vt::gallery::Fixture&) -> QWidget* {
  auto* host = new QWidget();
  host->setAutoFillBackground(true);
  QPointer<QWidget> guard(host);
  auto dialog = std::make_shared<QPointer<vt::DialogFrame>>();
  QTimer::singleShot(0, host, [guard, dialog] {
    if (!guard) return;
    vt::PlannerTimeBlock b;
    b.blockId = QStringLiteral("run");
    b.title = QStringLiteral("Morning run by the river");
    b.category = QStringLiteral("life");
    b.startAt = DateTime::local(2026, 3, 4, 9).toUtc();
    b.endAt = DateTime::local(2026, 3, 4, 10).toUtc();
    // The dialog is looked up by name straight after this call, so it must already exist when the
    // spawned task first suspends. If it is not found, the slot stays empty and no calendar is
    // opened.
    vt::spawn(vt::daily::askEditBlock(guard, b, 20, 92));
    if (auto* d = guard->findChild<vt::DialogFrame*>(QStringLiteral("daily.editDialog"))) {
      d->setParent(guard, Qt::Widget);
      d->adjustSize();
      d->move((guard->width() - d->width()) / 2, 10);
      d->show();
      *dialog = d;
    }
  });
  auto openCalendar = [dialog] {
    if (!*dialog) return;
    if (auto* date = (*dialog)->findChild<QDateEdit*>(QStringLiteral("daily.editDialog.date"))) {
      QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
      // sendEvent handles the event before returning and does not take ownership, so the event can
      // live on the stack.
      QApplication::sendEvent(date, &f4);
    }
  };
  showPopupOf(host, openCalendar, [dialog]() -> QWidget* {
    if (!*dialog) return nullptr;
    auto* date = (*dialog)->findChild<QDateEdit*>(QStringLiteral("daily.editDialog.date"));
    // Qt gives no calendar widget unless the field has its calendar popup switched on.
    if (!date || !date->calendarWidget()) return nullptr;
    QWidget* popup = date->calendarWidget()->window();
    if (!popup->isVisible()) {
      // Shows the calendar by hand if the key press did not, with its top left corner at the
      // bottom left of the field.
      popup->move(date->mapToGlobal(QPoint(0, date->height())));
      popup->show();
    }
    return popup;
  });
  return host;
});
