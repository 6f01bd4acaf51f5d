/*
 * Makes a uniquely named directory on construction and deletes its whole tree on destruction.
 */
#include "tests/support/TemporaryDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Kavu::Testing {

TemporaryDirectory::TemporaryDirectory() {
    auto pattern = (std::filesystem::temp_directory_path() / "kavu-test-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters, so it needs the string's own
    // writable buffer.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Kavu::Testing
