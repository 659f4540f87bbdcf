/*
 * Lists in fixed rows the symbols, children and frames that the start screens look up by name, in
 * a table built on the first call and then shared.
 */
#include "shell/shell.h"

namespace shell {

const std::vector<engine::Need>& names() {
    static const std::vector<engine::Need> rows = {
        {"Loading2", "mc", {}, 1, true},
        {"Preloader", "bar", {2, 12}},
        {"Preloader", "logo", {}, 1, true},
        {"PreloaderAnimation", "bar", {}},
        {"PreloaderAnimation", "bar1", {}},
        {"PreloaderBar", "", {151}},
        {"PreloaderBar", "start2", {}, 151, true},
        {"PreloaderDance", "", {2, 150}},
        {"SplashScreen", "", {2, 6}},
    };
    return rows;
}

}  // namespace shell
