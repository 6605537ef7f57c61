#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QScrollArea;

namespace vt {

class ProviderContainer;

namespace landing {
class RevealSection;
}

// The page a signed-out visitor sees at "/": a top bar (title, language toggle, theme menu, the
// guide, developer and login buttons, "Get Started") above a scrolling column of the hero, the
// philosophy, the features with the preview cards, the demo personas and the footer. Sections
// fade and slide in once they scroll into view. Every call to action goes to "/login"; a
// persona card opens "/demo?persona=<slug>" ("kr-" slugs in Korean); site pages are pushed as
// LegalPage with "?theme=dark|light". Writes nothing but the language and theme settings.
//
// Built at its first resize (its real width), the sections below the hero once the hero is on
// the screen (Options); the hero appears once its pictures have arrived. Rebuilt in place when the
// language, the theme mode or the theme's brightness changes (the sections already shown stay
// shown). Reads localeProvider, themeModeProvider and urlLauncherProvider (through LegalPage).
// Object names: "landing.page", "landing.title", "landing.language", "landing.theme",
// "landing.guide", "landing.developer", "landing.login", "landing.getStarted",
// "landing.section.<hero|philosophy|features|personas>", "landing.heroCta", "landing.feature.<n>",
// "landing.preview.<name>", "landing.persona.<slug>", "landing.footer.terms",
// "landing.footer.privacy". UI thread only; `container` must outlive the page.
class LandingPage : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    // Fades, slides, the moving gradient and the pulses; off shows every state at once.
    bool animate = true;
    // Preview pictures decode on the thread pool (their frames show the inset surface until
    // they arrive); off decodes them while the page is built.
    bool picturesInBackground = true;
    // The first build makes the top bar and the hero, and the sections below them once the
    // revealed hero has painted and its fade has ended (at the latest 1.5 s after the page's
    // first paint); off builds the whole page at once.
    bool belowFoldAfterFirstPaint = true;
  };

  explicit LandingPage(ProviderContainer& container) : LandingPage(container, Options{}) {}
  LandingPage(ProviderContainer& container, Options options, QWidget* parent = nullptr);
  ~LandingPage() override;

  // Whether section `index` (0 hero, 1 philosophy, 2 features, 3 personas) has been revealed.
  [[nodiscard]] bool sectionShown(int index) const { return shown_.at(index); }
  [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }

  // Opens the product web site's page `page` titled `title` as a LegalPage.
  void openSitePage(const QString& page, const QString& title);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct BuildContext;
  // A build in named steps: the top bar, the scrolling column, then its sections in order.
  void build();
  void buildTopBar(const BuildContext& ctx);
  void buildColumn(BuildContext& ctx);
  // A revealing section of the column at `index` (see sectionShown).
  landing::RevealSection* addSection(const BuildContext& ctx, int index, const char* name,
                                     int delay);
  void buildHero(const BuildContext& ctx);
  void buildPhilosophy(const BuildContext& ctx);
  void buildFeatures(const BuildContext& ctx);
  void buildPersonas(const BuildContext& ctx);
  void buildFooter(const BuildContext& ctx);
  void scheduleRebuild();
  // The sections below the hero of a staged first build, once (nothing when built).
  void buildBelowFold();
  void checkReveals();
  // The breakpoints in force at a width, as bits: a change asks for a rebuild.
  [[nodiscard]] static int layoutKey(double screenWidth);
  void go(const QString& location);
  [[nodiscard]] bool korean() const;
  [[nodiscard]] bool dark() const;

  ProviderContainer& container_;
  Options options_;
  QScrollArea* scroll_ = nullptr;
  QWidget* topBar_ = nullptr;
  std::array<bool, 4> shown_{};
  bool rebuildPending_ = false;
  bool belowFoldFallback_ = false;
  bool builtDark_ = false;
  int builtLayout_ = -1;
  QString builtLocale_;
  struct Parts;
  Parts* p_;
};

}  // namespace vt
