/*
 * Builds the planner sheets' cards, in-place text fields and drag-sorted lists from plain widgets
 * that paint their own decoration. Child events reach their owners through event filters: the edit
 * field watches its QTextEdit for focus and Return, the list watches its registered handles for
 * mouse events. Colours come from the theme around each widget, and a palette change makes cards
 * and fields take them again. Results leave by callback (changed text) or signal (a row's old and
 * new place); the list keeps its order until the owner calls sync with the new ids.
 */
#include "core/widgets/planner_sheet_widgets.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vt {

bool sheetIsDark(const QWidget* widget) {
  return ThemeScope::of(widget).brightness == Brightness::dark;
}

QColor sheetHeaderBand(const QWidget* widget) {
  return sheetIsDark(widget) ? QColor(0xFF1A1530u) : QColor(0xFF1B3D5Cu);
}

QColor withAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

// Families are tried in order: the requested one, the theme's default, then the emoji fonts. The
// weight is cast without a check, so it must be a QFont::Weight number such as 400 or 700.
QFont sheetFont(int pixelSize, int weight, const QString& family) {
  QFont font;
  font.setFamilies(
      QStringList{family.isEmpty() ? QString::fromLatin1(AppTheme::kFontFamily) : family,
                  QString::fromLatin1(AppTheme::kFontFamily)} +
      AppTheme::emojiFallbacks());
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

namespace {

// One object serves as two filters: on the editor for its whole life, and on the application only
// while the editor has focus, so presses elsewhere are not examined when nothing is being edited.
// It returns false in every case, so the press that ends an edit still reaches the widget under
// the pointer.
class FocusReleaser final : public QObject {
 public:
  explicit FocusReleaser(QWidget* editor) : QObject(editor), editor_(editor) {
    editor->installEventFilter(this);
  }
  ~FocusReleaser() override {
    // qApp is null when the editor is destroyed after the application object.
    if (qApp) qApp->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == editor_) {
      // Once the application filter is in, the editor's own events pass here twice; removing the
      // filter a second time on FocusOut has no effect.
      if (event->type() == QEvent::FocusIn) qApp->installEventFilter(this);
      if (event->type() == QEvent::FocusOut) qApp->removeEventFilter(this);
      return false;
    }
    // The application filter also sees the press on its way through the window object, which is
    // not a widget, so the type check must come before the cast.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && editor_ &&
        editor_->hasFocus()) {
      auto* target = static_cast<QWidget*>(watched);
      // A press inside the text lands on the editor's viewport, a child, hence the ancestor test.
      // clearFocus sends FocusOut at once, so an InlineEditField saves before the pressed widget
      // handles the press.
      if (target != editor_ && !editor_->isAncestorOf(target)) editor_->clearFocus();
    }
    return false;
  }

 private:
  QPointer<QWidget> editor_;
};

}  // namespace

void releaseFocusOnOutsidePress(QWidget* editor) { new FocusReleaser(editor); }

// SheetCard ---------------------------------------------------------------------------------

SheetCard::SheetCard(QWidget* parent, int radius, bool shadow)
    : QWidget(parent), radius_(radius), shadow_(shadow) {
  auto* outer = new QVBoxLayout(this);
  // One pixel on each side is kept for the border; with a shadow the bottom gets 4, matching the
  // 3.5 px by which paintEvent lifts the card's lower edge.
  outer->setContentsMargins(1, 1, 1, shadow ? 4 : 1);
  outer->setSpacing(0);
  body_ = new QVBoxLayout();
  body_->setContentsMargins(0, 0, 0, 0);
  body_->setSpacing(0);
  outer->addLayout(body_);
}

