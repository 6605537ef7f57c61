/*
 * Holds the fixed tables behind the home sections and builds the few strings that depend on
 * language, theme or an error. Each table is a function-local static, built on the first call and
 * handed out by reference, so callers share one vector. Rows are aggregates filled by field
 * position, with English before Korean in each text pair. The link and sample helpers take one
 * such row and pick the language from it.
 */
#include "features/home/application/home_content.h"

#include "core/services/url_launcher.h"

namespace vt::home {

// Title and subtitle have the same type, so swapping them in a row still compiles. Colours are
// written as alpha, red, green, blue: the leading FF in 0xFF4338CA makes it fully opaque.
const std::vector<NavItem>& navItems() {
  static const std::vector<NavItem> items = {
      {"grid_view",
       {"Oblen Plan", "12주 전체 계획"},
       {"My Oblen Roadmap", "나의 12주 로드맵"},
       "/twelve-plan",
       0xFF4338CA},
      {"loop",
       {"Cycle Setup", "사이클 설정"},
       {"Create & manage 12+1 week cycles", "12+1주 사이클 생성 및 관리"},
       "/cycle",
       0xFF0891B2},
      {"view_week",
       {"The Planner", "오늘의 플래너"},
       {"From weekly roadmap to daily action, all in one",
        "주간의 로드맵부터 오늘의 행동까지 하나로"},
       "/daily",
       0xFF7C3AED},
      {"bar_chart",
       {"Time Record", "성장의 기록"},
       {"Growth Chronicle", "시간 통계"},
       "/stats",
       0xFF1D4ED8},
      {"refresh",
       {"Strategy Week", "전략 주간"},
       {"Congrats on finishing 12 weeks. Now, let's design your next growth.",
        "12주 완주를 축하합니다. 이제 다음 성장을 설계할 시간입니다."},
       "/review-week",
       0xFFBE185D},
  };
  return items;
}

// The number is stored text, not derived from the position, so inserting or moving a step means
// renumbering the others. Step 6 repeats the wording of the last navigation card, and a change to
// one does not reach the other.
const std::vector<HowToStep>& howToSteps() {
  static const std::vector<HowToStep> steps = {
      {"1",
       "loop",
       {"Create a Cycle", "사이클 만들기"},
       {"Pick a start date and open a 12+1 week rhythm.", "시작일을 정하고 12+1주 리듬을 엽니다."}},
      {"2",
       "grid_view",
       {"Oblen Plan — The Big Picture", "12주 계획 — 큰 그림 그리기"},
       {"Map goals, weekly ONE THINGs, and daily focus in one view.",
        "목표, 주간 ONE THING, 매일 Focus를 한 장에 배치합니다."}},
      {"3",
       "view_week",
       {"Planner — Weekly Roadmap & Daily Action", "플래너 — 주간 로드맵 & 일간 실행"},
       {"Set weekly direction, then execute through daily time blocks.",
        "주간 방향을 정하고 하루 타임블록으로 실행합니다."}},
      {"4",
       "bedtime",
       {"Sleep Tracking", "수면 기록"},
       {"Track rest so execution has real context.",
        "휴식 리듬을 기록해 실행 컨디션을 함께 봅니다."}},
      {"5",
       "bar_chart",
       {"Check Time Records", "Time Record 확인"},
       {"Review time allocation and adjust next week's choices.",
        "시간 배분을 보고 다음 주의 선택을 조정합니다."}},
      {"6",
       "refresh",
       {"Strategy Week", "전략 주간"},
       {"Congrats on finishing 12 weeks. Now, let's design your next growth.",
        "12주 완주를 축하합니다. 이제 다음 성장을 설계할 시간입니다."}},
  };
  return steps;
}

// Page names are spelled out per language because they follow no single pattern: the guide has
// manual_en.html and manual_ko.html, while the Korean developer page has no language suffix.
const std::vector<LinkTile>& linkTiles() {
  static const std::vector<LinkTile> tiles = {
      {"menu_book",
       {"UserGuide", "유저가이드"},
       {"Full guide for using the app", "앱 사용 방법 전체 가이드"},
       0xFF3949AB,
       {"manual_en.html", "manual_ko.html"}},
      {"business",
       {"About Developer", "개발자 페이지"},
       {"MERIDEL Studio", "Corvane 이야기"},
       0xFF0891B2,
       {"developer_en.html", "developer.html"}},
  };
  return tiles;
}

QString linkTileUrl(const LinkTile& tile, bool isKo, bool darkTheme) {
  return WebSite::pageUrl(tile.page.in(isKo),
                          darkTheme ? QStringLiteral("theme=dark") : QStringLiteral("theme=light"));
}

const std::vector<InspirationSample>& inspirationSamples() {
  static const std::vector<InspirationSample> samples = {
      {"developer",
       "kr-developer",
       "code",
       0xFF0891B2,
       {"Developer Routine", "개발자 루틴"},
       {"Launch sprint, refactors, and release work in one cycle",
        "출시 스프린트와 기술 부채를 한 사이클에 정리"}},
      {"academic",
       "kr-academic",
       "school",
       0xFF7C3AED,
       {"Academic Routine", "학업 루틴"},
       {"Thesis, exams, and meetings broken into weekly focus",
        "논문, 시험, 미팅을 주간 몰입으로 분해"}},
      {"professional",
       "kr-professional",
       "work",
       0xFF1D4ED8,
       {"Professional Routine", "직장인 루틴"},
       {"Quarterly KPIs translated into this week's actions",
        "분기 KPI를 이번 주 실행 단위로 전환"}},
      {"entrepreneur",
       "kr-entrepreneur",
       "rocket_launch",
       0xFFBE185D,
       {"Entrepreneur Routine", "사업가 루틴"},
       {"Revenue, launch, and customer interviews moving together",
        "매출 목표, 출시, 고객 인터뷰를 동시에 운영"}},
      {"freelancer",
       "kr-freelancer",
       "draw",
       0xFF0F766E,
       {"Freelancer Routine", "프리랜서 루틴"},
       {"Delivery deadlines and pipeline work protected together",
        "납품 일정과 제안 파이프라인을 함께 보호"}},
  };
  return samples;
}

// The slug goes into the query unescaped, so it must hold only characters that are legal there;
// the developer sample in Korean gives "/demo?persona=kr-developer".
QString sampleLocation(const InspirationSample& sample, bool isKo) {
  return QStringLiteral("/demo?persona=") + QString::fromUtf8(isKo ? sample.slugKo : sample.slugEn);
}

QString syncErrorMessage(bool isKo, const std::optional<QString>& controllerMessage) {
  if (isKo) {
    return QStringLiteral(
        "클라우드 데이터를 이 기기에 내려받지 못했습니다. 빈 플래너를 열기 전에 다시 "
        "동기화하세요.");
  }
  // Only presence is tested, so a message that is present but empty is returned as it is and does
  // not fall back to the fixed text.
  if (controllerMessage) return *controllerMessage;
  return QStringLiteral("Cloud sync needs repair before planner data is safe.");
}

QString signOutFailureText(bool isKo, const QString& error) {
  return (isKo ? QStringLiteral("로그아웃 실패: ") : QStringLiteral("Sign out failed: ")) + error;
}

}  // namespace vt::home
