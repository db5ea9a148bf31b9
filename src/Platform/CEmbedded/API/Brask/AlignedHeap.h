// Blocks from the runtime's aligned heap.
#pragma once

#include <cstdint>
#include <memory>
#include <new>

namespace QuorlFX
{
inline constexpr std::align_val_t BLOCK_ALIGNMENT{16};

struct AlignedFree
{
    void operator()(void* pBlock) const { ::operator delete(pBlock, BLOCK_ALIGNMENT); }
};

template <class T>
using AlignedPtr = std::unique_ptr<T, AlignedFree>;

/// An uninitialised block, or null if there is no memory left.
template <class T>
AlignedPtr<T> AlignedAlloc(size_t nBytes)
{
    return AlignedPtr<T>(static_cast<T*>(::operator new(nBytes, BLOCK_ALIGNMENT, std::nothrow)));
}
} // namespace QuorlFX
