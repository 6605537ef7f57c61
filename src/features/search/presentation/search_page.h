#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace vt {

class ProviderContainer;
class SearchResultList;

// The search screen: the search field in the app bar, the result area that follows the app-wide
// search state (searchProvider), and the footer. Opened with `q`, the field starts with it and a
// searchable `q` is searched once after the first frame; without it the field takes the focus.
// A tap on a result pushes its page (the daily or weekly page with "from" "search", the
// twelve-week plan or the cycle page); back pops. Texts follow localeProvider. The page owns
// only its field and the loaded custom category names; the search state outlives it.
//
// Object names: "search.back", "search.field", "search.clear", "search.icon", "search.prompt",
// "search.loading", "search.failure", "search.header", "search.results", "search.noResults".
// UI thread only.
class SearchPage : public QWidget {
  Q_OBJECT

 public:
  SearchPage(ProviderContainer& container, std::optional<QString> q, QWidget* parent = nullptr);
  ~SearchPage() override;

  [[nodiscard]] QLineEdit& field() const;
  [[nodiscard]] SearchResultList& results() const;
  // Opens the result at `index` of the shown response.
  void openResult(int index);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();
  void retranslate();
  void applyTheme();
  void updateTrailing();
  [[nodiscard]] bool korean() const;

  ProviderContainer& container_;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
