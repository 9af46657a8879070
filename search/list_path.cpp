// Finding the lists: the working directory's, else the installed ones.
#include "search/list_path.h"

#include <filesystem>
#include <system_error>

#include "search/list_layout.h"
#include "search/native_path.h"
#include "search/word_list.h"

namespace {

// Anything at the path counts, a dangling link included: it is what opening the name meets.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

std::string ListPathFor(int languageIndex, const std::string& dataDir, bool allWords) {
    const std::string name = allWords ? AllWordsListFor(languageIndex) : WordListFor(languageIndex);
    if (dataDir.empty() || Exists(NameToNativePath(name))) return name;
    std::error_code error;
    const auto installed = NameToNativePath(dataDir) / name;
    // Without an installed list either, the bare name gives the familiar error message.
    return std::filesystem::exists(installed, error) ? NativePathToName(installed) : name;
}

std::string AllWordsListFor(int languageIndex) {
    return std::string(kAllWordsFolder) + '/' + WordListFor(languageIndex);
}

std::string InstalledListsDir() {
    // The program does not move while it runs: its path is read once, not at every search.
    static const std::string folder = [] {
        const auto program = RunningProgramPath();
        if (program.empty()) return std::string();
        return NativePathToName((program.parent_path() / kListsFromPrograms).lexically_normal());
    }();
    return folder;
}
