#pragma once

#include "core/utils/date_time.h"
#include "features/weekly/application/weekly_page_controller.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace vt::weekly {

// The sleep hours dialog of `day` over `parent` ("weekly.sleepDialog"): a slider of quarter
// hours from 0 to 14 h at the day's hours (7 h without any), with Delete, Cancel and Save
// (the default). Save and Delete write through `controller` and stay open while they write; a
// failed write keeps the dialog open with its cause. Holds the controller's modal flag while
// open. `parent` owns `controller`; UI thread only.
QCoro::Task<> runSleepHoursDialog(QWidget* parent, WeeklyPageController& pageController,
                                  DateTime day);

}  // namespace vt::weekly