// The first call builds the band and later calls only change its content, so buttons already
// placed in the trailing area stay.
void SheetCard::setHeader(const QString& icon, const QString& title, const QString& hint) {
  if (!header_) {
    header_ = new QWidget(this);
    // The child names are taken from the card's object name at this moment, so the card must be
    // named before its first setHeader.
    header_->setObjectName(objectName() + QStringLiteral(".header"));
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(16, 12, 12, 12);
    row->setSpacing(8);
    icon_ = new QLabel(header_);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    title_ = new QLabel(header_);
    title_->setObjectName(objectName() + QStringLiteral(".title"));
    QFont titleFont = sheetFont(14, 700);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    title_->setFont(titleFont);
    hint_ = new QLabel(header_);
    hint_->setFont(sheetFont(11));
    hint_->setWordWrap(true);
    texts->addWidget(title_);
    texts->addWidget(hint_);
    row->addLayout(texts, 1);
    trailing_ = new QHBoxLayout();
    trailing_->setSpacing(4);
    row->addLayout(trailing_);
    // The constructor installed a QVBoxLayout, which makes the cast valid; index 0 puts the band
    // above the body layout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, header_);
  }
  iconName_ = icon;
  icon_->setVisible(!icon.isEmpty());
  setHeaderTexts(title, hint);
  applyTheme();
}

// Without a header the labels do not exist yet, and the call does nothing.
void SheetCard::setHeaderTexts(const QString& title, const QString& hint) {
  if (!header_) return;
  title_->setText(title);
  hint_->setText(hint);
  hint_->setVisible(!hint.isEmpty());
}

// Text and icon are white in both themes because both header band colours are dark. The hint's
// alpha of 138 out of 255 makes it about 54% opaque.
void SheetCard::applyTheme() {
  if (!header_) return;
  QPalette p = header_->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  title_->setPalette(p);
  p.setColor(QPalette::WindowText, withAlpha(Qt::white, 138));
  hint_->setPalette(p);
  if (!iconName_.isEmpty())
    icon_->setPixmap(AppIcons::pixmap(iconName_, Qt::white, 18, devicePixelRatioF()));
}

void SheetCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const AppSemanticColors& colors = semanticColors(this);
  // The half-pixel inset centres the 1 px border pen on whole pixels, which keeps straight edges
  // sharp.
  const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, shadow_ ? -3.5 : -0.5);
  if (shadow_) {
    // Three faint layers overlap, each half a pixel wider per side and deeper than the one before,
    // so the shadow fades outwards. For i = 3 the bottom is height - 3.5 + 2 + 1.5, exactly the
    // widget's lower edge.
    for (int i = 1; i <= 3; ++i) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 0, 0, 4));
      painter.drawRoundedRect(card.translated(0, 2).adjusted(-i / 2.0, 0, i / 2.0, i / 2.0),
                              radius_ + i / 2.0, radius_ + i / 2.0);
    }
  }
  QPainterPath path;
  path.addRoundedRect(card, radius_, radius_);
  painter.fillPath(path, colors.cardSurface);
  if (header_ && header_->isVisible()) {
    painter.save();
    // Clipping to the card's path rounds the band's top corners; the band is widened by 1 px to
    // cover the layout margin. The border is drawn last so that it lies over both fills.
    painter.setClipPath(path);
    painter.fillRect(QRectF(header_->geometry()).adjusted(-1, -1, 1, 0), sheetHeaderBand(this));
    painter.restore();
  }
  painter.setPen(QPen(colors.borderSubtle, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

void SheetCard::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // applyTheme sets palettes on the labels only, not on the card, so it does not trigger this
  // branch again.
  if (event->type() == QEvent::PaletteChange) applyTheme();
}

// InlineEditField ---------------------------------------------------------------------------

InlineEditField::InlineEditField(QString text, std::function<void(const QString&)> onSave,
                                 Options options, QWidget* parent)
    : QWidget(parent),
      editor_(new QTextEdit(this)),
      onSave_(std::move(onSave)),
      options_(std::move(options)),
      ownerText_(text),
      lastSaved_(text) {
  // Frame, document margin and scroll bars are all removed so that the editor needs just the
  // height heightForWidth measures with a bare QTextDocument.
  editor_->setFrameShape(QFrame::NoFrame);
  editor_->setAcceptRichText(false);
  editor_->setTabChangesFocus(true);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editor_->setLineWrapMode(QTextEdit::WidgetWidth);
  editor_->document()->setDocumentMargin(0);
  editor_->viewport()->setAutoFillBackground(false);
  editor_->setAutoFillBackground(false);
  editor_->setPlainText(text);
  editor_->installEventFilter(this);
  releaseFocusOnOutsidePress(editor_);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The fixed vertical policy with height-for-width makes a layout give the field the height of
  // its wrapped text; the textChanged connection below asks for a new one after each edit.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  connect(editor_, &QTextEdit::textChanged, this, [this] { updateGeometry(); });
  connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
    editor_->setObjectName(name + QStringLiteral(".editor"));
  });
  applyLook();
}

