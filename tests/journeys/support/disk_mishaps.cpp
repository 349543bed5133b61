#include "tests/journeys/support/disk_mishaps.h"

#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "tools/disk/disk.h"

namespace tolvo {
namespace {

namespace fs = std::filesystem;

/// A copy has none of the other threads, and they may have held a lock. So it goes no further than the file
/// operation under way, which needs nothing but the kernel.
class Killer {
public:
    Killer(std::string home, std::set<DiskImage>& remains) : home_(std::move(home)), remains_(remains) {}

    bool operator()(DiskStep step, const FilePath&) {
        if (fatalStep_) {
            if (step >= *fatalStep_) std::raise(SIGKILL);
            return true;
        }
        // At these two the file is open, and would not outlast the putting back. Their copies set out from `Create`.
        if (step == DiskStep::Write || step == DiskStep::Sync) return true;
        if (forkToDieAt(step)) std::raise(SIGKILL);
        if (step == DiskStep::Create && !forkToDieAt(DiskStep::Write)) forkToDieAt(DiskStep::Sync);
        return true;
    }

private:
    /// True in the copy.
    bool forkToDieAt(DiskStep step) {
        const DiskImage before = imageOf(home_);
        const pid_t copy = fork();
        if (copy == 0) {
            fatalStep_ = step;
            return true;
        }
        int status = 0;
        require(copy > 0 && waitpid(copy, &status, 0) == copy && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                "the copy of the process was not killed");
        remains_.insert(imageOf(home_));
        restore(home_, before);
        return false;
    }

    std::string home_;
    std::set<DiskImage>& remains_;
    /// Only a copy has one.
    std::optional<DiskStep> fatalStep_;
};

}  // namespace

DiskImage imageOf(const std::string& home) {
    DiskImage image;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) {
        const std::string name = entry.path().lexically_relative(home);
        entry.is_directory() ? image.emplace(name + '/', "") : image.emplace(name, disk::read(entry.path()).value());
    }
    return image;
}

void restore(const std::string& home, const DiskImage& image) {
    fs::remove_all(home);
    fs::create_directory(home);
    for (const auto& [name, bytes] : image) {
        const fs::path path = fs::path(home) / name;
        if (name.ends_with('/')) {
            fs::create_directory(path);
        } else {
            disk::write(path, bytes);
        }
    }
}

Files::DiskGate killAtEveryStep(const std::string& home, std::set<DiskImage>& remains) {
    return Killer(home, remains);
}

Files::DiskGate fillAfter(int& room) {
    return [&room](DiskStep step, const FilePath&) {
        const bool takesRoom = step == DiskStep::Write || step == DiskStep::MakeFolder;
        return !takesRoom || --room >= 0;
    };
}

}  // namespace tolvo
