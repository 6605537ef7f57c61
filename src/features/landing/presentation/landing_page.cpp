/*
 * Builds the whole landing page from the language, the theme and the width, and replaces it when
 * one of these changes what should be shown. Triggers go through scheduleRebuild, apart from the
 * first resize, which calls build directly; build then passes one BuildContext through the top
 * bar, the column and the sections. The first build can hold back everything below the hero until
 * the hero has painted and finished its reveal, with a timer as fallback. shown_ outlives the
 * widgets of a build, so a rebuilt section starts from the reveal state its predecessor reached.
 */
#include "features/landing/presentation/landing_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_mode_notifier.h"
#include "core/theme/theme_providers.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/legal_page.h"
#include "features/landing/application/landing_content.h"
#include "features/landing/application/landing_layout.h"
#include "features/landing/presentation/card_panel.h"
#include "features/landing/presentation/device_picture.h"
#include "features/landing/presentation/flow_row.h"
#include "features/landing/presentation/gradient_button.h"
#include "features/landing/presentation/landing_controls.h"
#include "features/landing/presentation/persona_card_widget.h"
#include "features/landing/presentation/preview_image.h"
#include "features/landing/presentation/preview_pictures.h"
#include "features/landing/presentation/reveal_section.h"
#include "features/landing/presentation/wrap_grid.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace vt {

using namespace landing;

struct LandingPage::Parts {
  // Filled in build order and cleared by each build. The pointers turn null when a section is
  // destroyed, so checkReveals can walk the list at any time.
  std::vector<QPointer<RevealSection>> sections;
  // The sections below the first screen while they wait for the hero to be on the screen.
  std::function<void()> belowFold;
  // The event filter compares the watched object with this to tell the hero's paints from those of
  // the content.
  QPointer<RevealSection> hero;
  // Half of the condition for building the rest; the other half is shown_[0]. The paint and the
  // end of the reveal can come in either order, and whichever is second starts the build.
  bool heroPainted = false;
};

// What every build step of one build reads: the language, the theme and the breakpoints at the
// page's width, and the scrolling column the sections go into.
struct LandingPage::BuildContext {
  bool ko = false;
  bool isDark = false;
  ThemeData theme;
  bool compact = false;
  bool broken = false;
  double screenWidth = 0;
  double sectionWidth = 0;
  // Both stay null until buildColumn sets them, so every step that adds a section must run after
  // it.
  QWidget* content = nullptr;
  QVBoxLayout* column = nullptr;
};

// Sets up just the frame that stays for the page's life: the outer layout, the scroll area and the
// listeners. The top bar and the scrolled content are made by build and replaced on each rebuild.
LandingPage::LandingPage(ProviderContainer& container, Options options, QWidget* parent)
    : QWidget(parent), container_(container), options_(options), p_(new Parts) {
  setObjectName(QStringLiteral("landing.page"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The content follows the viewport's width, so its labels and grids wrap to fit and no
  // horizontal scroll bar is needed.
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(scroll_, 1);
  // Scrolling can bring a section into view, so each new scroll position gives the sections a
  // chance to reveal themselves.
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { checkReveals(); });
  listenWhileAlive(
      this, container_, localeProvider, [this](const QString&) { scheduleRebuild(); }, false);
  listenWhileAlive(
      this, container_, themeModeProvider, [this](ThemeMode) { scheduleRebuild(); }, false);
  // The first build waits for the first resize, which comes with the page's real width: a build
  // at the default size would be thrown away at once for the real breakpoints.
}

// Parts is a complete type just in this source file, so the delete has to stand here.
LandingPage::~LandingPage() { delete p_; }

bool LandingPage::korean() const { return isKorean(container_.read(localeProvider)); }

// Reads the brightness in effect, not the theme mode: the mode can be system, which says neither
// light nor dark.
bool LandingPage::dark() const { return ThemeScope::of(this).brightness == Brightness::dark; }

void LandingPage::go(const QString& location) {
  // Outside a router the call does nothing.
  if (router::Router* router = router::Router::of(this)) router->go(location);
}

void LandingPage::openSitePage(const QString& page, const QString& title) {
  router::Router* router = router::Router::of(this);
  if (!router) return;
  // The factory captures the container and not the page, so creating the legal page does not
  // depend on this widget still being there. The address is worked out now, with the brightness at
  // the time of the click.
  ProviderContainer* container = &container_;
  const QString url = sitePageAddress(page, dark());
  router->pushWidget([container, url, title] { return new LegalPage(*container, url, title); },
                     QStringLiteral("legal"));
}

// Gathers several changes into one build on the next turn of the event loop. The delay matters
// because build deletes the top bar at once, which must not happen inside a click handler of one
// of the bar's own buttons. Before the first build there is nothing to replace, and that build
// will read the current values anyway.
void LandingPage::scheduleRebuild() {
  if (rebuildPending_ || builtLayout_ < 0) return;
  rebuildPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before build, so a change that arrives during the build can schedule another one.
    rebuildPending_ = false;
    build();
  });
}

void LandingPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The brightness can change while the theme mode stays the same, for instance in system mode.
  // Comparing it with the built one ignores palette changes that do not switch between light and
  // dark.
  if (event->type() == QEvent::PaletteChange && dark() != builtDark_) scheduleRebuild();
}

// Packs each width decision of a build into one bit, so two widths with the same key give the same
// page and need no rebuild. A new breakpoint in a build step needs its own bit here, or resizing
// across it would leave the old arrangement. The key is zero or more, which leaves negative values
// of builtLayout_ to mean that nothing is built yet.
int LandingPage::layoutKey(double screenWidth) {
  // Must match the margins in buildColumn. The section width drops at the step: 599 gives 599 - 40
  // = 559, while 600 gives 600 - 80 = 520.
  const double side = screenWidth < 600 ? 20 : 40;
  const double section = std::min(1200.0, screenWidth - 2 * side);
  return (compactTopBar(screenWidth) ? 1 : 0) | (brokenHeadlines(screenWidth) ? 2 : 0) |
         (heroSideBySide(section) ? 4 : 0) | (heroSmallType(section) ? 8 : 0) |
         (philosophySideBySide(section) ? 16 : 0) | (screenWidth < 600 ? 32 : 0);
}

void LandingPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Built inside the event, so the page has its content before it first paints. Later resizes
  // rebuild when they cross a breakpoint; within one arrangement the layouts adapt by themselves.
  if (builtLayout_ < 0) {
    build();
  } else if (layoutKey(width()) != builtLayout_) {
    scheduleRebuild();
  }
  // Put off until the layouts have had a turn to move the sections, since a reveal depends on
  // where they end up.
  QTimer::singleShot(0, this, [this] { checkReveals(); });
}

// Watches the content and the hero of a first build that still has sections waiting. Once
// belowFold is empty, paints pass straight through.
bool LandingPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && p_->belowFold) {
    if (watched == p_->hero) {
      // The revealed hero has painted: the sections below the first screen follow.
      p_->heroPainted = true;
      // Deferred because adding widgets does not belong inside a paint event. If the reveal is
      // still running, the callback in addSection starts the build instead.
      if (shown_[0]) QTimer::singleShot(0, this, [this] { buildBelowFold(); });
    } else if (watched == scroll_->widget() && !belowFoldFallback_) {
      // A hero that never comes on screen (a window too low for it) holds nothing back long.
      belowFoldFallback_ = true;
      // Counted from the content's first paint and started once. If the hero was on time, the
      // timer finds belowFold empty and changes nothing.
      QTimer::singleShot(1500, this, [this] { buildBelowFold(); });
    }
  }
  // The event is observed and not consumed, so the widget still paints.
  return QWidget::eventFilter(watched, event);
}

// Can be called several times for one build: by repeated paints of the hero, by the end of its
// reveal and by the fallback timer.
void LandingPage::buildBelowFold() {
  // Emptying the member before running the function makes the first call do the work and each
  // later one return early.
  auto rest = std::exchange(p_->belowFold, {});
  if (!rest) return;
  rest();
  // The page now has its full height, so the bar that was forced on to reserve its width can
  // follow the real need again.
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // On a tall window some of the new sections may already be in view without any scrolling.
  checkReveals();
}

void LandingPage::checkReveals() {
  for (const QPointer<RevealSection>& section : p_->sections) {
    if (section) section->check();
  }
}

