/*
 * Checks the rules for reading and writing through the runtime: names stay within their directory,
 * resources are read-only, failed writes leave the old content, and times follow the runtime's
 * clock. Writes return an error code, which is true on failure, so a successful write is asserted
 * with FALSE.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(Files, NoNameLeavesItsDirectoryAndResourcesAreNeverWritten) {
    support::Rig rig;
    const Files& files = rig.runtime().files;
    // String views keep the zero byte in the last name, which would otherwise be cut to a valid
    // "cut".
    for (const auto name : {""sv, "../outside"sv, "a/../../outside"sv, "/etc/passwd"sv, "cut\0short"sv}) {
        EXPECT_FALSE(files.read(name, Directory::documents)) << name;
        EXPECT_TRUE(files.write(name, Directory::documents, "text")) << name;
    }
    EXPECT_TRUE(files.write("new.txt", Directory::resource, "text"));
    EXPECT_FALSE(files.exists("new.txt", Directory::resource));
}

TEST(Files, AWriteThatFailsHalfwayIsReportedAndLeavesTheOldFile) {
    support::Rig rig;
    const Files& files = rig.runtime().files;
    ASSERT_FALSE(files.write("save", Directory::documents, "old\0bytes"sv));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{16, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const std::error_code error = files.write("save", Directory::documents, std::string(100, 'x'));
    // Limit and handler hold for the whole process, so they are put back before any expectation
    // may write output.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(files.read("save", Directory::documents), "old\0bytes"sv);
    EXPECT_FALSE(files.exists("save.new", Directory::documents));
}

TEST(Files, AWrittenFileBearsTheTimeOfTheRuntimesClock) {
    support::Rig rig;
    const Files& files = rig.runtime().files;
    EXPECT_EQ(files.modificationTime("save", Directory::documents), std::nullopt);
    ASSERT_FALSE(files.write("save", Directory::documents, "a"));
    EXPECT_EQ(files.modificationTime("save", Directory::documents), rig.runtime().wallTime());

    // Moves the clock without waiting, so the two times differ by exactly a day.
    rig.skipWallTime(24h);
    ASSERT_FALSE(files.append("log", Directory::temporary, "b"));
    EXPECT_EQ(files.modificationTime("log", Directory::temporary), rig.runtime().wallTime());
    EXPECT_EQ(*files.modificationTime("log", Directory::temporary) -
                  *files.modificationTime("save", Directory::documents),
              24h);
}

} // namespace
} // namespace engine
