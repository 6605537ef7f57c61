#include "features/weekly/presentation/weekly_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/services/category_names_service.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/section_text_item.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "features/common/presentation/dialog_submit.h"
#include "features/common/presentation/status_picker_menu.h"
#include "features/demo/application/demo_write_guard.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/presentation/demo_exit_button.h"
#include "features/weekly/domain/weekly_grid_layout.h"
#include "features/weekly/presentation/weekly_grid_editing.h"
#include "features/weekly/presentation/weekly_grid_widget.h"
#include "platform/async/task.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <map>
#include <utility>

namespace vt {

namespace {

using Rows = SectionRows;

QString str(const Json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_string()) return QString();
  return QString::fromStdString(it->get<std::string>());
}

QFont pxFont(int px, QFont::Weight weight = QFont::Normal) {
  QFont f(QString::fromLatin1(AppTheme::kFontFamily));
  f.setPixelSize(px);
  f.setWeight(weight);
  return f;
}

struct StatusInfo {
  const char* key;
  const char* symbol;
  qreal border;
  const char* ko;
  const char* en;
};

const std::vector<StatusInfo>& statusTable() {
  static const std::vector<StatusInfo> table = {
      {"none", "", 1.0, "기본", "Default"},
      {"important", "", 2.2, "중요(두께)", "Important"},
      {"important_done", "x", 2.2, "중요완료(두꺼운X)", "Done (Important)"},
      {"done", "x", 1.0, "완료", "Done"},
      {"in_progress", "/", 1.0, "진행중", "In Progress"},
      {"canceled", "←", 1.0, "취소", "Cancelled"},
      {"deferred", "→", 1.0, "미룸", "Deferred"},
  };
  return table;
}

const StatusInfo& statusInfo(const QString& status) {
  for (const auto& s : statusTable()) {
    if (status == QLatin1String(s.key)) return s;
  }
  return statusTable().front();
}

// The 13 x 13 status circle of a section row.
class StatusCircle : public QWidget {
 public:
  StatusCircle(std::function<void(StatusCircle*)> onTap, QWidget* parent)
      : QWidget(parent), onTap_(std::move(onTap)) {
    setFixedSize(13, 13);
    setCursor(Qt::PointingHandCursor);
  }
  void setStatus(const QString& status) {
    if (status_ == status) return;
    status_ = status;
    update();
  }
  [[nodiscard]] const QString& status() const { return status_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const StatusInfo& info = statusInfo(status_);
    paintStatusCircle(p, QRectF(0, 0, 13, 13), QString::fromUtf8(info.symbol), info.border,
                      semanticColors(this).textPrimary);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && onTap_) onTap_(this);
  }

 private:
  std::function<void(StatusCircle*)> onTap_;
  QString status_ = QStringLiteral("none");
};

// A habit's day box: the day's initial, marked with an X.
class DayMark : public QWidget {
 public:
  DayMark(QString initial, std::function<void()> onTap, QWidget* parent)
      : QWidget(parent), initial_(std::move(initial)), onTap_(std::move(onTap)) {
    setFixedSize(16, 16);
    setCursor(Qt::PointingHandCursor);
  }
  void setMarked(bool marked) {
    if (marked_ == marked) return;
    marked_ = marked;
    update();
  }
  void setInitial(const QString& initial) {
    initial_ = initial;
    update();
  }
  [[nodiscard]] bool marked() const { return marked_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& c = semanticColors(this);
    p.setPen(marked_ ? QPen(c.textPrimary, 1.5) : QPen(c.textSecondary, 1));
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    p.setFont(pxFont(5));
    p.setPen(c.textSecondary);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, initial_);
    if (marked_) {
      p.setFont(pxFont(10, QFont::Bold));
      p.setPen(c.textPrimary);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("X"));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && onTap_) onTap_();
  }

 private:
  QString initial_;
  std::function<void()> onTap_;
  bool marked_ = false;
};

