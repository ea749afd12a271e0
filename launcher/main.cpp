// BWTrainer, the launcher: checks that the machine is online, shows the splash and the product
// tiles, starts the chosen program and checks for newer versions.

#include "app.h"

int main() {
    launcher::LauncherApp app;
    return app.run();
}
