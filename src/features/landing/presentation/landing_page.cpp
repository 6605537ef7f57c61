#include "features/landing/presentation/landing_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_mode_notifier.h"
#include "core/theme/theme_providers.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/legal_page.h"
#include "features/landing/application/landing_content.h"
#include "features/landing/application/landing_layout.h"
#include "features/landing/application/landing_motion.h"
#include "features/landing/presentation/persona_card_widget.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QAbstractButton>
#include <QDir>
#include <QEasingCurve>
#include <QEvent>
#include <QFrame>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <map>
#include <vector>

#include <algorithm>
#include <functional>
#include <vector>

namespace vt {
namespace {

using namespace landing;

QColor faded(QColor color, double factor) {
  color.setAlphaF(color.alphaF() * factor);
  return color;
}

QString pick(bool korean, const QString& ko, const QString& en) { return korean ? ko : en; }

QLabel* textLabel(QWidget* parent, const QString& text, int pixelSize, QFont::Weight weight,
                  const QColor& color, Qt::Alignment alignment = Qt::AlignLeft,
                  const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  label->setFont(font);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

// A ping-pong animation value 0 -> 1 -> 0 over twice `halfMs`, without end, owned by `owner`;
// calls `onValue` with each value. Without animations, the value stays at 0.
void pingPong(QObject* owner, int halfMs, bool animate, std::function<void(double)> onValue) {
  if (animate) landing::startPingPong(owner, halfMs, std::move(onValue));
}

// Draws the source faded and moved down by `shift` pixels.
class RevealEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;
  void set(double opacity, double shift) {
    opacity_ = opacity;
    shift_ = shift;
    update();
  }

 protected:
  void draw(QPainter* painter) override {
    if (opacity_ <= 0.0) return;
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    painter->save();
    painter->setOpacity(opacity_);
    painter->drawPixmap(offset + QPointF(0, shift_), pixmap);
    painter->restore();
  }

 private:
  double opacity_ = 0;
  double shift_ = 0;
};

// A section that reveals itself once its top is above 92 % of the window height.
class RevealSection : public QWidget {
 public:
  RevealSection(const char* name, int delayMs, bool shown, bool animate,
                std::function<void()> onShown, QWidget* parent)
      : QWidget(parent), delayMs_(delayMs), animate_(animate), onShown_(std::move(onShown)) {
    setObjectName(QString::fromLatin1(name));
    if (!shown) {
      effect_ = new RevealEffect(this);
      effect_->set(0, 0);
      setGraphicsEffect(effect_);
    } else {
      done_ = true;
    }
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
  }

  QVBoxLayout* body() const { return layout_; }

  void check() {
    if (done_ || started_ || !isVisible() || !window()) return;
    const double top = mapTo(window(), QPoint(0, 0)).y();
    if (!revealDue(top, window()->height())) return;
    started_ = true;
    if (!animate_) {
      finish();
      return;
    }
    QPointer<RevealSection> self(this);
    QTimer::singleShot(delayMs_, this, [this] {
      auto* animation = new QVariantAnimation(this);
      animation->setDuration(kRevealMs);
      animation->setStartValue(0.0);
      animation->setEndValue(1.0);
      animation->setEasingCurve(QEasingCurve::OutCubic);
      connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double t = v.toDouble();
        if (effect_) effect_->set(t, (1 - t) * kRevealShift * height());
      });
      connect(animation, &QVariantAnimation::finished, this, [this] { finish(); });
      animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
  }

 private:
  void finish() {
    done_ = true;
    setGraphicsEffect(nullptr);  // deletes the effect
    effect_ = nullptr;
    if (onShown_) onShown_();
  }

  int delayMs_;
  bool animate_;
  std::function<void()> onShown_;
  RevealEffect* effect_ = nullptr;
  QVBoxLayout* layout_;
  bool started_ = false;
  bool done_ = false;
};

// Lays its children out in rows after an arrangement of the width: equal shares of the row, or
// fixed-width cards in centred rows. Heights follow the children's height for their width.
class WrapGrid : public QWidget {
 public:
  using Arrange = std::function<CardArrangement(double width)>;

