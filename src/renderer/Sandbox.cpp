/*
 * Confines the process with a seccomp filter that answers EPERM to every call without a matching
 * rule. closeOtherDescriptors has to run before enterSandbox, because close_range is not among the
 * calls allowed afterwards.
 */
#include "renderer/Sandbox.h"

#include <seccomp.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace desktop {
namespace {

/// A condition on the argument of a call at `index`: with SCMP_CMP_MASKED_EQ, `value` is the mask and `other`
/// what the masked argument must be.
scmp_arg_cmp argument(unsigned index, scmp_compare test, scmp_datum_t value, scmp_datum_t other = 0) {
    return {.arg = index, .op = test, .datum_a = value, .datum_b = other};
}

} // namespace

void closeOtherDescriptors() {
    ::close_range(STDERR_FILENO + 1, ~0u, 0);
}

std::optional<std::string> enterSandbox() {
    // Releases the filter's description on every return; a filter already loaded stays in force in
    // the kernel.
    const std::unique_ptr<void, decltype(&seccomp_release)> filter(seccomp_init(SCMP_ACT_ERRNO(EPERM)),
                                                                   seccomp_release);
    if (!filter)
        return "the system call filter could not be made";
    const auto allow = [&](int call, auto... conditions) {
        // The empty last element keeps the array from having no elements when a call has no
        // conditions; the count passed on leaves it out.
        const scmp_arg_cmp checks[] = {conditions..., {}};
        return seccomp_rule_add_array(filter.get(), SCMP_ACT_ALLOW, call, sizeof...(conditions), checks) == 0;
    };
    // The protection flags are the third argument of both mmap and mprotect. PROT_READ |
    // PROT_WRITE masked with PROT_EXEC gives 0 and passes; a request that includes PROT_EXEC is
    // refused.
    const auto notExecutable = argument(2, SCMP_CMP_MASKED_EQ, PROT_EXEC, 0);
    // Compared with tgkill's thread group, so that the process can signal its own threads, as
    // abort does, but no other process.
    const auto self = static_cast<scmp_datum_t>(::getpid());
    const bool isComplete =
        allow(SCMP_SYS(read), argument(0, SCMP_CMP_EQ, STDIN_FILENO)) &&
        allow(SCMP_SYS(write), argument(0, SCMP_CMP_EQ, STDOUT_FILENO)) &&
        allow(SCMP_SYS(write), argument(0, SCMP_CMP_EQ, STDERR_FILENO)) && allow(SCMP_SYS(brk)) &&
        allow(SCMP_SYS(mmap), notExecutable) && allow(SCMP_SYS(mprotect), notExecutable) &&
        allow(SCMP_SYS(munmap)) && allow(SCMP_SYS(mremap)) && allow(SCMP_SYS(madvise)) &&
        allow(SCMP_SYS(futex)) && allow(SCMP_SYS(sched_yield)) && allow(SCMP_SYS(getpid)) &&
        allow(SCMP_SYS(gettid)) && allow(SCMP_SYS(clock_gettime)) && allow(SCMP_SYS(rt_sigprocmask)) &&
        allow(SCMP_SYS(rt_sigaction)) && allow(SCMP_SYS(rt_sigreturn)) && allow(SCMP_SYS(sigaltstack)) &&
        allow(SCMP_SYS(tgkill), argument(0, SCMP_CMP_EQ, self)) && allow(SCMP_SYS(exit)) &&
        allow(SCMP_SYS(exit_group));
    if (!isComplete)
        return "the system call filter could not be made";
    // libseccomp returns the error as a negative errno value, hence the sign change for strerror.
    if (const int error = seccomp_load(filter.get()); error < 0)
        return std::string("the kernel refused the system call filter: ") + std::strerror(-error);
    return std::nullopt;
}

} // namespace desktop
