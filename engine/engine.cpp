/*
 * Loads the app library and connects it to the view, the plug-ins and the host's window messages.
 * create() checks every path before loading anything and returns an engine only once the entry is
 * resolved. After that, attachView() fills in the root widget, and run() queues the entry call,
 * which passes the shared context. Channel lookups and window messages both walk the same
 * registrar list in creation order and stop at the first result.
 */
#include "engine/engine.h"

#include "engine/view.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vt::engine {
namespace {

// Relative paths start at the executable's folder, not the working directory, so "data/x" becomes
// <executable folder>/data/x; an absolute path is only cleaned.
QString resolve(const QString& path) {
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path));
}

void fail(const QString& reason) { vt::log::debug(QStringLiteral("Engine: ") + reason); }

}  // namespace

std::unique_ptr<Engine> Engine::create(const EngineProject& project) {
  const QString assets = resolve(project.assetsPath);
  const QString icuData = resolve(project.icuDataPath);
  const QString code = resolve(project.aotLibraryPath);
  if (!QFileInfo(assets).isDir()) {
    fail(QStringLiteral("asset folder %1 not found").arg(assets));
    return nullptr;
  }
  if (!QFileInfo(icuData).isFile()) {
    fail(QStringLiteral("ICU data file %1 not found").arg(icuData));
    return nullptr;
  }
  if (!QFileInfo(code).isFile()) {
    fail(QStringLiteral("app library %1 not found").arg(code));
    return nullptr;
  }

  std::unique_ptr<Engine> engine(new Engine());
  engine->library_.setFileName(code);
  // Resolving all symbols up front makes a missing one fail in load() below instead of at its
  // first use.
  engine->library_.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
  if (!engine->library_.load()) {
    fail(QStringLiteral("cannot load %1: %2").arg(code, engine->library_.errorString()));
    return nullptr;
  }
  const std::string symbol = project.entrypoint.empty() ? kAppEntrySymbol : project.entrypoint;
  engine->entry_ = reinterpret_cast<VtAppEntryFunction*>(engine->library_.resolve(symbol.c_str()));
  if (!engine->entry_) {
    fail(QStringLiteral("%1 has no entry %2").arg(code, QString::fromStdString(symbol)));
    return nullptr;
  }
  engine->arguments_ = project.entrypointArguments;
  // The context points back at the engine itself, which works because the engine stays at one heap
  // address.
  engine->context_.plugins = engine.get();
  engine->context_.dataFolder = QFileInfo(code).absolutePath();
  engine->context_.assetFolder = assets;
  return engine;
}

Engine::~Engine() = default;

void Engine::attachView(View* view) {
  view_ = view;
  context_.rootView = view ? view->rootWidget() : nullptr;
}

void Engine::run() {
  if (ran_) return;
  ran_ = true;
  // The entry receives the context as it stands when the queued call runs, so a view attached
  // after run() but before that call still counts.
  QMetaObject::invokeMethod(
      &lifetime_, [this] { callEntry(); }, Qt::QueuedConnection);
}

void Engine::callEntry() {
  std::vector<const char*> argv;
  argv.reserve(arguments_.size() + 1);
  for (const std::string& argument : arguments_) argv.push_back(argument.c_str());
  // The closing null is not counted: two arguments give argc 2 and three slots.
  argv.push_back(nullptr);
  try {
    entry_(static_cast<int>(arguments_.size()), argv.data(), &context_);
  } catch (const std::exception& error) {
    fail(QStringLiteral("the app's entry failed: ") + QString::fromUtf8(error.what()));
  } catch (...) {
    fail(QStringLiteral("the app's entry failed with an unknown exception"));
  }
}

PluginRegistrar* Engine::registrarForPlugin(std::string_view pluginName) {
  for (const auto& registrar : registrars_) {
    if (registrar->pluginName() == pluginName) return registrar.get();
  }
  // Registrars are held by pointer so that those already handed out stay valid when the vector
  // grows.
  registrars_.push_back(std::make_unique<PluginRegistrar>(std::string(pluginName)));
  return registrars_.back().get();
}

std::shared_ptr<void> Engine::findChannel(std::string_view channel) const {
  for (const auto& registrar : registrars_) {
    if (auto found = registrar->findChannel(channel)) return found;
  }
  return nullptr;
}

std::optional<windowing::LResult> Engine::processExternalWindowMessage(
    windowing::WindowHandle window, windowing::MessageId message, windowing::WParam wparam,
    windowing::LParam lparam) {
  // (By index: a delegate may register further plug-ins.)
  for (std::size_t i = 0; i < registrars_.size(); ++i) {
    if (auto result = registrars_[i]->offerTopLevelWindowMessage(window, message, wparam, lparam)) {
      return result;
    }
  }
  return std::nullopt;
}

void Engine::reloadSystemFonts() {
  if (view_) view_->relayoutText();
}

void Engine::setNextFrameCallback(std::function<void()> callback) {
  nextFrame_ = std::move(callback);
}

void Engine::frameRendered() {
  if (!nextFrame_) return;
  // The callback is moved out before it is queued, so a further frame cannot queue it twice and it
  // may set a new one.
  QMetaObject::invokeMethod(&lifetime_, std::exchange(nextFrame_, {}), Qt::QueuedConnection);
}

}  // namespace vt::engine
