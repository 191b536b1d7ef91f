// Feeds arbitrary bytes to the plans-file reader. Whatever it accepts must
// write back out and read again to the same events, and Qt's JSON parser
// must accept it too.

#include "model/plan_file.h"
#include "model/reference_reader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tovelin;
    const auto decoded =
        PlanFile::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto reference = reference::decode(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Ours forgives a leading byte-order mark; allow for a Qt that would not.
    const bool bom = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    if (decoded.ok() && !reference.ok() && !bom)
        std::abort();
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