// The row of sleep cells under the day columns.
class SleepRow : public QWidget {
 public:
  explicit SleepRow(std::function<void(const DateTime&)> onTap, QWidget* parent)
      : QWidget(parent), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("weekly.sleepRow"));
    setFixedHeight(28);
    setCursor(Qt::PointingHandCursor);
  }
  void setCells(std::vector<DateTime> days, std::vector<QString> texts) {
    days_ = std::move(days);
    texts_ = std::move(texts);
    update();
  }
  [[nodiscard]] const std::vector<QString>& texts() const { return texts_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (days_.empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& c = semanticColors(this);
    const qreal w = qreal(width()) / days_.size();
    for (size_t i = 0; i < days_.size(); ++i) {
      const QRectF cell(i * w + 0.5, 0.5, w - 1, height() - 1);
      p.setPen(QPen(c.sleepAccent, 0.5));
      p.setBrush(c.sleepSurface);
      p.drawRect(cell);
      const QString text = texts_[i];
      const QFont textFont = pxFont(11, QFont::DemiBold);
      const qreal textWidth = QFontMetricsF(textFont).horizontalAdvance(text);
      const qreal total = 11 + 3 + textWidth;
      const qreal x = cell.center().x() - total / 2;
      p.setFont(AppFonts::iconFont(11));
      p.setPen(c.sleepText);
      p.drawText(QRectF(x, 0, 11, height()), Qt::AlignVCenter | Qt::AlignLeft,
                 QStringLiteral("bed"));
      p.setFont(textFont);
      p.drawText(QRectF(x + 14, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft,
                 text);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || days_.empty()) return;
    const int i = static_cast<int>(e->position().x() / (qreal(width()) / days_.size()));
    if (i >= 0 && i < static_cast<int>(days_.size()) && onTap_)
      onTap_(days_[static_cast<size_t>(i)]);
  }

 private:
  std::function<void(const DateTime&)> onTap_;
  std::vector<DateTime> days_;
  std::vector<QString> texts_;
};

// The card look of the section boxes: a cardSurface fill and a borderSubtle hairline.
void paintBox(QWidget* w, qreal radius) {
  QPainter p(w);
  p.setRenderHint(QPainter::Antialiasing);
  const auto& c = semanticColors(w);
  p.setPen(QPen(c.borderSubtle, 1));
  p.setBrush(radius > 0 ? QBrush(c.cardSurface) : QBrush(Qt::NoBrush));
  p.drawRoundedRect(QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

class DayColumnFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override { paintBox(this, 0); }
};

}  // namespace

// One titled box of section rows (and the focus line and "ONE THING", which have no circles).
// The status picker of row `row` of the section `key` (`count` rows), opened just below `from`
// as a child of `box`: the row's status (or "none" when it has none) is checked, and a choice
// sets it through the page's controller. The page counts as showing a modal meanwhile.
void openStatusPicker(WeeklyPage* owner, QWidget* box, QWidget* from, const QString& key, int count,
                      int row) {
  QPointer<WeeklyPage> page(owner);
  auto& c = owner->controller();
  const Rows rows = c.latestSectionItems(key, count);
  const QString current = row < static_cast<int>(rows.size())
                              ? str(rows[static_cast<size_t>(row)], "status")
                              : QString();
  const bool ko = c.korean();
  std::vector<StatusPickerMenu::Entry> entries;
  for (const auto& st : statusTable()) {
    entries.push_back({QString::fromLatin1(st.key), QString::fromUtf8(ko ? st.ko : st.en),
                       QString::fromUtf8(st.symbol), st.border});
  }
  auto* menu = new StatusPickerMenu(QStringLiteral("weekly.statusMenu"), std::move(entries),
                                    current.isEmpty() ? QStringLiteral("none") : current, box);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(menu, &StatusPickerMenu::picked, menu,
                   [page, key, count, row](const QString& status) {
                     if (page) page->controller().setRowStatus(key, count, row, status);
                   });
  c.setModalOpen(true);
  QObject::connect(menu, &QMenu::aboutToHide, menu, [page] {
    QTimer::singleShot(0, page, [page] {
      if (page) page->controller().setModalOpen(false);
    });
  });
  menu->popup(from->mapToGlobal(QPoint(0, from->height())));
}

class WeeklySectionBox : public QFrame {
 public:
  enum class Kind { rows, oneThing, focus };

  WeeklySectionBox(WeeklyPage* page, Kind kind, QString key, int count, QString title,
                   DateTime weekStart, QWidget* parent)
      : QFrame(parent),
        page_(page),
        kind_(kind),
        key_(std::move(key)),
        count_(count),
        weekStart_(weekStart) {
    setObjectName(QStringLiteral("weekly.section.") + key_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kind == Kind::focus ? QMargins(4, 2, 4, 2) : QMargins(8, 8, 8, 8));
    layout->setSpacing(kind == Kind::focus ? 2 : 4);
    title_ = new QLabel(title, this);
    title_->setFont(pxFont(kind == Kind::focus ? 10 : 11, QFont::Bold));
    layout->addWidget(title_);
    QPointer<WeeklyPage> guard(page);
    for (int i = 0; i < count_; ++i) {
      auto* line = new QHBoxLayout;
      line->setSpacing(4);
      if (kind == Kind::rows) {
        auto* circle =
            new StatusCircle([this, i](StatusCircle* from) { openStatusMenu(i, from); }, this);
        circle->setObjectName(QStringLiteral("weekly.status.%1.%2").arg(key_).arg(i));
        circles_.push_back(circle);
        line->addWidget(circle, 0, Qt::AlignVCenter);
      }
      SectionTextItem::Options options;
      if (kind == Kind::oneThing) {
        options.maxLines = 4;
        options.style = pxFont(16, QFont::Bold);
      } else if (kind == Kind::focus) {
        options.maxLines = 2;
        options.minLines = 1;
      }
      const DateTime ws = weekStart_;
      const QString sectionKey = key_;
      const int rowCount = count_;
      auto* field = new SectionTextItem(
          QString(),
          [guard, ws, sectionKey, rowCount, i](const QString& text) {
            if (!guard) return;
            spawn(guard->controller().editRowTextInWeek(ws, sectionKey, rowCount, i, text));
          },
          options, this);
      field->setObjectName(QStringLiteral("weekly.section.%1.%2").arg(key_).arg(i));
      fields_.push_back(field);
      line->addWidget(field, 1);
      layout->addLayout(line);
    }
    if (kind != Kind::focus) layout->addStretch(1);
  }

  void setRows(const Rows& rows) {
    for (int i = 0; i < count_ && i < static_cast<int>(rows.size()); ++i) {
      fields_[static_cast<size_t>(i)]->setText(str(rows[static_cast<size_t>(i)], "text"));
      if (!circles_.empty()) {
        circles_[static_cast<size_t>(i)]->setStatus(
            WeeklyTemplateRecord::effectiveRowStatus(str(rows[static_cast<size_t>(i)], "status")));
      }
    }
  }
  [[nodiscard]] const QString& key() const { return key_; }
  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] Kind kind() const { return kind_; }

 protected:
  void paintEvent(QPaintEvent*) override { paintBox(this, 8); }

 private:
  void openStatusMenu(int row, StatusCircle* from) {
    openStatusPicker(page_, this, from, key_, count_, row);
  }

  WeeklyPage* page_;
  Kind kind_;
  QString key_;
  int count_;
  DateTime weekStart_;
  QLabel* title_;
  std::vector<StatusCircle*> circles_;
  std::vector<SectionTextItem*> fields_;
};

