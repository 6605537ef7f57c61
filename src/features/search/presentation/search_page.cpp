/*
 * Builds the search screen: an app bar with the query field above a stack of pages, one for each
 * kind of search state. Typing goes to the search notifier, and the outcome comes back through a
 * subscription that calls render(), which reads the state afresh and picks the page. Texts that
 * depend on the language alone are set by retranslate(), colours by applyTheme(). The constructor
 * makes the widgets first, then connects signals and subscriptions, and finally runs these methods
 * once so that the screen is complete before anything changes.
 */
#include "features/search/presentation/search_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/services/category_names_service.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/copyright_footer.h"
#include "features/demo/presentation/demo_mode_banner.h"
#include "features/search/application/search_providers.h"
#include "features/search/application/search_result_format.h"
#include "features/search/domain/planner_search_query.h"
#include "features/search/presentation/search_result_list.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

// Plain pointers into the page's widget tree. Qt's parent-child ownership frees the widgets; this
// struct owns none of them.
struct SearchPage::Widgets {
  QWidget* appBar = nullptr;
  QToolButton* back = nullptr;
  QLineEdit* field = nullptr;
  QToolButton* clear = nullptr;
  QLabel* icon = nullptr;
  QStackedWidget* area = nullptr;
  QLabel* prompt = nullptr;
  QWidget* promptPage = nullptr;
  QWidget* loadingPage = nullptr;
  QLabel* failure = nullptr;
  QWidget* failurePage = nullptr;
  QLabel* noResults = nullptr;
  QWidget* noResultsPage = nullptr;
  QWidget* resultsPage = nullptr;
  QLabel* header = nullptr;
  QScrollArea* scroll = nullptr;
  SearchResultList* list = nullptr;
  // An empty object until the stored names have loaded, so render() can pass it on at any time.
  Json customNames = Json::object();
};

namespace {

// Wraps `child` in a new page that takes ownership of it. The equal stretches above and below keep
// it in the vertical middle.
QWidget* centred(QWidget* parent, QWidget* child) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->addStretch(1);
  child->setParent(page);
  layout->addWidget(child, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  return page;
}

// The label has no parent yet: the caller must hand it to centred() or another owner.
QLabel* centredLabel(const char* name) {
  auto* l = new QLabel();
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  QFont f = l->font();
  f.setPixelSize(14);
  l->setFont(f);
  return l;
}

}  // namespace

