// libFuzzer entry for the guest-list reader: any bytes must decode or be
// refused, and any text must parse, without crashing or hanging.

#include "exchange/guest_csv_import.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto text = tovelin::GuestCSV::decode(bytes);
    if (!text)
        return 0;
    const auto guests = tovelin::GuestCSV::parse(*text);
    for (const auto& g : guests) {
        // Every guest the reader hands out has a name.
        if (g.name.isEmpty())
            __builtin_trap();
    }
    return 0;
}