  WrapGrid(Arrange arrange, int gap, QWidget* parent)
      : QWidget(parent), arrange_(std::move(arrange)), gap_(gap) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }

  void add(QWidget* child) {
    child->setParent(this);
    children_.push_back(child);
  }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return place(width, false); }
  QSize sizeHint() const override { return {400, heightForWidth(400)}; }
  QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  void resizeEvent(QResizeEvent*) override { place(width(), true); }

 private:
  static int childHeight(QWidget* child, int width) {
    return child->hasHeightForWidth() ? child->heightForWidth(width) : child->sizeHint().height();
  }

  int place(int width, bool apply) const {
    const CardArrangement a = arrange_(width);
    const int columns = std::max(1, a.columns);
    const double cardWidth =
        a.cardWidth > 0 ? a.cardWidth : (width - gap_ * (columns - 1)) / double(columns);
    int y = 0;
    for (std::size_t start = 0; start < children_.size(); start += columns) {
      const std::size_t end = std::min(children_.size(), start + columns);
      const int count = static_cast<int>(end - start);
      int rowHeight = 0;
      for (std::size_t i = start; i < end; ++i) {
        rowHeight = std::max(rowHeight, childHeight(children_[i], int(cardWidth)));
      }
      const double rowWidth = count * cardWidth + (count - 1) * gap_;
      double x = a.cardWidth > 0 ? (width - rowWidth) / 2 : 0;
      for (std::size_t i = start; i < end; ++i) {
        if (apply) children_[i]->setGeometry(int(x), y, int(cardWidth), rowHeight);
        x += cardWidth + gap_;
      }
      y += rowHeight + gap_;
    }
    return std::max(0, y - gap_);
  }

  Arrange arrange_;
  int gap_;
  std::vector<QWidget*> children_;
};

// Children in lines at their natural width, each line centred, wrapping when narrow.
class FlowRow : public QWidget {
 public:
  FlowRow(int gap, QWidget* parent) : QWidget(parent), gap_(gap) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  void add(QWidget* child) {
    child->setParent(this);
    children_.push_back(child);
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return place(width, false); }
  QSize sizeHint() const override { return {400, heightForWidth(400)}; }
  QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  void resizeEvent(QResizeEvent*) override { place(width(), true); }

 private:
  int place(int width, bool apply) const {
    std::vector<std::vector<QWidget*>> lines(1);
    int lineWidth = 0;
    for (QWidget* child : children_) {
      const int w = child->sizeHint().width();
      if (!lines.back().empty() && lineWidth + gap_ + w > width) {
        lines.emplace_back();
        lineWidth = 0;
      }
      lineWidth += (lines.back().empty() ? 0 : gap_) + w;
      lines.back().push_back(child);
    }
    int y = 0;
    for (const auto& line : lines) {
      int total = 0;
      int height = 0;
      for (QWidget* child : line) {
        total += child->sizeHint().width();
        height = std::max(height, child->sizeHint().height());
      }
      total += gap_ * (int(line.size()) - 1);
      int x = std::max(0, (width - total) / 2);
      for (QWidget* child : line) {
        const QSize hint = child->sizeHint();
        if (apply)
          child->setGeometry(x, y + (height - hint.height()) / 2, hint.width(), hint.height());
        x += hint.width() + gap_;
      }
      y += height + gap_;
    }
    return std::max(0, y - gap_);
  }

  int gap_;
  std::vector<QWidget*> children_;
};

