/*
 * Builds the content sections of the home body, a free function for each, as widgets without a
 * parent that the caller places in a layout. Texts are chosen for one language at build time and
 * stay fixed. Colours that depend on the theme are set by a recolor callback stored in a HomeBox,
 * which runs at once and again on theme changes. These callbacks hold plain pointers to the box
 * and its children, so they stay valid as long as the box that calls them. Taps go out through the
 * functions in SectionActions, which may be empty.
 */
#include "features/home/presentation/home_sections.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "features/home/application/home_layout.h"
#include "features/home/presentation/elided_label.h"
#include "features/home/presentation/home_box.h"
#include "features/home/presentation/wrap_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vt::home {
namespace {

bool isDark(const ThemeData& theme) { return theme.brightness == Brightness::dark; }

// The app's families are set explicitly: a label with a style sheet does not take them from
// its parent.
QFont sized(QFont font, int pixelSize, QFont::Weight weight = QFont::Normal) {
  font.setFamilies(AppTheme::lightTheme().fontFamilies);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

// The label lets the mouse through, so a press on the text reaches the box behind it. Its colour
// is left to the caller, who sets it with setTextColor().
QLabel* textLabel(QWidget* parent, const QString& text, int pixelSize,
                  QFont::Weight weight = QFont::Normal, bool wrap = true) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(wrap);
  label->setFont(sized(QFont(), pixelSize, weight));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// The counterpart of textLabel() for text that must not exceed maxLines. Its colour is given
// through ElidedLabel::setColor() and not through a style sheet.
ElidedLabel* elided(QWidget* parent, const QString& text, int maxLines, int pixelSize,
                    QFont::Weight weight = QFont::Normal) {
  auto* label = new ElidedLabel(maxLines, parent);
  label->setFont(sized(QFont(), pixelSize, weight));
  label->setText(text);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// A style sheet rather than the palette: the colour must hold against the palette that the
// theme scope propagates down the tree.
void setTextColor(QLabel* label, const QColor& color) {
  // HexArgb carries the alpha into the style sheet: an opacity of 0.55 becomes the leading byte 8C
  // in hex, as 0.55 * 255 is about 140.
  label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
}

// A small rounded square holding an icon.
class IconTile : public QLabel {
 public:
  // The size is fixed so that a layout cannot stretch the square, and it is kept because
  // paintEvent() derives the corner radius from it.
  IconTile(QWidget* parent, int size, int iconSize)
      : QLabel(parent), size_(size), iconSize_(iconSize) {
    setFixedSize(size, size);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // The glyph colour goes into the pixmap and the fill into fill_, so both have to be given again
  // after a theme change. The update() asks for a repaint even when only the fill differs.
  void set(const QString& icon, const QColor& glyph, const QColor& fill) {
    fill_ = fill;
    setPixmap(AppIcons::pixmap(icon, glyph, iconSize_, devicePixelRatioF()));
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      // The inner scope ends this painter before QLabel::paintEvent() opens its own, as a widget
      // can have only one active painter at a time. The background comes first, so the icon lies
      // on top of it.
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill_);
      // The corners grow with the tile: 0.28 of 32 px is about 9, and of 56 px about 15.7.
      painter.drawRoundedRect(QRectF(rect()), size_ * 0.28, size_ * 0.28);
    }
    QLabel::paintEvent(event);
  }

 private:
  int size_;
  int iconSize_;
  QColor fill_;
};

// A rounded pill with a text.
class Chip : public QLabel {
 public:
  // The contents margins are the space between the text and the pill's edge, and QLabel counts
  // them in its size hint.
  Chip(QWidget* parent, const QString& text) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setFont(sized(QFont(), 12, QFont::DemiBold));
    setContentsMargins(12, 5, 12, 5);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // An invalid border colour means no outline; the hero card asks for that by passing {}.
  void set(const QColor& text, const QColor& fill, const QColor& border) {
    setTextColor(this, text);
    fill_ = fill;
    border_ = border;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      // Closed before the base class paints the text, for the same reason as in IconTile.
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setBrush(fill_);
      painter.setPen(border_.isValid() ? QPen(border_, 1) : QPen(Qt::NoPen));
      const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
      // A radius of half the height gives round ends: a chip 27 px high is drawn 26 px high with a
      // radius of 13.
      painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    QLabel::paintEvent(event);
  }

 private:
  QColor fill_;
  QColor border_;
};

}  // namespace

// The colours here do not depend on the theme, so they are set once and no recolor callback is
// registered. The greeting is fixed as well, so a changed identity needs a new card, which
// HomePage::rebuildBody() makes.
QWidget* buildHeroCard(bool isKo, const AccountDisplayIdentity& identity) {
  // The two empty functions leave out the themed fill and the border, so the gradient alone paints
  // the box.
  auto* hero = new HomeBox({{}, {}, /*brandGradient=*/true, 18, false});
  hero->setObjectName(QStringLiteral("home.hero"));
  auto* column = new QVBoxLayout(hero);
  column->setContentsMargins(24, 22, 24, 22);
  column->setSpacing(14);
  auto* top = new QHBoxLayout();
  top->setSpacing(16);
  auto* texts = new QVBoxLayout();
  texts->setSpacing(6);
  QLabel* greeting = textLabel(hero, identity.heroGreeting(isKo), 24, QFont::ExtraBold);
  greeting->setObjectName(QStringLiteral("home.hero.greeting"));
  setTextColor(greeting, Qt::white);
  texts->addWidget(greeting);
  QLabel* tagline =
      textLabel(hero,
                isKo ? QStringLiteral("목표를 줄이고, 이번 주의 실행을 선명하게 만드세요.")
                     : QStringLiteral("Shrink the goal, sharpen the week, and keep moving."),
                14);
  tagline->setObjectName(QStringLiteral("home.hero.tagline"));
  setTextColor(tagline, withOpacity(Qt::white, 0.7));
  texts->addWidget(tagline);
  top->addLayout(texts, 1);
  auto* graph = new IconTile(hero, 56, 30);
  graph->set(QStringLiteral("trending_up"), Qt::white, withOpacity(Qt::white, 0.18));
  top->addWidget(graph, 0, Qt::AlignTop);
  column->addLayout(top);
  auto* chipsHost = new QWidget(hero);
  chipsHost->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* chips = new WrapLayout(chipsHost, 8);
  for (const QString& text :
       {isKo ? QStringLiteral("12주 몰입 + 1주 전략적 쉼표")
             : QStringLiteral("Oblen Flow + 1w Strategic Break"),
        isKo ? QStringLiteral("연 4번의 성공 경험") : QStringLiteral("4 Successes per Year")}) {
    auto* chip = new Chip(chipsHost, text);
    chip->set(QColor::fromRgba(kBrandGradientStart), Qt::white, {});
    chips->addWidget(chip);
  }
  // The chips can wrap to more rows in a narrow column, so the host's height depends on its width,
  // and its size policy has to say so.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  chipsHost->setSizePolicy(policy);
  column->addWidget(chipsHost);
  return hero;
}

// The HomeBox around the label has no fill, border or radius. It serves as the owner of the
// recolor callback, which keeps the label's colour in step with the theme.
QWidget* buildSectionLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("home.sectionLabel"));
  label->setTextFormat(Qt::PlainText);
  QFont f = sized(QFont(), 14, QFont::Bold);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
  label->setFont(f);
  label->setContentsMargins(2, 10, 0, 0);
  auto* box = new HomeBox({{}, {}, false, 0, false});
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  box->setObjectName(QStringLiteral("home.sectionLabelBox"));
  // Set after the label is in the box, because setRecolor() runs the callback at once.
  box->setRecolor(
      [label](const ThemeData& theme) { setTextColor(label, theme.colors().textSecondary); });
  return box;
}

