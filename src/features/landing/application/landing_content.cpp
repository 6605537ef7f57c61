/*
 * Supplies the landing page's texts, icon names, picture names and colours in Korean and English,
 * and builds the addresses and labels that depend on them. The four card tables are built on first
 * use and then handed out by reference, so callers share one copy that nobody may change. The
 * remaining functions keep no state: they combine a table entry or a name with the language or
 * theme flag they are given. The tables and the builders are tied together by plain strings: a
 * persona's slug ends up in a demo address, and a picture name becomes a file path through
 * previewImagePath.
 */
#include "features/landing/application/landing_content.h"

#include "core/services/url_launcher.h"

namespace vt::landing {
namespace {

// The top byte of `value` is the alpha, and fromRgba keeps it, where QColor's own QRgb constructor
// would ignore it. 0xFF6366F1 thus gives alpha 255, red 0x63, green 0x66 and blue 0xF1; a value
// written without the leading FF would be fully transparent.
QColor argb(QRgb value) { return QColor::fromRgba(value); }

}  // namespace

// Shares its name with featureCards(double) in the layout code of this namespace; the empty
// argument list picks the texts, a width picks the arrangement. The returned reference stays valid
// until the program ends.
const std::vector<FeatureCard>& featureCards() {
  // Entries are filled by position in the order the struct declares: icon, accent, Korean title,
  // English title, Korean text, English text. Two swapped strings still compile and simply show in
  // the wrong language or place.
  static const std::vector<FeatureCard> cards = {
      {QStringLiteral("loop"), argb(0xFF6366F1), QStringLiteral("12주 사이클 설계"),
       QStringLiteral("12-Week Cycle Planning"),
       QStringLiteral("연간 목표를 이번 12주 안에\n실행 가능한 계획으로 줄입니다."),
       QStringLiteral("Turn long-term goals into one focused\n12-week execution cycle.")},
      {QStringLiteral("view_week"), argb(0xFF14B8A6), QStringLiteral("주간 · 일간 실행"),
       QStringLiteral("Weekly & Daily Execution"),
       QStringLiteral("매주 방향을 잡고,\n매일 타임블록으로 실행합니다."),
       QStringLiteral("Set your weekly direction and execute\neach day with time blocks.")},
      {QStringLiteral("refresh"), argb(0xFFF43F5E), QStringLiteral("다음 도약을 위한 설계"),
       QStringLiteral("Strategy Week: Design the Next Leap"),
       QStringLiteral("지난 12주를 복기하고,\n다음 승리를 위한 최적의 전략을 수립합니다."),
       QStringLiteral("Review the last 12 weeks and build\nthe best strategy for your next win.")},
  };
  return cards;
}

// Overloaded with previewCards(double), which arranges the cards; its four-column and two-column
// forms fill their rows evenly only because this table has four entries.
const std::vector<PreviewCard>& previewCards() {
  // Unlike in FeatureCard, the accent comes last here, after the picture name. That name carries
  // no theme suffix or extension: "plan" becomes "previews/plan_dark.png" or
  // "previews/plan_light.png" later.
  static const std::vector<PreviewCard> cards = {
      {QStringLiteral("12주 전체 계획"), QStringLiteral("Oblen Plan"),
       QStringLiteral("12주의 큰 그림을 한눈에 조망하세요"),
       QStringLiteral("See the big picture of your 12 weeks"), QStringLiteral("plan"),
       argb(0xFF6366F1)},
      {QStringLiteral("주간 플래너"), QStringLiteral("Weekly Planner"),
       QStringLiteral("이번 주의 몰입을 설계하세요"), QStringLiteral("Design this week's focus"),
       QStringLiteral("weekly"), argb(0xFF06B6D4)},
      {QStringLiteral("성장의 기록"), QStringLiteral("Growth Chronicle"),
       QStringLiteral("시간 통계로 나의 성장을 확인하세요"),
       QStringLiteral("Track your growth through time stats"), QStringLiteral("stats"),
       argb(0xFF14B8A6)},
      {QStringLiteral("전략 주간: 12주 완주를 축하하며, 다음 성장을 설계하는 시간"),
       QStringLiteral("Strategy Week: celebrate 12 weeks and design your next growth"),
       QStringLiteral("다음 승리를 위한 최적의 전략을 수립하세요"),
       QStringLiteral("Build the best strategy for your next win"), QStringLiteral("review"),
       argb(0xFFF43F5E)},
  };
  return cards;
}

// There are five entries, which matches the widest layout, where personaCardWidth divides the row
// by five. Adding or removing one means looking at that division too.
const std::vector<PersonaCard>& personaCards() {
  // The English name stands before the Korean one here, the reverse of the title and text pairs in
  // the other tables. The last string is a picture name that must also exist as a preview; two
  // personas may share one, as "weekly" does for the developer and the freelancer.
  static const std::vector<PersonaCard> cards = {
      {QStringLiteral("developer"), QStringLiteral("The Developer"), QStringLiteral("개발자"),
       QStringLiteral("code"), argb(0xFF06B6D4),
       QStringLiteral("출시 스프린트를 끝까지 밀어붙이세요"),
       QStringLiteral("Ship the launch sprint without losing the thread"),
       QStringLiteral("사이드 프로젝트 스프린트, 앱과 클라우드 백엔드 동기화, 앱 출시"),
       QStringLiteral("Side project sprint, app and cloud backend sync, app launch"),
       QStringLiteral("weekly")},
      {QStringLiteral("academic"), QStringLiteral("The Academic"), QStringLiteral("대학생"),
       QStringLiteral("school"), argb(0xFF8B5CF6),
       QStringLiteral("논문과 시험을 한 리듬 안에 정리하세요"),
       QStringLiteral("Balance thesis work, exams, and meetings in one cycle"),
       QStringLiteral("논문 개요, 문헌 리뷰, 어학 시험과 지도교수 미팅"),
       QStringLiteral("Thesis outline, literature review, exams, supervisor meetings"),
       QStringLiteral("plan")},
      {QStringLiteral("professional"), QStringLiteral("The Professional"), QStringLiteral("직장인"),
       QStringLiteral("business_center"), argb(0xFF3B82F6),
       QStringLiteral("분기 KPI를 주간 실행으로 바꾸세요"),
       QStringLiteral("Turn quarterly KPIs into weekly execution"),
       QStringLiteral("분기 KPI, 리더십 업데이트, 이해관계자 미팅"),
       QStringLiteral("Quarterly KPIs, leadership updates, stakeholder meetings"),
       QStringLiteral("stats")},
      {QStringLiteral("entrepreneur"), QStringLiteral("The Entrepreneur"), QStringLiteral("사업가"),
       QStringLiteral("rocket_launch"), argb(0xFFD946EF),
       QStringLiteral("매출 목표와 출시 퍼널을 동시에 굴리세요"),
       QStringLiteral("Run revenue goals and launch funnels together"),
       QStringLiteral("매출 목표, 제품 출시, 고객 인터뷰와 퍼널 최적화"),
       QStringLiteral("Revenue targets, product launch, interviews, funnel work"),
       QStringLiteral("review")},
      {QStringLiteral("freelancer"), QStringLiteral("The Freelancer"), QStringLiteral("프리랜서"),
       QStringLiteral("draw"), argb(0xFF14B8A6),
       QStringLiteral("납품과 영업 파이프라인을 같이 지키세요"),
       QStringLiteral("Protect delivery time while growing the pipeline"),
       QStringLiteral("클라이언트 납품, 제안 파이프라인, 포트폴리오 제작"),
       QStringLiteral("Client delivery, proposals, admin, portfolio production"),
       QStringLiteral("weekly")},
  };
  return cards;
}

const std::vector<CycleStep>& cycleSteps() {
  // The first colour is for the light theme and the second for the dark one. Each dark-theme
  // colour is the paler of its pair, so that it stands out on a dark ground.
  static const std::vector<CycleStep> steps = {
      {QStringLiteral("flag"), QStringLiteral("목표 설정"), QStringLiteral("Set Goals"),
       argb(0xFF6366F1), argb(0xFFA5B4FC)},
      {QStringLiteral("calendar_month"), QStringLiteral("사이클 실행"),
       QStringLiteral("Cycle Execution"), argb(0xFF0D9488), argb(0xFF5EEAD4)},
      {QStringLiteral("refresh"), QStringLiteral("전략 주간"), QStringLiteral("Strategy Week"),
       argb(0xFFE11D48), argb(0xFFFDA4AF)},
      {QStringLiteral("trending_up"), QStringLiteral("다음 사이클"), QStringLiteral("Next Cycle"),
       argb(0xFF4F46E5), argb(0xFF818CF8)},
  };
  return steps;
}

// The developer card gives "/demo?persona=kr-developer" in Korean and "/demo?persona=developer" in
// English. The slug is added without percent-encoding, so slugs have to stay within plain URL
// characters.
QString personaDemoLocation(const PersonaCard& card, bool korean) {
  return QStringLiteral("/demo?persona=") + (korean ? QStringLiteral("kr-") : QString()) +
         card.slug;
}

QString personaButtonLabel(const PersonaCard& card, bool korean) {
  if (korean) return card.nameKo + QStringLiteral(" 청사진 보기");
  // Taking the last word drops the article: "The Developer" becomes "Explore Developer Blueprint".
  // Empty parts are skipped so that a trailing blank cannot make the last word empty, and the
  // check below keeps last() from being called on an empty list.
  const QStringList words = card.nameEn.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return QStringLiteral("Explore ") + (words.isEmpty() ? QString() : words.last()) +
         QStringLiteral(" Blueprint");
}

// The theme goes along as a bare name and value; the question mark is left to WebSite::pageUrl.
QString sitePageAddress(const QString& page, bool dark) {
  return WebSite::pageUrl(page,
                          dark ? QStringLiteral("theme=dark") : QStringLiteral("theme=light"));
}

// The name is not checked, so a misspelt one yields a well-formed path to a picture that does not
// exist.
QString previewImagePath(const QString& name, bool dark) {
  return QStringLiteral("previews/") + name +
         (dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
}

// Both languages return eight entries with the blank ones at positions 1 and 4, so the groups
// break at the same places. The figures agree with each other: 12 weeks are 84 days, and four
// cycles of 12 + 1 weeks make 52 weeks.
QStringList philosophyLines(bool korean) {
  if (korean) {
    return {QStringLiteral("남들이 1년을 보낼 때, 당신은 4번의 성공을 거둡니다."),
            QString(),
            QStringLiteral("지루한 365일 대신, 가슴 뛰는 84일의 리듬."),
            QStringLiteral("당신의 시간을 예술로 만드는 가장 정밀한 시스템."),
            QString(),
            QStringLiteral("• 12주 몰입 + 1주 전략적 쉼표 = 1사이클"),
            QStringLiteral("• 연 4번의 확실한 성공 경험으로 도약"),
            QStringLiteral("• 계획 → 실행 → 회고의 완전한 루프")};
  }
  return {QStringLiteral("While others spend a year, you achieve four successes."),
          QString(),
          QStringLiteral("Instead of 365 tedious days, the rhythm of total immersion."),
          QStringLiteral("The most precise system to turn your time into art."),
          QString(),
          QStringLiteral("• Oblen Flow + 1w Strategic Break = 1 Cycle"),
          QStringLiteral("• Leap forward with 4 guaranteed successes per year"),
          QStringLiteral("• A complete loop of Plan → Execute → Review")};
}

QColor heroIndigo() { return argb(0xFF4F46E5); }
QColor heroCyan() { return argb(0xFF06B6D4); }
QColor heroViolet() { return argb(0xFF7C3AED); }

}  // namespace vt::landing
