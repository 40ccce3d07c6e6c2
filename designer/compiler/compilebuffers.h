#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <memory>

// One entry of the control picture table: a flag byte, the packed length
// rounded up to a multiple of 32, and the packed length.
struct ControlPictureEntry
{
    quint8 flag = 0;
    quint32 roundedLength = 0;
    quint32 packedLength = 0;
};

// The large work buffers of a compile run. They are allocated on first use,
// zero-filled, and either all present or all absent: a failed allocation
// leaves nothing half-made for the compile to write into.
class CompileBuffers
{
public:
    enum Buffer { Spare, Record, File, Image, Message, BufferCount };
    static constexpr std::array<std::size_t, BufferCount> kSizes
        = { 12000, 2078000, 65539000, 3075000, 819200 };
    // 800,000 bytes of 12-byte entries.
    static constexpr std::size_t kPictureEntries = 800000 / 12;

    CompileBuffers() = default;
    CompileBuffers(const CompileBuffers&) = delete;
    CompileBuffers& operator=(const CompileBuffers&) = delete;

    // Allocates every buffer with the given sizes; true when all are ready.
    // A second call with buffers present does nothing and returns true.
    bool allocate(const std::array<std::size_t, BufferCount>& sizes = kSizes);
    void release();
    bool isReady() const { return m_ready; }

    unsigned char* data(Buffer which) const { return m_buffers[which].get(); }
    std::size_t size(Buffer which) const { return m_sizes[which]; }

    ControlPictureEntry* pictureTable() const { return m_pictures.get(); }

private:
    struct FreeDeleter
    {
        void operator()(unsigned char* p) const;
    };
    std::array<std::unique_ptr<unsigned char[], FreeDeleter>, BufferCount> m_buffers;
    std::array<std::size_t, BufferCount> m_sizes {};
    std::unique_ptr<ControlPictureEntry[]> m_pictures;
    bool m_ready = false;
};
