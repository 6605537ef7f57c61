// The shell's pages and shared widgets in the gallery.
#include "tests/gallery/gallery.h"

#include "core/locale/locale_notifier.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/google_calendar_reconnect_banner.h"
#include "core/widgets/legal_page.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/section_text_item.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using vt::gallery::Fixture;

namespace {

// A page body with the footer below it, as screens place it.
QWidget* withFooter(Fixture& f, QWidget* body) {
  // The page comes back without a parent, so the caller takes it over. addWidget makes the body
  // and the footer children of the page, and they go when it goes.
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  // Stretch 1 against the footer's 0 gives the body all the height the footer does not ask for,
  // which keeps the footer at the bottom.
  layout->addWidget(body, 1);
  layout->addWidget(new vt::CopyrightFooter(f.container));
  return page;
}

// A plain page with a centred name, for the message bar to stand over.
QWidget* backdrop(const QString& name) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  auto* label = new QLabel(name, page);
  label->setAlignment(Qt::AlignCenter);
  // The label hands out its font read-only, so the size is set on a copy and has no effect until
  // setFont puts the copy back.
  QFont font = label->font();
  font.setPixelSize(20);
  label->setFont(font);
  layout->addWidget(label);
  return page;
}

}  // namespace

VT_GALLERY_SCREEN("shell", "legal", [](Fixture& f) {
  const bool ko = vt::isKorean(f.locale);
  return new vt::LegalPage(f.container, QStringLiteral("https://vantrel.example/manual_ko.html"),
                           ko ? QStringLiteral("사용 설명서") : QStringLiteral("User Guide"));
});

VT_GALLERY_SCREEN("shell", "banners", [](Fixture& f) {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->addWidget(new vt::GoogleCalendarReconnectBanner(vt::isKorean(f.locale)));
  const bool ko = vt::isKorean(f.locale);
  struct Row {
    const char* ko;
    const char* en;
  };
  // Three texts per language: one with an emoji, one with spaces at both ends and an empty one.
  // They are narrow literals with Korean and emoji in them, so they must go through fromUtf8
  // below.
  for (const Row& row : {Row{"이번 주 핵심 목표 ✨", "This week's ONE THING ✨"},
                         Row{"  운동 30분  ", "  30 min workout  "}, Row{"", ""}}) {
    auto* field = new vt::SectionTextItem(QString::fromUtf8(ko ? row.ko : row.en),
                                          [](const QString&) {}, {1, {}, {}});
    // All three fields get this same name, so a lookup by name has to ask for a list to see more
    // than the first. The multi-line field below stays unnamed.
    field->setObjectName(QStringLiteral("gallery.section"));
    layout->addWidget(field);
  }
  // The line break inside the text is the point of this field: it has to show two lines.
  auto* multi = new vt::SectionTextItem(ko ? QStringLiteral("오늘의 감사한 일\n두 번째 줄")
                                           : QStringLiteral("Thankful for\nsecond line"),
                                        [](const QString&) {}, {4, 2, {}});
  layout->addWidget(multi);
  // The stretch takes the spare height, so the banner and the fields stay together at the top
  // instead of spreading out.
  layout->addStretch(1);
  return withFooter(f, body);
});

VT_GALLERY_SCREEN("shell", "messageBar", [](Fixture& f) {
  auto* page = backdrop(QStringLiteral("weekly"));
  const bool ko = vt::isKorean(f.locale);
  // A zero timer fires only once control is back in the event loop, so the bar is asked for after
  // this function has returned the page. With the page as context object the call is dropped if
  // the page dies first, which keeps the captured raw pointer from being used too late.
  QTimer::singleShot(0, page, [page, ko] {
    vt::MessageBar::showPersistent(page,
                                   ko ? QStringLiteral("데모 계정은 읽기 전용입니다.")
                                      : QStringLiteral("Demo accounts are read-only."),
                                   ko ? QStringLiteral("회원가입") : QStringLiteral("Sign Up"),
                                   [] {});
  });
  return page;
});

VT_GALLERY_SCREEN("shell", "dialog", [](Fixture& f) {
  const bool ko = vt::isKorean(f.locale);
  auto* page = new QWidget();
  auto* dialog = new vt::DialogFrame(
      page, ko ? QStringLiteral("데모 모드를 종료할까요?") : QStringLiteral("Leave Demo Mode?"));
  // Qt::Widget takes away the window type, so the frame is laid out inside the page like an
  // ordinary child and appears in the page's picture.
  dialog->setWindowFlags(Qt::Widget);
  dialog->setMessage(ko ? QStringLiteral("로그인 화면으로 이동합니다.")
                        : QStringLiteral("You will go to the sign-in screen."));
  dialog->addButton(ko ? QStringLiteral("취소") : QStringLiteral("Cancel"),
                    vt::DialogFrame::Role::cancel);
  dialog->addButton(ko ? QStringLiteral("종료") : QStringLiteral("Leave"),
                    vt::DialogFrame::Role::accept);
  auto* layout = new QVBoxLayout(page);
  // Equal stretches above and below, with stretch 0 for the dialog, keep it at its own height in
  // the vertical middle.
  layout->addStretch(1);
  layout->addWidget(dialog, 0, Qt::AlignCenter);
  layout->addStretch(1);
  return page;
});
