#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vt {

// The fonts that ship with the app, in the asset folder's "fonts" folder: Noto Sans KR (Regular,
// Medium, SemiBold, Bold, Black), Inter (Regular, Medium, SemiBold, Bold) and the Material icon
// font. Only these files are used: nothing is downloaded at run time. UI thread only.
class AppFonts {
 public:
  AppFonts() = delete;

  // The asset folder in force: the one set with setAssetFolder (the engine's asset folder), else
  // "data/app_assets" beside the executable, else the build's asset folder (tests).
  [[nodiscard]] static QString assetFolder();
  static void setAssetFolder(const QString& folder);

  // The absolute path of a shipped font file, e.g. fontFilePath("NotoSansKR-Regular.ttf")
  // (the cycle report embeds NotoSansKR-Regular.ttf and NotoSansKR-Bold.ttf). The file may be
  // missing when the asset folder is incomplete; callers that need it check.
  [[nodiscard]] static QString fontFilePath(const QString& fileName);

  // The shipped font files, by file name.
  [[nodiscard]] static const QStringList& bundledFontFiles();

  // Registers every shipped font with the font database, once per process; later calls do
  // nothing. Returns how many files are registered; a missing or unreadable file is logged.
  static int loadBundledFonts();

  // The icon font's family, "Material Icons".
  static constexpr const char* kIconFontFamily = "Material Icons";
  // The icon font at `pixelSize` (glyphs are drawn from ligature names, e.g. "open_in_browser").
  [[nodiscard]] static QFont iconFont(int pixelSize);
};

}  // namespace vt
