#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vt {

// The home hub's notice that the Google Calendar connection must be granted again: an amber box
// (0xFFFFD54F in the dark theme, 0xFFFF8F00 in the light theme) with a title, an explanation and
// the button "Reconnect now →" / "지금 다시 연결하기 →", which pushes "/integrations" on the
// router. The home page shows it while googleCalendarNeedsReconnectProvider is true; it has no
// dismiss control. Object names: "reconnectBanner", "reconnectBanner.title",
// "reconnectBanner.body", "reconnectBanner.button". UI thread only.
class GoogleCalendarReconnectBanner : public QWidget {
  Q_OBJECT

 public:
  GoogleCalendarReconnectBanner(bool isKorean, QWidget* parent = nullptr);

  // The amber of a theme brightness.
  [[nodiscard]] static QColor amber(bool darkTheme);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyTheme();

  QLabel* icon_;
  QLabel* title_;
  QLabel* body_;
  QPushButton* button_;
};

}  // namespace vt
