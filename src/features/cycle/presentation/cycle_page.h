#pragma once

#include "core/widgets/sheet_page_frame.h"
#include "data/repositories/planner_repository_interface.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vt {

class CyclePageController;
class ProviderContainer;

// The 13 week blocks of the cycle page, painted in one widget. A click on a block emits
// tapped(i). Object name "cycle.weekGrid". UI thread only.
class CycleWeekGrid : public QWidget {
  Q_OBJECT

 public:
  struct Block {
    QString label;
    QString dates;
    bool current = false;
    bool review = false;
  };

  explicit CycleWeekGrid(QWidget* parent = nullptr);
  void setBlocks(std::vector<Block> blocks);
  [[nodiscard]] const std::vector<Block>& blocks() const { return blocks_; }
  // The block at `point` (widget coordinates), or -1.
  [[nodiscard]] int hitTest(const QPoint& point) const;
  // The rectangle of block i.
  [[nodiscard]] QRect blockRect(int i) const;

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;

 signals:
  void tapped(int i);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<Block> blocks_;
};

// The cycle page (route "cycle"): the shown cycle with its navigation, the visible-hours and
// category-label cards, the habit list and the 13 week blocks that open their weekly page.
// Reads and writes through the repository of `repository` (default: plannerRepositoryProvider
// at each operation). Object names "cycle.<element>". UI thread only.
class CyclePage : public QWidget {
  Q_OBJECT

 public:
  using RepositorySource = std::function<std::shared_ptr<PlannerRepositoryInterface>()>;

  explicit CyclePage(ProviderContainer& container, RepositorySource repository = {},
                     QWidget* parent = nullptr);
  ~CyclePage() override;

  [[nodiscard]] CyclePageController& controller() const { return *controller_; }
  [[nodiscard]] CycleWeekGrid* weekGrid() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct Widgets;
  [[nodiscard]] bool korean() const;
  void build();
  void render();
  void renderHabits();
  void renderSettings();
  void retranslate();
  void applyTheme();
  QWidget* makeHabitRow(const QString& key);
  QCoro::Task<> save();
  QCoro::Task<bool> demoGuard();

  ProviderContainer& container_;
  CyclePageController* controller_ = nullptr;
  SheetPageFrame frame_;
  std::unique_ptr<Widgets> w_;
};

}  // namespace vt
