// Randomized interleavings of the mirror's hard cases on two devices of one account, against the
// in-process fake Firestore service: edits of a block title, a weekly template key, a sleep day
// and a cycle goal on either device, a device whose mirror is stopped for a while (offline, its
// edits kept in the outbox), a restart (the mirror stopped, then the download and the listeners
// again), a refused commit, and clock skew of up to a day either way on the editing device.
// After each run both mirrors run again until nothing is waiting, and the run counts "edits
// lost": a field whose value differs between a device and the cloud, or whose cloud value is no
// device's latest edit of it (an older value came back). Goal: 0.
//
// Usage: sync_interleavings_bench [--runs N] [--steps N] [--seed S]  (defaults 20, 30, 1)

#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/support/wait.h"
#include "tests/sync/sync_device.h"

#include <QCoreApplication>
#include <QTest>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>

using vt::DateTime;
using vt::Json;
using vt::SyncService;
using vt::test::FakeFirebaseAuth;
using vt::test::FakeFirestore;
using vt::test::SyncDevice;
using vt::test::wait;

namespace {

const QString kUid = QStringLiteral("bench-user");
// cloudValue spells this day out as the document id 2026-03-09 for the template and the sleep
// entry, so the two must change together.
const DateTime kWeek = DateTime::local(2026, 3, 9);

// The trace and the error messages print these as numbers in this order, from 0 for blockTitle to
// 3 for cycleGoal.
enum class Field { blockTitle, templateKey, sleepHours, cycleGoal };
constexpr std::array<Field, 4> kFields = {Field::blockTitle, Field::templateKey, Field::sleepHours,
                                          Field::cycleGoal};

// One simulated device. Only startMirror and stopMirror set running, and lastEdit is what the
// final check compares the cloud with; a field the device never edited has no entry.
struct Device {
  std::unique_ptr<SyncDevice> sync;
  bool running = false;
  // The latest value this device wrote per field.
  std::map<Field, QString> lastEdit;
};

// Reads the field from the device's local database as text, in the same form as cloudValue, so
// that the two can be compared directly. A missing row or value becomes an empty string, which
// equals a value missing in the cloud.
QString valueOn(SyncDevice& d, Field field, const QString& blockId) {
  switch (field) {
    case Field::blockTitle: {
      const auto row = d.block(blockId);
      return row ? row->title : QString();
    }
    case Field::templateKey:
      return QString::fromStdString(d.templateData(kWeek).value("dontForget", std::string()));
    case Field::sleepHours: {
      const auto hours = d.sleepHours(kWeek);
      return hours ? QString::number(*hours) : QString();
    }
    case Field::cycleGoal: {
      // A run creates a single cycle, so the first one is the one whose goal is edited.
      const auto cycles = wait(d.local->getAllCycles());
      return cycles.empty() ? QString() : cycles.front().goal;
    }
  }
  return {};
}

// Looks straight into the service's documents, past both devices. A missing document, a missing
// key or a value that is neither text nor number gives an empty string.
QString cloudValue(FakeFirestore& service, Field field, const QString& blockId) {
  auto text = [](const std::optional<vt::firestore::ValueMap>& doc, const char* key) {
    if (!doc || !doc->count(key)) return QString();
    const auto& v = doc->at(key);
    if (v.isString()) return v.asQString();
    if (v.isNumber()) return QString::number(v.asDouble());
    return QString();
  };
  switch (field) {
    case Field::blockTitle:
      return text(service.document(vt::test::docPath(kUid, "timeBlocks", blockId)), "title");
    case Field::templateKey:
      return text(service.document(
                      vt::test::docPath(kUid, "weeklyTemplates", QStringLiteral("2026-03-09"))),
                  "dontForget");
    case Field::sleepHours:
      return text(service.document(vt::test::docPath(kUid, "sleep", QStringLiteral("2026-03-09"))),
                  "hours");
    case Field::cycleGoal:
      return text(service.document(vt::test::docPath(kUid, "cycles", QStringLiteral("cycle_1"))),
                  "goal");
  }
  return {};
}

// Downloads first and then attaches the listeners. A download that throws does not end the run:
// the listeners start all the same and the device counts as running.
void startMirror(Device& device) {
  try {
    (void)wait(device.sync->engine->downloadFirestoreToLocal(kUid), 20000);
  } catch (...) {
  }
  device.sync->engine->startRealtimeSync(kUid);
  device.running = true;
}

void stopMirror(Device& device) {
  device.sync->engine->stopRealtimeSync();
  device.running = false;
}

// Waits until the device has nothing left to send, in at most 100 rounds that each begin with 50
// ms of event processing. The pending count is read again after waitForWrites because new pushes
// may have been queued meanwhile, and the stored outbox must be empty too. When the rounds run out
// it simply returns, and the final comparison shows what did not arrive.
void settle(Device& device) {
  for (int i = 0; i < 100; ++i) {
    vt::test::spin(50);
    if (device.sync->engine->pendingPushCount() != 0) continue;
    wait(device.sync->engine->waitForWrites(), 20000);
    if (device.sync->engine->pendingPushCount() == 0 &&
        wait(device.sync->engine->outboxSize(kUid)) == 0) {
      return;
    }
  }
}

// One run: returns the number of edits lost.
int runOnce(std::mt19937& random, int steps, int run) {
  FakeFirestore service;
  auto auth = std::make_shared<FakeFirebaseAuth>();
  auth->signIn(kUid);
  SyncService::Options options;
  // Short delays keep a run quick: even the longest retry delay, 200 ms, fits into the 300 ms
  // pause between the closing rounds.
  options.retryInitialDelay = std::chrono::milliseconds(50);
  options.retryMaxDelay = std::chrono::milliseconds(200);
  options.pushDelay = std::chrono::milliseconds(30);
  std::array<Device, 2> devices;
  for (auto& device : devices) {
    device.sync = std::make_unique<SyncDevice>(service.client(), auth, options);
    device.sync->own(kUid);
  }
  // The first device creates the block and the cycle and sends them before the second one starts,
  // so the second downloads them and both edit the same documents.
  startMirror(devices[0]);
  const DateTime start = DateTime::utc(2026, 3, 9, 9);
  const QString blockId =
      devices[0].sync->createBlock(kUid, QStringLiteral("initial"), start, start.addSeconds(1800));
  wait(devices[0].sync->store(kUid)->ensureCycleExists(1, kWeek));
  settle(devices[0]);
  startMirror(devices[1]);
  vt::test::spin(200);

  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<int> skew(-86400, 86400);
  int counter = 0;
  // The run's steps, printed when it loses an edit.
  QStringList trace;
  for (int step = 0; step < steps; ++step) {
    const int deviceIndex = pick(random) % 2;
    Device& device = devices[deviceIndex];
    // Out of 100 draws, 0 to 54 edit a field, 55 to 69 switch the mirror on or off, 70 to 79
    // restart it, 80 to 87 make a write fail and 88 to 99 wait.
    const int action = pick(random);
    const QString who = QStringLiteral("step %1 device %2: ").arg(step).arg(deviceIndex);
    if (action < 55) {
      const Field field = kFields[pick(random) % kFields.size()];
      // The counter is shared by both devices and all fields, so no text value occurs twice in a
      // run and an older one that comes back can be recognised.
      const QString value = QStringLiteral("r%1-%2").arg(run).arg(++counter);
      // Lives until the end of this edit, so later steps and the other device's edits do not run
      // under the shifted clock.
      std::optional<vt::Clock::Override> clock;
      int skewSeconds = 0;
      if (pick(random) < 50) {
        skewSeconds = skew(random);
        clock.emplace(vt::Clock::nowUtc().addSeconds(skewSeconds));
      }
      trace << who + QStringLiteral("edit field %1 = %2 (clock %3 s)")
                         .arg(static_cast<int>(field))
                         .arg(field == Field::sleepHours ? QString::number(counter % 24 + 0.5)
                                                         : value)
                         .arg(skewSeconds)
                  + (device.running ? QString() : QStringLiteral(", mirror stopped"));
      auto store = device.sync->store(kUid);
      switch (field) {
        case Field::blockTitle:
          // The other block fields are passed with the same values each time, so only the title
          // tells two edits apart.
          wait(store->updateTimeBlock(blockId,
                                      vt::TimeBlockFields{value, QStringLiteral("growth"), 1, start,
                                                          start.addSeconds(1800)}));
          break;
        case Field::templateKey:
          wait(store->saveWeeklyTemplateField(QStringLiteral("dontForget"), value, kWeek));
          break;
        case Field::sleepHours: {
          // Gives 0.5 to 23.5 hours; the 7th edit of a run, for example, writes 7.5. Values repeat
          // only after 24 edits.
          const double hours = counter % 24 + 0.5;
          wait(store->setSleepHoursForDay(kWeek, hours));
          device.lastEdit[field] = QString::number(hours);
          // Skips the common assignment below, which would record the text value instead of the
          // hours that were stored.
          continue;
        }
        case Field::cycleGoal:
          wait(store->saveCycleGoal(QStringLiteral("cycle_1"), value));
          break;
      }
      device.lastEdit[field] = value;
    } else if (action < 70) {
      trace << who + (device.running ? QStringLiteral("stop") : QStringLiteral("start"));
      if (device.running) {
        stopMirror(device);
      } else {
        startMirror(device);
      }
    } else if (action < 80) {
      trace << who + QStringLiteral("restart");
      // Also applies to a device that was already stopped, so a restart always leaves the mirror
      // running.
      stopMirror(device);
      startMirror(device);
    } else if (action < 88) {
      trace << who + QStringLiteral("the next write fails");
      // Both devices share the service, so the refused write may come from either of them, not
      // just from the one named in the trace.
      service.failNextWrite();
    } else {
      const int ms = pick(random) * 3;
      trace << who + QStringLiteral("wait %1 ms").arg(ms);
      vt::test::spin(ms);
    }
  }
  // A stopped device still holds its edits in its outbox, so both mirrors must run before the
  // results are compared.
  for (auto& device : devices) {
    if (!device.running) startMirror(device);
  }
  // What one device sends can make the other write again, so both are settled three times, with a
  // pause after each round for the listeners to deliver.
  for (int round = 0; round < 3; ++round) {
    for (auto& device : devices) settle(device);
    vt::test::spin(300);
  }

  int lost = 0;
  for (const Field field : kFields) {
    const QString cloud = cloudValue(service, field, blockId);
    // Starts true when neither device edited the field, as the cloud then rightly keeps its
    // initial value. Otherwise the latest edit of either device is accepted, because with skewed
    // clocks the later step need not win: after r0-4 on one device and r0-9 on the other, both are
    // fine, but r0-2 is a lost edit.
    bool someLatest =
        devices[0].lastEdit.count(field) == 0 && devices[1].lastEdit.count(field) == 0;
    for (auto& device : devices) {
      if (device.lastEdit.count(field) && device.lastEdit.at(field) == cloud) someLatest = true;
      if (valueOn(*device.sync, field, blockId) != cloud) {
        // Each differing device counts on its own and a stale cloud value adds one more, so a
        // single field can add up to three.
        ++lost;
        std::fprintf(stderr, "run %d: field %d differs on a device: %s vs cloud %s\n", run,
                     static_cast<int>(field), qPrintable(valueOn(*device.sync, field, blockId)),
                     qPrintable(cloud));
      }
    }
    if (!someLatest) {
      ++lost;
      std::fprintf(stderr, "run %d: field %d: cloud %s is no device's latest edit\n", run,
                   static_cast<int>(field), qPrintable(cloud));
    }
  }
  if (lost > 0) {
    std::fprintf(stderr, "run %d steps:\n%s\n", run, qPrintable(trace.join(QLatin1Char('\n'))));
  }
  // Ends the listeners while the service and the sign-in object they use still exist.
  for (auto& device : devices) stopMirror(device);
  return lost;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int runs = 20;
  int steps = 30;
  unsigned seed = 1;
  const QStringList args = app.arguments();
  // Stops one short of the end because each option takes the argument after it; an option given
  // last without a value is ignored and keeps its default.
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--runs")) runs = args[i + 1].toInt();
    if (args[i] == QLatin1String("--steps")) steps = args[i + 1].toInt();
    if (args[i] == QLatin1String("--seed")) seed = args[i + 1].toUInt();
  }
  // One generator serves all runs, so a run's steps depend on the runs before it. To repeat the
  // steps of run 7, start from run 0 with the same seed and step count; the timing of the mirrors
  // may still differ.
  std::mt19937 random(seed);
  int lost = 0;
  for (int run = 0; run < runs; ++run) {
    lost += runOnce(random, steps, run);
    if ((run + 1) % 100 == 0) {
      std::printf("sync interleavings: %d runs so far, edits lost: %d\n", run + 1, lost);
      std::fflush(stdout);
    }
  }
  std::printf("sync interleavings: %d runs of %d steps, edits lost: %d\n", runs, steps, lost);
  // A lost edit makes the exit code 1, so a calling script can detect it without reading the
  // output.
  return lost == 0 ? 0 : 1;
}
