/*
 * Allocates and frees the compile's work buffers as one set. allocate() marks the set ready only
 * after its last piece succeeded, and release() returns it to the empty state, from which it can
 * be allocated again.
 */
#include "compiler/compilebuffers.h"

#include <cstdlib>
#include <new>

void CompileBuffers::FreeDeleter::operator()(unsigned char* p) const
{
    // Memory from calloc() must go back through free(), not delete[].
    std::free(p);
}

bool CompileBuffers::allocate(const std::array<std::size_t, BufferCount>& sizes)
{
    if (m_ready)
        return true;
    for (int i = 0; i < BufferCount; ++i) {
        // calloc: zero-filled, and the kernel hands out the pages lazily.
        m_buffers[i].reset(static_cast<unsigned char*>(std::calloc(sizes[i], 1)));
        if (!m_buffers[i]) {
            release();
            return false;
        }
        m_sizes[i] = sizes[i];
    }
    // The nothrow form reports failure as null, like calloc() above; the trailing parentheses zero
    // the entries.
    m_pictures.reset(new (std::nothrow) ControlPictureEntry[kPictureEntries]());
    if (!m_pictures) {
        release();
        return false;
    }
    m_ready = true;
    return true;
}

void CompileBuffers::release()
{
    for (int i = 0; i < BufferCount; ++i) {
        m_buffers[i].reset();
        m_sizes[i] = 0;
    }
    m_pictures.reset();
    m_ready = false;
}
