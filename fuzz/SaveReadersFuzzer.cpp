// The fast save reading against the reference on the same text: when the fast one settles a
// text, the state, the warnings and the error must be the reference's.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzGlobals.h"
#include "platform/fakes/FakeServices.h"
#include "support/SaveReadings.h"

using namespace wenlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::FakeServices* services = new engine::FakeServices();
    (void)services;
    std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::ForgetRun();
    if (auto fast = test::ReadSaveWith(test::SaveReading::Fast, text))
        if (!(*fast == *test::ReadSaveWith(test::SaveReading::Reference, text))) std::abort();
    fuzz::ForgetRun();
    return 0;
}