// The comparison is with the owner's previous text, not with what the editor shows: an owner that
// answers a save by passing its old text again changes nothing here.
void InlineEditField::setText(const QString& text) {
  if (text == ownerText_) return;
  ownerText_ = text;
  if (editor_->hasFocus()) return;
  // With signals blocked, textChanged does not reach the geometry update connected in the
  // constructor, so updateGeometry is called by hand below.
  const QSignalBlocker block(editor_);
  editor_->setPlainText(text);
  lastSaved_ = text;
  updateGeometry();
}

void InlineEditField::setStyle(const QFont& font, const QColor& color, bool strikeOut) {
  options_.font = font;
  options_.color = color;
  options_.strikeOut = strikeOut;
  applyLook();
}

void InlineEditField::setHint(const QString& hint) {
  options_.hint = hint;
  editor_->setPlaceholderText(hint);
}

QString InlineEditField::currentText() const { return editor_->toPlainText(); }

// lastSaved_ is set before the callback, so a callback that leads back here with the same text
// does not save twice. Callers pass trimmed text but lastSaved_ may hold an untrimmed owner text:
// "Run " is handed out as "Run" on the first focus loss even without an edit.
void InlineEditField::trySave(const QString& text) {
  if (text == lastSaved_) return;
  lastSaved_ = text;
  if (onSave_) onSave_(text);
}

void InlineEditField::applyLook() {
  QFont font = options_.font;
  // The strike-out goes on a copy, so options_.font stays as the owner gave it and the look can be
  // applied again after a palette change.
  font.setStrikeOut(options_.strikeOut);
  editor_->setFont(font);
  editor_->document()->setDefaultFont(font);
  editor_->setPlaceholderText(options_.hint);
  const AppSemanticColors& colors = semanticColors(this);
  QPalette p = editor_->palette();
  p.setColor(QPalette::Text, options_.color.isValid() ? options_.color : colors.textPrimary);
  p.setColor(QPalette::PlaceholderText, colors.textMuted);
  // A transparent base lets whatever lies behind the field show through.
  p.setColor(QPalette::Base, Qt::transparent);
  editor_->setPalette(p);
  updateGeometry();
}

// Measured with a QTextDocument set up as in heightForWidth, so that line multiples there agree
// with the laid-out text.
int InlineEditField::lineHeight() const {
  QTextDocument doc;
  doc.setDocumentMargin(0);
  doc.setDefaultFont(editor_->font());
  doc.setPlainText(QStringLiteral("Xg"));
  return qCeil(doc.size().height());
}