SearchPage::SearchPage(ProviderContainer& container, std::optional<QString> q, QWidget* parent)
    : QWidget(parent), container_(container), w_(new Widgets) {
  setObjectName(QStringLiteral("search.page"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  w_->appBar = new QWidget(this);
  w_->appBar->setObjectName(QStringLiteral("search.appBar"));
  w_->appBar->setAutoFillBackground(true);
  w_->appBar->setFixedHeight(56);
  auto* bar = new QHBoxLayout(w_->appBar);
  bar->setContentsMargins(8, 0, 12, 0);
  bar->setSpacing(4);
  w_->back = new QToolButton(w_->appBar);
  w_->back->setObjectName(QStringLiteral("search.back"));
  w_->back->setAutoRaise(true);
  w_->back->setIconSize(QSize(24, 24));
  w_->back->setFixedSize(40, 40);
  w_->back->setCursor(Qt::PointingHandCursor);
  bar->addWidget(w_->back);
  w_->field = new QLineEdit(w_->appBar);
  w_->field->setObjectName(QStringLiteral("search.field"));
  w_->field->setFrame(false);
  QFont fieldFont = w_->field->font();
  fieldFont.setPixelSize(17);
  w_->field->setFont(fieldFont);
  // Set before textChanged is connected, so the initial text does not reach the notifier from
  // here; the timer further down sends it.
  w_->field->setText(q.value_or(QString()));
  bar->addWidget(w_->field, 1);
  w_->clear = new QToolButton(w_->appBar);
  w_->clear->setObjectName(QStringLiteral("search.clear"));
  w_->clear->setAutoRaise(true);
  w_->clear->setIconSize(QSize(20, 20));
  w_->clear->setFixedSize(36, 36);
  w_->clear->setCursor(Qt::PointingHandCursor);
  bar->addWidget(w_->clear);
  w_->icon = new QLabel(w_->appBar);
  w_->icon->setObjectName(QStringLiteral("search.icon"));
  w_->icon->setFixedSize(36, 36);
  w_->icon->setAlignment(Qt::AlignCenter);
  bar->addWidget(w_->icon);
  layout->addWidget(w_->appBar);
  layout->addWidget(new DemoModeBanner(container, this));

  w_->area = new QStackedWidget(this);
  w_->prompt = centredLabel("search.prompt");
  w_->promptPage = centred(w_->area, w_->prompt);
  auto* spinner = new QProgressBar();
  spinner->setObjectName(QStringLiteral("search.loading"));
  // An empty range makes the bar a busy indicator without a percentage.
  spinner->setRange(0, 0);
  spinner->setTextVisible(false);
  spinner->setFixedWidth(160);
  w_->loadingPage = centred(w_->area, spinner);
  w_->failure = centredLabel("search.failure");
  w_->failurePage = centred(w_->area, w_->failure);
  w_->noResults = centredLabel("search.noResults");
  w_->noResultsPage = centred(w_->area, w_->noResults);
  w_->resultsPage = new QWidget(w_->area);
  auto* resultsLayout = new QVBoxLayout(w_->resultsPage);
  resultsLayout->setContentsMargins(0, 0, 0, 0);
  resultsLayout->setSpacing(0);
  w_->header = new QLabel(w_->resultsPage);
  w_->header->setObjectName(QStringLiteral("search.header"));
  w_->header->setContentsMargins(16, 12, 16, 8);
  QFont headerFont = w_->header->font();
  headerFont.setPixelSize(15);
  headerFont.setWeight(QFont::DemiBold);
  w_->header->setFont(headerFont);
  resultsLayout->addWidget(w_->header);
  w_->scroll = new QScrollArea(w_->resultsPage);
  w_->scroll->setFrameShape(QFrame::NoFrame);
  // The list takes the viewport's width, so its tiles need no horizontal scrolling.
  w_->scroll->setWidgetResizable(true);
  w_->scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w_->list = new SearchResultList();
  w_->scroll->setWidget(w_->list);
  resultsLayout->addWidget(w_->scroll, 1);
  // render() selects pages by pointer, so their order in the stack carries no meaning.
  for (QWidget* page :
       {w_->promptPage, w_->loadingPage, w_->failurePage, w_->resultsPage, w_->noResultsPage}) {
    w_->area->addWidget(page);
  }
  layout->addWidget(w_->area, 1);
  layout->addWidget(new CopyrightFooter(container, this));

  connect(w_->back, &QToolButton::clicked, this, [this] {
    // Does nothing outside a router or when there is no page to go back to.
    if (router::Router* router = router::Router::of(this); router && router->canPop())
      router->pop();
  });
  connect(w_->field, &QLineEdit::textChanged, this, [this](const QString& text) {
    container_.notifier(searchProvider)->setQuery(text);
    updateTrailing();
  });
  connect(w_->field, &QLineEdit::returnPressed, this,
          [this] { container_.notifier(searchProvider)->setQuery(w_->field->text()); });
  connect(w_->clear, &QToolButton::clicked, this, [this] {
    // Clearing the field would emit textChanged and run the handler above. With the signal
    // blocked, the empty query is sent once, and the trailing icons must be updated by hand.
    const QSignalBlocker block(w_->field);
    w_->field->clear();
    container_.notifier(searchProvider)->setQuery(QString());
    updateTrailing();
  });
  w_->list->setActivationHandler([this](int index) { openResult(index); });
  listenWhileAlive(this, container_, searchProvider, [this](const SearchState&) { render(); });
  // Both calls are needed: retranslate() leaves out the header, the result tiles and the
  // no-results text, which render() fills in.
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) {
    retranslate();
    render();
  });

  // The custom category names, while the page is shown; a failure keeps the defaults.
  auto loadNames = [](QPointer<SearchPage> page,
                      std::shared_ptr<SharedPreferences> prefs) -> QCoro::Task<> {
    Json names;
    try {
      names = co_await CategoryNamesService::loadAll(std::move(prefs));
    } catch (...) {
      co_return;
    }
    // The page may have been destroyed while the names were loading; the QPointer is null then.
    if (!page) co_return;
    page->w_->customNames = std::move(names);
    // Results already on show are handed to the list again, now with the custom names.
    page->render();
  };
  // The lambda captures nothing: its arguments live in the coroutine's frame, so it can resume
  // after the constructor has returned and the lambda itself is gone.
  spawn(loadNames(QPointer<SearchPage>(this), container.read(sharedPrefsProvider)));

  QPointer<SearchPage> self(this);
  // Three cases: a searchable `q` starts a search, a missing one puts the focus in the field, and
  // one that is too short, such as "a", is just shown in the field.
  if (q && PlannerSearchQuery::isSearchable(*q)) {
    const QString text = *q;
    // Runs from the event loop, after construction. The text is captured by value because the
    // parameter `q` no longer exists by then.
    QTimer::singleShot(0, this, [self, text] {
      if (self) self->container_.notifier(searchProvider)->setQuery(text);
    });
  } else if (!q) {
    QTimer::singleShot(0, this, [self] {
      if (self) self->w_->field->setFocus(Qt::OtherFocusReason);
    });
  }

  applyTheme();
  retranslate();
  updateTrailing();
  render();
}

