// The layout of the payload, and its default content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace QuorlFX
{
/// One payload module: the images of its IDs, back to back.
struct ModulePayload
{
    std::vector<uint32_t> coefIDs;
    std::vector<std::byte> defaultImages; ///< for 48000 Hz, whatever the stream's rate
};

struct CoefPayloadLocation
{
    uint32_t nModule;
    uint64_t nOffset; ///< bytes from the start of the module
};

struct PayloadTables
{
    /// The bytes of the first nModules modules together, which is also where the next one starts in the payload.
    size_t GetModulePayloadSize(size_t nModules) const;

    std::map<uint32_t, ModulePayload> ModulePayloadTable;             ///< by module; empty if the chain failed
    std::map<uint32_t, CoefPayloadLocation> CoefPayloadLocationTable; ///< by coefficient ID
};

/// The first call builds the tables from a chain at its defaults, safely under threads; they never change afterwards.
/// Without memory for that it throws, and the next call tries again.
const PayloadTables& GetPayloadTables();
} // namespace QuorlFX