// Takes a snapshot of language, theme and width, builds a new top bar and content from it, then
// swaps the content into the scroll area. The built values are recorded first, so later events
// compare against this build.
void LandingPage::build() {
  BuildContext ctx;
  ctx.ko = korean();
  ctx.isDark = dark();
  ctx.theme = ThemeScope::of(this);
  // A page without a width yet is built as if it were 1280 wide.
  ctx.screenWidth = width() > 0 ? width() : 1280;
  ctx.compact = compactTopBar(ctx.screenWidth);
  ctx.broken = brokenHeadlines(ctx.screenWidth);
  // Has to be read before builtLayout_ gets its new value below, which is never negative.
  const bool firstBuild = builtLayout_ < 0;
  builtDark_ = ctx.isDark;
  builtLayout_ = layoutKey(ctx.screenWidth);
  builtLocale_ = container_.read(localeProvider);
  // Saved before the old content is taken out, because the swap changes the scroll bar's range and
  // value.
  const int scrollValue = scroll_->verticalScrollBar()->value();

  // The hero's pictures decode while the top bar and the hero are built.
  if (options_.picturesInBackground) DevicePicture::startLoading(ctx.isDark);
  buildTopBar(ctx);
  // Runs before the sections and before belowFold copies ctx: it fills in the content and column
  // pointers that they use.
  buildColumn(ctx);
  buildHero(ctx);
  // Everything below the hero, built at once or after the first paint.
  auto belowFold = [this, ctx] {
    // These steps work on a copy of ctx, so when they run later they still use the language, theme
    // and width the hero was built with. The order of the calls is the order on the page.
    buildPhilosophy(ctx);
    buildFeatures(ctx);
    buildPersonas(ctx);
    buildFooter(ctx);
  };
  // The first build shows the top of the page as soon as it can: the sections below it are
  // out of view (and unrevealed) until the page scrolls.
  // The hero comes first: its reveal waits for its pictures, and the rest is built once it is
  // on the screen, after its fade (which building them would hold up); meanwhile the scroll bar
  // the whole page has keeps the hero at its final width.
  if (firstBuild && options_.belowFoldAfterFirstPaint) {
    p_->belowFold = std::move(belowFold);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ctx.content->installEventFilter(this);
    // The filters are installed before the content goes into the scroll area, so the first paint
    // of either widget is seen.
    if (p_->hero) p_->hero->installEventFilter(this);
  } else {
    belowFold();
  }

  // setWidget would delete the previous content on the spot. Taking it out first hands it to this
  // function, and deleteLater keeps it alive until control is back in the event loop.
  QWidget* old = scroll_->takeWidget();
  scroll_->setWidget(ctx.content);
  if (old) old->deleteLater();
  // The new content gets its height when its layout runs, so the old position is restored a turn
  // later; set right away, it could be cut to a range that is still too short. The scroll bar
  // limits the value if the new page is shorter.
  QTimer::singleShot(0, this, [this, scrollValue] {
    scroll_->verticalScrollBar()->setValue(scrollValue);
    checkReveals();
  });
}

void LandingPage::buildTopBar(const BuildContext& ctx) {
  const bool ko = ctx.ko;
  const bool compact = ctx.compact;
  const ThemeData& theme = ctx.theme;
  const AppSemanticColors& colors = theme.colors();
  // Deleting the old bar also takes it out of the page's layout; on the first build the pointer is
  // null and the delete does nothing.
  delete topBar_;
  topBar_ = new QWidget(this);
  topBar_->setObjectName(QStringLiteral("landing.topBar"));
  topBar_->setAutoFillBackground(true);
  QPalette barPalette = topBar_->palette();
  barPalette.setColor(QPalette::Window, theme.appBar);
  topBar_->setPalette(barPalette);
  topBar_->setFixedHeight(compact ? 56 : 64);
  // The bar never holds the window wider: a narrow window rebuilds it compact.
  topBar_->setMinimumWidth(1);
  topBar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* bar = new QHBoxLayout(topBar_);
  bar->setContentsMargins(compact ? 12 : 24, 0, compact ? 12 : 24, 0);
  bar->setSpacing(compact ? 4 : 8);
  auto* title = textLabel(topBar_, QStringLiteral("Vantrel"), compact ? 18 : 20, QFont::Bold,
                          colors.textPrimary, Qt::AlignLeft | Qt::AlignVCenter, "landing.title");
  // The title gives way first when space is short: its natural width is ignored, it stays on one
  // line, and it can shrink to 40 pixels while the buttons keep their size.
  title->setWordWrap(false);
  title->setMinimumWidth(40);
  title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(title, 1);
  auto* language = new QToolButton(topBar_);
  language->setObjectName(QStringLiteral("landing.language"));
  language->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  language->setAutoRaise(true);
  language->setCursor(Qt::PointingHandCursor);
  language->setIcon(AppIcons::icon(QStringLiteral("language"), colors.textPrimary, 20));
  // Shows the language in use, not the one a click switches to.
  language->setText(ko ? QStringLiteral("한") : QStringLiteral("EN"));
  // The click changes just the stored locale. The new texts come from the listener in the
  // constructor, which schedules a rebuild.
  connect(language, &QToolButton::clicked, this,
          [this] { spawn(container_.notifier(localeProvider)->toggle()); });
  bar->addWidget(language);
  // A compact bar keeps the title, the language and the start button. Leaving out the login button
  // costs no route, since the start button goes to the same location.
  if (!compact) {
    auto* themeButton = new QToolButton(topBar_);
    themeButton->setObjectName(QStringLiteral("landing.theme"));
    themeButton->setAutoRaise(true);
    themeButton->setToolTip(QStringLiteral("Theme"));
    themeButton->setCursor(Qt::PointingHandCursor);
    themeButton->setPopupMode(QToolButton::InstantPopup);
    // Read once per build; a change of mode rebuilds the bar, which keeps the icon current.
    const ThemeMode mode = container_.read(themeModeProvider);
    const QString modeIcon = mode == ThemeMode::dark    ? QStringLiteral("dark_mode")
                             : mode == ThemeMode::light ? QStringLiteral("light_mode")
                                                        : QStringLiteral("brightness_auto");
    themeButton->setIcon(AppIcons::icon(modeIcon, colors.textPrimary, 20));
    auto* menu = new QMenu(themeButton);
    menu->setObjectName(QStringLiteral("landing.themeMenu"));
    const std::pair<const char*, ThemeMode> entries[] = {
        {"Light", ThemeMode::light}, {"Dark", ThemeMode::dark}, {"Auto", ThemeMode::system}};
    for (const auto& [label, value] : entries) {
      // A plain copy for the lambda to capture by value: structured bindings cannot be captured
      // before C++20, and the array is gone when the menu is used.
      const ThemeMode chosen = value;
      menu->addAction(QString::fromLatin1(label), this, [this, chosen] {
        spawn(container_.notifier(themeModeProvider)->setThemeMode(chosen));
      });
    }
    themeButton->setMenu(menu);
    bar->addWidget(themeButton);
    auto* guide =
        flatButton(topBar_, pick(ko, QStringLiteral("유저가이드"), QStringLiteral("UserGuide")),
                   "landing.guide", colors.textPrimary);
    // The captured language picks both the document and its title; switching language builds a new
    // button with the new value.
    connect(guide, &QPushButton::clicked, this, [this, ko] {
      openSitePage(ko ? QStringLiteral("manual_ko.html") : QStringLiteral("manual_en.html"),
                   pick(ko, QStringLiteral("유저가이드"), QStringLiteral("UserGuide")));
    });
    bar->addWidget(guide);
    auto* developer =
        flatButton(topBar_, pick(ko, QStringLiteral("개발자"), QStringLiteral("Developer")),
                   "landing.developer", colors.textPrimary);
    connect(developer, &QPushButton::clicked, this, [this, ko] {
      openSitePage(ko ? QStringLiteral("developer.html") : QStringLiteral("developer_en.html"),
                   pick(ko, QStringLiteral("개발자"), QStringLiteral("Developer")));
    });
    bar->addWidget(developer);
    auto* login = flatButton(topBar_, pick(ko, QStringLiteral("로그인"), QStringLiteral("Login")),
                             "landing.login", colors.textPrimary);
    connect(login, &QPushButton::clicked, this, [this] { go(QStringLiteral("/login")); });
    bar->addWidget(login);
  }
  auto* start =
      filledButton(topBar_, pick(ko, QStringLiteral("시작하기"), QStringLiteral("Get Started")),
                   "landing.getStarted", theme, compact);
  connect(start, &QPushButton::clicked, this, [this] { go(QStringLiteral("/login")); });
  bar->addWidget(start);
  // The constructor installed a QVBoxLayout, so the cast holds. Index 0 puts the bar above the
  // scroll area, which has been in the layout since construction.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, topBar_);
}

