#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace vt {

// The one dialog frame of the app: a title, a content area and a row of buttons at the bottom
// right, in the theme's colours. Dialogs are never run with exec(): open() shows the frame
// (window-modal) and finished(int) reports the result, or a coroutine awaits it:
//
//   auto* dialog = new DialogFrame(this, isKorean ? u"삭제할까요?"_s : u"Delete?"_s);
//   dialog->setMessage(text);
//   dialog->addButton(cancelLabel, DialogFrame::Role::cancel);
//   dialog->addButton(deleteLabel, DialogFrame::Role::destructive);
//   QPointer<Screen> self(this);
//   const int result = co_await DialogFrame::run(dialog);   // deletes the dialog afterwards
//   if (!self || result != QDialog::Accepted) co_return;
//
// Roles: `cancel` rejects (result QDialog::Rejected), `accept` and `destructive` accept
// (QDialog::Accepted; destructive is drawn in the error colour), `custom` finishes with the
// button's own result code. Escape rejects. Object names: "shell.dialog", "shell.dialog.title",
// "shell.dialog.message", "shell.dialog.button.<index>". UI thread only.
class DialogFrame : public QDialog {
  Q_OBJECT

 public:
  enum class Role { accept, cancel, destructive, custom };

  DialogFrame(QWidget* parent, const QString& title);
  ~DialogFrame() override;

  void setTitle(const QString& title);
  // A plain text below the title.
  void setMessage(const QString& text);
  // An icon above the title (an AppIcons name), in the theme's primary colour. Object name
  // "shell.dialog.icon".
  void setIcon(const QString& iconName);
  // The content area (between the message and the buttons), for the dialog's own widgets.
  [[nodiscard]] QVBoxLayout* contentLayout() const { return content_; }
  // Adds a button to the row (left to right in call order); it shows `text` as written ("&" is
  // no shortcut marker, see buttonText). For Role::custom the dialog
  // finishes with `customResult`. `beforeFinish`, when given, runs first and may return false to
  // keep the dialog open (for example when a field is invalid).
  QPushButton* addButton(const QString& text, Role role, int customResult = 0,
                         std::function<bool()> beforeFinish = {});

  // Opens `dialog` and completes with its result when it finishes (QDialog::Rejected when it is
  // destroyed first). The dialog is deleted (deleteLater) after it finished.
  [[nodiscard]] static QCoro::Task<int> run(DialogFrame* dialog);

  // A two-button confirmation: true when the confirm button was pressed.
  [[nodiscard]] static QCoro::Task<bool> confirm(QWidget* parent, const QString& title,
                                                 const QString& message,
                                                 const QString& confirmLabel,
                                                 const QString& cancelLabel,
                                                 bool destructive = false);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void applyTheme();

  QLabel* title_;
  QLabel* message_;
  QLabel* icon_ = nullptr;
  QString iconName_;
  QVBoxLayout* content_;
  QHBoxLayout* buttons_;
  int buttonCount_ = 0;
};

}  // namespace vt