// The hero's pill button on the moving indigo, cyan and violet gradient.
class GradientButton : public QAbstractButton {
 public:
  GradientButton(const QString& text, bool animate, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setObjectName(QStringLiteral("landing.heroCta"));
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setPixelSize(16);
    f.setWeight(QFont::DemiBold);
    setFont(f);
    pingPong(this, 4000, animate, [this](double v) {
      v_ = v;
      update();
    });
  }
  QSize sizeHint() const override {
    return {fontMetrics().horizontalAdvance(text()) + 28 + 24 + 36, 52};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const GradientLine line = heroGradient(v_);
    const auto at = [&box](double x, double y) {
      return QPointF(box.center().x() + x * box.width() / 2,
                     box.center().y() + y * box.height() / 2);
    };
    QLinearGradient gradient(at(line.x1, line.y1), at(line.x2, line.y2));
    gradient.setColorAt(0, heroIndigo());
    gradient.setColorAt(0.5, heroCyan());
    gradient.setColorAt(1, heroViolet());
    QPainterPath path;
    path.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(path, gradient);
    if (underMouse()) painter.fillPath(path, QColor(255, 255, 255, 28));
    painter.setPen(Qt::white);
    painter.setFont(font());
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const double left = (width() - textWidth - 8 - 20) / 2.0;
    painter.drawText(QRectF(left, 0, textWidth + 2, height()), Qt::AlignVCenter, text());
    painter.drawPixmap(
        QPointF(left + textWidth + 8, (height() - 20) / 2.0),
        AppIcons::pixmap(QStringLiteral("arrow_forward"), Qt::white, 20, devicePixelRatioF()));
  }
  void enterEvent(QEnterEvent* e) override {
    update();
    QAbstractButton::enterEvent(e);
  }
  void leaveEvent(QEvent* e) override {
    update();
    QAbstractButton::leaveEvent(e);
  }

 private:
  double v_ = 0;
};

// The preview pictures from the asset folder, decoded once for every landing page of the
// process. A decode on the thread pool keeps the first frame from waiting for it: until the
// picture arrives its frame shows the inset surface, and the widgets that asked repaint then.
struct PreviewPicture {
  bool ready = false;
  QPixmap pixmap;  // null when the file is missing or unreadable
  QPixmap soft;    // a tenth of the size, for blurred backgrounds; made on first use
  std::vector<QPointer<QWidget>> waiting;
};

std::map<QString, PreviewPicture>& previewPictures() {
  static std::map<QString, PreviewPicture> pictures;
  return pictures;
}

