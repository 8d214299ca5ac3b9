#pragma once
#include <cstdint>

namespace wenlo {

// Base of the persisted records that carry a layout version. The writer sets `ver` to
// GetCurrentVersion() just before each write; after a read, `ver` keeps the value read.
class WenloVersionedData {
public:
    uint32_t ver = 0;

    virtual ~WenloVersionedData() = default;
    virtual uint32_t GetCurrentVersion() const = 0;

protected:
    WenloVersionedData() = default;
    WenloVersionedData(const WenloVersionedData&) = default;
    WenloVersionedData& operator=(const WenloVersionedData&) = default;
    WenloVersionedData(WenloVersionedData&&) = default;
    WenloVersionedData& operator=(WenloVersionedData&&) = default;
};

}  // namespace wenlo
