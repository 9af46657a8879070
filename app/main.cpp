// wordfinder: the window.
#include <memory>

#include "Unit1.h"
#include "application.h"
#include "error_box.h"

int main(int argc, char* argv[]) {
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