// An empty field is measured by its hint, so a long hint gets room to wrap. With lines of 18 px,
// minLines 1 and maxLines 2, three lines of text measure 54, are limited to 36 and return 40; the
// extra 4 are the strips resizeEvent leaves above and below the editor. minLines must not exceed
// maxLines, as qBound requires.
int InlineEditField::heightForWidth(int width) const {
  QTextDocument doc;
  doc.setDocumentMargin(0);
  doc.setDefaultFont(editor_->font());
  const QString text = editor_->toPlainText();
  doc.setPlainText(text.isEmpty() ? editor_->placeholderText() : text);
  // A negative text width would turn wrapping off, so the width is kept at 1 or more.
  doc.setTextWidth(qMax(1, width));
  const int line = lineHeight();
  const int h = qBound(line * qMax(1, options_.minLines), qCeil(doc.size().height()),
                       line * qMax(1, options_.maxLines));
  return h + 4;
}

QSize InlineEditField::sizeHint() const { return QSize(120, heightForWidth(120)); }

QSize InlineEditField::minimumSizeHint() const { return QSize(24, lineHeight() + 4); }

bool InlineEditField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_) {
    switch (event->type()) {
      case QEvent::FocusIn:
        update();
        break;
      case QEvent::FocusOut:
        update();
        // FocusOut also arrives when the window is deactivated or a menu opens, so a save can
        // happen in the middle of an edit; the next one passes only if the text has changed since.
        trySave(editor_->toPlainText().trimmed());
        break;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (options_.maxLines <= 1 &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
          trySave(editor_->toPlainText().trimmed());
          // The key is consumed so the editor inserts no line break. Focus stays, and the later
          // FocusOut finds the text already saved.
          return true;
        }
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void InlineEditField::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  editor_->setGeometry(0, 2, width(), qMax(0, height() - 4));
}

void InlineEditField::paintEvent(QPaintEvent*) {
  if (!editor_->hasFocus()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // The rounded bar is 4 px high but only its upper half is inside the clip, which leaves a 2 px
  // line with rounded top corners: at height 40 it spans 38 to 42 and is cut at 40.
  path.addRoundedRect(QRectF(0, height() - 2, width(), 4), 2, 2);
  painter.setClipRect(QRectF(0, height() - 2, width(), 2));
  painter.fillPath(path, withAlpha(QColor(0xFF4F46E5u), 120));
}

void InlineEditField::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) applyLook();
}

// ReorderList -------------------------------------------------------------------------------

ReorderList::ReorderList(QWidget* parent, int spacing)
    : QWidget(parent), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(0, 2, 0, 2);
  layout_->setSpacing(spacing);
}

// Otherwise a handle's destroyed signal would run the lambda from attachHandle on a map that no
// longer exists.
ReorderList::~ReorderList() {
  // The rows (and their handles) go after this object's members: forget them first.
  for (const auto& entry : handles_) QObject::disconnect(entry.first, nullptr, this, nullptr);
  handles_.clear();
}

// Rows still listed move from rows_ to kept, so what remains in rows_ is no longer wanted. From a,
// b, c with ids c, a, d: c and a are kept, d is made and b is deleted. For a repeated id make runs
// once; it must not return null.
void ReorderList::sync(const std::vector<QString>& ids,
                       const std::function<QWidget*(const QString&)>& make) {
  std::map<QString, QWidget*> kept;
  for (const QString& id : ids) {
    auto it = rows_.find(id);
    if (it != rows_.end()) {
      kept[id] = it->second;
      rows_.erase(it);
    } else if (!kept.count(id)) {
      QWidget* w = make(id);
      w->setParent(this);
      kept[id] = w;
    }
  }
  for (auto& [id, w] : rows_) {
    w->hide();
    // Deletion waits for the event loop, so sync may be called from an event handler of the very
    // row it removes; hide takes the row off the screen meanwhile.
    w->deleteLater();
  }
  rows_ = std::move(kept);
  while (layout_->count() > 0) delete layout_->takeAt(0);
  for (const QString& id : ids) {
    layout_->addWidget(rows_[id]);
    // A widget given a new parent is hidden until shown, so new rows need this call.
    rows_[id]->show();
  }
  ids_ = ids;
}

QWidget* ReorderList::row(const QString& id) const {
  const auto it = rows_.find(id);
  return it == rows_.end() ? nullptr : it->second;
}

