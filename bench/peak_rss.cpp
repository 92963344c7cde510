// Runs a program and writes its peak resident size. A child's ru_maxrss
// includes the memory of the process it was forked from, so the benchmark
// forks through this small process instead of from itself.
//   zephyra_peak_rss OUTFILE program [args...]   (OUTFILE gets "<exit> <kB>")
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTFILE program [args...]\n", argv[0]);
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    FILE* out = std::fopen(argv[1], "w");
    if (!out) return 1;
    std::fprintf(out, "%d %ld\n", code, usage.ru_maxrss);
    std::fclose(out);
    return code;
}
