/*
 * Shows the making of a cycle report, then its preview with ways to save and print it. The
 * controller does the work and signals each change; render turns its state into one of four
 * stacked pages. The constructor builds the widgets, connects them and starts the first run, and
 * the buttons start further coroutines. Texts and colours are set apart from the building code, so
 * a change of language or palette can apply them again.
 */
#include "features/cycle_report/presentation/cycle_report_page.h"

#include "core/backend/cloud_backend_provider.h"
#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/services/pdf_printer.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "features/cycle_report/pdf/pdf_preview_loader.h"
#include "platform/async/task.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

// Plain pointers to widgets that their Qt parents own. The page deletes only this struct, never
// the widgets through it.
struct CycleReportPage::Widgets {
  AppBar* appBar = nullptr;
  QToolButton* share = nullptr;
  QToolButton* regenerate = nullptr;
  QStackedWidget* body = nullptr;
  QWidget* progress = nullptr;
  QProgressBar* progressBar = nullptr;
  QLabel* progressText = nullptr;
  QWidget* error = nullptr;
  QLabel* errorTitle = nullptr;
  QLabel* errorText = nullptr;
  QPushButton* retry = nullptr;
  QWidget* create = nullptr;
  QPushButton* createButton = nullptr;
  QWidget* preview = nullptr;
  QToolButton* print = nullptr;
  QToolButton* save = nullptr;
  QVBoxLayout* previewLayout = nullptr;
  // Made with the first document shown (the preview module loads then).
  PdfPreview* view = nullptr;
  QString previewError;
};

namespace {

QToolButton* toolButton(QWidget* parent, const char* name) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoRaise(true);
  b->setIconSize(QSize(22, 22));
  b->setFixedSize(40, 40);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// The step under way, as "1/4 · Reading the cycle's records…".
QString stageText(CycleReportPageController::Stage stage, bool ko) {
  using Stage = CycleReportPageController::Stage;
  QString text;
  switch (stage) {
    case Stage::reading:
      text = ko ? QStringLiteral("사이클 기록을 읽는 중…")
                : QStringLiteral("Reading the cycle's records…");
      break;
    case Stage::summarising:
      text =
          ko ? QStringLiteral("13주를 요약하는 중…") : QStringLiteral("Summing up the 13 weeks…");
      break;
    case Stage::narrative:
      text = ko ? QStringLiteral("AI 요약을 받는 중…") : QStringLiteral("Getting the AI summary…");
      break;
    case Stage::drawing:
      text =
          ko ? QStringLiteral("PDF 페이지를 그리는 중…") : QStringLiteral("Drawing the PDF pages…");
      break;
  }
  // The stage's numeric value plus one is the step shown, so value 0 reads as step 1.
  return QStringLiteral("%1/%2 · %3")
      .arg(static_cast<int>(stage) + 1)
      .arg(CycleReportPageController::kStageCount)
      .arg(text);
}

// Takes over the children, which may be made without a parent, and so owns them from here on.
// Equal stretches above and below hold them in the middle.
QWidget* centred(QWidget* parent, const std::vector<QWidget*>& children) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->setSpacing(12);
  layout->addStretch(1);
  for (QWidget* child : children) {
    child->setParent(page);
    layout->addWidget(child, 0, Qt::AlignHCenter);
  }
  layout->addStretch(1);
  return page;
}

}  // namespace

