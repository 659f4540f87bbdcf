#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace baker {

// A place in a source file.
struct Mark {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string text() const { return file ? *file + ":" + std::to_string(line) : "(no file)"; }
};

// A fault in the sources. It ends the bake.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
    Error(const Mark& mark, const std::string& message)
        : std::runtime_error(mark.file ? mark.text() + ": " + message : message) {}
};

inline std::string quote(const std::string& name) {
    return "'" + name + "'";
}

}  // namespace baker