// Frees the struct alone; the widgets go afterwards, when the QWidget base class deletes its
// children.
SearchPage::~SearchPage() { delete w_; }

QLineEdit& SearchPage::field() const { return *w_->field; }

SearchResultList& SearchPage::results() const { return *w_->list; }

bool SearchPage::korean() const { return isKorean(container_.read(localeProvider)); }

// Shows either the clear button or the search icon. Both are 36 pixels wide, so the field keeps
// its width when they swap. White space counts as text here, although it is not searchable.
void SearchPage::updateTrailing() {
  const bool hasText = !w_->field->text().isEmpty();
  w_->clear->setVisible(hasText);
  w_->icon->setVisible(!hasText);
}

// Safe to repeat: it takes everything from the current state and keeps nothing between calls. The
// texts of a page are set before the page is brought to the front.
void SearchPage::render() {
  const SearchState state = container_.read(searchProvider);
  const bool ko = korean();
  switch (SearchResultFormat::area(state)) {
    case SearchResultFormat::Area::prompt:
      w_->area->setCurrentWidget(w_->promptPage);
      break;
    case SearchResultFormat::Area::loading:
      w_->area->setCurrentWidget(w_->loadingPage);
      break;
    case SearchResultFormat::Area::failure:
      w_->area->setCurrentWidget(w_->failurePage);
      break;
    // This case dereferences `state.response`, so area() must return `results` only for a state
    // that holds a response.
    case SearchResultFormat::Area::results:
      w_->header->setText(SearchResultFormat::statsHeader(state.response->total,
                                                          state.response->inCurrentCycle, ko));
      w_->list->setResults(state.response->results, state.query, ko, w_->customNames);
      w_->area->setCurrentWidget(w_->resultsPage);
      break;
    case SearchResultFormat::Area::noResults:
      w_->noResults->setText(SearchResultFormat::noResults(state.query, ko));
      w_->area->setCurrentWidget(w_->noResultsPage);
      break;
  }
}

// Covers the texts that depend on nothing but the language. Texts with counts or the query in them
// belong to render().
void SearchPage::retranslate() {
  const bool ko = korean();
  w_->field->setPlaceholderText(SearchResultFormat::hint(ko));
  w_->prompt->setText(SearchResultFormat::prompt(ko));
  w_->failure->setText(SearchResultFormat::failure(ko));
  w_->back->setToolTip(ko ? QStringLiteral("뒤로") : QStringLiteral("Back"));
  w_->clear->setToolTip(ko ? QStringLiteral("지우기") : QStringLiteral("Clear"));
}

// `index` refers to the list's own results, not to the notifier's state, so the tap opens the tile
// that was shown. An index out of range or an empty location is ignored.
void SearchPage::openResult(int index) {
  const std::vector<PlannerSearchResult>& shown = w_->list->results();
  if (index < 0 || index >= static_cast<int>(shown.size())) return;
  const QString location =
      SearchResultFormat::targetLocation(shown[static_cast<std::size_t>(index)]);
  if (location.isEmpty()) return;
  if (router::Router* router = router::Router::of(this)) router->push(location);
}

// The icons are drawn in a fixed colour, so a theme change has to create them again; a new palette
// would not recolour them.
void SearchPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  QPalette barPalette = palette();
  barPalette.setColor(QPalette::Window, theme.appBar);
  // A line edit paints its background with Base, not Window; setting both lets the field blend
  // into the bar.
  barPalette.setColor(QPalette::Base, theme.appBar);
  w_->appBar->setPalette(barPalette);
  w_->field->setPalette(barPalette);
  w_->back->setIcon(AppIcons::icon(QStringLiteral("arrow_back"), colors.textPrimary, 24));
  w_->clear->setIcon(AppIcons::icon(QStringLiteral("close"), colors.textSecondary, 20));
  w_->icon->setPixmap(
      AppIcons::pixmap(QStringLiteral("search"), colors.textSecondary, 22, devicePixelRatioF()));
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, colors.textSecondary);
  for (QLabel* l : {w_->prompt, w_->failure, w_->noResults}) l->setPalette(secondary);
  QPalette primary = palette();
  primary.setColor(QPalette::WindowText, colors.textPrimary);
  w_->header->setPalette(primary);
}

void SearchPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // applyTheme() sets palettes on child widgets, never on the page, so it does not trigger this
  // event again for the page.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyTheme();
}

}  // namespace vt
