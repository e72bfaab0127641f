/*
 * Runs an extraction on its own thread and publishes the entry count and the final status through
 * atomics, which other threads can poll.
 */
#include "launcher/states/extraction.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/thread.h"
#include "platform/pack/extract.h"

namespace zib {

// The thread starts right here. It holds its own copy of the directory but only a reference to the
// archive.
Extraction::Extraction(const kiln::ZipReader& archive, std::string directory)
    : m_Thread(
          [this, &archive, directory](const std::stop_token& stop) { m_Status = Work(stop, archive, directory); }) {}

Extraction::Status Extraction::Work(const std::stop_token& stop, const kiln::ZipReader& archive,
                                    const std::string& directory) {
    kiln::SetThreadName("Extraction");
    try {
        kiln::Extract(archive, directory, [&](const kiln::ExtractProgress& done) {
            // Throwing is how the callback breaks off the extraction, so a stop takes effect at
            // the next progress report.
            if (stop.stop_requested()) throw kiln::IoError("the extraction was stopped");
            m_Entries = done.entries;
        });
        return Status::Done;
    } catch (const std::exception& error) {
        // A requested stop also ends as `Failed`, but is not logged as an error.
        if (!stop.stop_requested()) kiln::Log::Exception(error);
        return Status::Failed;
    }
}

}  // namespace zib