// The shipped previews are PNG files: the built-in reader takes them without asking (and so
// loading) every image plug-in first.
QImage readPreview(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

void previewPictureArrived(const QString& path, const QImage& image) {
  PreviewPicture& picture = previewPictures()[path];
  if (picture.ready) return;
  picture.ready = true;
  picture.pixmap = QPixmap::fromImage(image);
  for (const QPointer<QWidget>& widget : picture.waiting) {
    if (widget) widget->update();
  }
  picture.waiting.clear();
}

// The picture `name` in the theme; starts its decode (on the thread pool when `background`)
// on the first call. `waiter` repaints when a pending picture arrives.
PreviewPicture& previewPicture(const QString& name, bool dark, bool background, QWidget* waiter) {
  const QString path = QDir(AppFonts::assetFolder()).filePath(previewImagePath(name, dark));
  const bool known = previewPictures().count(path) > 0;
  PreviewPicture& picture = previewPictures()[path];
  if (picture.ready) return picture;
  if (!background) {
    previewPictureArrived(path, readPreview(path));
    return picture;
  }
  if (!known) {
    QThreadPool::globalInstance()->start([path] {
      QImage image = readPreview(path);
      QMetaObject::invokeMethod(
          qApp, [path, image = std::move(image)] { previewPictureArrived(path, image); },
          Qt::QueuedConnection);
    });
  }
  // A widget asks again on every paint while it waits (the persona cards animate).
  if (waiter &&
      std::find(picture.waiting.begin(), picture.waiting.end(), waiter) == picture.waiting.end()) {
    picture.waiting.emplace_back(waiter);
  }
  return picture;
}

// Which preview picture a widget shows.
struct PictureRef {
  QString name;
  bool dark = false;
  bool background = true;

  // The picture; `waiter` repaints when it was still pending and arrives.
  PreviewPicture& get(QWidget* waiter) const {
    return previewPicture(name, dark, background, waiter);
  }
};

void paintImageOrPlaceholder(QPainter& painter, const QRectF& box, const PreviewPicture& picture,
                             const ThemeData& theme, double radius) {
  QPainterPath clip;
  clip.addRoundedRect(box, radius, radius);
  painter.save();
  painter.setClipPath(clip);
  const QPixmap& pixmap = picture.pixmap;
  if (!picture.ready) {
    painter.fillRect(box, theme.colors().insetSurface);
  } else if (!pixmap.isNull()) {
    // Cover the box, top aligned.
    const QSizeF scaled = QSizeF(pixmap.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(box.center().x() - scaled.width() / 2, box.top(), scaled.width(),
                        scaled.height());
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
  } else {
    painter.fillRect(box, theme.colors().insetSurface);
    const int size = 36;
    painter.drawPixmap(QPointF(box.center().x() - size / 2.0, box.center().y() - size / 2.0),
                       AppIcons::pixmap(QStringLiteral("broken_image"), theme.colors().textMuted,
                                        size, painter.device()->devicePixelRatioF()));
  }
  painter.restore();
}

// The hero's desktop window with the weekly preview and the phone frame with the plan preview.
class DevicePicture : public QWidget {
 public:
  DevicePicture(bool korean, bool dark, bool background, QWidget* parent)
      : QWidget(parent),
        caption_(pick(korean, QStringLiteral("주간 실행 보드"),
                      QStringLiteral("Weekly execution board"))),
        weekly_{QStringLiteral("weekly"), dark, background},
        plan_{QStringLiteral("plan"), dark, background} {
    weekly_.get(this);
    plan_.get(this);
    setObjectName(QStringLiteral("landing.devicePicture"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMaximumWidth(620);
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    return int(std::min(width, maximumWidth()) / kDevicePictureAspect);
  }
  QSize sizeHint() const override { return {520, heightForWidth(520)}; }
  QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    const ThemeData& theme = ThemeScope::of(this);
    const AppSemanticColors& colors = theme.colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double w = width();
    const double h = std::min<double>(height(), w / kDevicePictureAspect);
    const double phoneW = heroPhoneWidth(w);
    const double phoneH = phoneW * 16 / 9;
    // The desktop window.
    const QRectF window(phoneW * 0.35, 0, w - phoneW * 0.35, std::max(120.0, h - phoneH * 0.45));
    QPainterPath frame;
    frame.addRoundedRect(window.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.fillPath(frame, colors.cardSurface);
    painter.setPen(QPen(colors.borderSubtle, 1));
    painter.drawPath(frame);
    const double barH = 34;
    const QColor dots[] = {QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E),
                           QColor(0x28, 0xC8, 0x40)};
    for (int i = 0; i < 3; ++i) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(dots[i]);
      painter.drawEllipse(QPointF(window.left() + 18 + i * 16, window.top() + barH / 2), 5, 5);
    }
    QFont captionFont = font();
    captionFont.setPixelSize(12);
    captionFont.setWeight(QFont::Medium);
    painter.setFont(captionFont);
    painter.setPen(colors.textSecondary);
    painter.drawText(QRectF(window.left() + 76, window.top(), window.width() - 90, barH),
                     Qt::AlignVCenter | Qt::AlignLeft, caption_);
    paintImageOrPlaceholder(painter, window.adjusted(10, barH, -10, -10), weekly_.get(this), theme,
                            8);
    // The phone over the lower left corner.
    const QRectF phone(0, h - phoneH, phoneW, phoneH);
    QPainterPath body;
    body.addRoundedRect(phone.adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
    painter.fillPath(body, theme.brightness == Brightness::dark ? QColor(0x1B, 0x1B, 0x24)
                                                                : QColor(0x22, 0x22, 0x2E));
    paintImageOrPlaceholder(painter, phone.adjusted(6, 14, -6, -14), plan_.get(this), theme, 12);
  }

 private:
  QString caption_;
  PictureRef weekly_;
  PictureRef plan_;
};

// A preview card's picture, 220 high.
class PreviewImage : public QWidget {
 public:
  PreviewImage(const QString& name, bool dark, bool background, QWidget* parent)
      : QWidget(parent), ref_{name, dark, background} {
    setFixedHeight(220);
    ref_.get(this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintImageOrPlaceholder(painter, QRectF(rect()), ref_.get(this), ThemeScope::of(this), 12);
  }

 private:
  PictureRef ref_;
};

// A rounded card panel in the card colour with a subtle border.
class Panel : public QWidget {
 public:
  explicit Panel(QWidget* parent, double radius = 16) : QWidget(parent), radius_(radius) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const AppSemanticColors& colors = semanticColors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    painter.fillPath(path, colors.cardSurface);
    painter.setPen(QPen(colors.borderSubtle, 1));
    painter.drawPath(path);
  }

 private:
  double radius_;
};

// A text button of the top bar.
QPushButton* flatButton(QWidget* parent, const QString& text, const char* name,
                        const QColor& color) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; border: none; padding: 6px 10px; "
                     "background: transparent; font-weight: 600; }"
                     "QPushButton:hover { background: %2; border-radius: 8px; }")
          .arg(color.name(QColor::HexArgb), faded(color, 0.1).name(QColor::HexArgb)));
  return button;
}

