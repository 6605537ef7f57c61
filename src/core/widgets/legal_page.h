#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

namespace vt {

class ProviderContainer;

// The stand-by page that opens one page of the product's web site in the system browser: once
// after its first frame, and again at every press of "Open in Browser" / "브라우저에서 다시 열기".
// It says that the page is shown in the browser; its app bar shows `title` (already in the app
// language) and a back control that pops the router's top page.
//
// Callers push it as an ordinary full-screen page, not a router location:
//   router::Router::of(this)->pushWidget([&c, url, title] { return new LegalPage(c, url, title);
//   });
//
// Reads localeProvider and urlLauncherProvider. Object names: "legal.back", "legal.title",
// "legal.heading", "legal.message", "legal.open". UI thread only.
class LegalPage : public QWidget {
  Q_OBJECT

 public:
  LegalPage(ProviderContainer& container, QString url, QString title, QWidget* parent = nullptr);
  ~LegalPage() override;

  [[nodiscard]] const QString& url() const { return url_; }
  // Asks the opener whether it can open the address and, only then, opens it. Failures change
  // nothing on screen (they are logged as "Could not open browser: " + the error).
  [[nodiscard]] QCoro::Task<> launchExternal();
  // How many openings were started (first frame and button presses).
  [[nodiscard]] int launchCount() const { return launches_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate(const QString& locale);
  void applyTheme();

  ProviderContainer& container_;
  QString url_;
  QString title_;
  bool firstFrame_ = true;
  int launches_ = 0;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
