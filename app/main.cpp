// wordfinder: the window.
#include <cstdio>
#include <memory>

#include "startup/dll_search.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/error_box.h"

int main(int argc, char* argv[]) {
    if (!LoadDllsFromSystemFolderOnly()) {
        std::fputs("wordfinder: cannot keep DLLs to the system folder\n", stderr);
        return 1;
    }
    // Made inside the try but held outside it, so the application object still exists when the
    // catch shows an error, even one the form throws.
    std::unique_ptr<Application> application;
    try {
        application = std::make_unique<Application>(argc, argv);
        TForm1 form;
        Form1 = &form;
        form.show();
        Application::exec();
        // Form1 would otherwise point at the form that dies with the try block.
        Form1 = nullptr;
    } catch (...) {
        Form1 = nullptr;
        ShowException(std::current_exception());
    }
    return 0;
}