QPushButton* filledButton(QWidget* parent, const QString& text, const char* name,
                          const ThemeData& theme, bool compact) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background: %2; border: none; "
                     "border-radius: %3px; padding: %4; font-weight: 600; }"
                     "QPushButton:hover { background: %5; }")
          .arg(theme.onPrimary.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb))
          .arg(compact ? 16 : 20)
          .arg(compact ? QStringLiteral("6px 12px") : QStringLiteral("9px 18px"))
          .arg(lerpColor(theme.primary, QColor(Qt::white), 0.12).name(QColor::HexArgb)));
  return button;
}

// The small label above a headline.
QLabel* sectionLabel(QWidget* parent, const QString& text, const QColor& color,
                     Qt::Alignment alignment) {
  QLabel* label = textLabel(parent, text, 13, QFont::Bold, color, alignment);
  QFont font = label->font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  label->setFont(font);
  return label;
}

// A centred heading in `layout`: the section's small label in the primary colour above its
// headline.
void addCentredHeading(QVBoxLayout* layout, QWidget* parent, const ThemeData& theme, bool compact,
                       const QString& label, const QString& headline,
                       const char* headlineName = nullptr) {
  layout->addWidget(sectionLabel(parent, label, theme.primary, Qt::AlignHCenter));
  layout->addWidget(textLabel(parent, headline, compact ? 24 : 32, QFont::Bold,
                              theme.colors().textPrimary, Qt::AlignHCenter, headlineName));
}

}  // namespace

struct LandingPage::Parts {
  std::vector<QPointer<RevealSection>> sections;
  // The sections below the first screen while they wait for the first paint.
  std::function<void()> belowFold;
};

LandingPage::LandingPage(ProviderContainer& container, Options options, QWidget* parent)
    : QWidget(parent), container_(container), options_(options), p_(new Parts) {
  setObjectName(QStringLiteral("landing.page"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(scroll_, 1);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { checkReveals(); });
  listenWhileAlive(
      this, container_, localeProvider, [this](const QString&) { scheduleRebuild(); }, false);
  listenWhileAlive(
      this, container_, themeModeProvider, [this](ThemeMode) { scheduleRebuild(); }, false);
  // The first build waits for the first resize, which comes with the page's real width: a build
  // at the default size would be thrown away at once for the real breakpoints.
}

LandingPage::~LandingPage() { delete p_; }

bool LandingPage::korean() const { return isKorean(container_.read(localeProvider)); }

bool LandingPage::dark() const { return ThemeScope::of(this).brightness == Brightness::dark; }

void LandingPage::go(const QString& location) {
  if (router::Router* router = router::Router::of(this)) router->go(location);
}

void LandingPage::openSitePage(const QString& page, const QString& title) {
  router::Router* router = router::Router::of(this);
  if (!router) return;
  ProviderContainer* container = &container_;
  const QString url = sitePageAddress(page, dark());
  router->pushWidget([container, url, title] { return new LegalPage(*container, url, title); },
                     QStringLiteral("legal"));
}

void LandingPage::scheduleRebuild() {
  if (rebuildPending_ || builtLayout_ < 0) return;
  rebuildPending_ = true;
  QTimer::singleShot(0, this, [this] {
    rebuildPending_ = false;
    build();
  });
}

void LandingPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && dark() != builtDark_) scheduleRebuild();
}