// The cards get their width and height from navGridLayout() for the width on hand, so a resize
// changes their size without building them again. Both values come from the same function, so they
// belong to the same arrangement.
QWidget* buildNavGrid(bool isKo, const SectionActions& actions) {
  auto* grid = new QWidget();
  grid->setObjectName(QStringLiteral("home.navGrid"));
  auto* wrap = new WrapLayout(grid, kNavGridSpacing);
  wrap->setItemWidth([](double w) { return navGridLayout(w).cardWidth; });
  wrap->setItemHeight([](double w) { return navGridLayout(w).cardHeight; });
  for (const NavItem& item : navItems()) {
    const QColor color = QColor::fromRgba(item.color);
    // The item's own colour is used at low opacity for the fill and at 0.30 for the border, so the
    // page behind shows through. The fill is stronger in the dark theme, 0.12 against 0.07.
    auto* card = new HomeBox(
        {[color](const ThemeData& t) { return withOpacity(color, isDark(t) ? 0.12 : 0.07); },
         [color](const ThemeData&) { return withOpacity(color, 0.30); }, false, 14, true});
    // Makes Qt repaint the card when the pointer enters or leaves, which HomeBox::paintEvent()
    // needs for its hover tint.
    card->setAttribute(Qt::WA_Hover);
    // mid(1) drops the first character of the route, so "/abc" would give "home.nav.abc".
    card->setObjectName(QStringLiteral("home.nav.") + QString::fromLatin1(item.route).mid(1));
    // The card's text sits in child labels and not in the button's own text, so assistive tools
    // need the name set here.
    card->setAccessibleName(item.title.in(isKo));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 10);
    column->setSpacing(4);
    auto* icon = new QLabel(card);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(icon);
    column->addSpacing(2);
    ElidedLabel* title = elided(card, item.title.in(isKo), 1, 15, QFont::Bold);
    column->addWidget(title);
    ElidedLabel* subtitle = elided(card, item.subtitle.in(isKo), 3, 12);
    column->addWidget(subtitle);
    // Takes the height the texts leave over, so they stay at the top of a card whose height is
    // given from outside.
    column->addStretch(1);
    // The pointers are the card and its children, and the card owns the callback, so they last as
    // long as it does. The icon's name is copied into a string, so the item itself is not needed
    // later.
    card->setRecolor([card, icon, title, subtitle, color,
                      name = QString::fromLatin1(item.icon)](const ThemeData& t) {
      const bool dark = isDark(t);
      icon->setPixmap(AppIcons::pixmap(name, dark ? withOpacity(color, 0.9) : color, 24,
                                       card->devicePixelRatioF()));
      title->setColor(dark ? withOpacity(Qt::white, 0.9) : color);
      subtitle->setColor(dark ? withOpacity(Qt::white, 0.6) : t.colors().textSecondary);
    });
    // The function is copied in, so the card does not depend on the caller's actions object. It is
    // tested at the tap because it may be empty.
    QObject::connect(card, &QAbstractButton::clicked, card,
                     [go = actions.goRoute, route = QString::fromLatin1(item.route)] {
                       if (go) go(route);
                     });
    wrap->addWidget(card);
  }
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  grid->setSizePolicy(policy);
  return grid;
}

