#include "shell/shell.h"

namespace shell {

const std::vector<engine::Need>& names() {
    static const std::vector<engine::Need> rows = {
        {"SplashScreen", "", {2, 6}},       {"Preloader", "logo", {}, 1, true},
        {"Preloader", "bar", {2, 12}},      {"PreloaderAnimation", "bar", {}},
        {"PreloaderAnimation", "bar1", {}}, {"PreloaderDance", "", {2, 150}},
        {"PreloaderBar", "", {151}},        {"PreloaderBar", "start2", {}, 151, true},
        {"Loading2", "mc", {}, 1, true},
    };
    return rows;
}

}  // namespace shell
