#ifndef MULVO_BENCH_SPAWNED_PROCESS_H
#define MULVO_BENCH_SPAWNED_PROCESS_H

#include <string>
#include <vector>

#include <sys/resource.h>

// Runs the program args[0] (looked up on PATH unless it holds a slash) with
// the other arguments, its standard output in `outputPath`, and waits for
// it. True when it ran and exited with status 0; `usage` (if given) gets
// what it used, its peak memory among it.
bool runToCompletion(std::vector<std::string> args, const std::string& outputPath,
                     rusage* usage = nullptr);

#endif
