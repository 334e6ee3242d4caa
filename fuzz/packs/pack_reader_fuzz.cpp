// Feeds arbitrary bytes to the pack reader: it must refuse or accept them
// without reading outside the input, crashing or hanging.

#include "table/pe/dib.h"
#include "table/pe/resource_module.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    auto opened = viz::pe::ResourceModule::FromBytes(std::move(bytes), "fuzz");
    if (opened.module) {
        for (const auto& entry : opened.module->entries()) {
            auto span = opened.module->bytesOf(entry);
            volatile std::uint8_t sink = 0;
            for (std::uint8_t b : span)
                sink = static_cast<std::uint8_t>(sink ^ b);
            (void)viz::pe::BmpFileFromDib(span);
        }
        (void)opened.module->find(viz::pe::RcDataType(), "GFree");
    }
    return 0;
}
