#include "core/theme/app_fonts.h"

#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace vt {
namespace {

QString& assetFolderOverride() {
  static QString folder;
  return folder;
}

int& registered() {
  static int count = -1;
  return count;
}

}  // namespace

QString AppFonts::assetFolder() {
  if (!assetFolderOverride().isEmpty()) return assetFolderOverride();
  const QString beside =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app_assets"));
  if (QFileInfo(beside + QStringLiteral("/fonts")).isDir()) return beside;
#ifdef VT_BUILD_APP_ASSETS_DIR
  return QStringLiteral(VT_BUILD_APP_ASSETS_DIR);
#else
  return beside;
#endif
}

void AppFonts::setAssetFolder(const QString& folder) { assetFolderOverride() = folder; }

QString AppFonts::fontFilePath(const QString& fileName) {
  return QDir(assetFolder()).filePath(QStringLiteral("fonts/") + fileName);
}

const QStringList& AppFonts::bundledFontFiles() {
  static const QStringList files = {
      QStringLiteral("NotoSansKR-Regular.ttf"),  QStringLiteral("NotoSansKR-Medium.ttf"),
      QStringLiteral("NotoSansKR-SemiBold.ttf"), QStringLiteral("NotoSansKR-Bold.ttf"),
      QStringLiteral("NotoSansKR-Black.ttf"),    QStringLiteral("Inter-Regular.ttf"),
      QStringLiteral("Inter-Medium.ttf"),        QStringLiteral("Inter-SemiBold.ttf"),
      QStringLiteral("Inter-Bold.ttf"),          QStringLiteral("MaterialIcons-Regular.ttf")};
  return files;
}

int AppFonts::loadBundledFonts() {
  if (registered() >= 0) return registered();
  int count = 0;
  for (const QString& file : bundledFontFiles()) {
    const QString path = fontFilePath(file);
    // A file path (not a resource) lets the font database read the file lazily.
    if (QFontDatabase::addApplicationFont(path) < 0) {
      log::debug(QStringLiteral("AppFonts: cannot load ") + path);
      continue;
    }
    ++count;
  }
  registered() = count;
  return count;
}

QFont AppFonts::iconFont(int pixelSize) {
  QFont font(QString::fromLatin1(kIconFontFamily));
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace vt