// Follows the pattern of the navigation grid with two differences: the tiles are not clickable,
// and they are given a minimum height in place of a height function. The colours of the children
// come from a callback on each tile.
QWidget* buildHowToCard(bool isKo) {
  auto* host = new QWidget();
  host->setObjectName(QStringLiteral("home.howTo"));
  auto* wrap = new WrapLayout(host, kHowToSpacing);
  wrap->setItemWidth([](double w) { return howToTileWidth(w); });
  wrap->setMinItemHeight(kStepTileMinHeight);
  for (const HowToStep& step : howToSteps()) {
    auto* tile =
        new HomeBox({[](const ThemeData& t) { return t.colors().cardSurface; },
                     [](const ThemeData& t) { return t.colors().borderSubtle; }, false, 14, false});
    tile->setObjectName(QStringLiteral("home.step.") + QString::fromLatin1(step.number));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(6);
    auto* top = new QHBoxLayout();
    auto* icon = new IconTile(tile, 32, 18);
    top->addWidget(icon);
    top->addStretch(1);
    QLabel* number = textLabel(tile, QString::fromLatin1(step.number), 20, QFont::Black, false);
    top->addWidget(number);
    column->addLayout(top);
    column->addSpacing(2);
    ElidedLabel* title = elided(tile, step.title.in(isKo), 2, 14, QFont::Bold);
    column->addWidget(title);
    ElidedLabel* text = elided(tile, step.text.in(isKo), 3, 12);
    column->addWidget(text);
    column->addStretch(1);
    tile->setRecolor(
        [icon, number, title, text, name = QString::fromLatin1(step.icon)](const ThemeData& t) {
          const bool dark = isDark(t);
          const QColor indigo = QColor::fromRgba(kIndigo);
          // The tile behind the glyph uses the same indigo in both themes and varies only its
          // opacity, while the glyph itself switches to kIndigoLight in the dark theme.
          icon->set(name, dark ? QColor::fromRgba(kIndigoLight) : indigo,
                    withOpacity(indigo, dark ? 0.22 : 0.12));
          setTextColor(number, withOpacity(t.colors().textSecondary, 0.55));
          title->setColor(t.colors().textPrimary);
          text->setColor(t.colors().textSecondary);
        });
    wrap->addWidget(tile);
  }
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  host->setSizePolicy(policy);
  return host;
}