// The habit tracker box.
class WeeklyHabitBox : public QFrame {
 public:
  WeeklyHabitBox(WeeklyPage* page, int count, DateTime weekStart, QWidget* parent)
      : QFrame(parent), page_(page), count_(count) {
    setObjectName(QStringLiteral("weekly.section.checkHabit"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    auto* title = new QLabel(QStringLiteral("Habit Tracker"), this);
    title->setFont(pxFont(11, QFont::Bold));
    layout->addWidget(title);
    QPointer<WeeklyPage> guard(page);
    const QString key = QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit);
    for (int i = 0; i < count; ++i) {
      auto* row = new QVBoxLayout;
      row->setSpacing(3);
      auto* line = new QHBoxLayout;
      line->setSpacing(4);
      auto* circle =
          new StatusCircle([this, i](StatusCircle* from) { openStatusMenu(i, from); }, this);
      circle->setObjectName(QStringLiteral("weekly.status.checkHabit.%1").arg(i));
      circles_.push_back(circle);
      line->addWidget(circle, 0, Qt::AlignVCenter);
      auto* field = new SectionTextItem(
          QString(),
          [guard, weekStart, i](const QString& text) {
            if (!guard || !(guard->controller().weekStart() == weekStart)) return;
            spawn(guard->controller().renameHabit(i, text));
          },
          {}, this);
      field->setObjectName(QStringLiteral("weekly.section.checkHabit.%1").arg(i));
      fields_.push_back(field);
      line->addWidget(field, 1);
      row->addLayout(line);
      auto* marks = new QHBoxLayout;
      marks->setSpacing(3);
      std::vector<DayMark*> dayMarks;
      for (int d = 1; d <= 7; ++d) {
        auto* mark = new DayMark(
            QString(),
            [guard, i, d] {
              if (guard) guard->controller().toggleHabitDay(i, d);
            },
            this);
        mark->setObjectName(QStringLiteral("weekly.habit.%1.%2").arg(i).arg(d));
        dayMarks.push_back(mark);
        marks->addWidget(mark);
      }
      marks->addStretch(1);
      marks_.push_back(dayMarks);
      row->addLayout(marks);
      layout->addLayout(row);
    }
    layout->addStretch(1);
    (void)key;
  }

  void setRows(const Rows& rows, bool korean) {
    static const char* ko[] = {"월", "화", "수", "목", "금", "토", "일"};
    static const char* en[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int i = 0; i < count_ && i < static_cast<int>(rows.size()); ++i) {
      const Json& row = rows[static_cast<size_t>(i)];
      fields_[static_cast<size_t>(i)]->setText(str(row, "text"));
      circles_[static_cast<size_t>(i)]->setStatus(
          WeeklyTemplateRecord::effectiveRowStatus(str(row, "status")));
      for (int d = 0; d < 7; ++d) {
        DayMark* mark = marks_[static_cast<size_t>(i)][static_cast<size_t>(d)];
        mark->setInitial(QString::fromUtf8(korean ? ko[d] : en[d]));
        mark->setMarked(str(row, ("d" + std::to_string(d + 1)).c_str()) == QLatin1String("x"));
      }
    }
  }
  [[nodiscard]] int count() const { return count_; }

 protected:
  void paintEvent(QPaintEvent*) override { paintBox(this, 8); }

 private:
  void openStatusMenu(int row, StatusCircle* from) {
    openStatusPicker(page_, this, from, QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit),
                     count_, row);
  }

  WeeklyPage* page_;
  int count_;
  std::vector<StatusCircle*> circles_;
  std::vector<SectionTextItem*> fields_;
  std::vector<std::vector<DayMark*>> marks_;
};

struct WeeklyPage::Private {
  Options options;
  std::unique_ptr<WeeklyPageController> controller;
  // App bar.
  QWidget* appBar = nullptr;
  QToolButton* back = nullptr;
  QToolButton* home = nullptr;
  QPushButton* today = nullptr;
  QLabel* title = nullptr;
  QPushButton* chip = nullptr;
  QToolButton* settings = nullptr;
  QToolButton* previous = nullptr;
  QToolButton* next = nullptr;
  // Body.
  QProgressBar* progress = nullptr;
  std::map<QString, QPushButton*> modeButtons;
  QToolButton* panel = nullptr;
  QScrollArea* scroll = nullptr;
  QWidget* content = nullptr;
  std::vector<WeeklySectionBox*> boxes;
  WeeklyHabitBox* habits = nullptr;
  SleepRow* sleepRow = nullptr;
  WeeklyGridWidget* grid = nullptr;
  // The grid's gestures and dialogs; outlives the grids that rebuilds replace.
  WeeklyGridEditing* editing = nullptr;
  QString structure;
  QTimer* refreshTimer = nullptr;
  bool modeResolved = false;
  // Old widgets are being destroyed: their last edits must not redraw the page.
  bool rebuilding = false;
  // The open panel sheet's boxes (refreshed while it is open).
  std::vector<WeeklySectionBox*> sheetBoxes;
  WeeklyHabitBox* sheetHabits = nullptr;
};

