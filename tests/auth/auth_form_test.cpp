// The login form's checks: their order, trimming, the e-mail pattern and the sign-up
// confirmation, in both languages.
#include "features/auth/application/auth_service.h"

#include <QTest>

// One table drives one test, and each row is checked in both languages. As the form reports a
// single message, rows with two faults show which check comes first: empty fields, then the e-mail
// pattern, then the password length, then the confirmation. Changing that order changes the
// expected texts.
class AuthFormTest : public QObject {
  Q_OBJECT

 private slots:
  void validation_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("signUp");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("korean");  // "" when the form passes
    QTest::addColumn<QString>("english");

    // These three messages are shared by several rows; the two about the confirmation are written
    // out in their own rows.
    const QString required = QStringLiteral("이메일과 비밀번호를 입력해주세요.");
    const QString badMail = QStringLiteral("올바른 이메일 형식이 아닙니다.");
    const QString shortPass = QStringLiteral("비밀번호는 6자 이상이어야 합니다.");
    QTest::newRow("empty e-mail") << ""
                                  << "secret1" << false << "" << required
                                  << "Email and password are required.";
    // Three blanks trim to nothing, so the password counts as missing, not as too short.
    QTest::newRow("blank password")
        << "a@b.co"
        << "   " << false << "" << required << "Email and password are required.";
    // "nope" would fail the e-mail pattern as well, but the empty password is reported first.
    QTest::newRow("both bad: empty first")
        << "nope"
        << "" << false << "" << required << "Email and password are required.";
    // The part after the at sign needs a dot.
    QTest::newRow("no dot after at")
        << "a@bco"
        << "secret1" << false << "" << badMail << "Please enter a valid email address.";
    QTest::newRow("blank inside") << "a b@c.de"
                                  << "secret1" << false << "" << badMail
                                  << "Please enter a valid email address.";
    // Any Unicode blank inside the address fails, not only the ASCII ones.
    const struct {
      const char* name;
      // One UTF-16 unit, so a single QChar can hold each of these characters.
      char16_t blank;
    } blanks[] = {{"no-break space", u'\u00A0'},
                  {"full-width space", u'\u3000'},
                  {"em space", u'\u2003'},
                  {"narrow no-break space", u'\u202F'},
                  {"line separator", u'\u2028'},
                  {"zero-width space", u'\u200B'},
                  {"zero-width no-break", u'\uFEFF'},
                  {"tab", u'\t'}};
    // Each of the eight characters gives two rows, one with it before the at sign and one after,
    // since both parts of the pattern must refuse it. They sit between letters because blanks at
    // the ends are trimmed away.
    for (const auto& b : blanks) {
      const QString blank(QChar(b.blank));
      QTest::newRow(qPrintable(QStringLiteral("%1 in the name").arg(QLatin1String(b.name))))
          << QStringLiteral("a") + blank + QStringLiteral("b@c.de") << "secret1" << false << ""
          << badMail << "Please enter a valid email address.";
      QTest::newRow(qPrintable(QStringLiteral("%1 in the domain").arg(QLatin1String(b.name))))
          << QStringLiteral("ab@c") + blank + QStringLiteral(".de") << "secret1" << false << ""
          << badMail << "Please enter a valid email address.";
    }
    QTest::newRow("two at signs") << "a@b@c.de"
                                  << "secret1" << false << "" << badMail
                                  << "Please enter a valid email address.";
    // "123" is too short too; the address is judged first.
    QTest::newRow("bad mail before short password")
        << "x"
        << "123" << false << "" << badMail << "Please enter a valid email address.";
    // One character in each of the three places is enough.
    QTest::newRow("shortest valid e-mail") << "a@b.c"
                                           << "secret1" << false << ""
                                           << ""
                                           << "";
    QTest::newRow("e-mail trimmed") << "  a@b.c  "
                                    << "secret1" << false << ""
                                    << ""
                                    << "";
    // Nine characters as typed but five once trimmed, so it is too short. The next row trims from
    // ten to six and passes, which fixes the limit from both sides.
    QTest::newRow("five characters in blanks")
        << "a@b.c"
        << "  12345  " << false << "" << shortPass << "Password must be at least 6 characters.";
    QTest::newRow("six characters in blanks") << "a@b.c"
                                              << "  123456  " << false << ""
                                              << ""
                                              << "";
    // A blank confirmation counts as missing and gets its own message, not the mismatch one.
    QTest::newRow("sign-up without confirmation") << "a@b.c"
                                                  << "secret1" << true << "  "
                                                  << "비밀번호 확인을 입력해주세요."
                                                  << "Please confirm your password.";
    QTest::newRow("sign-up mismatch") << "a@b.c"
                                      << "secret1" << true << "secret2"
                                      << "비밀번호가 일치하지 않습니다."
                                      << "Passwords do not match.";
    // Both texts are trimmed before they are compared, so blanks on opposite sides do not matter.
    QTest::newRow("sign-up match after trimming") << "a@b.c"
                                                  << " secret1" << true << "secret1 "
                                                  << ""
                                                  << "";
    // The confirmation is empty as well, but the password length is checked before it.
    QTest::newRow("short password before confirmation")
        << "a@b.c"
        << "12345" << true << "" << shortPass << "Password must be at least 6 characters.";
  }

  void validation() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, signUp);
    QFETCH(QString, confirmation);
    QFETCH(QString, korean);
    QFETCH(QString, english);
    // The optional itself tells the form its mode: no value means sign-in, without a confirmation
    // check, while an empty text means a sign-up whose confirmation is missing.
    const std::optional<QString> confirm =
        signUp ? std::optional<QString>(confirmation) : std::nullopt;
    // A form that passes returns no message, which becomes the "" that the table uses for success.
    QCOMPARE(vt::validateLoginForm(email, password, true, confirm).value_or(QString()), korean);
    QCOMPARE(vt::validateLoginForm(email, password, false, confirm).value_or(QString()), english);
  }
};

QTEST_GUILESS_MAIN(AuthFormTest)
#include "auth_form_test.moc"
