// The shell's shared widgets: the inline section text field, the message bar, the dialog frame,
// the legal page, the footer and the reconnect banner.
#include "core/locale/locale_provider.h"
#include "core/services/shared_prefs_provider.h"
#include "core/services/url_launcher.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/google_calendar_reconnect_banner.h"
#include "core/widgets/ime_safe_text_editing_controller.h"
#include "core/widgets/legal_page.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/section_text_item.h"
#include "platform/errors/error.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/striped_background.h"
#include "tests/support/wait.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace vt;

namespace {

// Keeps the questions and the openings in separate lists, so a test can tell a launcher that was
// asked and refused from one that was never reached. launchUrl does not look at `can`; holding
// back after a false answer is up to the caller.
class FakeUrlLauncher final : public UrlLauncher {
 public:
  bool can = true;
  bool throws = false;
  QStringList asked;
  QStringList opened;
  QCoro::Task<bool> canLaunchUrl(QUrl url) override {
    // Noted before the throw, so a failing attempt is counted as well.
    asked << url.toString();
    // The function is a coroutine because of its co_return, so the error is stored in the task and
    // reaches the caller at co_await, not at the call itself.
    if (throws) throw Error(std::string("no browser"));
    co_return can;
  }
  QCoro::Task<bool> launchUrl(QUrl url) override {
    opened << url.toString();
    co_return true;
  }
};

// A window with a field and a second widget to move the focus to.
struct FieldFixture {
  QWidget window;
  // Declared after the window, so it is destroyed before it and takes itself off the window's
  // child list. In the other order the window would try to delete a member.
  QLineEdit other{&window};
  QStringList saved;
  // Turns null once the field is deleted, which lets a test delete the field early.
  QPointer<SectionTextItem> field;

  explicit FieldFixture(const QString& text, int maxLines = 1) {
    field = new SectionTextItem(
        text, [this](const QString& t) { saved << t; }, {maxLines, {}, {}}, &window);
    field->setGeometry(0, 0, 200, 20);
    other.setGeometry(0, 40, 200, 20);
    window.resize(220, 80);
    window.show();
    // A widget gets the keyboard focus only in the active window, so without this the waits in
    // focusField() and focusAway() could run out.
    QApplication::setActiveWindow(&window);
  }
  void focusField() {
    field->editor()->setFocus();
    QTRY_VERIFY(field->editor()->hasFocus());
  }
  void focusAway() {
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    // The field does its focus-loss work deferred, after the focus has already moved. These rounds
    // of the event loop let it run, and the second gives a turn to what the first one queued.
    QApplication::processEvents();
    QApplication::processEvents();
  }
  // Null when the editor is not a QLineEdit; the test with several lines therefore types into
  // editor() directly.
  QLineEdit* line() { return qobject_cast<QLineEdit*>(field->editor()); }
};

// The colour of the most opaque pixel of a button's icon.
QColor iconInk(const QToolButton* button) {
  const QImage image = button->icon().pixmap(button->iconSize()).toImage();
  QColor ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // A default QColor is invalid yet reports alpha 255, so without the isValid() test no pixel
      // could ever beat it. On equal alpha the first pixel found stays.
      if (c.alpha() > ink.alpha() || !ink.isValid()) ink = c;
    }
  }
  return ink;
}

