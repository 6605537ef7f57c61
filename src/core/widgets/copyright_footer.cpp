/*
 * Builds a centred row of two clickable labels above a notice line, and keeps their texts and
 * colours in step with the locale and the palette. The subscription made in the constructor stores
 * the locale in locale_, which both retranslate and pageUrl read, so a click opens the page in the
 * language being shown. The links are plain labels, so their clicks reach the footer through an
 * event filter, which works out the address and hands launchUrl to spawn. Palette changes come in
 * through changeEvent and end in applyTheme.
 */
#include "core/widgets/copyright_footer.h"

#include "core/locale/locale_provider.h"
#include "core/services/url_launcher.h"
#include "core/theme/theme_scope.h"
#include "platform/async/task.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vt {
namespace {

QLabel* linkLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setCursor(Qt::PointingHandCursor);
  QFont font = label->font();
  font.setPixelSize(12);
  font.setUnderline(true);
  label->setFont(font);
  return label;
}

}  // namespace

CopyrightFooter::CopyrightFooter(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("footer"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 8, 16, 12);
  layout->setSpacing(4);
  auto* row = new QHBoxLayout();
  row->setSpacing(0);
  row->addStretch(1);
  terms_ = linkLabel(this, QStringLiteral("footer.terms"));
  row->addWidget(terms_);
  separator_ = new QLabel(QStringLiteral("  |  "), this);
  QFont separatorFont = separator_->font();
  separatorFont.setPixelSize(12);
  separator_->setFont(separatorFont);
  row->addWidget(separator_);
  privacy_ = linkLabel(this, QStringLiteral("footer.privacy"));
  row->addWidget(privacy_);
  row->addStretch(1);
  layout->addLayout(row);
  copyright_ = new QLabel(this);
  copyright_->setObjectName(QStringLiteral("footer.copyright"));
  copyright_->setAlignment(Qt::AlignCenter);
  QFont copyrightFont = copyright_->font();
  copyrightFont.setPixelSize(11);
  copyright_->setFont(copyrightFont);
  layout->addWidget(copyright_);
  terms_->installEventFilter(this);
  privacy_->installEventFilter(this);
  // Subscribes only after the labels exist, because the callback runs retranslate, which writes to
  // three of them. They are created without text and stay blank until the callback first runs.
  listenWhileAlive(this, container_, localeProvider, [this](const QString& locale) {
    locale_ = locale;
    retranslate();
  });
  applyTheme();
}

QString CopyrightFooter::pageUrl(const QString& which) const {
  const bool ko = isKorean(locale_);
  // Every value other than "terms" falls through to the privacy page. With a Korean locale "terms"
  // gives terms_ko.html; with any other locale it gives terms_en.html.
  if (which == QLatin1String("terms")) {
    return WebSite::pageUrl(ko ? QStringLiteral("terms_ko.html") : QStringLiteral("terms_en.html"));
  }
  return WebSite::pageUrl(ko ? QStringLiteral("privacy_ko.html")
                             : QStringLiteral("privacy_en.html"));
}

// Takes `url` by value so that the coroutine owns its text. container_ is read before the first
// co_await; after that only the locals are used, and the shared pointer keeps the launcher alive
// while its answers are awaited.
QCoro::Task<> CopyrightFooter::launchUrl(QString url) {
  std::shared_ptr<UrlLauncher> launcher = container_.read(urlLauncherProvider);
  const QUrl address(url);
  if (co_await launcher->canLaunchUrl(address)) co_await launcher->launchUrl(address);
}

void CopyrightFooter::retranslate() {
  const bool ko = isKorean(locale_);
  terms_->setText(ko ? QStringLiteral("이용약관") : QStringLiteral("Terms of Service"));
  privacy_->setText(ko ? QStringLiteral("개인정보처리방침") : QStringLiteral("Privacy Policy"));
  copyright_->setText(ko ? QStringLiteral("© 2026 Meridel. 모든 권리 보유.")
                         : QStringLiteral("© 2026 Meridel. All rights reserved."));
}

void CopyrightFooter::applyTheme() {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, semanticColors(this).textSecondary);
  // These palettes go to the child labels, not to the footer, so setting them does not bring
  // another PaletteChange into changeEvent.
  for (QLabel* label : {terms_, separator_, privacy_, copyright_}) label->setPalette(p);
}

bool CopyrightFooter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && (watched == terms_ || watched == privacy_)) {
    spawn(launchUrl(
        pageUrl(watched == terms_ ? QStringLiteral("terms") : QStringLiteral("privacy"))));
    // Returning true ends the handling here: the label does not see the release and it is not
    // passed up to the parent.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void CopyrightFooter::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) applyTheme();
  QWidget::changeEvent(event);
}

}  // namespace vt