// Creates the empty content and resets the state that belongs to one build. The content has no
// parent until build gives it to the scroll area.
void LandingPage::buildColumn(BuildContext& ctx) {
  auto* content = new QWidget();
  content->setObjectName(QStringLiteral("landing.content"));
  auto* column = new QVBoxLayout(content);
  // The same margin rule as in layoutKey; the two must change together.
  const int side = ctx.screenWidth < 600 ? 20 : 40;
  column->setContentsMargins(side, ctx.compact ? 24 : 40, side, 24);
  column->setSpacing(ctx.compact ? 56 : 88);
  // This stretch stays the last item and takes up spare height on a tall window. Sections and
  // footer are inserted just before it.
  column->addStretch(1);
  p_->sections.clear();
  // Drops sections still waiting from an earlier build: their copied context points into content
  // that is about to be replaced.
  p_->belowFold = {};
  p_->heroPainted = false;
  ctx.content = content;
  ctx.column = column;
  // A page 1280 wide gives 1280 - 80 = 1200, the upper limit; 800 gives 720 and 500 gives 460.
  ctx.sectionWidth = std::min(1200.0, ctx.screenWidth - 2 * side);
}

// Adds an empty section at the end of the column and returns it to be filled through body(). The
// index picks the entry of shown_, so a section needs the same index in every build and no two may
// share one.
RevealSection* LandingPage::addSection(const BuildContext& ctx, int index, const char* name,
                                       int delay) {
  auto* s = new RevealSection(
      name, delay, shown_[index], options_.animate,
      [this, index] {
        // Stored on the page and not in the section, so the state is still there after a rebuild
        // has deleted the section.
        shown_[index] = true;
        // The hero's fade has ended: what waits for it follows.
        if (index == 0 && p_->belowFold && p_->heroPainted) {
          QTimer::singleShot(0, this, [this] { buildBelowFold(); });
        }
      },
      ctx.content);
  s->setMaximumWidth(1200);
  // The section's height depends on its width because its texts wrap, and the policy has to say so
  // for the layout to ask for it.
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  s->setSizePolicy(policy);
  p_->sections.push_back(s);
  // Centred, at most 1200 wide, before the column's closing stretch.
  auto* row = new QHBoxLayout();
  row->setSpacing(0);
  row->addStretch(1);
  // At 1000 to 1 the section takes nearly all the width until it reaches its maximum; on a wider
  // page the two side stretches share the rest equally.
  row->addWidget(s, 1000);
  row->addStretch(1);
  // With the closing stretch at index count - 1, inserting there puts the row right before it.
  ctx.column->insertLayout(ctx.column->count() - 1, row);
  return s;
}

