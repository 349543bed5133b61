/*
 * Hands the build folder and the families named after it, perhaps none, to finishAssets.
 */
#include "tools/baker/core/ledger.h"
#include "tools/baker/programs/program.h"

int main(int argc, char** argv) {
    using namespace tolvo::baker;
    return runProgram(argc, argv, [](const Arguments& arguments) {
        tolvo::require(!arguments.empty(), "usage: finish-assets BUILD_FOLDER FAMILY...");
        finishAssets(arguments[0], {arguments.begin() + 1, arguments.end()});
    });
}