// A field's underline, or the antialiased line stroked along the field's bottom edge.
class UnderlineProbe final : public QWidget {
 public:
  UnderlineProbe(QColor color, qreal lineWidth, bool stroked)
      : color_(color), lineWidth_(lineWidth), stroked_(stroked) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!stroked_) {
      paintFieldUnderline(p, size(), color_, lineWidth_);
      return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color_, lineWidth_));
    // The pen is centred on its line, so the centre lies half a width above the bottom. With
    // height 30 and width 1.5, y is 29.25 and the stroke covers 28.5 to 30: the last row fully and
    // the one above it by half.
    const qreal y = height() - lineWidth_ / 2.0;
    p.drawLine(QPointF(0, y), QPointF(width(), y));
  }

 private:
  QColor color_;
  qreal lineWidth_;
  bool stroked_;
};

}  // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the table of rows for the
// slot of the same name without the suffix. The class has no fields, so every test builds its own
// widgets.
class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  // Losing the focus is not enough for a save; the user must have changed the text.
  void focusOutWithoutTypingSavesNothing() {
    FieldFixture f("plan");
    f.focusField();
    f.focusAway();
    QVERIFY(f.saved.isEmpty());
  }

  void focusOutHandsOverTheTrimmedText() {
    FieldFixture f("plan");
    f.focusField();
    f.line()->selectAll();
    QTest::keyClicks(f.line(), "  run 5k  ");
    f.focusAway();
    QCOMPARE(f.saved, QStringList{"run 5k"});
    // The field keeps the blanks until the owner sends the trimmed text back.
    QCOMPARE(f.field->currentText(), QString("  run 5k  "));
    // Caret 10 is the end of the ten characters typed. The text sent back has only six, so the
    // caret has to be pulled in to 6.
    f.line()->setCursorPosition(10);
    f.field->setText("run 5k");
    QCOMPARE(f.field->currentText(), QString("run 5k"));
    QCOMPARE(f.field->caretPosition(), 6);
    // A text set by the owner is not reported as an edit; otherwise owner and field would keep
    // sending each other the same text.
    QCOMPARE(f.saved.size(), 1);
  }

  void typingBackToTheSavedTextSavesNothingAndDropsAPendingText() {
    FieldFixture f("plan");
    f.focusField();
    f.line()->end(false);
    QTest::keyClicks(f.line(), "s");
    QTest::keyClick(f.line(), Qt::Key_Backspace);
    // The field has the focus, so this text is held back as pending instead of replacing what is
    // shown.
    f.field->setText("from outside");
    QCOMPARE(f.field->currentText(), QString("plan"));
    f.focusAway();
    QVERIFY(f.saved.isEmpty());
    // edited() stays true although the text is "plan" again: it tells that the user typed, not
    // that the text differs. The pending text is dropped here, while in the next test, where the
    // edit is saved, it is shown.
    QVERIFY(f.field->edited());
    QCOMPARE(f.field->currentText(), QString("plan"));
    QVERIFY(!f.field->pendingExternalText());
  }

  void anOutsideTextWaitsWhileFocusedAndFollowsTheSave() {
    FieldFixture f("a");
    f.focusField();
    f.line()->end(false);
    QTest::keyClicks(f.line(), "b");
    f.field->setText("echo");
    QCOMPARE(f.field->currentText(), QString("ab"));
    QCOMPARE(f.field->pendingExternalText(), std::optional<QString>("echo"));
    f.focusAway();
    // The edit is saved first; the pending text then replaces it (no unsaved edit remains).
    QCOMPARE(f.saved, QStringList{"ab"});
    QCOMPARE(f.field->currentText(), QString("echo"));
  }

  void anOutsideTextWaitsWhileComposing() {
    FieldFixture f("가");
    f.focusField();
    f.line()->end(false);
    // A preedit event shows "ㄴ" as text being composed without putting it into the field's value.
    // Replacing the text at this point would break off the input method's work.
    QInputMethodEvent preedit("ㄴ", {});
    QApplication::sendEvent(f.line(), &preedit);
    QVERIFY(f.field->composing());
    f.field->setText("outside");
    QCOMPARE(f.field->pendingExternalText(), std::optional<QString>("outside"));
    // This event carries no preedit text, so sending it inserts "나" and ends the composition in
    // one step.
    QInputMethodEvent commit;
    commit.setCommitString("나");
    QApplication::sendEvent(f.line(), &commit);
    QVERIFY(!f.field->composing());
  }

  void anOutsideTextWhileUnfocusedReplacesAtOnceKeepingTheCaret() {
    FieldFixture f("abcdef");
    // Never focused: the caret goes to the end.
    f.field->setText("xy");
    QCOMPARE(f.field->caretPosition(), 2);
    f.focusField();
    f.line()->setCursorPosition(1);
    f.focusAway();
    // Position 1 still exists in the new eleven characters, so the caret stays there instead of
    // going to the end as it did before the first focus.
    f.field->setText("longer text");
    QCOMPARE(f.field->currentText(), QString("longer text"));
    QCOMPARE(f.field->caretPosition(), 1);
    QVERIFY(f.saved.isEmpty());
  }

  void submitSavesAtOnce() {
    FieldFixture f("");
    f.focusField();
    QTest::keyClicks(f.line(), "goal ");
    // Return saves while the field still has the focus. That save also has to settle the edit, or
    // the focus loss below would hand over "goal" a second time.
    QTest::keyClick(f.line(), Qt::Key_Return);
    QCOMPARE(f.saved, QStringList{"goal"});
    f.focusAway();
    QCOMPARE(f.saved.size(), 1);
  }

  void destructionSavesAnUnsavedEdit() {
    QStringList saved;
    {
      FieldFixture f("x");
      f.focusField();
      f.line()->end(false);
      QTest::keyClicks(f.line(), "yz ");
      // The field is deleted while the fixture's list still exists, and the list is copied out
      // before the fixture goes. "xyz " arrives trimmed, like any other save.
      delete f.field;
      saved = f.saved;
    }
    QCOMPARE(saved, QStringList{"xyz"});
  }

  void theFocusLossWorkDoesNotOutliveTheField() {
    FieldFixture f("x");
    f.focusField();
    QTest::keyClicks(f.line(), "y");
    f.other.setFocus();
    // Deleted before the deferred focus-loss work runs: only the destruction saves.
    delete f.field;
    // Gives the queued focus-loss work its chance to run. Had it survived the field, it would show
    // here as a second save or as a use of the deleted field.
    QApplication::processEvents();
    QCOMPARE(f.saved.size(), 1);
  }

  void multiLineFieldSavesOnFocusLoss() {
    FieldFixture f("one", 4);
    f.focusField();
    QTest::keyClicks(f.field->editor(), " two");
    f.focusAway();
    // The caret is not placed before typing, so only the number of saves is checked and not the
    // text.
    QCOMPARE(f.saved.size(), 1);
  }

  void fieldUnderlineIsTheStrokedLine_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("lineWidth");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QPoint>("offset");
    // The field's looks: borderStrong (translucent) while enabled, the primary colour while
    // focused, in both themes.
    struct Look {
      const char* name;
      QColor color;
      qreal lineWidth;
    };
    const Look looks[] = {
        {"light", AppTheme::lightTheme().colors().borderStrong, 1.0},
        {"dark", AppTheme::darkTheme().colors().borderStrong, 1.0},
        {"light focused", AppTheme::lightTheme().primary, 1.5},
        {"dark focused", AppTheme::darkTheme().primary, 1.5},
    };
    // Gives 4 × 3 × 3 × 2 = 72 rows. Ratio 1.25 is the hard one: an offset of 3 becomes 3.75
    // device pixels, so the line's edges fall between pixels and the antialiasing has to agree
    // too.
    for (const Look& look : looks) {
      for (const qreal dpr : {1.0, 1.25, 2.0}) {
        for (const QSize size : {QSize(320, 30), QSize(57, 17), QSize(1, 3)}) {
          for (const QPoint offset : {QPoint(3, 3), QPoint(0, 1)}) {
            QTest::addRow("%s, ratio %g, %dx%d at %d,%d", look.name, dpr, size.width(),
                          size.height(), offset.x(), offset.y())
                << look.color << look.lineWidth << size << dpr << offset;
          }
        }
      }
    }
  }
  void fieldUnderlineIsTheStrokedLine() {
    QFETCH(QColor, color);
    QFETCH(qreal, lineWidth);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(QPoint, offset);
    // Paints the probe one way or the other on a fresh copy of the same striped picture, so the
    // two results can differ only by the line itself.
    const auto render = [&](bool stroked) {
      UnderlineProbe probe(color, lineWidth, stroked);
      probe.resize(size);
      QImage image = vt::test::stripedBackground(size + QSize(6, 6), dpr);
      // DrawChildren without DrawWindowBackground leaves the stripes under the probe as they are.
      // A translucent colour then blends with them, and a wrong blend shows up in the comparison.
      probe.render(&image, offset, QRegion(), QWidget::DrawChildren);
      return image;
    };
    // The images are compared pixel by pixel with no tolerance.
    QCOMPARE(render(false), render(true));
  }

  // The rows hold one rule: the composing range is dropped when a selection that is not collapsed
  // reaches outside a composing range that is not empty. With composing 1 to 3, the selections 0–5
  // and 0–3 both start before it and drop it, while 1–3 fits exactly and a caret at 2 lies inside.
  // An empty range such as 2–2 is left alone even under 0–5.
  void imeSafeValueSetter_data() {
    QTest::addColumn<int>("selBase");
    QTest::addColumn<int>("selExtent");
    QTest::addColumn<int>("compStart");
    QTest::addColumn<int>("compEnd");
    QTest::addColumn<bool>("keepsComposing");
    QTest::newRow("selection covers composing and more") << 0 << 5 << 1 << 3 << false;
    QTest::newRow("selection starts before") << 0 << 3 << 1 << 3 << false;
    QTest::newRow("collapsed caret") << 2 << 2 << 1 << 3 << true;
    QTest::newRow("selection inside") << 1 << 3 << 1 << 3 << true;
    QTest::newRow("empty composing") << 0 << 5 << 2 << 2 << true;
  }
  void imeSafeValueSetter() {
    QFETCH(int, selBase);
    QFETCH(int, selExtent);
    QFETCH(int, compStart);
    QFETCH(int, compEnd);
    QFETCH(bool, keepsComposing);
    ImeSafeTextEditingController controller;
    controller.setValue({"hello", selBase, selExtent, compStart, compEnd});
    // Only the start of the range is looked at, as the sign of whether it was kept. The text has
    // to survive in both cases.
    QCOMPARE(controller.value().composingStart == compStart, keepsComposing);
    QCOMPARE(controller.value().text, QString("hello"));
  }

  void timedMessageBarGoesAway() {
    QWidget host;
    host.resize(600, 400);
    // The bar is asked for through the child, yet must attach to the marked ancestor, as the
    // parentWidget() check below shows.
    MessageBar::markHost(&host);
    QWidget child(&host);
    host.show();
    QPointer<MessageBar> bar = MessageBar::show(&child, "Saved", 100);
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), &host);
    QVERIFY(bar->geometry().bottom() < host.height());
    QCOMPARE(MessageBar::current(&child), bar.data());
    // The bar deletes itself when its time is up, and the QPointer turning null is the sign of it.
    // current() must then give null and not the deleted bar.
    QTRY_VERIFY(!bar);
    QVERIFY(!MessageBar::current(&child));
  }

  void persistentMessageBarStaysUntilItsAction() {
    QWidget host;
    host.resize(600, 400);
    host.show();
    int actions = 0;
    QPointer<MessageBar> bar =
        MessageBar::showPersistent(&host, "Read only", "Sign Up", [&] { ++actions; });
    // Well beyond the 100 ms of the timed test, so a bar that had a short timer would be gone by
    // now.
    QTest::qWait(300);
    QVERIFY(bar);
    // A new message replaces it.
    QPointer<MessageBar> second =
        MessageBar::showPersistent(&host, "Again", "Go", [&] { actions += 10; });
    QTRY_VERIFY(!bar);
    second->findChild<QPushButton*>("shell.messageBar.action")->click();
    QTRY_COMPARE(actions, 10);
    QTRY_VERIFY(!second);
  }

  void dialogFrameReportsItsResult() {
    QWidget parent;
    parent.show();
    auto* dialog = new DialogFrame(&parent, "Delete?");
    dialog->setMessage("This cannot be undone.");
    dialog->addButton("Cancel", DialogFrame::Role::cancel);
    dialog->addButton("Delete", DialogFrame::Role::destructive);
    QPointer<DialogFrame> guard(dialog);
    // Set up before run(), because the wait below spins the event loop until the dialog is
    // finished; the click has to come from inside that loop. Buttons are numbered from 0 in the
    // order they were added, so 1 is "Delete".
    QTimer::singleShot(
        50, [dialog] { dialog->findChild<QPushButton*>("shell.dialog.button.1")->click(); });
    QCOMPARE(test::wait(DialogFrame::run(dialog)), int(QDialog::Accepted));
    // By now the dialog may be deleted or merely hidden; both count as closed.
    QVERIFY(!guard || guard->isHidden());
    // Escape (reject) and a dialog deleted while open both give Rejected.
    auto* second = new DialogFrame(&parent, "Leave?");
    QTimer::singleShot(50, [second] { second->reject(); });
    QCOMPARE(test::wait(DialogFrame::run(second)), int(QDialog::Rejected));
    auto* third = new DialogFrame(&parent, "Gone");
    // The deleted dialog can no longer report anything itself, so run() has to notice its end and
    // finish; otherwise the wait would hang.
    QTimer::singleShot(50, [third] { delete third; });
    QCOMPARE(test::wait(DialogFrame::run(third)), int(QDialog::Rejected));
  }

  // Every label the app gives a dialog button or a message-bar action shows as written: "&" is
  // no shortcut marker. The rows are the app's labels with "&" and a few harder ones.
  void buttonLabelsShowAsWritten_data() {
    QTest::addColumn<QString>("label");
    // Put on a button unchanged, "&Start" would show as "Start" with the shortcut Alt+S, and "A &&
    // B" would show as "A & B". The labels with a trailing or repeated "&" check that each one is
    // escaped separately.
    for (const char* label : {"Sign Out & View", "Sign Out & View Demo", "Agree & generate",
                              "로그아웃 후 보기", "A && B", "&Start", "End &", "& & &"}) {
      QTest::newRow(label) << QString::fromUtf8(label);
    }
  }
  void buttonLabelsShowAsWritten() {
    QFETCH(QString, label);
    // Reads the accessible name, from which Qt strips the shortcut markers, so it is the label as
    // a user sees it. text() would still hold the markers and any doubled "&".
    const auto shown = [](QAbstractButton* button) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
      return face ? face->text(QAccessible::Name) : QString();
    };
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    auto* dialog = new DialogFrame(&parent, "Labels");
    QPushButton* plain = dialog->addButton(label, DialogFrame::Role::accept);
    QCOMPARE(shown(plain), label);
    QVERIFY(plain->shortcut().isEmpty());
    QPushButton* custom = dialog->addButton(label, DialogFrame::Role::custom, 7);
    QCOMPARE(shown(custom), label);
    // This dialog is never run, so the test deletes it itself before it uses the same parent for
    // the message bar.
    delete dialog;

    MessageBar::markHost(&parent);
    MessageBar* bar = MessageBar::showPersistent(&parent, "Note", label, [] {});
    auto* action = bar->findChild<QPushButton*>("shell.messageBar.action");
    QVERIFY(action);
    QCOMPARE(shown(action), label);
    QVERIFY(action->shortcut().isEmpty());
    MessageBar::hideCurrent(&parent);
  }

  void legalPageInBothLanguages_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("button");
    QTest::newRow("ko") << "ko"
                        << "이 페이지는 외부 웹 브라우저에서 표시됩니다."
                        << "브라우저에서 다시 열기";
    QTest::newRow("en") << "en"
                        << "This page is opened in your web browser."
                        << "Open in Browser";
  }
  void legalPageInBothLanguages() {
    QFETCH(QString, locale);
    QFETCH(QString, message);
    QFETCH(QString, button);
    QTemporaryDir dir;
    auto prefs = test::wait(SharedPreferences::open(dir.filePath("p.json")));
    // Stored before the container is made, so the page finds the language on its first read.
    test::wait(prefs->setString("app_locale", locale));
    // The container gets the same object through its base type, so the test can switch the flags
    // later and still see the calls.
    auto launcher = std::make_shared<FakeUrlLauncher>();
    ProviderContainer container(
        {sharedPrefsProvider.overrideWithValue(prefs),
         urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(launcher))});
    // The title is Korean in both rows on purpose of the check below: it is shown as passed in and
    // not translated with the rest of the page.
    LegalPage page(container, "https://site.example/manual_ko.html?theme=dark", "사용 설명서");
    page.resize(620, 720);
    page.show();
    QCOMPARE(page.findChild<QLabel*>("legal.message")->text(), message);
    QCOMPARE(page.findChild<QPushButton*>("legal.open")->text(), button);
    QCOMPARE(page.findChild<QLabel*>("legal.title")->text(), QString("사용 설명서"));
    // Opened once after the first frame, and again at every press.
    QTRY_COMPARE(launcher->opened.size(), 1);
    QCOMPARE(launcher->opened.first(), QString("https://site.example/manual_ko.html?theme=dark"));
    page.findChild<QPushButton*>("legal.open")->click();
    QTRY_COMPARE(launcher->opened.size(), 2);
    // An opener that cannot open, or fails, changes nothing on the page.
    launcher->can = false;
    page.findChild<QPushButton*>("legal.open")->click();
    // The first frame and the two presses since make three questions, but the last was answered
    // with false, so `opened` stays at 2.
    QTRY_COMPARE(launcher->asked.size(), 3);
    launcher->throws = true;
    page.findChild<QPushButton*>("legal.open")->click();
    // One launch from the first frame and three from presses. The failed ones count too, which
    // makes this the sign that the throwing attempt has been started.
    QTRY_COMPARE(page.launchCount(), 4);
    QCOMPARE(launcher->opened.size(), 2);
    QCOMPARE(page.findChild<QPushButton*>("legal.open")->text(), button);
  }

  void footerFollowsTheLanguage() {
    QTemporaryDir dir;
    auto prefs = test::wait(SharedPreferences::open(dir.filePath("p.json")));
    auto launcher = std::make_shared<FakeUrlLauncher>();
    // The base address is static and outlives this test. Its trailing slash is part of what is
    // checked: the page names must follow without a second one.
    WebSite::setBaseUrlForTesting("https://site.example/");
    ProviderContainer container(
        {sharedPrefsProvider.overrideWithValue(prefs),
         urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(launcher))});
    // Fixes the starting language, so the result does not depend on the machine's own locale.
    test::wait(container.notifier(localeProvider)->setLocale("en"));
    CopyrightFooter footer(container);
    footer.show();
    auto* terms = footer.findChild<QLabel*>("footer.terms");
    QCOMPARE(terms->text(), QString("Terms of Service"));
    QCOMPARE(footer.pageUrl("terms"), QString("https://site.example/terms_en.html"));
    test::wait(container.notifier(localeProvider)->toggle());
    // The label was looked up before the switch, so the footer must change the text of its
    // existing labels and not build new ones.
    QCOMPARE(terms->text(), QString("이용약관"));
    QCOMPARE(footer.findChild<QLabel*>("footer.privacy")->text(), QString("개인정보처리방침"));
    QTest::mouseClick(terms, Qt::LeftButton);
    QTRY_COMPARE(launcher->opened, QStringList{"https://site.example/terms_ko.html"});
    launcher->can = false;
    QTest::mouseClick(footer.findChild<QLabel*>("footer.privacy"), Qt::LeftButton);
    QTRY_COMPARE(launcher->asked.size(), 2);
    // The privacy link was asked about but refused, so the terms page remains the only one opened.
    QCOMPARE(launcher->opened.size(), 1);
  }

  void appBarLeadingAreaKeepsItsControlsInOrderAndTheTitleInPlace_data() {
    QTest::addColumn<int>("leadingWidth");
    QTest::newRow("natural width") << 0;
    QTest::newRow("fixed 180") << 180;
  }
  void appBarLeadingAreaKeepsItsControlsInOrderAndTheTitleInPlace() {
    QFETCH(int, leadingWidth);
    QWidget root;
    ThemeScope scope(&root, AppTheme::lightTheme());
    auto* bar = new AppBar("t", &root);
    bar->setLeadingWidth(leadingWidth);
    auto* first = new QPushButton("Exit");
    // Index 0 goes before the bar's own back button, and -1 below means at the end. The order from
    // the left is therefore Exit, back, home, Today.
    bar->insertLeading(0, first);
    QToolButton* home = bar->addLeadingButton("t.home", "home");
    auto* last = new QPushButton("Today");
    bar->insertLeading(-1, last);
    bar->setTitle("Title");
    root.resize(800, 56);
    bar->resize(800, 56);
    root.show();
    // The positions mean nothing until the layout has run; a title with a width shows that it has.
    QTRY_VERIFY(bar->titleLabel()->width() > 0);
    // The controls may sit in nested areas, where x() counts from the direct parent. Mapping to
    // the bar makes the positions comparable.
    const auto xOf = [bar](QWidget* w) { return w->mapTo(bar, QPoint(0, 0)).x(); };
    QVERIFY(xOf(first) < xOf(bar->backButton()));
    QVERIFY(xOf(bar->backButton()) < xOf(home));
    QVERIFY(xOf(home) < xOf(last));
    // The leading controls sit side by side at the left, not spread over the area.
    QCOMPARE(xOf(home), xOf(bar->backButton()) + bar->backButton()->width() + 4);
    const int leadingEnd = xOf(bar->leadingArea()) + bar->leadingArea()->width();
    QVERIFY(xOf(last) + last->width() <= leadingEnd);
    // The title starts 8 pixels after the leading area, whether that area has its natural width or
    // the fixed 180.
    QCOMPARE(xOf(bar->titleLabel()), leadingEnd + 8);
    if (leadingWidth > 0) QCOMPARE(bar->leadingArea()->width(), leadingWidth);
  }

  void appBarColoursFollowTheLookAndTheTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("band");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QRgb>("foreground");
    const ThemeData& light = AppTheme::lightTheme();
    const ThemeData& dark = AppTheme::darkTheme();
    QTest::newRow("light") << false << false << light.appBar.rgba()
                           << light.colors().textPrimary.rgba();
    QTest::newRow("dark") << true << false << dark.appBar.rgba()
                          << dark.colors().textPrimary.rgba();
    // The header band has a background of its own in each theme, with white on it in both. The
    // literals are QRgb values, 0xAARRGGBB, so the leading FF means opaque.
    QTest::newRow("light band") << false << true << 0xFF1B3D5Cu << 0xFFFFFFFFu;
    QTest::newRow("dark band") << true << true << 0xFF1A1530u << 0xFFFFFFFFu;
  }
  void appBarColoursFollowTheLookAndTheTheme() {
    QFETCH(bool, dark);
    QFETCH(bool, band);
    QFETCH(QRgb, background);
    QFETCH(QRgb, foreground);
    QWidget root;
    // Starts in the opposite theme, so a colour taken when the bar was made and never updated
    // fails the checks.
    ThemeScope scope(&root, dark ? AppTheme::lightTheme() : AppTheme::darkTheme());
    auto* bar = new AppBar("t", &root);
    QToolButton* home = bar->addLeadingButton("t.home", "home");
    QToolButton* action = bar->addActionButton("t.action", "settings");
    bar->setHeaderBand(band);
    // The theme changes after the bar was made: everything follows it.
    scope.setTheme(dark ? AppTheme::darkTheme() : AppTheme::lightTheme(), false);
    QApplication::processEvents();
    QCOMPARE(bar->palette().color(QPalette::Window).rgba(), background);
    QCOMPARE(bar->titleLabel()->palette().color(QPalette::WindowText).rgba(), foreground);
    for (const QToolButton* button : {bar->backButton(), home, action})
      QCOMPARE(iconInk(button).rgb(), QColor::fromRgba(foreground).rgb());
  }

  // The bar draws a glyph once per colour and size: what changes neither keeps the icons shown,
  // a change of either shows the glyph in the new look, also on buttons added before it.
  void appBarIconsAreDrawnAgainOnlyForANewLook_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("button added") << "add" << false;
    QTest::newRow("same theme again") << "same theme" << false;
    QTest::newRow("second bar") << "second bar" << false;
    QTest::newRow("second bar after a font change") << "fonts, second bar" << true;
    QTest::newRow("other theme") << "other theme" << true;
    QTest::newRow("header band") << "band" << true;
    QTest::newRow("icon size") << "size" << true;
  }
  void appBarIconsAreDrawnAgainOnlyForANewLook() {
    QFETCH(QString, step);
    QFETCH(bool, redrawn);
    QWidget root;
    ThemeScope scope(&root, AppTheme::lightTheme());
    auto* bar = new AppBar("t", &root);
    QToolButton* home = bar->addLeadingButton("t.home", "home");
    QToolButton* action = bar->addActionButton("t.action", "settings");
    // Lets outstanding events finish first; a late redraw after the keys are taken would look like
    // one caused by the step.
    QApplication::processEvents();
    const QList<const QToolButton*> buttons = {bar->backButton(), home, action};
    QList<qint64> before;
    // Copies of a QIcon share a cache key and a newly made icon gets another, so comparing keys
    // tells a kept icon from one drawn again, even if both look alike.
    for (const QToolButton* button : buttons) before << button->icon().cacheKey();
    QColor ink = AppTheme::lightTheme().colors().textPrimary;
    if (step == "add") {
      bar->addActionButton("t.more", "more_vert");
    } else if (step == "same theme") {
      scope.setTheme(AppTheme::lightTheme(), false);
    } else if (step.endsWith("second bar")) {
      // Another bar in the same look shows the same icons, unless fonts were added or removed
      // since they were drawn.
      if (step.startsWith("fonts")) emit qGuiApp->fontDatabaseChanged();
      AppBar other("o", &root);
      const QList<const QToolButton*> others = {other.backButton(),
                                                other.addLeadingButton("o.home", "home"),
                                                other.addActionButton("o.action", "settings")};
      for (qsizetype i = 0; i < others.size(); ++i) {
        QCOMPARE(others[i]->icon().cacheKey() != before[i], redrawn);
        QCOMPARE(iconInk(others[i]).rgb(), ink.rgb());
      }
      // The checks after this chain are about the first bar's buttons, which this step does not
      // touch.
      return;
    } else if (step == "other theme") {
      scope.setTheme(AppTheme::darkTheme(), false);
      ink = AppTheme::darkTheme().colors().textPrimary;
    } else if (step == "band") {
      bar->setHeaderBand(true);
      ink = Qt::white;
    } else if (step == "size") {
      bar->setBackIconSize(30);
      home->setIconSize(QSize(30, 30));
      action->setIconSize(QSize(30, 30));
      // home and action were resized directly and not through the bar. The event is sent once all
      // three sizes are 30, so a redraw on it finds the new ones.
      QEvent styleChange(QEvent::StyleChange);
      QApplication::sendEvent(bar, &styleChange);
    }
    QApplication::processEvents();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
      const QToolButton* button = buttons[i];
      QCOMPARE(button->icon().cacheKey() != before[i], redrawn);
      QCOMPARE(iconInk(button).rgb(), ink.rgb());
      // The icon must hold a pixmap of exactly the size shown; otherwise Qt would have to fit
      // another size to the button.
      QVERIFY(button->icon().availableSizes().contains(button->iconSize()));
    }
  }

  void reconnectBannerTextsAndAmber() {
    // The constructor's flag picks the language: true for Korean, false for English.
    GoogleCalendarReconnectBanner ko(true);
    QCOMPARE(ko.findChild<QLabel*>("reconnectBanner.title")->text(),
             QString("Google Calendar 연동이 끊어졌어요"));
    QCOMPARE(ko.findChild<QPushButton*>("reconnectBanner.button")->text(),
             QString("지금 다시 연결하기 →"));
    GoogleCalendarReconnectBanner en(false);
    QCOMPARE(en.findChild<QLabel*>("reconnectBanner.title")->text(),
             QString("Google Calendar connection needs attention"));
    QCOMPARE(GoogleCalendarReconnectBanner::amber(true).rgba(), 0xFFFFD54Fu);
    QCOMPARE(GoogleCalendarReconnectBanner::amber(false).rgba(), 0xFFFF8F00u);
  }
};

int main(int argc, char** argv) {
  // Widgets need a QApplication, so it is made before the test object. qExec returns the number of
  // failed tests, which makes the exit code zero only on success.
  QApplication application(argc, argv);
  WidgetsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "widgets_test.moc"