// Builds the text and the device picture, beside each other or stacked, and decides whether the
// hero may appear yet. As section 0, its reveal is the one that the sections below wait for.
void LandingPage::buildHero(const BuildContext& ctx) {
  const bool ko = ctx.ko;
  const bool compact = ctx.compact;
  const ThemeData& theme = ctx.theme;
  const AppSemanticColors& colors = theme.colors();
  RevealSection* hero = addSection(ctx, 0, "landing.section.hero", 0);
  const bool sideBySide = heroSideBySide(ctx.sectionWidth);
  const bool small = heroSmallType(ctx.sectionWidth);
  // One box layout with a chosen direction serves both arrangements, so the items are added the
  // same way in each.
  auto* row = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  row->setSpacing(sideBySide ? 40 : 32);
  hero->body()->addLayout(row);
  auto* text = new QVBoxLayout();
  text->setSpacing(18);
  const Qt::Alignment align = sideBySide ? Qt::AlignLeft : Qt::AlignHCenter;
  auto* badge = textLabel(hero,
                          pick(ko, QStringLiteral("나의 첫 12주를 오늘 설계하세요"),
                               QStringLiteral("Design your first cycle today")),
                          13, QFont::DemiBold, theme.primary, Qt::AlignCenter, "landing.badge");
  // The badge keeps to the size of its text, so the rounded background fits closely around it
  // instead of filling the column.
  badge->setWordWrap(false);
  badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; "
                                      "border-radius: 14px; padding: 5px 14px; }")
                           .arg(faded(theme.primary, 0.1).name(QColor::HexArgb),
                                faded(theme.primary, 0.35).name(QColor::HexArgb)));
  text->addWidget(badge, 0, align);
  // The size is 52 in a wide section; small type gives 40, or 32 when the page is compact too.
  auto* headline = textLabel(hero,
                             pick(ko, QStringLiteral("1년을 12주로 사는 법"),
                                  QStringLiteral("Live a year in just 12 weeks")),
                             small ? (compact ? 32 : 40) : 52, QFont::ExtraBold, colors.textPrimary,
                             align, "landing.headline");
  text->addWidget(headline);
  auto* body = textLabel(
      hero,
      pick(ko,
           QStringLiteral("연간 계획의 막막함을 12주의 실행 리듬으로 바꾸세요. 목표 설정, 주간 "
                          "실행, 회고, 다음 사이클까지 한 흐름으로 이어집니다."),
           QStringLiteral("Replace vague annual goals with a focused 12-week rhythm: set the "
                          "goal, execute each week, review what changed, and carry the signal "
                          "into the next cycle.")),
      small ? 15 : 17, QFont::Normal, colors.textSecondary, align);
  text->addWidget(body);
  auto* cta = new GradientButton(
      pick(ko, QStringLiteral("나의 첫 12주 설계하기"), QStringLiteral("Design Your First Cycle")),
      options_.animate, hero);
  connect(cta, &QAbstractButton::clicked, this, [this] { go(QStringLiteral("/login")); });
  text->addSpacing(6);
  text->addWidget(cta, 0, align);
  // Beside a taller picture the text column has height to spare. The stretch collects it at the
  // bottom instead of letting it spread between the texts.
  if (sideBySide) text->addStretch(1);
  row->addLayout(text, 1);
  auto* picture = new DevicePicture(ko, ctx.isDark, options_.picturesInBackground, hero);
  row->addWidget(picture, 1, sideBySide ? Qt::AlignVCenter : Qt::AlignHCenter);
  // The hero appears with its pictures, never with their empty frames.
  if (!shown_[0] && !picture->ready()) {
    // Held before whenReady is called, because that call may run the callback at once and a hold
    // set after it would stay. A hero that was shown before a rebuild is not held again.
    hero->setHeld(true);
    QPointer<RevealSection> held(hero);
    picture->whenReady([held] {
      if (held) held->setHeld(false);
    });
  }
  p_->hero = hero;
}

