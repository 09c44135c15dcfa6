/*
 * Runs a command to its end with its standard output sent to a file, and returns true only for a
 * normal exit with status 0.
 */
#include "spawned_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

bool runToCompletion(std::vector<std::string> args, const std::string& outputPath,
                     rusage* usage) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    // argv points into args, which must stay unchanged until the spawn; the closing null marks the
    // end of the list.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number, and without a child there is nothing to wait for.
    if (spawned != 0) return false;
    int status = 0;
    rusage ignored;
    if (wait4(child, &status, 0, usage ? usage : &ignored) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
