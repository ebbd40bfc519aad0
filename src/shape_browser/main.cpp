// shape: the shape table browser.
#include "platform/dialogs/SuiteApplication.h"
#include "shape_browser/Browser.h"

int main(int argc, char** argv) {
    dialogs::SuiteApplication application(argc, argv);
    return shape_browser::runShapeBrowser();
}