int LandingPage::layoutKey(double screenWidth) {
  const double side = screenWidth < 600 ? 20 : 40;
  const double section = std::min(1200.0, screenWidth - 2 * side);
  return (compactTopBar(screenWidth) ? 1 : 0) | (brokenHeadlines(screenWidth) ? 2 : 0) |
         (heroSideBySide(section) ? 4 : 0) | (heroSmallType(section) ? 8 : 0) |
         (philosophySideBySide(section) ? 16 : 0) | (screenWidth < 600 ? 32 : 0);
}

void LandingPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (builtLayout_ < 0) {
    build();
  } else if (layoutKey(width()) != builtLayout_) {
    scheduleRebuild();
  }
  QTimer::singleShot(0, this, [this] { checkReveals(); });
}

bool LandingPage::eventFilter(QObject* watched, QEvent* event) {
  // The column's first paint: the sections below the first screen follow.
  if (event->type() == QEvent::Paint && watched == scroll_->widget() && p_->belowFold) {
    QTimer::singleShot(0, this, [this] {
      if (auto rest = std::exchange(p_->belowFold, {})) {
        rest();
        checkReveals();
      }
    });
  }
  return QWidget::eventFilter(watched, event);
}

void LandingPage::checkReveals() {
  for (const QPointer<RevealSection>& section : p_->sections) {
    if (section) section->check();
  }
}

