// Fixture data for gallery pictures: a local store in a temporary folder as the planner
// repository, and a signed-in user.
#pragma once

#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "tests/cloud_repository/fake_firebase_auth.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace vt::gallery {

struct PlannerFixture {
  QTemporaryDir dir;
  std::shared_ptr<AppDatabase> db;
  std::shared_ptr<LocalPlannerRepository> repo;

  PlannerFixture()
      : db(std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dir.filePath("db.sqlite")))),
        repo(std::make_shared<LocalPlannerRepository>(db)) {}
};

// Overrides that make a new fixture store for each picture, filled by `fill` (which waits for
// its writes), with "gallery-user" signed in unless `signedIn` is false.
inline std::function<std::vector<Override>()> plannerOverrides(
    std::function<void(LocalPlannerRepository&)> fill, bool signedIn = true) {
  return [fill, signedIn] {
    auto fixture = std::make_shared<PlannerFixture>();
    if (fill) fill(*fixture->repo);
    auto auth = std::make_shared<test::FakeFirebaseAuth>();
    if (signedIn) auth->signIn(QStringLiteral("gallery-user"), QStringLiteral("me@example.com"));
    std::vector<Override> overrides;
    overrides.push_back(plannerRepositoryProvider.overrideWith(
        [fixture](Ref&) -> std::shared_ptr<PlannerRepositoryInterface> {
          return std::shared_ptr<PlannerRepositoryInterface>(fixture, fixture->repo.get());
        }));
    overrides.push_back(firebaseAuthProvider.overrideWithValue(
        std::shared_ptr<firebase::FirebaseAuth>(std::move(auth))));
    return overrides;
  };
}

}  // namespace vt::gallery
