/*
 * Runs the queued jobs whose results are out of date. Tasks are added first; a run then sorts them
 * into fresh and stale by the records of the last bake, performs the stale ones in parallel and
 * saves the new records. Jobs run on several threads at once, so whatever their work shares has to
 * allow that. A failed job gets no record and is therefore tried again in the next run.
 */
#include "tools/baker/core/baker.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace tolvo::baker {
namespace {

namespace fs = std::filesystem;

// Threads draw indices from one atomic counter, so each index is visited once, by whichever thread
// is free. The jthreads join when `workers` is destroyed, before `next` goes, so the function
// returns after the last visit. An exception that escaped `visit` would end the program.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& visit) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) visit(index);
        });
    }
}

}  // namespace

std::vector<std::string> Baker::list(const std::string& subfolder, std::string_view ending) const {
    std::vector<std::string> paths;
    std::error_code missing;
    // With an error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(folder() + "/" + subfolder, missing)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(ending)) paths.push_back(fmt::format("{}/{}", subfolder, name));
    }
    // Directory order is unspecified, so sorting keeps the result the same everywhere.
    std::ranges::sort(paths);
    return paths;
}

void Baker::add(const Place& place, const std::string& name, const std::string& recipe, Work work) {
    const auto [first, isNew] = places_.emplace(name, place);
    // Records are found by name, so names must be unique. A failed emplace leaves the earlier
    // entry alone, and `first` points to it for the message.
    place.require(isNew, "'{}' is already made by {}:{}", name, first->second.file, first->second.line);
    // The fingerprint takes in the code option as well as the recipe, so a change to either makes
    // the job stale.
    tasks_.push_back({place, name, fingerprintOf(fmt::format("{} {}", options_.code, recipe)), std::move(work)});
}

Baker::Report Baker::run() {
    const Ledger before = loadLedger(options_.buildFolder, options_.family);
    // Starts with fresh records only, also leaving out those of jobs no longer queued. As it is a
    // subset of `before`, equal sizes mean that nothing was dropped.
    Ledger after;
    std::vector<const Task*> stale;
    for (const Task& task : tasks_) {
        const auto record = before.find(task.name);
        if (record != before.end() && isFresh(task, record->second)) {
            after.insert(*record);
        } else {
            stale.push_back(&task);
        }
    }
    // Should the bake be interrupted, no old record vouches for a file that has been written over.
    if (after.size() != before.size()) saveLedger(options_.buildFolder, options_.family, after);
    if (stale.empty()) return {};

    std::set<std::string> errors;
    std::mutex results;
    forEachInParallel(stale.size(), [&](std::size_t index) {
        try {
            // The work runs outside the lock, which is held only to store the result; otherwise
            // the jobs would run one by one.
            JobRecord record = perform(*stale[index]);
            const std::scoped_lock lock(results);
            after.emplace(stale[index]->name, std::move(record));
        } catch (const SourceError& error) {
            const std::scoped_lock lock(results);
            // The set reports a fault met by several jobs once, in an order that does not depend
            // on the threads.
            errors.insert(error.what());
        }
    });
    // Saved even after errors, so the jobs that succeeded need not run again.
    saveLedger(options_.buildFolder, options_.family, after);
    return {static_cast<int>(stale.size()), {errors.begin(), errors.end()}};
}

bool Baker::isFresh(const Task& task, const JobRecord& record) const {
    const auto unchanged = [this](const auto& input) { return fingerprint(input.first) == input.second; };
    const auto present = [this](const Output& output) {
        return fs::exists(options_.buildFolder + "/assets/" + output.path);
    };
    // The recipe is compared first, which spares fingerprinting the inputs when it differs.
    // Outputs need only exist; their contents are not compared.
    return record.recipe == task.recipe && std::ranges::all_of(record.inputs, unchanged) &&
           std::ranges::all_of(record.outputs, present);
}

JobRecord Baker::perform(const Task& task) const {
    Job job(folder(), options_.buildFolder + "/assets");
    try {
        task.work(job);
    } catch (const SourceError&) {
        // A SourceError passes through unchanged, while other standard exceptions are reported at
        // the task's place. This handler must stay ahead of the general one.
        throw;
    } catch (const std::exception& error) {
        task.place.fail(error.what());
    }
    return {task.recipe, job.inputs(), job.outputs()};
}

}  // namespace tolvo::baker
