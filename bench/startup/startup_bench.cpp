// Start-up to the first complete frame, each program a fresh process, in the same run, all
// offscreen, each stopped right after that frame has been flushed:
// - the app (host, engine, shell, router, the signed-out start page): the first frame holding
//   the landing page's hero (badge, headline, text, button and device picture), which the app's
//   VT_EXIT_AFTER_FIRST_FRAME names; beside it the app's first frame of any kind ("first_paint");
// - an ordinary page of text: 24 labels and 4 buttons in the bundled fonts (Noto Sans KR, Inter),
//   registered from the app's font folder: what a first page of text costs, the reference of the
//   goal (the app's first complete page at most 1.5 times it);
// - a bare Qt Widgets window.
// VT_STARTUP_BENCH_OTHER_APP may name the executable of another build of the app (a copy of an
// earlier build's bin folder), measured the same way in the same run ("other_app_ms").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Ends the process on the turn after the first frame in which `count` widgets of the window
// have painted: the frame has been flushed by then.
class ExitAfterFrame final : public QObject {
 public:
  ExitAfterFrame(QWidget* window, int count) : window_(window), left_(count) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_ && !seen_.contains(watched)) {
      seen_.insert(watched);
      if (--left_ == 0) {
        QTimer::singleShot(0, [] {
          std::fflush(stderr);
          std::_Exit(0);
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  int left_;
  QSet<QObject*> seen_;
};

QString fontFolder() {
  return QFileInfo(QStringLiteral(VT_VANTREL_EXE))
      .dir()
      .filePath(QStringLiteral("data/app_assets/fonts"));
}

// 24 labels (a heading, subheadings and body lines in Korean and English) and 4 buttons.
int runText(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString fonts = fontFolder();
  for (const char* file : {"NotoSansKR-Regular.ttf", "NotoSansKR-Bold.ttf", "Inter-Regular.ttf",
                           "Inter-SemiBold.ttf"}) {
    QFontDatabase::addApplicationFont(fonts + QLatin1Char('/') + QString::fromLatin1(file));
  }
  QFont base(QStringLiteral("Noto Sans KR"));
  base.setPixelSize(15);
  QApplication::setFont(base);
  QWidget window;
  auto* grid = new QGridLayout(&window);
  grid->setContentsMargins(40, 32, 40, 32);
  for (int i = 0; i < 24; ++i) {
    auto* label = new QLabel(
        i % 2 == 0
            ? QStringLiteral("%1. 연간 계획의 막막함을 12주의 실행 리듬으로 바꾸세요").arg(i + 1)
            : QStringLiteral("%1. Set the goal, execute each week, review what changed").arg(i + 1),
        &window);
    if (i == 0) {
      QFont heading(QStringLiteral("Noto Sans KR"));
      heading.setPixelSize(40);
      heading.setWeight(QFont::Bold);
      label->setFont(heading);
    } else if (i % 6 == 0) {
      QFont subheading(QStringLiteral("Inter"));
      subheading.setPixelSize(20);
      subheading.setWeight(QFont::DemiBold);
      label->setFont(subheading);
    }
    grid->addWidget(label, i < 12 ? i : i - 12, i < 12 ? 0 : 1);
  }
  auto* row = new QHBoxLayout();
  for (const char* text : {"시작하기", "Login", "Get Started", "Developer"}) {
    auto* button = new QPushButton(QString::fromUtf8(text), &window);
    button->setFont(QFont(QStringLiteral("Inter")));
    row->addWidget(button);
  }
  row->addStretch(1);
  grid->addLayout(row, 12, 0, 1, 2);
  window.resize(1280, 720);
  ExitAfterFrame exit(&window, 1 + 24 + 4);
  window.show();
  return application.exec();
}

int runBare(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(1280, 720);
  window.setWindowTitle("bare");
  ExitAfterFrame exit(&window, 1);
  window.show();
  return application.exec();
}

QString g_self;

double runOnce(const QString& program, const QStringList& arguments, const QString& home,
               const QString& stopAt = {}) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  if (!stopAt.isEmpty()) env.insert("VT_EXIT_AFTER_FIRST_FRAME", stopAt);
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/config");
  env.insert("XDG_DOCUMENTS_DIR", home + "/Documents");
  process.setProcessEnvironment(env);
  process.setStandardErrorFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    std::fprintf(stderr, "%s did not reach its frame\n", qPrintable(program));
    std::exit(1);
  }
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The widgets of the landing page's hero, all painted in the first complete frame.
const QString kAppCompleteFrame =
    QStringLiteral("landing.badge,landing.headline,landing.devicePicture,landing.section.hero");

void BM_StartupToFirstCompleteFrame(benchmark::State& state) {
  QTemporaryDir home;
  double app = 0;
  double firstPaint = 0;
  double bare = 0;
  double text = 0;
  double other = 0;
  const QString otherApp = qEnvironmentVariable("VT_STARTUP_BENCH_OTHER_APP");
  for (auto _ : state) {
    if (!otherApp.isEmpty()) other += runOnce(otherApp, {}, home.path(), kAppCompleteFrame);
    const double a = runOnce(VT_VANTREL_EXE, {}, home.path(), kAppCompleteFrame);
    const double f = runOnce(VT_VANTREL_EXE, {}, home.path(), QStringLiteral("1"));
    const double b = runOnce(g_self, {"--bare"}, home.path());
    const double t = runOnce(g_self, {"--text"}, home.path());
    state.SetIterationTime(a);
    app += a;
    firstPaint += f;
    bare += b;
    text += t;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["app_ms"] = app / n * 1000;
  state.counters["first_paint_ms"] = firstPaint / n * 1000;
  state.counters["text_ms"] = text / n * 1000;
  state.counters["bare_ms"] = bare / n * 1000;
  state.counters["ratio_text"] = text > 0 ? app / text : 0;
  state.counters["ratio_bare"] = bare > 0 ? app / bare : 0;
  if (!otherApp.isEmpty()) {
    state.counters["other_app_ms"] = other / n * 1000;
    state.counters["other_ratio_text"] = text > 0 ? other / text : 0;
  }
}
BENCHMARK(BM_StartupToFirstCompleteFrame)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return runBare(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) return runText(argc, argv);
  QCoreApplication application(argc, argv);
  g_self = QCoreApplication::applicationFilePath();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
