// Finding the lists: the working directory's, else the installed ones.
#include "search/list_path.h"

#include <filesystem>
#include <system_error>

#include "search/word_list.h"

std::string ListPathFor(int languageIndex, const std::string& dataDir, bool allWords) {
    const std::string name = (allWords ? "all/" : "") + WordListFor(languageIndex);
    std::error_code error;
    if (std::filesystem::symlink_status(name, error).type() !=
        std::filesystem::file_type::not_found) {
        return name;
    }
    const auto installed = std::filesystem::path(dataDir) / name;
    // Without an installed list either, the bare name gives the familiar error message.
    return std::filesystem::exists(installed, error) ? installed.string() : name;
}

std::string InstalledListsDir() {
    std::error_code error;
    const auto program = std::filesystem::canonical("/proc/self/exe", error);
    if (error) return {};
    return (program.parent_path() / WORDFINDER_LISTS_FROM_BIN).lexically_normal().string();
}

std::string StartFolderFor(const std::string& dataDir) {
    std::error_code error;
    const auto exists = [&](const std::filesystem::path& path) {
        return std::filesystem::symlink_status(path, error).type() !=
               std::filesystem::file_type::not_found;
    };
    if (dataDir.empty() || exists(WordListFor(0)) || exists(WordListFor(1))) return {};
    const auto folder = std::filesystem::path(dataDir);
    if (!exists(folder / WordListFor(0)) && !exists(folder / WordListFor(1))) return {};
    return folder.string();
}
