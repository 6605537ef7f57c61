/*
 * Wraps a one-line or multi-line Qt editor, chosen once at construction, and hands its trimmed
 * text to the owner when it differs from the last saved one. Saves are tried after focus loss, on
 * Return in the one-line form, on commitEdit and on destruction. Owner text goes straight into an
 * idle editor; during focus or an input method composition it waits in pendingExternalText_ until
 * the event loop turn after focus loss. lastSaved_ and edited_ tie these paths together, so code
 * that replaces the text must keep both in step.
 */
#include "core/widgets/section_text_item.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"

#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vt {
namespace {

// The underline under the field: borderStrong while enabled, the primary colour (1.5 px) while
// focused.
void paintUnderline(QWidget* editor, bool focused) {
  QPainter painter(editor);
  const ThemeData& theme = ThemeScope::of(editor);
  paintFieldUnderline(painter, editor->size(),
                      focused ? theme.primary : theme.colors().borderStrong, focused ? 1.5 : 1.0);
}

// Whether `v` is a whole number, up to the rounding of a device transform.
bool whole(qreal v) { return std::abs(v - std::round(v)) < 1e-6; }

// Adds two things to QLineEdit: the painted underline, and a flag that is true while an input
// method shows uncommitted text, which setText consults before replacing anything.
class LineEditor final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  bool composing = false;

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override {
    // Set before the base class handles the event, since that can emit text signals whose handlers
    // may look at the flag. A commit or a cancel arrives with an empty preedit string and clears
    // it.
    composing = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    if (isEnabled()) paintUnderline(this, hasFocus());
  }
};

class MultiLineEditor final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  bool composing = false;

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override {
    composing = !event->preeditString().isEmpty();
    QPlainTextEdit::inputMethodEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QPlainTextEdit::paintEvent(event);
    // A QPlainTextEdit paints on its viewport, so the underline must be drawn there and not on the
    // outer widget; the focus, however, belongs to the editor.
    if (isEnabled()) paintUnderline(viewport(), hasFocus());
  }
};

}  // namespace

// Paints inside the bottom edge by one of two routes. At scale 2 with height 20 and width 1.5 the
// band runs from 37 to 40 device pixels and can be filled; at scale 1 its top is 18.5, so it is
// stroked with antialiasing.
void paintFieldUnderline(QPainter& painter, const QSize& size, const QColor& color,
                         qreal lineWidth) {
  const qreal top = size.height() - lineWidth;
  const QTransform t = painter.deviceTransform();
  // A band of whole device pixels is covered fully by the stroke (its square caps reach past
  // both ends), so it is filled as a rectangle: the stroke is rasterised in spans of a pixel,
  // and a translucent line of more than a few dozen pixels goes to the GUI thread pool.
  if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m11() == t.m22() && whole(t.dx()) &&
      whole(t.m11() * size.width()) && whole(t.m22() * top + t.dy()) &&
      whole(t.m22() * size.height() + t.dy())) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, top, size.width(), lineWidth), color);
    painter.restore();
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, lineWidth));
  // A pen is centred on its line, so half the width is taken off to keep the stroke within the
  // field.
  const qreal y = size.height() - lineWidth / 2.0;
  painter.drawLine(QPointF(0, y), QPointF(size.width(), y));
  painter.restore();
}

// Exactly one of line and multi is set by the constructor and stays set; the methods below branch
// on which one it is.
struct SectionTextItem::Private {
  ImeSafeTextEditingController controller;
  LineEditor* line = nullptr;
  MultiLineEditor* multi = nullptr;
  // Whether the field has had a caret (before its first focus there is no valid selection).
  bool hadCaret = false;
  // Programmatic text changes are not the user's edits.
  bool applying = false;
};

// Attributes the style does not set come from the base: a style with only a weight gets 12 px and
// the theme's families. If it names no family, the whole base list is put back so that the emoji
// fallbacks remain.
QFont SectionTextItem::mergedStyle(const std::optional<QFont>& style) {
  QFont base;
  base.setFamilies(QStringList{QString::fromLatin1(AppTheme::kFontFamily)} +
                   AppTheme::emojiFallbacks());
  base.setPixelSize(12);
  if (!style) return base;
  // The owner's settings win where it set them.
  QFont merged = style->resolve(base);
  if (!(style->resolveMask() & QFont::FamiliesResolved) &&
      !(style->resolveMask() & QFont::FamilyResolved)) {
    merged.setFamilies(base.families());
  }
  return merged;
}