void ReorderList::attachHandle(QWidget* handle, const QString& id) {
  handle->installEventFilter(this);
  handle->setCursor(Qt::ClosedHandCursor);
  // The key is a QObject pointer because the destroyed signal passes one, and it removes the entry
  // when a row takes its handle with it.
  handles_[handle] = id;
  connect(handle, &QObject::destroyed, this, [this](QObject* o) { handles_.erase(o); });
}

// With 20 px rows at tops 2, 26 and 50 the middles are 11, 35 and 59, so y = 40 gives 2, the gap
// between the second and third rows.
int ReorderList::dropIndexAt(int y) const {
  int index = 0;
  for (const QString& id : ids_) {
    const QWidget* w = row(id);
    if (w && w->geometry().center().y() < y) ++index;
  }
  return index;
}

bool ReorderList::eventFilter(QObject* watched, QEvent* event) {
  const auto it = handles_.find(watched);
  const QEvent::Type type = event->type();
  if (it == handles_.end() || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
                               type != QEvent::MouseButtonRelease)) {
    return QWidget::eventFilter(watched, event);
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  switch (type) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton) break;
      // An empty dragging_ means that no drag is running, so a draggable row needs a non-empty id.
      dragging_ = it->second;
      dropIndex_ = dropIndexAt(mapFromGlobal(mouse->globalPosition().toPoint()).y());
      update();
      return true;
    case QEvent::MouseMove:
      if (dragging_.isEmpty()) break;
      // The event's own position is relative to the handle, which keeps receiving moves while the
      // button is down; the global position is mapped into the list instead.
      dropIndex_ = dropIndexAt(mapFromGlobal(mouse->globalPosition().toPoint()).y());
      update();
      return true;
    case QEvent::MouseButtonRelease: {
      if (dragging_.isEmpty()) break;
      const QString id = dragging_;
      const int to = dropIndexAt(mapFromGlobal(mouse->globalPosition().toPoint()).y());
      // The drag state is cleared before moved is emitted, because a slot may call sync or start a
      // repaint.
      dragging_.clear();
      dropIndex_ = -1;
      update();
      const auto pos = std::find(ids_.begin(), ids_.end(), id);
      // A sync during the drag may have removed the row.
      if (pos == ids_.end()) return true;
      const int from = static_cast<int>(pos - ids_.begin());
      // The gaps just above and just below a row both leave it in place: for row 1 these are 1 and
      // 2. A drop at 3 is reported as moved(1, 3), and the receiver has to allow for the removed
      // row when inserting.
      if (to != from && to != from + 1) emit moved(from, to);
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void ReorderList::paintEvent(QPaintEvent*) {
  if (dropIndex_ < 0 || ids_.empty()) return;
  QPainter painter(this);
  int y = 1;
  // An index below the row count draws the line in the gap above that row, the count itself below
  // the last one. With spacing 4 and a row top of 26, y is 23 and the 2 px line sits in the middle
  // of the gap from 22 to 25; for the first row y is held at 0.
  if (dropIndex_ < static_cast<int>(ids_.size())) {
    if (const QWidget* w = row(ids_[static_cast<std::size_t>(dropIndex_)]))
      y = w->geometry().top() - layout_->spacing() / 2 - 1;
  } else if (const QWidget* w = row(ids_.back())) {
    y = w->geometry().bottom() + layout_->spacing() / 2;
  }
  painter.fillRect(QRect(0, qMax(0, y), width(), 2), QColor(0xFF4F46E5u));
  if (const QWidget* w = row(dragging_)) {
    // The list paints beneath its child rows, so the tint shows 2 px around the dragged row and
    // through its transparent parts.
    painter.fillRect(w->geometry().adjusted(-2, -2, 2, 2), withAlpha(QColor(0xFF4F46E5u), 24));
  }
}

}  // namespace vt