WeeklyPage::WeeklyPage(ProviderContainer& container, Options options, QWidget* parent)
    : QWidget(parent), container_(container), d_(std::make_unique<Private>()) {
  setObjectName(QStringLiteral("weekly.page"));
  d_->options = std::move(options);
  WeeklyPageController::Deps deps = d_->options.deps;
  ProviderContainer* c = &container_;
  if (!deps.repository) deps.repository = [c] { return c->read(plannerRepositoryProvider); };
  if (!deps.korean) deps.korean = [c] { return isKorean(c->read(localeProvider)); };
  if (!deps.currentUserId) {
    deps.currentUserId = [c]() -> std::optional<QString> {
      auto auth = c->read(firebaseAuthProvider);
      if (!auth) return std::nullopt;
      auto user = auth->currentUser();
      if (!user) return std::nullopt;
      return user->uid;
    };
  }
  if (!deps.backendReady) deps.backendReady = [] { return FirebaseBootstrap::initialized(); };
  if (!deps.readOnlyGuard) {
    QPointer<WeeklyPage> self(this);
    deps.readOnlyGuard = [c, self]() -> QCoro::Task<bool> {
      if (!self) co_return demoWriteGuardState(*c).isReadOnly;
      co_return co_await showDemoReadOnlyDialog(self, *c);
    };
  }
  d_->controller = std::make_unique<WeeklyPageController>(std::move(deps), d_->options.route);
  controller_ = d_->controller.get();

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  // App bar.
  d_->appBar = new QWidget(this);
  d_->appBar->setObjectName(QStringLiteral("weekly.appBar"));
  d_->appBar->setAutoFillBackground(true);
  auto* bar = new QHBoxLayout(d_->appBar);
  bar->setContentsMargins(8, 6, 8, 6);
  bar->setSpacing(4);
  auto iconButton = [this](const QString& icon, const QString& name, const QString& tip) {
    auto* b = new QToolButton(d_->appBar);
    b->setObjectName(name);
    b->setFont(AppFonts::iconFont(20));
    b->setText(icon);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  // In read-only demo mode the exit control stands before the page's own leading controls.
  bar->addWidget(new DemoExitButton(container_, std::nullopt, d_->appBar));
  const bool pushed = d_->options.from == DailyNavigationSource::weekly ||
                      d_->options.from == DailyNavigationSource::search;
  if (pushed) {
    d_->back = iconButton(QStringLiteral("arrow_back"), QStringLiteral("weekly.back"),
                          QStringLiteral("Back"));
    connect(d_->back, &QToolButton::clicked, this, [this] {
      if (auto* r = router::Router::of(this)) r->pop();
    });
    bar->addWidget(d_->back);
  } else {
    d_->home =
        iconButton(QStringLiteral("home"), QStringLiteral("weekly.home"), QStringLiteral("Home"));
    connect(d_->home, &QToolButton::clicked, this, [this] {
      if (auto* r = router::Router::of(this)) r->go(QStringLiteral("/home"));
    });
    bar->addWidget(d_->home);
    d_->today = new QPushButton(QStringLiteral("Today"), d_->appBar);
    d_->today->setObjectName(QStringLiteral("weekly.today"));
    d_->today->setFlat(true);
    connect(d_->today, &QPushButton::clicked, this, [this] { controller_->goToday(); });
    bar->addWidget(d_->today);
  }
  d_->title = new QLabel(QStringLiteral("Weekly Planner"), d_->appBar);
  d_->title->setFont(pxFont(18, QFont::DemiBold));
  bar->addWidget(d_->title);
  bar->addSpacing(8);
  d_->chip = new QPushButton(d_->appBar);
  d_->chip->setObjectName(QStringLiteral("weekly.weekChip"));
  d_->chip->setCursor(Qt::PointingHandCursor);
  connect(d_->chip, &QPushButton::clicked, this, [this] { spawn(pickWeekNumber()); });
  bar->addWidget(d_->chip);
  bar->addStretch(1);
  d_->settings = iconButton(QStringLiteral("settings"), QStringLiteral("weekly.settings"),
                            QStringLiteral("Week settings"));
  d_->settings->setFont(AppFonts::iconFont(18));
  connect(d_->settings, &QToolButton::clicked, this, [this] { spawn(openWeeklySettingsDialog()); });
  bar->addWidget(d_->settings);
  d_->previous = iconButton(QStringLiteral("chevron_left"), QStringLiteral("weekly.previous"),
                            QStringLiteral("Previous week"));
  connect(d_->previous, &QToolButton::clicked, this, [this] { controller_->moveWeek(-1); });
  bar->addWidget(d_->previous);
  d_->next = iconButton(QStringLiteral("chevron_right"), QStringLiteral("weekly.next"),
                        QStringLiteral("Next week"));
  connect(d_->next, &QToolButton::clicked, this, [this] { controller_->moveWeek(1); });
  bar->addWidget(d_->next);
  root->addWidget(d_->appBar);

  // Body.
  auto* body = new QWidget(this);
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(10, 8, 10, 10);
  bodyLayout->setSpacing(0);
  d_->progress = new QProgressBar(body);
  d_->progress->setObjectName(QStringLiteral("weekly.progress"));
  d_->progress->setRange(0, 0);
  d_->progress->setFixedHeight(2);
  d_->progress->setTextVisible(false);
  bodyLayout->addWidget(d_->progress);
  auto* modes = new QHBoxLayout;
  modes->setSpacing(0);
  const std::pair<const char*, const char*> segments[] = {
      {"all", "Week"}, {"first", "Mon-Wed"}, {"second", "Thu-Sun"}, {"daily", "Daily"}};
  for (const auto& [name, label] : segments) {
    auto* b = new QPushButton(QString::fromLatin1(label), body);
    b->setObjectName(QStringLiteral("weekly.mode.") + QString::fromLatin1(name));
    b->setCheckable(QLatin1String(name) != QLatin1String("daily"));
    b->setCursor(Qt::PointingHandCursor);
    const QString mode = QString::fromLatin1(name);
    connect(b, &QPushButton::clicked, this, [this, mode] {
      if (mode == QLatin1String("daily")) {
        if (auto* r = router::Router::of(this)) r->push(WeeklyPageController::dailyLocation());
        render();
        return;
      }
      if (auto m = WeeklyPageController::parseMode(mode)) controller_->setMode(*m);
    });
    d_->modeButtons[mode] = b;
    modes->addWidget(b, 1);
  }
  d_->panel = new QToolButton(body);
  d_->panel->setObjectName(QStringLiteral("weekly.panel"));
  d_->panel->setFont(AppFonts::iconFont(20));
  d_->panel->setText(QStringLiteral("menu_book"));
  d_->panel->setToolTip(QStringLiteral("Panel"));
  d_->panel->setAutoRaise(true);
  connect(d_->panel, &QToolButton::clicked, this, [this] { spawn(openPanelSheet()); });
  modes->addWidget(d_->panel);
  bodyLayout->addSpacing(2);
  bodyLayout->addLayout(modes);
  bodyLayout->addSpacing(8);
  d_->scroll = new QScrollArea(body);
  d_->scroll->setWidgetResizable(true);
  d_->scroll->setFrameShape(QFrame::NoFrame);
  d_->scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  bodyLayout->addWidget(d_->scroll, 1);
  d_->editing = new WeeklyGridEditing(this, *controller_);
  d_->editing->setScrollArea(d_->scroll);
  root->addWidget(body, 1);
  root->addWidget(new CopyrightFooter(container_, this));

  connect(controller_, &WeeklyPageController::changed, this, [this] { render(); });
  // A row edit belongs to the week shown while it was typed, also when its field still has the
  // focus as the week moves on.
  connect(controller_, &WeeklyPageController::aboutToChangeWeek, this, [this] {
    for (SectionTextItem* item : findChildren<SectionTextItem*>()) item->commitEdit();
  });
  connect(controller_, &WeeklyPageController::messageRequested, this,
          [this](const QString& text, int ms) { MessageBar::show(this, text, ms); });
  listenWhileAlive(
      this, container_, localeProvider, [this](const QString&) { render(); }, false);

  d_->refreshTimer = new QTimer(this);
  d_->refreshTimer->setInterval(30'000);
  connect(d_->refreshTimer, &QTimer::timeout, this, [this] {
    if (!isVisible()) return;
    QWidget* focus = QApplication::focusWidget();
    const bool editing =
        focus && (qobject_cast<QLineEdit*>(focus) || focus->inherits("QPlainTextEdit") ||
                  focus->inherits("QTextEdit"));
    // The marker is drawn at the time of each paint; the grid's kept layer stays.
    if (controller_->shouldRepaint(editing) && d_->grid) d_->grid->update();
  });
  d_->refreshTimer->start();

  controller_->start();
  applyTheme();
  render();
}

WeeklyPage::~WeeklyPage() {
  // Open dialogs end without writing once their gestures' owner is gone.
  delete std::exchange(d_->editing, nullptr);
  // The fields hand over unsaved edits as they go; then the pending sections are written.
  QScrollArea* scroll = std::exchange(d_->scroll, nullptr);
  d_->boxes.clear();
  d_->habits = nullptr;
  d_->sleepRow = nullptr;
  d_->grid = nullptr;
  d_->rebuilding = true;
  delete scroll;
  d_->controller->flushPendingSectionSaves();
}

WeeklyGridWidget* WeeklyPage::grid() const { return d_->grid; }

WeeklyGridEditing* WeeklyPage::gridEditing() const { return d_->editing; }

bool WeeklyPage::compact() const { return width() < WeeklyPageController::kCompactWidth; }

void WeeklyPage::routeChanged(const router::RouteState& state) {
  controller_->routeChanged(state.query(QStringLiteral("mode")));
}

void WeeklyPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  render();
}

void WeeklyPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!d_->modeResolved && width() > 0) {
    d_->modeResolved = true;
    controller_->resolveInitialMode(width());
  }
  render();
}

void WeeklyPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) applyTheme();
}

void WeeklyPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& c = semanticColors(this);
  QPalette bar = d_->appBar->palette();
  bar.setColor(QPalette::Window, theme.appBar);
  d_->appBar->setPalette(bar);
  d_->chip->setStyleSheet(
      QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; padding: 2px 8px;"
                     " font-size: 13px; background: transparent; color: %2; }")
          .arg(c.borderStrong.name(QColor::HexArgb), c.textPrimary.name(QColor::HexArgb)));
  QColor fill = theme.primary;
  fill.setAlphaF(0.15f);
  const QString segment =
      QStringLiteral(
          "QPushButton { border: 1px solid %1; padding: 5px 8px; background: transparent;"
          " color: %4; }"
          "QPushButton:checked { border: 2px solid %2; color: %2; background: %3; }")
          .arg(c.borderSubtle.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb),
               fill.name(QColor::HexArgb), c.textPrimary.name(QColor::HexArgb));
  for (auto& [name, b] : d_->modeButtons) b->setStyleSheet(segment);
  QPalette page = d_->scroll->palette();
  page.setColor(QPalette::Window, theme.scaffold);
  d_->scroll->setPalette(page);
  d_->scroll->viewport()->setAutoFillBackground(true);
  d_->scroll->viewport()->setPalette(page);
  update();
}

QString WeeklyPage::structureKey() const {
  return QStringLiteral("%1|%2|%3|%4")
      .arg(WeeklyPageController::modeName(controller_->mode()))
      .arg(compact() ? 1 : 0)
      .arg(controller_->weekStart().toIso8601String())
      .arg(controller_->habitRowCount());
}

void WeeklyPage::render() {
  if (!d_->scroll || d_->rebuilding) return;
  auto& c = *controller_;
  d_->chip->setText(QStringLiteral("W%1  ▾").arg(c.currentWeek()));
  d_->title->setVisible(d_->appBar->width() - 260 > 200 || !compact());
  for (auto& [name, b] : d_->modeButtons) {
    if (!b->isCheckable()) continue;
    b->setChecked(name == WeeklyPageController::modeName(c.mode()));
  }
  d_->panel->setVisible(compact());
  d_->progress->setVisible(c.waitingForData());
  d_->scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const QString key = structureKey();
  if (key != d_->structure) {
    d_->structure = key;
    rebuildStructure();
  }
  refreshContents();
}

