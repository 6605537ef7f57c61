/*
 * Checks how the host turns its UTF-16 command line into the UTF-8 arguments given to the app.
 * WideToUtf8 is tested on single texts, then CollectLaunchArguments on whole command lines, first
 * from the fake window system and last from the Qt one built on argv. Text that cannot be
 * converted becomes empty as a whole, but its argument keeps its position in the list.
 */
#include "host/launch_arguments.h"
#include "platform/windowing/qt_window_system.h"
#include "tests/host/fake_window_system.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using vt::host::CollectLaunchArguments;
using vt::host::WideToUtf8;

using Utf16List = std::vector<std::u16string>;
using Utf8List = std::vector<std::string>;
// QTest stores table columns as QVariant, so each standard library type used with addColumn and
// QFETCH has to be declared here, outside any namespace and before its first use.
Q_DECLARE_METATYPE(std::u16string)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<Utf16List>)
Q_DECLARE_METATYPE(Utf8List)

class LaunchArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void convertsUtf16ToUtf8_data() {
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("empty text") << std::u16string() << std::string();
    QTest::newRow("ASCII") << std::u16string(u"--flag=1") << std::string("--flag=1");
    QTest::newRow("blank inside") << std::u16string(u"two words") << std::string("two words");
    QTest::newRow("Korean") << std::u16string(u"주간 계획") << std::string("주간 계획");
    // U+1F4C5 is the pair D83D DCC5 in UTF-16 and the four bytes F0 9F 93 85 in UTF-8. The
    // expected literal is split because a "b" right after \x85 would be read as another hex digit.
    QTest::newRow("surrogate pair") << std::u16string(u"a\U0001F4C5b")
                                    << std::string(
                                           "a\xF0\x9F\x93\x85"
                                           "b");
    // One bad unit empties the whole result: the valid "a" and "b" around it are dropped too.
    QTest::newRow("unpaired high surrogate")
        << std::u16string{u'a', char16_t(0xD83D), u'b'} << std::string();
    QTest::newRow("unpaired low surrogate") << std::u16string{char16_t(0xDCA9)} << std::string();
    // The text ends where the second half of the pair should follow, so the converter must not
    // take the terminator for it.
    QTest::newRow("high surrogate at the end")
        << std::u16string{u'x', char16_t(0xD800)} << std::string();
  }
  void convertsUtf16ToUtf8() {
    QFETCH(std::u16string, text);
    QFETCH(std::string, expected);
    QCOMPARE(WideToUtf8(text.c_str()), expected);
  }

  void convertsANullPointerToTheEmptyText() { QCOMPARE(WideToUtf8(nullptr), std::string()); }

  void collectsTheArgumentsAfterTheProgramName_data() {
    QTest::addColumn<std::optional<Utf16List>>("commandLine");
    QTest::addColumn<Utf8List>("expected");
    // No value means that the command line could not be split; the result is an empty list, just
    // as when only the program name is present.
    QTest::newRow("splitter fails") << std::optional<Utf16List>() << Utf8List{};
    QTest::newRow("no arguments") << std::optional<Utf16List>(Utf16List{u"vantrel"}) << Utf8List{};
    QTest::newRow("in order, a quoted blank kept")
        << std::optional<Utf16List>(Utf16List{u"vantrel", u"first", u"two words", u"third"})
        << Utf8List{"first", "two words", "third"};
    // Dropping the bad argument would shift "after" from third place to second, so an empty text
    // holds its place.
    QTest::newRow("an unconvertible argument keeps its place empty")
        << std::optional<Utf16List>(
               Utf16List{u"vantrel", u"before", std::u16string{char16_t(0xD800)}, u"after"})
        << Utf8List{"before", "", "after"};
  }
  void collectsTheArgumentsAfterTheProgramName() {
    QFETCH(std::optional<Utf16List>, commandLine);
    QFETCH(Utf8List, expected);
    vt::test::FakeWindowSystem windows;
    windows.commandLine = commandLine;
    QCOMPARE(CollectLaunchArguments(windows), expected);
  }

  // On Linux the command line is main's argv: bytes that are not UTF-8 make that argument empty.
  void takesTheArgumentsOfTheProcessFromTheQtWindowSystem() {
    char program[] = "vantrel";
    char first[] = "two words";
    // The byte FF never occurs in UTF-8, so this argument cannot be decoded.
    char invalid[] = "bad\xff";
    char korean[] = "계획";
    char* argv[] = {program, first, invalid, korean, nullptr};
    // The count of 4 includes the program name but not the closing null pointer, so three
    // arguments are expected.
    vt::windowing::QtWindowSystem windows(4, argv);
    QCOMPARE(CollectLaunchArguments(windows), (Utf8List{"two words", "", "계획"}));
  }
};

QTEST_MAIN(LaunchArgumentsTest)
#include "launch_arguments_test.moc"
