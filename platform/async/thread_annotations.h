#pragma once

// Thread-safety annotations for clang's -Wthread-safety analysis; they expand to nothing on other
// compilers. Annotate the data a mutex guards and the functions that take or need it:
//   vt::Mutex mutex_;
//   std::deque<Job> jobs_ VT_GUARDED_BY(mutex_);
//   void drainLocked() VT_REQUIRES(mutex_);

#if defined(__clang__)
#define VT_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define VT_THREAD_ANNOTATION(x)
#endif

// A type that acts as a lock (vt::Mutex).
#define VT_CAPABILITY(name) VT_THREAD_ANNOTATION(capability(name))
// A type whose objects hold a lock for their lifetime (vt::MutexLock).
#define VT_SCOPED_CAPABILITY VT_THREAD_ANNOTATION(scoped_lockable)
// The member is read and written only while `mutex` is held.
#define VT_GUARDED_BY(mutex) VT_THREAD_ANNOTATION(guarded_by(mutex))
// What the pointer member points to is read and written only while `mutex` is held.
#define VT_PT_GUARDED_BY(mutex) VT_THREAD_ANNOTATION(pt_guarded_by(mutex))
// The caller holds the lock(s).
#define VT_REQUIRES(...) VT_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
// The caller does not hold the lock(s) (the function takes them).
#define VT_EXCLUDES(...) VT_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
// The function takes / releases the lock(s).
#define VT_ACQUIRE(...) VT_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define VT_RELEASE(...) VT_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
// Returns the lock that guards something (an accessor of a mutex).
#define VT_RETURN_CAPABILITY(x) VT_THREAD_ANNOTATION(lock_returned(x))
