#include "app/HeadlessMain.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    wenlo::LaunchOptions options;
    int exitCode = 0;
    if (!wenlo::ParseLaunchOptions(argc, argv, options, exitCode)) return exitCode;
    return wenlo::RunHeadless(options);
}
