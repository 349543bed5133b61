#include "foundation/storage/zip_util.h"

#include "engine/core/console.h"
#include "engine/files/zip.h"
#include "engine/time/timers.h"

namespace tolvo::zip_util {
namespace {

void reportError(std::string_view line, const Callback& onError) {
    printLine(line);
    if (onError) onError();
}

void printResult(std::string_view type, const std::vector<std::string>& names) {
    printLine("event.name:zip");
    printLine(fmt::format("event.type:{}", type));
    for (const std::string& name : names) printLine(name);
}

}  // namespace

void compress(const Lifetime& owner, CompressOptions options, Callback onSuccess, Callback onError) {
    timers().after(owner, 0, [options = std::move(options), done = std::move(onSuccess), failed = std::move(onError)] {
        if (!packZip(options.archive, options.sources)) return reportError("Zip error", failed);
        std::vector<std::string> names;
        for (const FilePath& source : options.sources) names.push_back(source.name);
        printResult("compress", names);
        if (done) done();
    });
}

void uncompress(const Lifetime& owner, UncompressOptions options, OnExtracted onSuccess, Callback onError) {
    timers().after(owner, 0, [options = std::move(options), done = std::move(onSuccess), failed = std::move(onError)] {
        const auto names = listZip(options.archive);
        if (!names || !extractZip(options.archive, options.folder)) return reportError("Unzip error", failed);
        printResult("uncompress", *names);
        if (done) done(*names);
    });
}

}  // namespace tolvo::zip_util
