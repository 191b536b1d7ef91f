// Feeds arbitrary bytes to the plans-file reader. Whatever it accepts must
// write back out and read again to the same events.

#include "model/plan_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tovelin;
    const auto decoded =
        PlanFile::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!decoded.ok())
        return 0;
    const auto bytes = PlanFile::encode(*decoded.events);
    if (!bytes)
        std::abort(); // everything the reader accepts is finite
    const auto again = PlanFile::decode(*bytes);
    if (!again.ok() || !sameEvents(*again.events, *decoded.events))
        std::abort();
    return 0;
}
