#include "app/HeadlessMain.h"
#include "app/LaunchOptions.h"
#include "app/WindowedMain.h"

int main(int argc, char** argv) {
    wenlo::LaunchOptions options;
    int exitCode = 0;
    if (!wenlo::ParseLaunchOptions(argc, argv, options, exitCode)) return exitCode;
    if (options.headless) return wenlo::RunHeadless(options);
    return wenlo::RunWindowed(options);
}
