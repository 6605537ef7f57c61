// Start-up to the first painted frame: the full app (host, engine, shell, router, first page)
// against a bare Qt Widgets window, each a fresh process, in the same run. All run offscreen.
// A third window paints one line of the landing page's headline in the app's bundled font: the
// least any first page with text costs, for reading the app's figure.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The bare window: exits at its first paint.
class BareWindow final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    std::fflush(stderr);
    std::_Exit(0);
  }
};

// One line of text, then exit.
class TextWindow final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QFont font(QStringLiteral("Noto Sans KR"));
    font.setPixelSize(52);
    font.setWeight(QFont::ExtraBold);
    painter.setFont(font);
    painter.drawText(40, 200, QStringLiteral("1년을 12주로 사는 법"));
    painter.end();
    std::fflush(stderr);
    std::_Exit(0);
  }
};

int runText(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString fonts = QFileInfo(QStringLiteral(VT_VANTREL_EXE))
                            .dir()
                            .filePath(QStringLiteral("data/app_assets/fonts"));
  QFontDatabase::addApplicationFont(fonts + QStringLiteral("/NotoSansKR-Black.ttf"));
  TextWindow window;
  window.resize(1280, 720);
  window.show();
  return application.exec();
}

int runBare(int argc, char** argv) {
  QApplication application(argc, argv);
  BareWindow window;
  window.resize(1280, 720);
  window.setWindowTitle("bare");
  window.show();
  return application.exec();
}

QString g_self;

double runOnce(const QString& program, const QStringList& arguments, const QString& home) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("VT_EXIT_AFTER_FIRST_FRAME", "1");
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/config");
  process.setProcessEnvironment(env);
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  process.start(program, arguments);
  process.waitForFinished(60000);
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  QTemporaryDir home;
  double app = 0;
  double bare = 0;
  double text = 0;
  for (auto _ : state) {
    const double a = runOnce(VT_VANTREL_EXE, {}, home.path());
    const double b = runOnce(g_self, {"--bare"}, home.path());
    const double t = runOnce(g_self, {"--text"}, home.path());
    state.SetIterationTime(a);
    app += a;
    bare += b;
    text += t;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["app_ms"] = app / n * 1000;
  state.counters["bare_ms"] = bare / n * 1000;
  state.counters["ratio"] = bare > 0 ? app / bare : 0;
  state.counters["text_ms"] = text / n * 1000;
  state.counters["text_ratio"] = bare > 0 ? text / bare : 0;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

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
