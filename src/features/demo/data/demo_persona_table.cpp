/*
 * Builds the persona table from built-in slugs and names, then fills in e-mails and user ids from
 * a JSON settings file. The shared table is loaded on the first call of current() unless install()
 * has set one before. Readers receive a shared pointer to a constant table, so only the pointer
 * itself needs the mutex.
 */
#include "features/demo/data/demo_persona_table.h"

#include "platform/async/mutex.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <mutex>

namespace vt {

namespace {

Mutex& tableMutex() {
  static Mutex m;
  return m;
}

// Callers must hold tableMutex() while they read or assign the returned reference.
std::shared_ptr<const DemoPersonaTable>& installed() {
  static std::shared_ptr<const DemoPersonaTable> table;
  return table;
}

}  // namespace

// The order of the rows matters, since look-ups return the first persona that matches.
DemoPersonaTable::DemoPersonaTable() {
  const std::pair<const char*, QString> table[] = {
      {"developer", QStringLiteral("The Developer")},
      {"kr-developer", QStringLiteral("개발자")},
      {"academic", QStringLiteral("The Academic")},
      {"kr-academic", QStringLiteral("대학생")},
      {"professional", QStringLiteral("The Professional")},
      {"kr-professional", QStringLiteral("직장인")},
      {"entrepreneur", QStringLiteral("The Entrepreneur")},
      {"kr-entrepreneur", QStringLiteral("사업가")},
      {"freelancer", QStringLiteral("The Freelancer")},
      {"kr-freelancer", QStringLiteral("프리랜서")},
  };
  for (const auto& [slug, name] : table) {
    personas_.push_back({QString::fromLatin1(slug), name, QString(), QString()});
  }
}

DemoPersonaTable DemoPersonaTable::fromConfig(const Json& config) {
  DemoPersonaTable table;
  if (!config.is_object()) return table;
  auto personas = config.find("personas");
  if (personas == config.end() || !personas->is_object()) return table;
  // Walking the built-in personas instead of the file's entries keeps their order and leaves
  // unknown slugs out.
  for (auto& persona : table.personas_) {
    auto entry = personas->find(persona.slug.toStdString());
    if (entry == personas->end() || !entry->is_object()) continue;
    auto email = entry->find("email");
    if (email != entry->end() && email->is_string()) {
      // Look-ups lower-case the account's e-mail before comparing, so the stored one must be lower
      // case too. User ids keep their case.
      persona.email = QString::fromStdString(email->get<std::string>()).toLower();
    }
    auto uid = entry->find("uid");
    if (uid != entry->end() && uid->is_string()) {
      persona.uid = QString::fromStdString(uid->get<std::string>());
    }
  }
  return table;
}

DemoPersonaTable DemoPersonaTable::fromConfigFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    log::debug(QStringLiteral("DemoPersonaTable: cannot read ") + path + QStringLiteral(": ") +
               file.errorString());
    return DemoPersonaTable();
  }
  const QByteArray bytes = file.readAll();
  // The last argument turns exceptions off: a syntax error gives a discarded value, tested below.
  Json config = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  if (config.is_discarded()) {
    log::debug(QStringLiteral("DemoPersonaTable: ") + path + QStringLiteral(" is not valid JSON"));
    return DemoPersonaTable();
  }
  return fromConfig(config);
}

QString DemoPersonaTable::defaultConfigPath() {
  // The application folder is only available once a QCoreApplication exists; without one the
  // working directory is used.
  const QString base =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  return base + QStringLiteral("/data/config/demo_personas.json");
}

std::shared_ptr<const DemoPersonaTable> DemoPersonaTable::current() {
  // Held during the file read, so simultaneous first callers wait and share one load. A table from
  // a failed read is kept as well; the file is not tried again.
  const MutexLock lock(tableMutex());
  if (!installed()) {
    installed() = std::make_shared<const DemoPersonaTable>(fromConfigFile(defaultConfigPath()));
  }
  return installed();
}

void DemoPersonaTable::install(DemoPersonaTable table) {
  const MutexLock lock(tableMutex());
  // Replaces the pointer, not the table behind it: a reader in the middle of a loop keeps its
  // earlier table.
  installed() = std::make_shared<const DemoPersonaTable>(std::move(table));
}

}  // namespace vt
