#pragma once

#include "features/weekly/application/weekly_page_controller.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace vt::weekly {

// The week settings dialog over `parent` ("weekly.settingsDialog"): the week 1 start (a date
// picker), the day's start and end hours and the category labels, from the controller's
// settings draft. Save writes them through `controller` and stays open while it writes; a
// failed save keeps the chosen values and shows its cause. Holds the controller's modal flag
// while open. `parent` owns `controller`; UI thread only.
QCoro::Task<> runWeeklySettingsDialog(QWidget* parent, WeeklyPageController& pageController);

}  // namespace vt::weekly
