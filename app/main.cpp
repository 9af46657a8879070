// wordfinder: the window.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/dll_search.h"
#include "search/list_path.h"
#include "search/native_path.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/error_box.h"

int main(int argc, char* argv[]) {
    if (!LoadDllsFromSystemFolderOnly()) {
        std::fputs("wordfinder: cannot keep DLLs to the system folder\n", stderr);
        return 1;
    }
    // Typed in a terminal away from any list, the installed window reads the installed ones.
    if (const std::string folder = StartFolderFor(InstalledListsDir()); !folder.empty()) {
        std::error_code ignored;
        std::filesystem::current_path(NameToNativePath(folder), ignored);
    }
    std::unique_ptr<Application> application;
    try {
        application = std::make_unique<Application>(argc, argv);
        TForm1 form;
        Form1 = &form;
        form.show();
        Application::exec();
        Form1 = nullptr;
    } catch (...) {
        Form1 = nullptr;
        ShowException(std::current_exception());
    }
    return 0;
}
