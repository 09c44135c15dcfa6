/*
 * Turns the exception being handled into a report sentence and a short reason.
 */
#include "model/run_failure.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

RunFailure describeCurrentException() {
    try {
        // Call from within a catch handler: with no exception in flight, this rethrow ends the
        // program.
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