// The tiles share the row by equal stretch. With two tiles in 412 px, 12 go to the spacing and
// each tile gets 200, as long as their minimum widths allow it.
QWidget* buildLinkTiles(bool isKo, const SectionActions& actions) {
  auto* host = new QWidget();
  host->setObjectName(QStringLiteral("home.links"));
  auto* row = new QHBoxLayout(host);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  int index = 0;
  for (const LinkTile& tile : linkTiles()) {
    const QColor color = QColor::fromRgba(tile.color);
    auto* box = new HomeBox(
        {[color](const ThemeData& t) { return withOpacity(color, isDark(t) ? 0.14 : 0.07); },
         [color](const ThemeData&) { return withOpacity(color, 0.30); }, false, 14, true});
    box->setAttribute(Qt::WA_Hover);
    // The name depends on position alone: the first tile is the manual and any later one the
    // developer link. Reordering linkTiles() would therefore swap the names that a lookup by
    // object name relies on.
    box->setObjectName(index == 0 ? QStringLiteral("home.link.manual")
                                  : QStringLiteral("home.link.developer"));
    box->setAccessibleName(tile.title.in(isKo));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(14, 12, 12, 12);
    line->setSpacing(12);
    auto* icon = new IconTile(box, 40, 22);
    line->addWidget(icon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    ElidedLabel* title = elided(box, tile.title.in(isKo), 1, 14, QFont::Bold);
    texts->addWidget(title);
    ElidedLabel* subtitle = elided(box, tile.subtitle.in(isKo), 2, 12);
    texts->addWidget(subtitle);
    line->addLayout(texts, 1);
    auto* chevron = new QLabel(box);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(chevron, 0, Qt::AlignVCenter);
    // In the light theme the texts take the tile's own colour, in the dark theme white at reduced
    // opacity. The glyph and the chevron keep the tile's colour in both.
    box->setRecolor([box, icon, title, subtitle, chevron, color,
                     name = QString::fromLatin1(tile.icon)](const ThemeData& t) {
      const bool dark = isDark(t);
      icon->set(name, color, withOpacity(color, dark ? 0.22 : 0.12));
      title->setColor(dark ? withOpacity(Qt::white, 0.9) : color);
      subtitle->setColor(dark ? withOpacity(Qt::white, 0.5) : withOpacity(color, 0.8));
      chevron->setPixmap(
          AppIcons::pixmap(QStringLiteral("chevron_right"), color, 20, box->devicePixelRatioF()));
    });
    // The tile is held by reference, so the list behind linkTiles() must live at least as long as
    // the box.
    QObject::connect(box, &QAbstractButton::clicked, box, [open = actions.openLink, &tile] {
      if (open) open(tile);
    });
    row->addWidget(box, 1);
    ++index;
  }
  return host;
}

// One recolor callback on the outer box serves the heading and the sample cards. The cards
// register none of their own, yet their fill and border still follow the theme, because
// HomeBox::paintEvent() asks the style functions at each paint.
QWidget* buildInspirationSection(bool isKo, const SectionActions& actions) {
  auto* box =
      new HomeBox({[](const ThemeData& t) {
                     // The dark theme uses a fixed opaque colour. In the light theme the card
                     // surface has an opacity of 0.72, so 28 percent of what lies behind shows
                     // through.
                     return isDark(t) ? QColor::fromRgba(0xFF1A1D24)
                                      : withOpacity(t.colors().cardSurface, 0.72);
                   },
                   [](const ThemeData& t) { return t.colors().borderSubtle; }, false, 16, false});
  box->setObjectName(QStringLiteral("home.inspiration"));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(18, 16, 18, 18);
  column->setSpacing(8);
  auto* heading = new QHBoxLayout();
  heading->setSpacing(8);
  auto* bulb = new QLabel(box);
  heading->addWidget(bulb);
  QLabel* title =
      textLabel(box, isKo ? QStringLiteral("영감 얻기") : QStringLiteral("Get Inspired"), 16,
                QFont::Bold, false);
  heading->addWidget(title);
  heading->addStretch(1);
  column->addLayout(heading);
  QLabel* intro = textLabel(
      box,
      isKo ? QStringLiteral("막막할 때는 실제 샘플 루틴을 읽기 전용으로 먼저 둘러보세요.")
           : QStringLiteral("When the blank page feels heavy, preview a read-only routine first."),
      13);
  column->addWidget(intro);
  column->addSpacing(4);
  auto* cardsHost = new QWidget(box);
  auto* wrap = new WrapLayout(cardsHost, kInspirationSpacing);
  wrap->setItemWidth([](double w) { return inspirationCardWidth(w); });
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  cardsHost->setSizePolicy(policy);
  // Holds what the callback at the end needs to recolour one card, since the cards are made in a
  // loop and their local pointers end with each turn.
  struct CardParts {
    QLabel* icon;
    QLabel* arrow;
    ElidedLabel* title;
    ElidedLabel* text;
    QColor color;
    QString iconName;
  };
  // Shared, so that copies of the callback refer to one list and do not each carry their own.
  auto parts = std::make_shared<std::vector<CardParts>>();
  for (const InspirationSample& sample : inspirationSamples()) {
    const QColor color = QColor::fromRgba(sample.color);
    auto* card = new HomeBox(
        {[color](const ThemeData& t) { return withOpacity(color, isDark(t) ? 0.10 : 0.06); },
         [color](const ThemeData&) { return withOpacity(color, 0.24); }, false, 12, true});
    card->setAttribute(Qt::WA_Hover);
    // The English slug is used in both languages, so the object name does not change with the
    // language.
    card->setObjectName(QStringLiteral("home.sample.") + QString::fromLatin1(sample.slugEn));
    card->setAccessibleName(sample.title.in(isKo));
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(14, 12, 12, 12);
    line->setSpacing(12);
    auto* icon = new QLabel(card);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(3);
    ElidedLabel* cardTitle = elided(card, sample.title.in(isKo), 1, 14, QFont::Bold);
    texts->addWidget(cardTitle);
    ElidedLabel* text = elided(card, sample.text.in(isKo), 2, 12);
    texts->addWidget(text);
    // Keeps the title and the text together at the top when the card is taller than they need.
    texts->addStretch(1);
    line->addLayout(texts, 1);
    auto* arrow = new QLabel(card);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(arrow, 0, Qt::AlignVCenter);
    parts->push_back({icon, arrow, cardTitle, text, color, QString::fromLatin1(sample.icon)});
    // Holds a reference to the sample, so the list behind inspirationSamples() must outlive the
    // card. HomePage::openSample() takes its own copy when the tap arrives.
    QObject::connect(card, &QAbstractButton::clicked, card, [open = actions.openSample, &sample] {
      if (open) open(sample);
    });
    wrap->addWidget(card);
  }
  column->addWidget(cardsHost);
  // Has to follow the loop: setRecolor() runs the callback at once, and with an empty list the
  // cards would have no icons until the next run. It takes its ratio from the box, so the icons
  // are made for the screen the box is on at that time.
  box->setRecolor([box, bulb, title, intro, parts](const ThemeData& t) {
    const qreal ratio = box->devicePixelRatioF();
    bulb->setPixmap(
        AppIcons::pixmap(QStringLiteral("lightbulb"), QColor::fromRgba(kWarningAmber), 22, ratio));
    setTextColor(title, t.colors().textPrimary);
    setTextColor(intro, t.colors().textSecondary);
    for (const CardParts& p : *parts) {
      p.icon->setPixmap(AppIcons::pixmap(p.iconName, p.color, 24, ratio));
      p.arrow->setPixmap(AppIcons::pixmap(QStringLiteral("arrow_forward"), p.color, 18, ratio));
      p.title->setColor(t.colors().textPrimary);
      p.text->setColor(t.colors().textSecondary);
    }
  });
  return box;
}

// The heading, the text and the chips take all their colours from the callback at the end, so a
// child added here needs a line there as well to follow the theme.
QWidget* buildPhilosophyCard(bool isKo) {
  auto* box = new HomeBox(
      {[](const ThemeData& t) { return QColor::fromRgba(isDark(t) ? 0xFF161A22 : 0xFFF8FAFC); },
       [](const ThemeData& t) { return t.colors().borderSubtle; }, false, 16, false});
  box->setObjectName(QStringLiteral("home.philosophy"));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(20, 18, 20, 20);
  column->setSpacing(10);
  auto* heading = new QHBoxLayout();
  heading->setSpacing(12);
  auto* icon = new IconTile(box, 44, 24);
  heading->addWidget(icon, 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout();
  titles->setSpacing(2);
  // This title is the same in both languages; the subtitle, the text and the chips are chosen by
  // isKo.
  QLabel* title = textLabel(box, QStringLiteral("The Oblen Way"), 17, QFont::Bold, false);
  titles->addWidget(title);
  QLabel* subtitle = textLabel(box,
                               isKo ? QStringLiteral("계획을 짧게, 실행을 선명하게.")
                                    : QStringLiteral("Shorter plans. Clearer execution."),
                               13, QFont::DemiBold);
  titles->addWidget(subtitle);
  // The stretch gives the titles the width left beside the icon, and the wrapping subtitle breaks
  // its lines within it.
  heading->addLayout(titles, 1);
  column->addLayout(heading);
  QLabel* text = textLabel(
      box,
      isKo ? QStringLiteral("1년을 기다리지 말고, 12주마다 계획하고 실행하고 회고하세요. 네 번의 "
                            "작은 완주가 한 해의 성장을 만듭니다.")
           : QStringLiteral("Do not wait a year to learn. Plan, execute, and review every 12 "
                            "weeks. Four focused finishes create the year."),
      13);
  column->addWidget(text);
  auto* chipsHost = new QWidget(box);
  auto* chips = new WrapLayout(chipsHost, 8);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  chipsHost->setSizePolicy(policy);
  // The chips belong to chipsHost; this list only points at them, so that the callback can
  // recolour them later. It is filled before setRecolor() first runs the callback.
  auto chipList = std::make_shared<std::vector<Chip*>>();
  // Each pair holds the English text first and the Korean one second, and in(isKo) picks between
  // them.
  for (const BiText& label : {BiText{"Set Goals", "목표 설정"}, BiText{"Execute", "사이클 실행"},
                              BiText{"Review", "회고"}, BiText{"Next Cycle", "다음 사이클"}}) {
    auto* chip = new Chip(chipsHost, label.in(isKo));
    chips->addWidget(chip);
    chipList->push_back(chip);
  }
  column->addWidget(chipsHost);
  box->setRecolor([icon, title, subtitle, text, chipList](const ThemeData& t) {
    const bool dark = isDark(t);
    const QColor amber = QColor::fromRgba(kWarningAmber);
    icon->set(QStringLiteral("auto_awesome"), amber, withOpacity(amber, dark ? 0.20 : 0.14));
    setTextColor(title, t.colors().textPrimary);
    setTextColor(subtitle, t.colors().textSecondary);
    setTextColor(text, t.colors().textPrimary);
    const QColor indigo = QColor::fromRgba(kIndigo);
    for (Chip* chip : *chipList) {
      // Unlike the chips of the hero card, these have an outline. Fill and outline share one
      // indigo at different opacities: 0.18 and 0.40 in the dark theme, 0.08 and 0.25 in the light
      // one.
      chip->set(dark ? QColor::fromRgba(kIndigoLight) : indigo,
                withOpacity(indigo, dark ? 0.18 : 0.08), withOpacity(indigo, dark ? 0.40 : 0.25));
    }
  });
  return box;
}

}  // namespace vt::home