void WeeklyPage::rebuildStructure() {
  auto& c = *controller_;
  const bool isCompact = compact();
  const DateTime ws = c.weekStart();
  d_->boxes.clear();
  d_->habits = nullptr;
  d_->sleepRow = nullptr;
  d_->grid = nullptr;
  if (d_->content) {
    // Unsaved edits of the old fields are handed over (to their own week) as they go.
    d_->scroll->takeWidget();
    d_->rebuilding = true;
    delete d_->content;
    d_->rebuilding = false;
  }
  d_->content = new QWidget;
  d_->content->setObjectName(QStringLiteral("weeklyContent"));
  auto* col = new QVBoxLayout(d_->content);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);
  auto box = [&](WeeklySectionBox::Kind kind, const char* key, int count, const char* title) {
    auto* b = new WeeklySectionBox(this, kind, QString::fromLatin1(key), count,
                                   QString::fromUtf8(title), ws, d_->content);
    b->setProperty("sectionKey", QString::fromLatin1(key));
    d_->boxes.push_back(b);
    return b;
  };

  // Top row: ONE THING (wide) and the goal boxes of the mode.
  auto* top = new QHBoxLayout;
  top->setSpacing(10);
  if (!isCompact) {
    auto* one = box(WeeklySectionBox::Kind::oneThing, "dontForget", 1, "ONE THING");
    one->setFixedWidth(160);
    top->addWidget(one);
  }
  struct Goal {
    const char* key;
    const char* title;
    int weight;
  };
  std::vector<Goal> goals;
  const auto mode = c.mode();
  if (mode != WeeklyPageController::Mode::second) {
    goals.push_back({"businessObjectiveFirstHalf", "Work Goals (Mon-Wed)", 3});
    goals.push_back({"personalObjectiveFirstHalf", "Life Goals (Mon-Wed)", 3});
  }
  if (mode != WeeklyPageController::Mode::first) {
    goals.push_back({"businessObjectiveSecondHalf", "Work Goals (Thu-Sun)", 3});
    goals.push_back({"personalObjectiveSecondHalf", "Life Goals (Thu-Sun)", 3});
    goals.push_back({"studyBook", "Learning & Growth", 2});
  }
  for (const Goal& g : goals) {
    top->addWidget(box(WeeklySectionBox::Kind::rows, g.key, 3, g.title), g.weight);
  }
  col->addLayout(top);
  col->addSpacing(8);

  // Board: Key Meetings and the day columns.
  auto* board = new QHBoxLayout;
  board->setSpacing(10);
  if (!isCompact) {
    auto* meetings = box(WeeklySectionBox::Kind::rows, "weeklyMeeting", 9, "Key Meetings");
    meetings->setFixedWidth(160);
    board->addWidget(meetings);
  }
  auto* days = new QHBoxLayout;
  days->setSpacing(0);
  for (const DateTime& day : c.shownDays()) {
    auto* column = new DayColumnFrame(d_->content);
    column->setObjectName(QStringLiteral("dayColumn"));
    auto* dayLayout = new QVBoxLayout(column);
    dayLayout->setContentsMargins(4, 4, 4, 4);
    dayLayout->setSpacing(4);
    auto* label = new QLabel(weekly::dayLabel(day), column);
    label->setFont(pxFont(11, QFont::Bold));
    dayLayout->addWidget(label);
    const int d = day.weekday();
    auto* focus = new WeeklySectionBox(this, WeeklySectionBox::Kind::focus,
                                       WeeklyTemplateRecord::dayEventKey(d), 1,
                                       QStringLiteral("Focus"), ws, column);
    d_->boxes.push_back(focus);
    dayLayout->addWidget(focus);
    auto* actions = new WeeklySectionBox(this, WeeklySectionBox::Kind::rows,
                                         WeeklyTemplateRecord::dayTodoKey(d), 6,
                                         QStringLiteral("Actions"), ws, column);
    d_->boxes.push_back(actions);
    dayLayout->addWidget(actions, 1);
    days->addWidget(column, 1);
  }
  board->addLayout(days, 1);
  col->addLayout(board);
  col->addSpacing(6);

  auto* sleepLine = new QHBoxLayout;
  sleepLine->setContentsMargins(isCompact ? 0 : 170, 0, 0, 0);
  QPointer<WeeklyPage> self(this);
  d_->sleepRow = new SleepRow(
      [self](const DateTime& day) {
        if (self) spawn(self->openSleepEditDialog(day));
      },
      d_->content);
  sleepLine->addWidget(d_->sleepRow);
  col->addLayout(sleepLine);
  col->addSpacing(2);

  auto* lower = new QHBoxLayout;
  lower->setSpacing(10);
  if (!isCompact) {
    d_->habits = new WeeklyHabitBox(this, c.habitRowCount(), ws, d_->content);
    d_->habits->setFixedWidth(160);
    lower->addWidget(d_->habits, 0, Qt::AlignTop);
  }
  d_->grid = new WeeklyGridWidget(d_->content);
  d_->editing->setGrid(d_->grid);
  connect(d_->grid, &WeeklyGridWidget::sleepTileClicked, this,
          [this](const DateTime& day) { spawn(openSleepEditDialog(day)); });
  lower->addWidget(d_->grid, 1, Qt::AlignTop);
  col->addLayout(lower);
  col->addStretch(1);

  d_->scroll->setWidget(d_->content);
}

void WeeklyPage::refreshContents() {
  auto& c = *controller_;
  const bool ko = c.korean();
  auto refreshBox = [&c](WeeklySectionBox* b) {
    const Rows rows = b->kind() == WeeklySectionBox::Kind::focus
                          ? c.latestSectionItems(b->key(), b->count())
                          : c.sectionItems(b->key(), b->count());
    b->setRows(rows);
  };
  for (WeeklySectionBox* b : d_->boxes) refreshBox(b);
  for (WeeklySectionBox* b : d_->sheetBoxes) refreshBox(b);
  if (d_->habits) d_->habits->setRows(c.habitRows(), ko);
  if (d_->sheetHabits && d_->sheetHabits->count() == c.habitRowCount()) {
    d_->sheetHabits->setRows(c.habitRows(), ko);
  }
  if (d_->sleepRow) {
    std::vector<QString> texts;
    const auto days = c.shownDays();
    for (const DateTime& day : days) texts.push_back(weekly::sleepHoursText(c.sleepHoursFor(day)));
    d_->sleepRow->setCells(days, texts);
  }
  if (d_->grid) {
    WeeklyGridWidget::Data data;
    data.blocks = c.blocks();
    data.days = c.shownDays();
    data.visibleStartHour = c.visibleStartHour();
    data.visibleEndHour = c.visibleEndHour();
    data.sleepHoursByDate = c.sleepHoursByDate();
    data.weekTemplate = c.weekTemplate();
    data.compact = compact();
    data.korean = ko;
    d_->grid->setData(std::move(data));
  }
}

// ---- Dialogs.

