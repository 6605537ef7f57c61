#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vt {

// The fonts that ship with the app, in the asset folder's "fonts" folder: Noto Sans KR (Regular,
// Medium, SemiBold, Bold, Black), Inter (Regular, Medium, SemiBold, Bold) and the Material icon
// font. Only these files are used: nothing is downloaded at run time. UI thread only, but for the
// registration that startLoadingBundledFonts runs.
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
  // Waits for a registration begun by startLoadingBundledFonts.
  static int loadBundledFonts();

  // Begins loadBundledFonts' registration on a thread of its own, so that it overlaps the rest
  // of the start-up (the first use of the font database sets up the system's fonts as well).
  // Uses the asset folder in force when called. Nothing may draw or measure text until
  // loadBundledFonts has returned.
  static void startLoadingBundledFonts();

  // Gives back the resident pages of the shipped font files that this process has mapped: a face
  // in use maps its whole file once a few hundred of its glyphs were read (the system maps the
  // neighbours of every page read), 4-6 MB for each Noto Sans KR weight. The files are mapped
  // read-only, so nothing is lost: the pages stay in the system's file cache and a glyph not
  // drawn yet reads its page again. Any thread. Nothing outside Linux.
  static void releaseMappedFontPages();

  // Drops the calling thread's font engines: their glyph caches and, with the last engine of a
  // face, the face and its mapping of the font file. A font still in use makes its engine again
  // when it is next drawn or measured, with the same face and the same glyphs; a weight no page
  // uses any more stays unmapped. Other threads' engines are untouched. Call it between events,
  // never while text is being laid out or painted.
  static void releaseFontEngines();

  // The icon font's family, "Material Icons".
  static constexpr const char* kIconFontFamily = "Material Icons";
  // The icon font at `pixelSize` (glyphs are drawn from ligature names, e.g. "open_in_browser").
  [[nodiscard]] static QFont iconFont(int pixelSize);
};

}  // namespace vt
