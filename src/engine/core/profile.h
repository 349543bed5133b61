#pragma once

#include "engine/core/service.h"

namespace tolvo {

/// The processor time that the calling thread has used.
double threadCpuMs();

/// While there is one, the engine adds up in it what cannot be timed from outside. Only benchmarks make one.
class Profile : public Service<Profile> {
public:
    /// One kind of work: how often it was done, and the game's thread's processor time for it.
    struct Account {
        int count = 0;
        double ms = 0;
    };

    /// Charges its own lifetime to an account, if there is a profile.
    class Scope {
    public:
        explicit Scope(Account Profile::*account);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Account* account_ = nullptr;
        double startMs_ = 0;
    };

    /// Steps of the rigid-body solver.
    Account solver;
    /// The engine's half of each pass: walking the tree, unpacking pictures and making triangles.
    Account recording;
};

}  // namespace tolvo