QCoro::Task<> WeeklyPage::openSleepEditDialog(DateTime day) {
  QPointer<WeeklyPage> self(this);
  auto& c = *controller_;
  const DateTime d0 = PlannerDateUtils::toLocalCalendarDate(day);
  const double value = c.sleepHoursFor(d0).value_or(7.0);
  c.setModalOpen(true);
  auto* dialog = new DialogFrame(this, QStringLiteral("Sleep Hours – ") + weekly::dayLabel(d0));
  dialog->setObjectName(QStringLiteral("weekly.sleepDialog"));
  const AppSemanticColors& colours = semanticColors(this);
  auto* big = new QLabel(dialog);
  big->setObjectName(QStringLiteral("weekly.sleepDialog.hours"));
  big->setFont(pxFont(26, QFont::Bold));
  big->setStyleSheet(QStringLiteral("color: %1;").arg(colours.sleepText.name()));
  auto* slider = new QSlider(Qt::Horizontal, dialog);
  slider->setObjectName(QStringLiteral("weekly.sleepDialog.slider"));
  slider->setRange(0, 56);
  slider->setValue(static_cast<int>(std::lround(value * 4)));
  auto* valueLabel = new QLabel(dialog);
  auto show = [big, valueLabel](double v) {
    big->setText(weekly::sleepHoursText(v));
    QString text = QString::number(v, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    valueLabel->setText(text + QLatin1Char('h'));
  };
  show(value);
  connect(slider, &QSlider::valueChanged, dialog, [show](int v) { show(v / 4.0); });
  dialog->contentLayout()->addWidget(big);
  dialog->contentLayout()->addWidget(slider);
  dialog->contentLayout()->addWidget(valueLabel);
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("weekly.sleepDialog.error"));
  // Save and Delete stay in the dialog while they write: a failed write leaves it open with the
  // slider where it was and the cause of the failure, and the same button writes again.
  QPointer<WeeklyPageController> controller(controller_);
  QPointer<DialogFrame> guard(dialog);
  auto submitting = [guard, error](DialogWrite write, int result) {
    spawn(submitAndClose(guard, error, std::move(write), result));
    return false;
  };
  auto failure = [controller](bool written) -> std::optional<QString> {
    if (!controller || written) return std::nullopt;
    return controller->lastWriteFailure();
  };
  constexpr int kSave = 3;
  dialog->addButton(c.korean() ? QStringLiteral("삭제") : QStringLiteral("Delete"),
                    DialogFrame::Role::destructive, 0, [controller, d0, submitting, failure] {
                      return submitting(
                          [controller, d0, failure]() -> QCoro::Task<std::optional<QString>> {
                            if (!controller) co_return std::nullopt;
                            auto task = controller->deleteManagedSleepForDay(d0);
                            co_return failure(co_await std::move(task));
                          },
                          QDialog::Accepted);
                    });
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  // The value saved is the slider's: stored hours above its 14 h end show as 14 h and are saved
  // so. Return presses Save.
  QPointer<QSlider> sliderGuard(slider);
  QPushButton* save = dialog->addButton(
      QStringLiteral("Save"), DialogFrame::Role::custom, kSave,
      [controller, d0, sliderGuard, submitting, failure] {
        if (!sliderGuard) return true;
        const double chosen = sliderGuard->value() / 4.0;
        return submitting(
            [controller, d0, chosen, failure]() -> QCoro::Task<std::optional<QString>> {
              if (!controller) co_return std::nullopt;
              auto task = controller->saveSleepHoursForDay(d0, chosen);
              co_return failure(co_await std::move(task));
            },
            kSave);
      });
  save->setAutoDefault(true);
  save->setDefault(true);
  show(slider->value() / 4.0);
  slider->setFocus();
  co_await DialogFrame::run(dialog);
  if (!self) co_return;
  c.setModalOpen(false);
}

QCoro::Task<> WeeklyPage::openWeeklySettingsDialog() {
  QPointer<WeeklyPage> self(this);
  auto& c = *controller_;
  auto choice = std::make_shared<WeeklyPageController::SettingsChoice>(c.settingsDraft());
  c.setModalOpen(true);
  auto* dialog = new DialogFrame(this, QStringLiteral("Weekly Settings"));
  dialog->setObjectName(QStringLiteral("weekly.settingsDialog"));
  auto* content = dialog->contentLayout();
  auto* weekOne = new QPushButton(dialog);
  weekOne->setObjectName(QStringLiteral("weekly.settings.weekOne"));
  auto showWeekOne = [weekOne, choice] {
    weekOne->setText(QStringLiteral("Week 1 start\n") +
                     PlannerDateUtils::dateKey(choice->weekOneStart));
  };
  showWeekOne();
  content->addWidget(weekOne);
  connect(weekOne, &QPushButton::clicked, dialog, [dialog, choice, showWeekOne] {
    auto* picker = new DialogFrame(dialog, QStringLiteral("Week 1 start"));
    auto* calendar = new QCalendarWidget(picker);
    calendar->setMinimumDate(QDate(2020, 1, 1));
    calendar->setMaximumDate(QDate(2100, 1, 1));
    calendar->setSelectedDate(choice->weekOneStart.date());
    picker->contentLayout()->addWidget(calendar);
    picker->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
    picker->addButton(QStringLiteral("OK"), DialogFrame::Role::accept);
    QPointer<QCalendarWidget> cal(calendar);
    QObject::connect(picker, &QDialog::finished, dialog, [cal, choice, showWeekOne](int r) {
      if (r != QDialog::Accepted || !cal) return;
      const QDate date = cal->selectedDate();
      choice->weekOneStart =
          WeeklyPageController::mondayOf(DateTime::local(date.year(), date.month(), date.day()));
      showWeekOne();
    });
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->open();
  });
  content->addSpacing(8);
  auto hourBox = [dialog](const QString& name, int from, int to) {
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(name);
    for (int h = from; h <= to; ++h) combo->addItem(QStringLiteral("%1:00").arg(h), h);
    return combo;
  };
  auto* startLabel = new QLabel(QStringLiteral("Day start hour"), dialog);
  auto* start = hourBox(QStringLiteral("weekly.settings.startHour"), 0, 23);
  auto* endLabel = new QLabel(QStringLiteral("Day end hour"), dialog);
  auto* end = hourBox(QStringLiteral("weekly.settings.endHour"), 1, 24);
  auto sync = [start, end, choice] {
    QSignalBlocker a(start);
    QSignalBlocker b(end);
    start->setCurrentIndex(start->findData(choice->startHour));
    end->setCurrentIndex(end->findData(choice->endHour));
  };
  sync();
  connect(start, &QComboBox::activated, dialog, [start, choice, sync](int index) {
    const auto [s, e] = WeeklyPageController::chooseStartHour(choice->startHour, choice->endHour,
                                                              start->itemData(index).toInt());
    choice->startHour = s;
    choice->endHour = e;
    choice->hoursTouched = true;
    sync();
  });
  connect(end, &QComboBox::activated, dialog, [end, choice, sync](int index) {
    const auto [s, e] = WeeklyPageController::chooseEndHour(choice->startHour, choice->endHour,
                                                            end->itemData(index).toInt());
    choice->startHour = s;
    choice->endHour = e;
    choice->hoursTouched = true;
    sync();
  });
  content->addWidget(startLabel);
  content->addWidget(start);
  content->addSpacing(8);
  content->addWidget(endLabel);
  content->addWidget(end);
  content->addSpacing(16);
  auto* heading = new QLabel(QStringLiteral("Category Labels"), dialog);
  heading->setFont(pxFont(13, QFont::Bold));
  content->addWidget(heading);
  auto* note =
      new QLabel(QStringLiteral("Customize the name shown for each color in Time Record."), dialog);
  note->setFont(pxFont(11));
  note->setStyleSheet(QStringLiteral("color: %1;").arg(semanticColors(this).textSecondary.name()));
  content->addWidget(note);
  content->addSpacing(8);
  std::vector<QLineEdit*> fields;
  for (size_t i = 0; i < choice->labels.size(); ++i) {
    const QString key = choice->labels[i].first;
    auto* line = new QHBoxLayout;
    auto* swatch = new QLabel(dialog);
    swatch->setFixedSize(14, 14);
    swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;")
                              .arg(weekly::categoryColor(key).name()));
    line->addWidget(swatch);
    line->addSpacing(8);
    auto* field = new QLineEdit(choice->labels[i].second, dialog);
    field->setObjectName(QStringLiteral("weekly.settings.label.") + key);
    const QString* name = CategoryNamesService::defaultName(key);
    const QString defaultName = name ? *name : key;
    field->setPlaceholderText(defaultName);
    field->setToolTip(defaultName);
    field->setFont(pxFont(13));
    connect(field, &QLineEdit::textEdited, dialog, [choice, key] {
      if (!choice->labelsTouched.contains(key)) choice->labelsTouched << key;
    });
    fields.push_back(field);
    // The field is labelled with the category's default name, also once it holds a label.
    auto* named = new QVBoxLayout;
    named->setSpacing(2);
    auto* caption = new QLabel(defaultName, dialog);
    caption->setObjectName(QStringLiteral("weekly.settings.labelName.") + key);
    caption->setFont(pxFont(11));
    caption->setBuddy(field);
    caption->setStyleSheet(
        QStringLiteral("color: %1;").arg(semanticColors(this).textSecondary.name()));
    named->addWidget(caption);
    named->addWidget(field);
    line->addLayout(named, 1);
    content->addLayout(line);
    content->addSpacing(8);
  }
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("weekly.settingsDialog.error"));
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  // Save stays in the dialog while it writes: a failed save leaves it open with the chosen values
  // and the cause of the failure, and Save writes again.
  QPointer<WeeklyPageController> controller(controller_);
  QPointer<DialogFrame> guard(dialog);
  dialog->addButton(QStringLiteral("Save"), DialogFrame::Role::accept, 0,
                    [guard, error, controller, fields, choice] {
                      for (size_t i = 0; i < fields.size(); ++i) {
                        choice->labels[i].second = fields[i]->text().trimmed();
                      }
                      const WeeklyPageController::SettingsChoice chosen = *choice;
                      DialogWrite write = [controller,
                                           chosen]() -> QCoro::Task<std::optional<QString>> {
                        if (!controller) co_return std::nullopt;
                        auto task = controller->saveSettings(chosen);
                        const bool written = co_await std::move(task);
                        if (!controller || written) co_return std::nullopt;
                        co_return controller->lastWriteFailure();
                      };
                      spawn(submitAndClose(guard, error, std::move(write), QDialog::Accepted));
                      return false;
                    });
  co_await DialogFrame::run(dialog);
  if (!self) co_return;
  c.setModalOpen(false);
}

