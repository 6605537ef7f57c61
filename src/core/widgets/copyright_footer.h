#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

class QLabel;

namespace vt {

class ProviderContainer;

// The footer line of the home hub and the planner, login, statistics and search screens: links
// to the terms and privacy pages in the app language, separated by "  |  ", and below them the
// maker's copyright notice. Screens place it in their persistent footer area below the
// scrolling body. Follows localeProvider; a link asks the URL opener whether the page can be
// opened and opens it only then (an opener's error goes to the uncaught-asynchronous-error
// handler). Object names: "footer.terms", "footer.privacy", "footer.copyright". UI thread only.
class CopyrightFooter : public QWidget {
  Q_OBJECT

 public:
  explicit CopyrightFooter(ProviderContainer& container, QWidget* parent = nullptr);

  // The address of the terms ("terms") or privacy ("privacy") page in the current language.
  [[nodiscard]] QString pageUrl(const QString& which) const;
  // What a link tap runs.
  [[nodiscard]] QCoro::Task<> launchUrl(QString url);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void retranslate();
  void applyTheme();

  ProviderContainer& container_;
  QString locale_;
  QLabel* terms_;
  QLabel* separator_;
  QLabel* privacy_;
  QLabel* copyright_;
};

}  // namespace vt