// Sets the text beside or above a card with the steps of the cycle, using its own breakpoint
// rather than the hero's.
void LandingPage::buildPhilosophy(const BuildContext& ctx) {
  const bool ko = ctx.ko;
  const bool compact = ctx.compact;
  const bool isDark = ctx.isDark;
  const ThemeData& theme = ctx.theme;
  const AppSemanticColors& colors = theme.colors();
  RevealSection* philosophy = addSection(ctx, 1, "landing.section.philosophy", 80);
  const bool sideBySide = philosophySideBySide(ctx.sectionWidth);
  auto* row = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  row->setSpacing(32);
  philosophy->body()->addLayout(row);
  auto* text = new QVBoxLayout();
  text->setSpacing(10);
  text->addWidget(sectionLabel(
      philosophy, pick(ko, QStringLiteral("12주의 철학"), QStringLiteral("The 12-Week Philosophy")),
      theme.primary, Qt::AlignLeft));
  text->addWidget(textLabel(philosophy,
                            pick(ko,
                                 QStringLiteral("왜 연간 계획은 항상 실패할까요?\n'1년'은 "
                                                "인간이 몰입하기엔 너무 긴 시간입니다."),
                                 QStringLiteral("Why do annual plans always fail?\nA year is too "
                                                "long for humans to stay focused.")),
                            compact ? 24 : 30, QFont::Bold, colors.textPrimary, Qt::AlignLeft,
                            "landing.philosophyHeadline"));
  text->addSpacing(6);
  for (const QString& line : philosophyLines(ko)) {
    // An empty entry in the text stands for a paragraph break and becomes extra space instead of
    // an empty label.
    if (line.isEmpty()) {
      text->addSpacing(12);
      continue;
    }
    text->addWidget(textLabel(philosophy, line, 15, QFont::Normal, colors.textSecondary));
  }
  text->addStretch(1);
  row->addLayout(text, 1);
  auto* diagram = new CardPanel(philosophy, 20);
  diagram->setObjectName(QStringLiteral("landing.cycleDiagram"));
  auto* d = new QVBoxLayout(diagram);
  d->setContentsMargins(24, 24, 24, 24);
  d->setSpacing(18);
  d->addWidget(textLabel(diagram,
                         pick(ko, QStringLiteral("1년 = 4 × (12주 몰입 + 1주 전략)"),
                              QStringLiteral("1 Year = 4 × (Oblen Flow + 1w Strategy)")),
                         17, QFont::Bold, colors.textPrimary, Qt::AlignCenter));
  auto* chips = new FlowRow(8, diagram);
  const auto& steps = cycleSteps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const CycleStep& step = steps[i];
    const QColor color = isDark ? step.dark : step.light;
    // Created without a parent, since adding it to the flow row makes it that row's child.
    auto* chip = new QWidget();
    auto* chipLayout = new QHBoxLayout(chip);
    chipLayout->setContentsMargins(12, 8, 14, 8);
    chipLayout->setSpacing(6);
    auto* icon = new QLabel(chip);
    // Drawn for the screen's pixel ratio at build time, so the icon stays sharp on a scaled
    // display.
    icon->setPixmap(AppIcons::pixmap(step.icon, color, 18, devicePixelRatioF()));
    chipLayout->addWidget(icon);
    auto* label = textLabel(chip, pick(ko, step.labelKo, step.labelEn), 13, QFont::DemiBold, color);
    label->setWordWrap(false);
    chipLayout->addWidget(label);
    chip->setObjectName(QStringLiteral("landing.step"));
    // A plain QWidget paints no style sheet background unless this attribute is set.
    chip->setAttribute(Qt::WA_StyledBackground, true);
    // The dot of the object name is escaped, or the selector would read what follows it as a
    // class. Selecting by name also keeps the border and fill off the labels inside the chip.
    chip->setStyleSheet(
        QStringLiteral("QWidget#landing\\.step { background: %1; border: 1px solid "
                       "%2; border-radius: 18px; }")
            .arg(faded(color, 0.1).name(QColor::HexArgb), faded(color, 0.4).name(QColor::HexArgb)));
    chips->add(chip);
    // Arrows go between steps and not after the last, so 4 steps give 7 children. Each arrow is a
    // child of its own and may wrap to the next line.
    if (i + 1 < steps.size()) {
      auto* arrow = new QLabel();
      arrow->setPixmap(AppIcons::pixmap(QStringLiteral("arrow_forward"), colors.textMuted, 18,
                                        devicePixelRatioF()));
      chips->add(arrow);
    }
  }
  d->addWidget(chips);
  auto* loop = new QLabel(diagram);
  loop->setPixmap(AppIcons::pixmap(QStringLiteral("loop"), theme.primary, 30, devicePixelRatioF()));
  d->addWidget(loop, 0, Qt::AlignHCenter);
  row->addWidget(diagram, 1, Qt::AlignVCenter);
}

