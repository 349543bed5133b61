/*
 * Walks a folder and its subfolders and gathers the text of the files with a given ending, so that
 * shipped assets can serve as seeds.
 */
#include "fuzz/support/target.h"

#include <algorithm>

#include "engine/files/files.h"

namespace tolvo::fuzz {

Seeds bakedFiles(const FilePath& folder, std::string_view ending) {
    Seeds found;
    // A folder that cannot be listed adds nothing and raises no error.
    for (const FolderEntry& entry : files().list(folder).value_or(std::vector<FolderEntry>())) {
        if (entry.kind == FileKind::Folder) {
            std::ranges::move(bakedFiles(folder / entry.name, ending), std::back_inserter(found));
        } else if (entry.name.ends_with(ending)) {
            found.push_back(files().readRequired(folder / entry.name));
        }
    }
    return found;
}

}  // namespace tolvo::fuzz