QCoro::Task<> WeeklyPage::pickWeekNumber() {
  QPointer<WeeklyPage> self(this);
  auto& c = *controller_;
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("weekly.weekPicker"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const AppSemanticColors& colours = semanticColors(this);
  menu->setStyleSheet(QStringLiteral("QMenu::item { padding: 8px 12px; font-size: 13px; }"
                                     "QMenu::item:checked { font-weight: bold; background: %1; }")
                          .arg(colours.currentWeekFill.name(QColor::HexArgb)));
  for (int w = 1; w <= 13; ++w) {
    QAction* action = menu->addAction(QStringLiteral("Week %1").arg(w));
    action->setCheckable(true);
    action->setChecked(w == c.currentWeek());
    connect(action, &QAction::triggered, menu, [self, w] {
      if (self) self->controller().pickWeek(w);
    });
  }
  c.setModalOpen(true);
  connect(menu, &QMenu::aboutToHide, menu, [self] {
    QTimer::singleShot(0, self, [self] {
      if (self) self->controller().setModalOpen(false);
    });
  });
  menu->popup(d_->chip->mapToGlobal(QPoint(0, d_->chip->height() + 4)));
  co_return;
}

QCoro::Task<> WeeklyPage::openPanelSheet() {
  QPointer<WeeklyPage> self(this);
  auto& c = *controller_;
  c.setModalOpen(true);
  auto* dialog = new DialogFrame(this, QStringLiteral("Panel"));
  dialog->setObjectName(QStringLiteral("weekly.panelSheet"));
  const DateTime ws = c.weekStart();
  auto* one =
      new WeeklySectionBox(this, WeeklySectionBox::Kind::oneThing, QStringLiteral("dontForget"), 1,
                           QStringLiteral("ONE THING"), ws, dialog);
  auto* meetings =
      new WeeklySectionBox(this, WeeklySectionBox::Kind::rows, QStringLiteral("weeklyMeeting"), 9,
                           QStringLiteral("Key Meetings"), ws, dialog);
  auto* habits = new WeeklyHabitBox(this, c.habitRowCount(), ws, dialog);
  dialog->contentLayout()->addWidget(one);
  dialog->contentLayout()->addSpacing(12);
  dialog->contentLayout()->addWidget(meetings);
  dialog->contentLayout()->addSpacing(12);
  dialog->contentLayout()->addWidget(habits);
  dialog->addButton(QStringLiteral("Close"), DialogFrame::Role::cancel);
  d_->sheetBoxes = {one, meetings};
  d_->sheetHabits = habits;
  refreshContents();
  auto run = DialogFrame::run(dialog);
  co_await std::move(run);
  if (!self) co_return;
  d_->sheetBoxes.clear();
  d_->sheetHabits = nullptr;
  c.setModalOpen(false);
}

}  // namespace vt
