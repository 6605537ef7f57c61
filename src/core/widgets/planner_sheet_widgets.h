#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;
class QTextEdit;

namespace vt {

// Controls shared by the planner sheets (the cycle page and the twelve-week plan page): header
// band colours, cards, the inline edit field and a list reordered by drag handles. UI thread only.

// The header band of both pages' app bars, card headers and table header.
[[nodiscard]] QColor sheetHeaderBand(const QWidget* widget);
[[nodiscard]] bool sheetIsDark(const QWidget* widget);
// `color` with its alpha replaced by `alpha` (0..255).
[[nodiscard]] QColor withAlpha(QColor color, int alpha);
// A font of `family` ("Inter" or the theme's default when empty) at `pixelSize` and `weight`.
[[nodiscard]] QFont sheetFont(int pixelSize, int weight = 400, const QString& family = {});

// While `editor` has focus, a mouse press anywhere outside it takes the focus away, which is
// how a mouse user ends an edit. The helper is a child of `editor`.
void releaseFocusOnOutsidePress(QWidget* editor);

// A card: cardSurface with a borderSubtle border, rounded corners and a faint shadow; an
// optional header band on top (title, hint, a trailing area for buttons); a body layout.
class SheetCard : public QWidget {
  Q_OBJECT

 public:
  explicit SheetCard(QWidget* parent = nullptr, int radius = 14, bool shadow = true);

  // Adds the header band with `icon` (a Material icon name, may be empty), a title and a hint.
  void setHeader(const QString& icon, const QString& title, const QString& hint = {});
  void setHeaderTexts(const QString& title, const QString& hint);
  // The header's trailing area (right end), for buttons.
  [[nodiscard]] QHBoxLayout* headerTrailing() const { return trailing_; }
  [[nodiscard]] QVBoxLayout* body() const { return body_; }
  [[nodiscard]] QLabel* titleLabel() const { return title_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyTheme();

  int radius_;
  bool shadow_;
  QWidget* header_ = nullptr;
  QLabel* icon_ = nullptr;
  QString iconName_;
  QLabel* title_ = nullptr;
  QLabel* hint_ = nullptr;
  QHBoxLayout* trailing_ = nullptr;
  QVBoxLayout* body_ = nullptr;
};

// The page's in-place text field: shows the owner's stored text, hands the trimmed text to
// `onSave` when it loses focus (or, with one line, when Return is pressed), only when it differs
// from the text last handed out or last taken from the owner. A new owner text is taken only
// while the field has no focus; one that arrives during an edit is never applied. Nothing is
// saved when the field is destroyed. It grows from minLines to maxLines lines with its text;
// with more than one line Return starts a new line. While focused it shows an underline.
// Object name of the editor: objectName() + ".editor".
class InlineEditField : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    QString hint;
    QFont font;
    QColor color;  // the text colour; invalid: textPrimary
    bool strikeOut = false;
    int minLines = 1;
    int maxLines = 2;
  };

  InlineEditField(QString text, std::function<void(const QString&)> onSave, Options options,
                  QWidget* parent = nullptr);

  // The owner's stored text changed.
  void setText(const QString& text);
  void setOnSave(std::function<void(const QString&)> onSave) { onSave_ = std::move(onSave); }
  void setStyle(const QFont& font, const QColor& color, bool strikeOut);
  void setHint(const QString& hint);

  [[nodiscard]] QString currentText() const;
  [[nodiscard]] QTextEdit* editor() const { return editor_; }

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void trySave(const QString& text);
  void applyLook();
  [[nodiscard]] int lineHeight() const;

  QTextEdit* editor_;
  std::function<void(const QString&)> onSave_;
  Options options_;
  QString ownerText_;
  QString lastSaved_;
};

// A vertical list of rows keyed by id that the user reorders by dragging a row's handle. While
// a handle is dragged, a line shows where the row will land. A drop reports moved(from, to),
// `to` counting positions before the removal (a drop below the last row is the row count).
class ReorderList : public QWidget {
  Q_OBJECT

 public:
  explicit ReorderList(QWidget* parent = nullptr, int spacing = 4);
  ~ReorderList() override;

  // Shows the rows `ids` in that order: rows already shown are kept (with their focus and
  // text), new ones made with `make`, rows no longer listed deleted.
  void sync(const std::vector<QString>& ids, const std::function<QWidget*(const QString&)>& make);
  [[nodiscard]] QWidget* row(const QString& id) const;
  [[nodiscard]] const std::vector<QString>& ids() const { return ids_; }
  // Makes `handle` (inside row `id`) start a drag of that row when pressed.
  void attachHandle(QWidget* handle, const QString& id);

  // The drop position for a pointer at `y` (in this widget): the number of rows whose middle
  // lies above it.
  [[nodiscard]] int dropIndexAt(int y) const;
  // Where the drop line is drawn while dragging, -1 otherwise.
  [[nodiscard]] int dropIndicator() const { return dropIndex_; }

 signals:
  void moved(int from, int to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* layout_;
  std::vector<QString> ids_;
  std::map<QString, QWidget*> rows_;
  std::map<QObject*, QString> handles_;
  QString dragging_;
  int dropIndex_ = -1;
};

}  // namespace vt