CycleReportPage::CycleReportPage(ProviderContainer& container, DateTime cycleStart, QWidget* parent)
    : QWidget(parent), container_(container), w_(new Widgets) {
  setObjectName(QStringLiteral("cycleReport.page"));
  setAutoFillBackground(true);

  CycleReportPageController::Dependencies deps;
  // These are functions, so the repository, preferences, user and language are looked up when the
  // controller asks and not fixed now. Only the backend is read once, here.
  deps.repository = [&container] { return container.read(plannerRepositoryProvider); };
  deps.preferences = [&container] { return container.read(sharedPrefsProvider); };
  deps.userId = [&container] {
    const auto user = container.read(firebaseAuthProvider)->currentUser();
    // With nobody signed in, the id is an empty string.
    return user ? user->uid : QString();
  };
  deps.korean = [this] { return korean(); };
  deps.askConsent = [this] { return askForConsent(); };
  deps.backend = container.read(cloudBackendProvider);
  // The page is the controller's parent, so the two callbacks that capture `this` belong to an
  // object the page owns.
  controller_ = new CycleReportPageController(cycleStart, std::move(deps), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  w_->appBar = new AppBar(QStringLiteral("cycleReport"), this);
  w_->share =
      w_->appBar->addActionButton(QStringLiteral("cycleReport.share"), QStringLiteral("ios_share"));
  w_->regenerate = w_->appBar->addActionButton(QStringLiteral("cycleReport.regenerate"),
                                               QStringLiteral("refresh"));
  layout->addWidget(w_->appBar);

  w_->body = new QStackedWidget(this);
  w_->progressBar = new QProgressBar();
  w_->progressBar->setObjectName(QStringLiteral("cycleReport.progress"));
  // The bar stands in the middle of the step under way: never empty, full only when done.
  w_->progressBar->setRange(0, 2 * CycleReportPageController::kStageCount);
  w_->progressBar->setTextVisible(false);
  w_->progressBar->setFixedWidth(240);
  w_->progressText = new QLabel();
  w_->progressText->setObjectName(QStringLiteral("cycleReport.progressText"));
  w_->progressText->setAlignment(Qt::AlignCenter);
  w_->progress = centred(w_->body, {w_->progressBar, w_->progressText});

  w_->errorTitle = new QLabel();
  w_->errorTitle->setObjectName(QStringLiteral("cycleReport.error"));
  QFont errorFont = w_->errorTitle->font();
  errorFont.setPixelSize(18);
  w_->errorTitle->setFont(errorFont);
  w_->errorText = new QLabel();
  w_->errorText->setObjectName(QStringLiteral("cycleReport.errorText"));
  w_->errorText->setWordWrap(true);
  w_->errorText->setAlignment(Qt::AlignCenter);
  w_->errorText->setMaximumWidth(520);
  w_->retry = new QPushButton();
  w_->retry->setObjectName(QStringLiteral("cycleReport.retry"));
  w_->retry->setMinimumHeight(40);
  w_->error = centred(w_->body, {w_->errorTitle, w_->errorText, w_->retry});

  w_->createButton = new QPushButton();
  w_->createButton->setObjectName(QStringLiteral("cycleReport.create"));
  w_->createButton->setMinimumHeight(40);
  w_->create = centred(w_->body, {w_->createButton});

  w_->preview = new QWidget(w_->body);
  auto* previewLayout = new QVBoxLayout(w_->preview);
  previewLayout->setContentsMargins(0, 0, 0, 0);
  previewLayout->setSpacing(0);
  auto* actions = new QHBoxLayout();
  actions->setContentsMargins(12, 4, 12, 4);
  actions->addStretch(1);
  w_->print = toolButton(w_->preview, "cycleReport.print");
  w_->save = toolButton(w_->preview, "cycleReport.save");
  actions->addWidget(w_->print);
  actions->addWidget(w_->save);
  previewLayout->addLayout(actions);
  // Kept because the preview widget is made later and has to be added below the action buttons.
  w_->previewLayout = previewLayout;

  for (QWidget* page : {w_->progress, w_->error, w_->create, w_->preview})
    w_->body->addWidget(page);
  layout->addWidget(w_->body, 1);

  // Creating, retrying and regenerating are the same operation, so the three buttons share one
  // handler.
  const auto regenerate = [this] { spawn(controller_->generate()); };
  connect(w_->regenerate, &QToolButton::clicked, this, regenerate);
  connect(w_->retry, &QPushButton::clicked, this, regenerate);
  connect(w_->createButton, &QPushButton::clicked, this, regenerate);
  connect(w_->share, &QToolButton::clicked, this, [this] { spawn(sharePdf()); });
  // The button above the preview and the one in the app bar both lead to the same save dialog.
  connect(w_->save, &QToolButton::clicked, this, [this] { spawn(sharePdf()); });
  connect(w_->print, &QToolButton::clicked, this, [this] { spawn(printPdf()); });
  // Connected before the first run starts below, so no change it signals is missed.
  connect(controller_, &CycleReportPageController::changed, this, [this] { render(); });
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { retranslate(); });

  applyTheme();
  // Texts and icons are set, and the first state rendered, before generation starts, since a run
  // may signal a change at once and render needs every widget in place.
  retranslate();
  render();
  spawn(controller_->generate());
}

