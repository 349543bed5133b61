#pragma once

#include <functional>

#include "tools/baker/core/job.h"

namespace tolvo::baker {

/// Collects the jobs of one family, then runs those that are out of date, side by side.
class Baker : public Content {
public:
    using Work = std::function<void(Job&)>;

    struct Options {
        std::string family;
        std::string contentFolder;
        std::string buildFolder;
        Fingerprint code = 0;  ///< of the program, whose change makes every job out of date
    };

    struct Report {
        int jobsRun = 0;
        std::vector<std::string> errors;
    };

    explicit Baker(Options options) : Content(options.contentFolder), options_(std::move(options)) {}

    /// The files directly in a folder of content/ whose names end so, sorted, as paths for `read`.
    std::vector<std::string> list(const std::string& subfolder, std::string_view ending) const;

    /// Adds a job. `recipe` must spell out all that `work` captures: with the files that the job reads, it decides
    /// whether the job runs again. Errors without a place of their own are reported at `place`.
    void add(const Place& place, const std::string& name, const std::string& recipe, Work work);

    /// Adds a job that captures nothing but `line`.
    void add(const Line& line, const std::string& name, Work work) { add(line, name, line.text, std::move(work)); }

    Report run();

private:
    struct Task {
        Place place;
        std::string name;
        Fingerprint recipe;
        Work work;
    };

    bool isFresh(const Task& task, const JobRecord& record) const;
    JobRecord perform(const Task& task) const;

    Options options_;
    std::vector<Task> tasks_;
    std::map<std::string, Place> places_;
};

/// Adds a family's jobs. Each folder of tools/baker/families defines it once.
void addJobs(Baker& baker);

}  // namespace tolvo::baker