// Puts two groups into one section, the feature cards and the preview cards with a divider between
// them, so both appear with a single reveal.
void LandingPage::buildFeatures(const BuildContext& ctx) {
  const bool ko = ctx.ko;
  const bool compact = ctx.compact;
  const bool broken = ctx.broken;
  const bool isDark = ctx.isDark;
  const ThemeData& theme = ctx.theme;
  const AppSemanticColors& colors = theme.colors();
  RevealSection* features = addSection(ctx, 2, "landing.section.features", 120);
  QVBoxLayout* f = features->body();
  f->setSpacing(14);
  addCentredHeading(f, features, theme, compact,
                    pick(ko, QStringLiteral("해결책"), QStringLiteral("The How")),
                    broken ? pick(ko, QStringLiteral("실행에만 몰입하는\n12주 루틴"),
                                  QStringLiteral("A 12-week routine\nbuilt for execution."))
                           : pick(ko, QStringLiteral("실행에만 몰입하는 12주 루틴"),
                                  QStringLiteral("A 12-week routine built for execution.")),
                    "landing.featuresHeadline");
  f->addSpacing(14);
  // The name has two overloads: with a width it gives the grid its arrangement, without arguments
  // it lists the cards. The grid is given the function, so it can work out the arrangement for a
  // new width without a rebuild.
  auto* cards = new WrapGrid([](double w) { return featureCards(w); }, 24, features);
  int n = 0;
  for (const FeatureCard& card : landing::featureCards()) {
    auto* panel = new CardPanel(nullptr);
    panel->setObjectName(QStringLiteral("landing.feature.%1").arg(n++));
    auto* p = new QVBoxLayout(panel);
    p->setContentsMargins(22, 22, 22, 22);
    p->setSpacing(10);
    auto* icon = new QLabel(panel);
    icon->setFixedSize(48, 48);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(AppIcons::pixmap(card.icon, card.accent, 26, devicePixelRatioF()));
    icon->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 12px; }")
                            .arg(faded(card.accent, 0.14).name(QColor::HexArgb)));
    p->addWidget(icon);
    p->addWidget(textLabel(panel, pick(ko, card.titleKo, card.titleEn), 17, QFont::Bold,
                           colors.textPrimary));
    p->addWidget(textLabel(panel, pick(ko, card.textKo, card.textEn), 14, QFont::Normal,
                           colors.textSecondary));
    // Cards can be taller than their own content; the stretch keeps icon and texts at the top.
    p->addStretch(1);
    cards->add(panel);
  }
  f->addWidget(cards);
  f->addSpacing(48);
  auto* divider = new QFrame(features);
  divider->setFixedHeight(1);
  divider->setStyleSheet(QStringLiteral("QFrame { background: %1; border: none; }")
                             .arg(colors.borderSubtle.name(QColor::HexArgb)));
  f->addWidget(divider);
  f->addSpacing(48);
  addCentredHeading(
      f, features, theme, compact,
      pick(ko, QStringLiteral("이렇게 달라집니다"), QStringLiteral("See the Difference")),
      broken ? pick(ko, QStringLiteral("12주의 여정,\n한눈에 설계하세요"),
                    QStringLiteral("Design Your 12-Week\nJourney at a Glance"))
             : pick(ko, QStringLiteral("12주의 여정, 한눈에 설계하세요"),
                    QStringLiteral("Design Your 12-Week Journey at a Glance")),
      "landing.previewHeadline");
  f->addSpacing(14);
  auto* previews = new WrapGrid([](double w) { return landing::previewCards(w); }, 20, features);
  for (const PreviewCard& card : landing::previewCards()) {
    auto* panel = new CardPanel(nullptr);
    panel->setObjectName(QStringLiteral("landing.preview.") + card.image);
    auto* p = new QVBoxLayout(panel);
    p->setContentsMargins(12, 12, 12, 16);
    p->setSpacing(10);
    p->addWidget(new PreviewImage(card.image, isDark, options_.picturesInBackground, panel));
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(8);
    // Makes a new label on each call, because one widget cannot stand on both sides of the title.
    const auto dot = [&] {
      auto* d = new QLabel(panel);
      d->setFixedSize(6, 6);
      d->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 3px; }")
                           .arg(card.accent.name(QColor::HexArgb)));
      return d;
    };
    titleRow->addWidget(dot(), 0, Qt::AlignVCenter);
    auto* cardTitle = textLabel(panel, pick(ko, card.titleKo, card.titleEn), 15, QFont::Bold,
                                colors.textPrimary, Qt::AlignCenter);
    // Room for two lines: a line spacing of 18, for example, gives 38. A longer title is cut off
    // instead of making the card taller.
    cardTitle->setMaximumHeight(QFontMetrics(cardTitle->font()).lineSpacing() * 2 + 2);
    titleRow->addWidget(cardTitle, 1);
    titleRow->addWidget(dot(), 0, Qt::AlignVCenter);
    p->addLayout(titleRow);
    p->addWidget(textLabel(panel, pick(ko, card.textKo, card.textEn), 13, QFont::Normal,
                           colors.textSecondary, Qt::AlignCenter));
    p->addStretch(1);
    previews->add(panel);
  }
  f->addWidget(previews);
}

