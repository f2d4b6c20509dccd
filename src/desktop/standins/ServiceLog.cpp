/*
 * Listens to the runtime's traces and writes the chosen kinds to a log file of bounded size. The
 * constructor subscribes and filters, record() makes one line of an event, and append() decides
 * whether that line fits or the file must first be cut.
 */
#include "desktop/standins/ServiceLog.h"

#include "engine/runtime/JsonData.h"
#include "engine/runtime/Runtime.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using engine::Directory;

constexpr std::array kRecordedKinds{"analytics", "post", "reminder", "badge", "vibrate", "rating"};
constexpr std::size_t kMaxLineSize = 4096;

} // namespace

ServiceLog::ServiceLog(engine::Runtime& runtime) : runtime_(runtime) {
    runtime.bus.addEventListener(engine::kTraceEvent, *this, [this](const engine::TraceEvent& event) {
        if (std::ranges::count(kRecordedKinds, event.kind) > 0)
            record(event);
    });
}

void ServiceLog::record(const engine::TraceEvent& event) {
    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(runtime_.wallTime()));
    std::string line = fmt::format("{:%FT%TZ} {} {}", time, event.kind, engine::dumpJson(event.name));
    if (!event.data.is_null())
        line += ' ' + engine::dumpJson(event.data);

    // The cut comes before the line break is added, so even an overlong event ends its own line.
    const std::error_code error = append(line.substr(0, kMaxLineSize) + '\n');
    // The flag is set on the first error and never cleared, so a disk that stays full warns once.
    if (error && !std::exchange(hasWarned_, true))
        runtime_.console.print(fmt::format("WARNING : cannot write {}: {}", kFileName, error.message()));
}

std::error_code ServiceLog::append(const std::string& line) const {
    const engine::Files& files = runtime_.files;
    std::error_code isMissing;
    const auto size = std::filesystem::file_size(files.root(Directory::documents) / kFileName, isMissing);
    if (isMissing || size + line.size() <= kMaxSize)
        return files.append(kFileName, Directory::documents, line);

    const std::string all = files.read(kFileName, Directory::documents).value_or("") + line;
    // The search starts half the limit before the end and drops through the next line break, so
    // the file starts with a whole line. With 262200 bytes it starts at 131128.
    const std::size_t lastDropped = all.find('\n', all.size() - std::min(all.size(), kMaxSize / 2));
    return files.write(kFileName, Directory::documents, all.substr(lastDropped + 1));
}

} // namespace desktop