SectionTextItem::SectionTextItem(QString text, std::function<void(const QString&)> onSaved,
                                 Options options, QWidget* parent)
    : QWidget(parent),
      d_(std::make_unique<Private>()),
      onSaved_(std::move(onSaved)),
      options_(std::move(options)),
      text_(text),
      lastSaved_(text) {
  d_->controller = ImeSafeTextEditingController(text);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const QFont font = mergedStyle(options_.style);
  if (options_.maxLines <= 1) {
    d_->line = new LineEditor(text, this);
    d_->line->setFrame(false);
    d_->line->setTextMargins(3, 2, 3, 2);
    d_->line->setFont(font);
    d_->line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d_->line->setFixedHeight(20);
    d_->line->setAttribute(Qt::WA_MacShowFocusRect, false);
    // textEdited is not emitted for setText, so the one-line editor needs no applying guard,
    // unlike textChanged of the multi-line one.
    connect(d_->line, &QLineEdit::textEdited, this, [this] { onUserEdit(); });
    connect(d_->line, &QLineEdit::returnPressed, this,
            [this] { trySave(d_->line->text().trimmed()); });
    d_->line->installEventFilter(this);
    layout->addWidget(d_->line);
  } else {
    d_->multi = new MultiLineEditor(this);
    // Filled before textChanged is connected, so the initial text does not count as an edit.
    d_->multi->setPlainText(text);
    d_->multi->setFrameShape(QFrame::NoFrame);
    d_->multi->setFont(font);
    d_->multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d_->multi->setTabChangesFocus(true);
    d_->multi->document()->setDocumentMargin(2);
    const int lineHeight = QFontMetrics(font).lineSpacing();
    const int lines = qMax(1, options_.minLines.value_or(1));
    // With a line spacing of 15, minLines 2 and maxLines 4 the height may range from 38 to 68.
    d_->multi->setMinimumHeight(lineHeight * lines + 8);
    d_->multi->setMaximumHeight(lineHeight * options_.maxLines + 8);
    connect(d_->multi, &QPlainTextEdit::textChanged, this, [this] {
      if (!d_->applying) onUserEdit();
    });
    d_->multi->installEventFilter(this);
    layout->addWidget(d_->multi);
  }
  editor()->setObjectName(QStringLiteral("editor"));
  connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
    editor()->setObjectName(name + QStringLiteral(".editor"));
  });
  // Focus given to the field goes on to the editor, whose focus events drive saving.
  setFocusProxy(editor());
}

// A save still queued by a focus loss is dropped with the object, so the last text is handed out
// here. The filters go first, so that a focus change caused by the callback queues nothing new.
// Whatever onSaved_ uses must still be alive when the field is destroyed.
SectionTextItem::~SectionTextItem() {
  if (d_->line) d_->line->removeEventFilter(this);
  if (d_->multi) d_->multi->removeEventFilter(this);
  const QString trimmed = currentText().trimmed();
  // trySave compares once more, so an edit that was typed and then undone is not reported.
  if (edited_ || trimmed != lastSaved_) trySave(trimmed);
}

QWidget* SectionTextItem::editor() const {
  return d_->line ? static_cast<QWidget*>(d_->line) : static_cast<QWidget*>(d_->multi);
}

QString SectionTextItem::currentText() const {
  return d_->line ? d_->line->text() : d_->multi->toPlainText();
}

bool SectionTextItem::composing() const {
  return d_->line ? d_->line->composing : d_->multi->composing;
}

int SectionTextItem::caretPosition() const {
  return d_->line ? d_->line->cursorPosition() : d_->multi->textCursor().position();
}

void SectionTextItem::changeEvent(QEvent* event) {
  // The underline reads its colours from the theme at each paint, so a repaint is enough.
  if (event->type() == QEvent::PaletteChange) editor()->update();
  QWidget::changeEvent(event);
}