CycleReportPage::~CycleReportPage() { delete w_; }

bool CycleReportPage::korean() const { return isKorean(container_.read(localeProvider)); }

void CycleReportPage::render() {
  const CycleReportPageController& c = *controller_;
  // A document kept from an earlier run does not count while a new run is going or after it
  // failed, so sharing and regenerating are hidden then.
  const bool hasDocument = !c.generating() && c.errorText().isEmpty() && c.hasDocument();
  w_->share->setVisible(hasDocument);
  w_->regenerate->setVisible(hasDocument);
  // The order of the tests is the priority: a running job hides an old error, and an error hides
  // an old document.
  if (c.generating()) {
    // Odd values put the bar halfway through a step. With four steps the range is 0 to 8, and the
    // stages show 1, 3, 5 and 7.
    w_->progressBar->setValue(2 * static_cast<int>(c.stage()) + 1);
    w_->progressText->setText(stageText(c.stage(), korean()));
    w_->body->setCurrentWidget(w_->progress);
  } else if (!c.errorText().isEmpty()) {
    w_->errorText->setText(c.errorText());
    w_->body->setCurrentWidget(w_->error);
  } else if (!c.hasDocument()) {
    w_->body->setCurrentWidget(w_->create);
  } else if (!ensurePreview()) {
    // The document is there to save; only its preview cannot be shown.
    w_->errorText->setText(w_->previewError);
    w_->body->setCurrentWidget(w_->error);
  } else {
    // Each render that gets here hands over the current document, so a regenerated report replaces
    // the one on show.
    w_->view->showDocument(c.document());
    w_->body->setCurrentWidget(w_->preview);
  }
  const bool canPrint = container_.read(pdfPrinterProvider)->available();
  w_->print->setVisible(canPrint);
}

// Makes the preview on first need and reuses it afterwards. On failure it keeps the reason for
// render to show and leaves `view` null, so the next render with a document tries again.
bool CycleReportPage::ensurePreview() {
  if (w_->view) return true;
  try {
    w_->view = PdfPreviewLoader::create(w_->preview);
  } catch (const std::exception& e) {
    // The exception stops here and becomes text, because a missing preview must not end the
    // rendering of the page.
    w_->previewError = QString::fromUtf8(e.what());
    return false;
  }
  w_->previewError.clear();
  w_->view->setObjectName(QStringLiteral("cycleReport.preview"));
  w_->previewLayout->addWidget(w_->view, 1);
  // The constructor's call ran before the preview existed and skipped it, so the colours are
  // applied again.
  applyTheme();
  return true;
}

void CycleReportPage::retranslate() {
  const bool ko = korean();
  w_->appBar->setTitle(ko ? QStringLiteral("사이클 리포트") : QStringLiteral("Cycle Report"));
  w_->share->setToolTip(ko ? QStringLiteral("공유 / 저장") : QStringLiteral("Share / Save"));
  w_->save->setToolTip(w_->share->toolTip());
  w_->regenerate->setToolTip(ko ? QStringLiteral("다시 만들기") : QStringLiteral("Regenerate"));
  w_->print->setToolTip(ko ? QStringLiteral("인쇄") : QStringLiteral("Print"));
  w_->errorTitle->setText(ko ? QStringLiteral("리포트를 만들지 못했어요.")
                             : QStringLiteral("Could not generate the report."));
  w_->retry->setText(ko ? QStringLiteral("다시 시도") : QStringLiteral("Retry"));
  w_->createButton->setText(ko ? QStringLiteral("리포트 만들기") : QStringLiteral("Create report"));
  // This text depends on the controller's stage as well as the language, so it is rebuilt from the
  // current stage, even while another page is on show.
  w_->progressText->setText(stageText(controller_->stage(), ko));
}

void CycleReportPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  w_->print->setIcon(AppIcons::icon(QStringLiteral("print"), colors.textPrimary, 22));
  w_->save->setIcon(AppIcons::icon(QStringLiteral("download"), colors.textPrimary, 22));
  // Starts from the page's own palette and changes one colour, so the labels keep the rest of the
  // theme.
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, colors.textSecondary);
  w_->errorText->setPalette(secondary);
  w_->progressText->setPalette(secondary);
  // Skipped until the first document is shown. The Dark role is what the preview paints around its
  // pages, so it gets the theme's scaffold colour.
  if (w_->view) {
    QPalette viewPalette = w_->view->palette();
    viewPalette.setColor(QPalette::Dark, theme.scaffold);
    w_->view->setPalette(viewPalette);
    w_->view->setBackgroundRole(QPalette::Dark);
  }
}

void CycleReportPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // applyTheme sets palettes on child widgets and not on the page itself, so handling this event
  // does not raise it again.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyTheme();
}

// The controller gets this as its consent callback and waits for the answer. Any result but
// acceptance, such as the stats-only button, counts as a refusal.
QCoro::Task<bool> CycleReportPage::askForConsent() {
  const bool ko = korean();
  auto* dialog = new DialogFrame(this, ko ? QStringLiteral("AI 요약 사용에 동의하시나요?")
                                          : QStringLiteral("Use AI summary?"));
  dialog->setObjectName(QStringLiteral("cycleReport.consent"));
  dialog->setMessage(
      ko ? QStringLiteral("회고 내용 일부(발췌)와 통계가 요약 생성을 위해 AI 서비스로 전송됩니다. "
                          "이름/이메일 등 식별 정보는 전송되지 않습니다. 동의하지 않아도 통계 "
                          "리포트는 그대로 볼 수 있어요.")
         : QStringLiteral(
               "A short excerpt of your reflections and your stats will be sent to an AI "
               "service to generate a summary. No name/email is ever sent. You can "
               "still get the stats-only report without this."));
  dialog->addButton(ko ? QStringLiteral("통계만 보기") : QStringLiteral("Stats only"),
                    DialogFrame::Role::cancel);
  dialog->addButton(ko ? QStringLiteral("동의하고 생성") : QStringLiteral("Agree & generate"),
                    DialogFrame::Role::accept);
  const int result = co_await DialogFrame::run(dialog);
  co_return result == QDialog::Accepted;
}

QCoro::Task<> CycleReportPage::sharePdf() {
  if (!controller_->hasDocument()) co_return;
  // The page can be destroyed while the dialog is open. This pointer then turns null, which is
  // checked before members are used again.
  QPointer<CycleReportPage> self(this);
  // Taken before the wait, so a report regenerated in the meantime does not change what is saved.
  const QByteArray bytes = controller_->document();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  auto* dialog = new QFileDialog(
      this, korean() ? QStringLiteral("공유 / 저장") : QStringLiteral("Share / Save"),
      QDir(folder).filePath(controller_->reportFileName()), QStringLiteral("PDF (*.pdf)"));
  dialog->setObjectName(QStringLiteral("cycleReport.saveDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("pdf"));
  // The dialog is a child of the page and can vanish with it, so after the wait it is reached only
  // through this pointer.
  QPointer<QFileDialog> guard(dialog);
  // Returns at once, unlike exec(), and the coroutine then waits for the finished signal without
  // blocking the event loop.
  dialog->open();
  const int result = co_await qCoro(dialog, &QDialog::finished);
  const QStringList files =
      result == QDialog::Accepted && guard ? guard->selectedFiles() : QStringList();
  // Deletion is deferred because the coroutine may be resumed from within the dialog's own signal.
  if (guard) guard->deleteLater();
  if (!files.isEmpty()) {
    QFile file(files.front());
    // A write that stores fewer bytes than asked counts as a failure, just like a file that cannot
    // be opened.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
      throw Error(QStringLiteral("Could not write %1: %2").arg(files.front(), file.errorString()));
    }
  }
  // Everything after this line uses the page: its language and the message bar's parent.
  if (!self) co_return;
  MessageBar::show(this, korean() ? QStringLiteral("공유/저장 시트를 열었습니다.")
                                  : QStringLiteral("Opened the share/save sheet."));
}

QCoro::Task<> CycleReportPage::printPdf() {
  if (!controller_->hasDocument()) co_return;
  // The coroutine holds its own copy, so the bytes stay valid until printing ends even if the
  // controller replaces its document. No member is used after the wait.
  const QByteArray bytes = controller_->document();
  co_await container_.read(pdfPrinterProvider)->print(bytes, controller_->reportFileName());
}

}  // namespace vt
