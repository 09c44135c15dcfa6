#include "run/run_failure.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

namespace {

// Call inside a catch block: describes the exception being handled.
RunFailure describeCurrentException() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return {"\nOh snap! There is not enough memory for these grids. Fail.\n",
                std::strerror(ENOMEM)};
    } catch (const std::exception& e) {
        return {std::string("\nOh snap! Something went wrong: ") + e.what() + ". Fail.\n",
                e.what()};
    } catch (...) {
        return {"\nOh snap! Something went wrong: an unknown error. Fail.\n", "an unknown error"};
    }
}

}  // namespace

RunFailure reportRunFailure(std::ostream& window, const std::function<void()>& bell) {
    RunFailure failure = describeCurrentException();
    // A stage may have left the buffer failed; the sentence must still land.
    window.clear();
    window << failure.sentence;
    bell();
    return failure;
}
