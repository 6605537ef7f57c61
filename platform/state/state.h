#pragma once

// The state container and its provider kinds.
#include "platform/state/async_value.h"
#include "platform/state/future_provider.h"
#include "platform/state/provider.h"
#include "platform/state/provider_container.h"
#include "platform/state/ref.h"
#include "platform/state/state_notifier.h"
#include "platform/state/state_notifier_provider.h"
#include "platform/state/state_provider.h"
#include "platform/state/stream_provider.h"
#include "platform/state/unimplemented_error.h"
#include "platform/state/widget_subscription.h"