bool SectionTextItem::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor()) {
    if (event->type() == QEvent::FocusIn) {
      // From now on applyExternalText keeps the caret where the user left it instead of putting it
      // at the end.
      d_->hadCaret = true;
      onFocusChange(true);
    } else if (event->type() == QEvent::FocusOut) {
      // A focus loss ends a composition.
      if (d_->line) d_->line->composing = false;
      if (d_->multi) d_->multi->composing = false;
      onFocusChange(false);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SectionTextItem::onUserEdit() { edited_ = true; }

// lastSaved_ changes before the callback, so re-entry with the same text stops at the first line.
// That early return leaves edited_ as it was.
void SectionTextItem::trySave(const QString& text) {
  if (text == lastSaved_) return;
  lastSaved_ = text;
  edited_ = false;
  if (onSaved_) onSaved_(text);
}

void SectionTextItem::onFocusChange(bool focused) {
  if (focused) return;
  // After the current turn, so the work sees the final text of that turn; the timer goes with
  // the field.
  QTimer::singleShot(0, this, [this] {
    // Saving comes first, so changed user text has been handed out before a waiting owner text can
    // take its place in the editor. The waiting text is dropped afterwards whether or not it was
    // applied.
    trySave(currentText().trimmed());
    if (!edited_ && pendingExternalText_ && *pendingExternalText_ != currentText()) {
      applyExternalText(*pendingExternalText_);
    }
    pendingExternalText_.reset();
  });
}

void SectionTextItem::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (!editor()->hasFocus() && !composing()) {
    applyExternalText(text);
  } else {
    // Only the newest waiting text is kept; an earlier one is overwritten.
    pendingExternalText_ = text;
  }
}

// Saves while focus stays in the field; the save after the later focus loss then finds nothing
// new.
void SectionTextItem::commitEdit() { trySave(currentText().trimmed()); }

// Replaces the text even during an edit and discards unsaved typing without calling onSaved_. The
// composing flags are cleared so that a later setText is not held back.
void SectionTextItem::resetText(const QString& text) {
  text_ = text;
  pendingExternalText_.reset();
  if (d_->line) d_->line->composing = false;
  if (d_->multi) d_->multi->composing = false;
  applyExternalText(text, static_cast<int>(text.size()));
  // Set again here because applyExternalText returns early, without clearing edited_, when the
  // editor already shows this text.
  lastSaved_ = text;
  edited_ = false;
}

void SectionTextItem::setReadOnly(bool readOnly) {
  if (d_->line) d_->line->setReadOnly(readOnly);
  if (d_->multi) d_->multi->setReadOnly(readOnly);
}

void SectionTextItem::setStyle(std::optional<QFont> style) {
  options_.style = std::move(style);
  editor()->setFont(mergedStyle(options_.style));
}

// Text that is already shown only updates lastSaved_, leaving caret and undo history alone.
// Otherwise the caret goes to caretAt, which must lie within the text, or to its old place cut to
// the new length: 8 becomes 5 in a text of 5 characters. A field that never had focus gets it at
// the end.
void SectionTextItem::applyExternalText(const QString& text, std::optional<int> caretAt) {
  if (currentText() == text) {
    lastSaved_ = text;
    return;
  }
  const int caret = caretAt        ? *caretAt
                    : d_->hadCaret ? std::clamp(caretPosition(), 0, static_cast<int>(text.size()))
                                   : static_cast<int>(text.size());
  TextEditingValue value;
  value.text = text;
  value.selectionBase = caret;
  value.selectionExtent = caret;
  d_->controller.setValue(value);
  // Keeps the textChanged emitted by setPlainText from marking the owner's text as a user edit.
  d_->applying = true;
  if (d_->line) {
    d_->line->setText(d_->controller.text());
    // Setting the text moves the cursor, so the caret is placed afterwards in both branches.
    d_->line->setCursorPosition(caret);
  } else {
    d_->multi->setPlainText(d_->controller.text());
    QTextCursor cursor = d_->multi->textCursor();
    cursor.setPosition(caret);
    d_->multi->setTextCursor(cursor);
  }
  d_->applying = false;
  lastSaved_ = text;
  edited_ = false;
}

}  // namespace vt
