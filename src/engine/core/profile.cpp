/*
 * Reads the calling thread's processor clock, and charges the time between a scope's construction
 * and its destruction to one account of the current profile, if there is one.
 */
#include "engine/core/profile.h"

#include <ctime>

namespace tolvo {

double threadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Profile::Scope::Scope(Account Profile::*account) {
    if (Profile* profile = find()) {
        account_ = &(profile->*account);
        startMs_ = threadCpuMs();
    }
}

Profile::Scope::~Scope() {
    if (!account_) return;
    ++account_->count;
    account_->ms += threadCpuMs() - startMs_;
}

}  // namespace tolvo
