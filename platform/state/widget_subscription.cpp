#include "platform/state/widget_subscription.h"

namespace vt {
namespace {

// A child of the owner that holds one subscription; Qt destroys it with the owner.
class SubscriptionKeeper : public QObject {
 public:
  SubscriptionKeeper(QObject* owner, ProviderSubscription subscription)
      : QObject(owner), subscription_(std::move(subscription)) {}

 private:
  ProviderSubscription subscription_;
};

}  // namespace

void keepWhileAlive(QObject* owner, ProviderSubscription subscription) {
  new SubscriptionKeeper(owner, std::move(subscription));
}

}  // namespace vt