void LandingPage::build() {
  const bool ko = korean();
  const bool isDark = dark();
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  const double screenWidth = width() > 0 ? width() : 1280;
  const bool firstBuild = builtLayout_ < 0;
  const bool compact = compactTopBar(screenWidth);
  const bool broken = brokenHeadlines(screenWidth);
  builtDark_ = isDark;
  builtLayout_ = layoutKey(screenWidth);
  builtLocale_ = container_.read(localeProvider);
  const int scrollValue = scroll_->verticalScrollBar()->value();

  // Top bar.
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
  language->setText(ko ? QStringLiteral("한") : QStringLiteral("EN"));
  connect(language, &QToolButton::clicked, this,
          [this] { spawn(container_.notifier(localeProvider)->toggle()); });
  bar->addWidget(language);
  if (!compact) {
    auto* themeButton = new QToolButton(topBar_);
    themeButton->setObjectName(QStringLiteral("landing.theme"));
    themeButton->setAutoRaise(true);
    themeButton->setToolTip(QStringLiteral("Theme"));
    themeButton->setCursor(Qt::PointingHandCursor);
    themeButton->setPopupMode(QToolButton::InstantPopup);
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
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, topBar_);

  // The scrolling column.
  auto* content = new QWidget();
  content->setObjectName(QStringLiteral("landing.content"));
  auto* column = new QVBoxLayout(content);
  const int side = screenWidth < 600 ? 20 : 40;
  column->setContentsMargins(side, compact ? 24 : 40, side, 24);
  column->setSpacing(compact ? 56 : 88);
  column->addStretch(1);
  p_->sections.clear();
  p_->belowFold = {};
  // Each section goes before the closing stretch.
  const auto section = [this, content, column](int index, const char* name, int delay) {
    auto* s = new RevealSection(
        name, delay, shown_[index], options_.animate, [this, index] { shown_[index] = true; },
        content);
    s->setMaximumWidth(1200);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    s->setSizePolicy(policy);
    p_->sections.push_back(s);
    // Centred, at most 1200 wide.
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(s, 1000);
    row->addStretch(1);
    column->insertLayout(column->count() - 1, row);
    return s;
  };
  const double sectionWidth = std::min(1200.0, screenWidth - 2 * side);

  // Hero.
  {
    RevealSection* hero = section(0, "landing.section.hero", 0);
    const bool sideBySide = heroSideBySide(sectionWidth);
    const bool small = heroSmallType(sectionWidth);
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
    badge->setWordWrap(false);
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; "
                                        "border-radius: 14px; padding: 5px 14px; }")
                             .arg(faded(theme.primary, 0.1).name(QColor::HexArgb),
                                  faded(theme.primary, 0.35).name(QColor::HexArgb)));
    text->addWidget(badge, 0, align);
    auto* headline = textLabel(hero,
                               pick(ko, QStringLiteral("1년을 12주로 사는 법"),
                                    QStringLiteral("Live a year in just 12 weeks")),
                               small ? (compact ? 32 : 40) : 52, QFont::ExtraBold,
                               colors.textPrimary, align, "landing.headline");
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
    auto* cta = new GradientButton(pick(ko, QStringLiteral("나의 첫 12주 설계하기"),
                                        QStringLiteral("Design Your First Cycle")),
                                   options_.animate, hero);
    connect(cta, &QAbstractButton::clicked, this, [this] { go(QStringLiteral("/login")); });
    text->addSpacing(6);
    text->addWidget(cta, 0, align);
    if (sideBySide) text->addStretch(1);
    row->addLayout(text, 1);
    auto* picture = new DevicePicture(ko, isDark, options_.picturesInBackground, hero);
    row->addWidget(picture, 1, sideBySide ? Qt::AlignVCenter : Qt::AlignHCenter);
  }

  // Everything below the hero, built at once or after the first paint.
  auto belowFold = [this, content, column, section, ko, isDark, theme = ThemeData(theme),
                    colors = theme.colors(), compact, broken, sectionWidth] {
    // Philosophy.
    {
      RevealSection* philosophy = section(1, "landing.section.philosophy", 80);
      const bool sideBySide = philosophySideBySide(sectionWidth);
      auto* row = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
      row->setSpacing(32);
      philosophy->body()->addLayout(row);
      auto* text = new QVBoxLayout();
      text->setSpacing(10);
      text->addWidget(sectionLabel(
          philosophy,
          pick(ko, QStringLiteral("12주의 철학"), QStringLiteral("The 12-Week Philosophy")),
          theme.primary, Qt::AlignLeft));
      text->addWidget(
          textLabel(philosophy,
                    pick(ko,
                         QStringLiteral("왜 연간 계획은 항상 실패할까요?\n'1년'은 "
                                        "인간이 몰입하기엔 너무 긴 시간입니다."),
                         QStringLiteral("Why do annual plans always fail?\nA year is too "
                                        "long for humans to stay focused.")),
                    compact ? 24 : 30, QFont::Bold, colors.textPrimary, Qt::AlignLeft,
                    "landing.philosophyHeadline"));
      text->addSpacing(6);
      for (const QString& line : philosophyLines(ko)) {
        if (line.isEmpty()) {
          text->addSpacing(12);
          continue;
        }
        text->addWidget(textLabel(philosophy, line, 15, QFont::Normal, colors.textSecondary));
      }
      text->addStretch(1);
      row->addLayout(text, 1);
      auto* diagram = new Panel(philosophy, 20);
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
        auto* chip = new QWidget();
        auto* chipLayout = new QHBoxLayout(chip);
        chipLayout->setContentsMargins(12, 8, 14, 8);
        chipLayout->setSpacing(6);
        auto* icon = new QLabel(chip);
        icon->setPixmap(AppIcons::pixmap(step.icon, color, 18, devicePixelRatioF()));
        chipLayout->addWidget(icon);
        auto* label =
            textLabel(chip, pick(ko, step.labelKo, step.labelEn), 13, QFont::DemiBold, color);
        label->setWordWrap(false);
        chipLayout->addWidget(label);
        chip->setObjectName(QStringLiteral("landing.step"));
        chip->setAttribute(Qt::WA_StyledBackground, true);
        chip->setStyleSheet(
            QStringLiteral("QWidget#landing\\.step { background: %1; border: 1px solid "
                           "%2; border-radius: 18px; }")
                .arg(faded(color, 0.1).name(QColor::HexArgb),
                     faded(color, 0.4).name(QColor::HexArgb)));
        chips->add(chip);
        if (i + 1 < steps.size()) {
          auto* arrow = new QLabel();
          arrow->setPixmap(AppIcons::pixmap(QStringLiteral("arrow_forward"), colors.textMuted, 18,
                                            devicePixelRatioF()));
          chips->add(arrow);
        }
      }
      d->addWidget(chips);
      auto* loop = new QLabel(diagram);
      loop->setPixmap(
          AppIcons::pixmap(QStringLiteral("loop"), theme.primary, 30, devicePixelRatioF()));
      d->addWidget(loop, 0, Qt::AlignHCenter);
      row->addWidget(diagram, 1, Qt::AlignVCenter);
    }

    // Features and previews.
    {
      RevealSection* features = section(2, "landing.section.features", 120);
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
      auto* cards = new WrapGrid([](double w) { return featureCards(w); }, 24, features);
      int n = 0;
      for (const FeatureCard& card : landing::featureCards()) {
        auto* panel = new Panel(nullptr);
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
      auto* previews =
          new WrapGrid([](double w) { return landing::previewCards(w); }, 20, features);
      for (const PreviewCard& card : landing::previewCards()) {
        auto* panel = new Panel(nullptr);
        panel->setObjectName(QStringLiteral("landing.preview.") + card.image);
        auto* p = new QVBoxLayout(panel);
        p->setContentsMargins(12, 12, 12, 16);
        p->setSpacing(10);
        p->addWidget(new PreviewImage(card.image, isDark, options_.picturesInBackground, panel));
        auto* titleRow = new QHBoxLayout();
        titleRow->setSpacing(8);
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

    // Demo personas.
    {
      RevealSection* personas = section(3, "landing.section.personas", 160);
      QVBoxLayout* f = personas->body();
      f->setSpacing(14);
      addCentredHeading(f, personas, theme, compact,
                        pick(ko, QStringLiteral("증명"), QStringLiteral("The Proof")),
                        pick(ko, QStringLiteral("당신의 상황에 맞는 12주 루틴을 확인해보세요"),
                             QStringLiteral("See the 12-week routine in your own context")));
      f->addWidget(
          textLabel(personas,
                    pick(ko,
                         QStringLiteral("읽기 전용 샘플로 실제 데이터 흐름을 먼저 확인하고, "
                                        "내 플래너는 안전하게 따로 설계하세요."),
                         QStringLiteral("Preview real planning flows in read-only mode, "
                                        "then create your own planner safely.")),
                    15, QFont::Normal, colors.textSecondary, Qt::AlignHCenter));
      f->addSpacing(14);
      constexpr int inset = PersonaCardWidget::kInset;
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
              if (p.pixmap.isNull()) return QPixmap();
              if (p.soft.isNull()) {
                p.soft = p.pixmap.scaled(p.pixmap.size() / 10, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
              }
              return p.soft;
            },
            [this, location] { go(location); }));
      }
      f->addWidget(grid);
    }

    // Footer.
    {
      auto* footer = new QWidget(content);
      footer->setObjectName(QStringLiteral("landing.footer"));
      auto* f = new QVBoxLayout(footer);
      f->setContentsMargins(0, 8, 0, 8);
      f->setSpacing(8);
      auto* links = new QHBoxLayout();
      links->setSpacing(6);
      links->addStretch(1);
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
      auto* copyright = textLabel(footer,
                                  pick(ko, QStringLiteral("© 2026 Meridel. 모든 권리 보유."),
                                       QStringLiteral("© 2026 Meridel. All rights reserved.")),
                                  11, QFont::Normal, colors.textMuted, Qt::AlignCenter,
                                  "landing.footer.copyright");
      copyright->setWordWrap(false);
      f->addWidget(copyright);
      column->insertWidget(column->count() - 1, footer);
    }
  };
  // The first build shows the top of the page as soon as it can: the sections below it are
  // out of view (and unrevealed) until the page scrolls.
  if (firstBuild && options_.belowFoldAfterFirstPaint) {
    p_->belowFold = std::move(belowFold);
    content->installEventFilter(this);
  } else {
    belowFold();
  }

  QWidget* old = scroll_->takeWidget();
  scroll_->setWidget(content);
  if (old) old->deleteLater();
  QTimer::singleShot(0, this, [this, scrollValue] {
    scroll_->verticalScrollBar()->setValue(scrollValue);
    checkReveals();
  });
}

}  // namespace vt