void LandingPage::buildPersonas(const BuildContext& ctx) {
  const bool ko = ctx.ko;
  const bool compact = ctx.compact;
  const ThemeData& theme = ctx.theme;
  const AppSemanticColors& colors = theme.colors();
  RevealSection* personas = addSection(ctx, 3, "landing.section.personas", 160);
  QVBoxLayout* f = personas->body();
  f->setSpacing(14);
  addCentredHeading(f, personas, theme, compact,
                    pick(ko, QStringLiteral("증명"), QStringLiteral("The Proof")),
                    pick(ko, QStringLiteral("당신의 상황에 맞는 12주 루틴을 확인해보세요"),
                         QStringLiteral("See the 12-week routine in your own context")));
  f->addWidget(textLabel(personas,
                         pick(ko,
                              QStringLiteral("읽기 전용 샘플로 실제 데이터 흐름을 먼저 확인하고, "
                                             "내 플래너는 안전하게 따로 설계하세요."),
                              QStringLiteral("Preview real planning flows in read-only mode, "
                                             "then create your own planner safely.")),
                         15, QFont::Normal, colors.textSecondary, Qt::AlignHCenter));
  f->addSpacing(14);
  constexpr int inset = PersonaCardWidget::kInset;
  // Each card widget is wider than its card by the inset on both sides, so the cell grows by twice
  // the inset and the gap shrinks by the same amount. With an inset of 4, a card of 300 and a gap
  // of 20, cells are 308 wide and 12 apart, and the visible cards are still 20 apart. The inset
  // must not exceed half the gap.
  auto* grid = new WrapGrid(
      [](double w) {
        CardArrangement a;
        a.columns = personasPerRow(w);
        a.cardWidth = personaCardWidth(w) + 2 * inset;
        return a;
      },
      int(kPersonaGap) - 2 * inset, personas);
  for (const PersonaCard& card : personaCards()) {
    const QString location = personaDemoLocation(card, ko);
    const PictureRef picture{card.background, false, options_.picturesInBackground};
    grid->add(new PersonaCardWidget(
        card, ko, options_.animate,
        [picture](QWidget* waiter) {
          // A soft picture: drawn small and stretched back. Made once: the card repaints
          // on every step of its hover and pulse animations.
          PreviewPicture& p = picture.get(waiter);
          // Until the picture is there the card gets a null pixmap, and nothing is cached, so a
          // later paint tries again.
          if (p.pixmap.isNull()) return QPixmap();
          if (p.soft.isNull()) {
            // A tenth of each side, so 1600 x 900 becomes 160 x 90. It is stored through the
            // reference, since a local copy would be lost and the scaling repeated on each
            // repaint.
            p.soft = p.pixmap.scaled(p.pixmap.size() / 10, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
          }
          return p.soft;
        },
        [this, location] { go(location); }));
  }
  f->addWidget(grid);
}

void LandingPage::buildFooter(const BuildContext& ctx) {
  const bool ko = ctx.ko;
  const AppSemanticColors& colors = ctx.theme.colors();
  auto* footer = new QWidget(ctx.content);
  footer->setObjectName(QStringLiteral("landing.footer"));
  auto* f = new QVBoxLayout(footer);
  f->setContentsMargins(0, 8, 0, 8);
  f->setSpacing(8);
  auto* links = new QHBoxLayout();
  links->setSpacing(6);
  links->addStretch(1);
  // Takes separate texts for the button and the opened page, since the English button uses a
  // shorter form than the page's title. The handler copies both strings because the arguments are
  // gone by the time of a click.
  const auto link = [&](const QString& text, const char* name, const QString& page,
                        const QString& pageTitle) {
    auto* button = flatButton(footer, text, name, colors.textSecondary);
    QFont small = button->font();
    small.setPixelSize(12);
    button->setFont(small);
    connect(button, &QPushButton::clicked, this,
            [this, page, pageTitle] { openSitePage(page, pageTitle); });
    links->addWidget(button);
  };
  link(pick(ko, QStringLiteral("이용약관"), QStringLiteral("Terms")), "landing.footer.terms",
       ko ? QStringLiteral("terms_ko.html") : QStringLiteral("terms_en.html"),
       pick(ko, QStringLiteral("이용약관"), QStringLiteral("Terms of Service")));
  links->addWidget(textLabel(footer, QStringLiteral("·"), 16, QFont::Bold, colors.textMuted));
  link(pick(ko, QStringLiteral("개인정보처리방침"), QStringLiteral("Privacy")),
       "landing.footer.privacy",
       ko ? QStringLiteral("privacy_ko.html") : QStringLiteral("privacy_en.html"),
       pick(ko, QStringLiteral("개인정보처리방침"), QStringLiteral("Privacy Policy")));
  links->addStretch(1);
  f->addLayout(links);
  auto* copyright =
      textLabel(footer,
                pick(ko, QStringLiteral("© 2026 Meridel. 모든 권리 보유."),
                     QStringLiteral("© 2026 Meridel. All rights reserved.")),
                11, QFont::Normal, colors.textMuted, Qt::AlignCenter, "landing.footer.copyright");
  copyright->setWordWrap(false);
  f->addWidget(copyright);
  // Goes in front of the closing stretch like the sections, so it has to be added after them to
  // end up below them.
  ctx.column->insertWidget(ctx.column->count() - 1, footer);
}

}  // namespace vt
