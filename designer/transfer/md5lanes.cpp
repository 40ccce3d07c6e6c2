/*
 * Computes the MD5 digests of many byte ranges, four at a time with SSE2 and one at a time without
 * it. md5Each takes the ranges in groups, runs the whole blocks that all of a group have through
 * blocksSideBySide, then splits the lane state per range and lets finish do the remaining blocks
 * and the padding. Both paths share compress, a template over the word type, so scalar and vector
 * results come from the same steps. No state outlives a call.
 */
#include "transfer/md5lanes.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The MD5 start state as words a, b, c, d. Each range starts from it, in both the scalar and the
// vector path.
constexpr quint32 kStart[4] = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476 };

// S must be 1 to 31, since a shift by 32 is undefined. This template has to stand before compress
// so that rotl<7> parses there as a template call; the Lanes overload further down is then found
// through its argument type.
template <int S> inline quint32 rotl(quint32 x)
{
    return (x << S) | (x >> (32 - S));
}

// Takes the bits of y where x is 1 and those of z where x is 0: x = 1100, y = 1010, z = 0110 gives
// 1010.
template <class V> inline V f(V x, V y, V z)
{
    return z ^ (x & (y ^ z));
}
// The same choice with z as the selector: x where z is 1, y where it is 0.
template <class V> inline V g(V x, V y, V z)
{
    return y ^ (z & (x ^ y));
}
template <class V> inline V h(V x, V y, V z)
{
    return x ^ y ^ z;
}
template <class V> inline V i(V x, V y, V z)
{
    return y ^ (x | ~z);
}

// One 64-byte block into the state, for one lane (quint32) or several.
template <class V> inline void compress(V state[4], const V m[16])
{
    // The roles of a, b, c and d rotate from line to line, which saves moving values between them.
    // Each run of 16 steps uses every message word once: in order, then from index 1 in steps of
    // 5, from 5 in steps of 3, and from 0 in steps of 7, modulo 16. Each step needs the result of
    // the one before, so the lines cannot be reordered.
    V a = state[0], b = state[1], c = state[2], d = state[3];
    a = b + rotl<7>(a + f(b, c, d) + V(0xd76aa478u) + m[0]);
    d = a + rotl<12>(d + f(a, b, c) + V(0xe8c7b756u) + m[1]);
    c = d + rotl<17>(c + f(d, a, b) + V(0x242070dbu) + m[2]);
    b = c + rotl<22>(b + f(c, d, a) + V(0xc1bdceeeu) + m[3]);
    a = b + rotl<7>(a + f(b, c, d) + V(0xf57c0fafu) + m[4]);
    d = a + rotl<12>(d + f(a, b, c) + V(0x4787c62au) + m[5]);
    c = d + rotl<17>(c + f(d, a, b) + V(0xa8304613u) + m[6]);
    b = c + rotl<22>(b + f(c, d, a) + V(0xfd469501u) + m[7]);
    a = b + rotl<7>(a + f(b, c, d) + V(0x698098d8u) + m[8]);
    d = a + rotl<12>(d + f(a, b, c) + V(0x8b44f7afu) + m[9]);
    c = d + rotl<17>(c + f(d, a, b) + V(0xffff5bb1u) + m[10]);
    b = c + rotl<22>(b + f(c, d, a) + V(0x895cd7beu) + m[11]);
    a = b + rotl<7>(a + f(b, c, d) + V(0x6b901122u) + m[12]);
    d = a + rotl<12>(d + f(a, b, c) + V(0xfd987193u) + m[13]);
    c = d + rotl<17>(c + f(d, a, b) + V(0xa679438eu) + m[14]);
    b = c + rotl<22>(b + f(c, d, a) + V(0x49b40821u) + m[15]);
    a = b + rotl<5>(a + g(b, c, d) + V(0xf61e2562u) + m[1]);
    d = a + rotl<9>(d + g(a, b, c) + V(0xc040b340u) + m[6]);
    c = d + rotl<14>(c + g(d, a, b) + V(0x265e5a51u) + m[11]);
    b = c + rotl<20>(b + g(c, d, a) + V(0xe9b6c7aau) + m[0]);
    a = b + rotl<5>(a + g(b, c, d) + V(0xd62f105du) + m[5]);
    d = a + rotl<9>(d + g(a, b, c) + V(0x02441453u) + m[10]);
    c = d + rotl<14>(c + g(d, a, b) + V(0xd8a1e681u) + m[15]);
    b = c + rotl<20>(b + g(c, d, a) + V(0xe7d3fbc8u) + m[4]);
    a = b + rotl<5>(a + g(b, c, d) + V(0x21e1cde6u) + m[9]);
    d = a + rotl<9>(d + g(a, b, c) + V(0xc33707d6u) + m[14]);
    c = d + rotl<14>(c + g(d, a, b) + V(0xf4d50d87u) + m[3]);
    b = c + rotl<20>(b + g(c, d, a) + V(0x455a14edu) + m[8]);
    a = b + rotl<5>(a + g(b, c, d) + V(0xa9e3e905u) + m[13]);
    d = a + rotl<9>(d + g(a, b, c) + V(0xfcefa3f8u) + m[2]);
    c = d + rotl<14>(c + g(d, a, b) + V(0x676f02d9u) + m[7]);
    b = c + rotl<20>(b + g(c, d, a) + V(0x8d2a4c8au) + m[12]);
    a = b + rotl<4>(a + h(b, c, d) + V(0xfffa3942u) + m[5]);
    d = a + rotl<11>(d + h(a, b, c) + V(0x8771f681u) + m[8]);
    c = d + rotl<16>(c + h(d, a, b) + V(0x6d9d6122u) + m[11]);
    b = c + rotl<23>(b + h(c, d, a) + V(0xfde5380cu) + m[14]);
    a = b + rotl<4>(a + h(b, c, d) + V(0xa4beea44u) + m[1]);
    d = a + rotl<11>(d + h(a, b, c) + V(0x4bdecfa9u) + m[4]);
    c = d + rotl<16>(c + h(d, a, b) + V(0xf6bb4b60u) + m[7]);
    b = c + rotl<23>(b + h(c, d, a) + V(0xbebfbc70u) + m[10]);
    a = b + rotl<4>(a + h(b, c, d) + V(0x289b7ec6u) + m[13]);
    d = a + rotl<11>(d + h(a, b, c) + V(0xeaa127fau) + m[0]);
    c = d + rotl<16>(c + h(d, a, b) + V(0xd4ef3085u) + m[3]);
    b = c + rotl<23>(b + h(c, d, a) + V(0x04881d05u) + m[6]);
    a = b + rotl<4>(a + h(b, c, d) + V(0xd9d4d039u) + m[9]);
    d = a + rotl<11>(d + h(a, b, c) + V(0xe6db99e5u) + m[12]);
    c = d + rotl<16>(c + h(d, a, b) + V(0x1fa27cf8u) + m[15]);
    b = c + rotl<23>(b + h(c, d, a) + V(0xc4ac5665u) + m[2]);
    a = b + rotl<6>(a + i(b, c, d) + V(0xf4292244u) + m[0]);
    d = a + rotl<10>(d + i(a, b, c) + V(0x432aff97u) + m[7]);
    c = d + rotl<15>(c + i(d, a, b) + V(0xab9423a7u) + m[14]);
    b = c + rotl<21>(b + i(c, d, a) + V(0xfc93a039u) + m[5]);
    a = b + rotl<6>(a + i(b, c, d) + V(0x655b59c3u) + m[12]);
    d = a + rotl<10>(d + i(a, b, c) + V(0x8f0ccc92u) + m[3]);
    c = d + rotl<15>(c + i(d, a, b) + V(0xffeff47du) + m[10]);
    b = c + rotl<21>(b + i(c, d, a) + V(0x85845dd1u) + m[1]);
    a = b + rotl<6>(a + i(b, c, d) + V(0x6fa87e4fu) + m[8]);
    d = a + rotl<10>(d + i(a, b, c) + V(0xfe2ce6e0u) + m[15]);
    c = d + rotl<15>(c + i(d, a, b) + V(0xa3014314u) + m[6]);
    b = c + rotl<21>(b + i(c, d, a) + V(0x4e0811a1u) + m[13]);
    a = b + rotl<6>(a + i(b, c, d) + V(0xf7537e82u) + m[4]);
    d = a + rotl<10>(d + i(a, b, c) + V(0xbd3af235u) + m[11]);
    c = d + rotl<15>(c + i(d, a, b) + V(0x2ad7d2bbu) + m[2]);
    b = c + rotl<21>(b + i(c, d, a) + V(0xeb86d391u) + m[9]);
    // Adding to the old state, wrapping at 32 bits, chains this block to those before it, so the
    // blocks of a range must come in order.
    state[0] = state[0] + a;
    state[1] = state[1] + b;
    state[2] = state[2] + c;
    state[3] = state[3] + d;
}

void blocks(quint32 state[4], const uchar* data, qint64 count)
{
    quint32 m[16];
    for (qint64 n = 0; n < count; ++n, data += 64) {
        for (int k = 0; k < 16; ++k)
            m[k] = qFromLittleEndian<quint32>(data + 4 * k);
        compress(state, m);
    }
}

// The rest of a range after `done` bytes went through blocks(), and the
// closing padding: 0x80, zeros, the length in bits.
QByteArray finish(quint32 state[4], const uchar* data, qint64 size, qint64 done)
{
    // With size 200 and done 64, 136 bytes are left: two blocks go here, done becomes 192 and 8
    // bytes stay for the tail.
    blocks(state, data + done, (size - done) / 64);
    done += (size - done) / 64 * 64;
    uchar tail[128] = {};
    const qint64 rest = size - done;
    // An empty range may have a null pointer, which memcpy must not get even for zero bytes.
    if (rest > 0)
        std::memcpy(tail, data + done, size_t(rest));
    tail[rest] = 0x80;
    // The 0x80 byte and the 8-byte length need 9 bytes, so a rest of 55 still fits one block and
    // 56 needs two. The length written is that of the whole range, including the blocks done
    // before this call.
    const qint64 length = rest < 56 ? 64 : 128;
    qToLittleEndian<quint64>(quint64(size) * 8, tail + length - 8);
    blocks(state, tail, length / 64);
    QByteArray digest(16, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(state[i], digest.data() + 4 * i);
    return digest;
}

#if defined(__SSE2__)

constexpr int kLanes = 4;

struct Lanes
{
    __m128i v;
    Lanes() = default;
    // Implicit, so that the operators can return the raw intrinsic result. The quint32 constructor
    // is explicit, which is why compress writes its constants as V(...).
    Lanes(__m128i x)
        : v(x)
    {
    }
    explicit Lanes(quint32 x)
        : v(_mm_set1_epi32(int(x)))
    {
    }
    Lanes operator+(Lanes o) const { return _mm_add_epi32(v, o.v); }
    Lanes operator^(Lanes o) const { return _mm_xor_si128(v, o.v); }
    Lanes operator&(Lanes o) const { return _mm_and_si128(v, o.v); }
    Lanes operator|(Lanes o) const { return _mm_or_si128(v, o.v); }
    // SSE2 has no complement instruction; XOR with all ones does the same.
    Lanes operator~() const { return _mm_xor_si128(v, _mm_set1_epi32(-1)); }
};

template <int S> inline Lanes rotl(Lanes x)
{
    return _mm_or_si128(_mm_slli_epi32(x.v, S), _mm_srli_epi32(x.v, 32 - S));
}

// `count` blocks of four ranges side by side; state[w] holds word w of
// every lane's state.
void blocksSideBySide(Lanes state[4], const uchar* const data[kLanes], qint64 count)
{
    Lanes m[16];
    for (qint64 n = 0; n < count; ++n) {
        const qint64 at = n * 64;
        // Word k of each lane's block into lane positions of m[k].
        for (int q = 0; q < 4; ++q) {
            // The ranges may start at any address, hence the unaligned loads. x86 is little-endian
            // like the MD5 words, so no byte swap is needed.
            const __m128i r0
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data[0] + at + 16 * q));
            const __m128i r1
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data[1] + at + 16 * q));
            const __m128i r2
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data[2] + at + 16 * q));
            const __m128i r3
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data[3] + at + 16 * q));
            // A 4 by 4 transpose. With a, b, c, d for the four lanes, t0 is a0 b0 a1 b1 and t1 is
            // c0 d0 c1 d1, so m[4 * q] becomes a0 b0 c0 d0.
            const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
            const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
            m[4 * q] = _mm_unpacklo_epi64(t0, t1);
            m[4 * q + 1] = _mm_unpackhi_epi64(t0, t1);
            m[4 * q + 2] = _mm_unpacklo_epi64(t2, t3);
            m[4 * q + 3] = _mm_unpackhi_epi64(t2, t3);
        }
        compress(state, m);
    }
}

#else

constexpr int kLanes = 1;

#endif

} // namespace

// The group size of md5Each: passing a multiple of this many ranges leaves no lane without one of
// its own.
int md5Lanes()
{
    return kLanes;
}

std::vector<QByteArray> md5Each(const std::vector<QByteArrayView>& ranges)
{
    std::vector<QByteArray> digests;
    digests.reserve(ranges.size());
    // With four lanes, six ranges make a group of 4 and a group of 2.
    for (size_t first = 0; first < ranges.size(); first += kLanes) {
        const size_t count = std::min(ranges.size() - first, size_t(kLanes));
        quint32 state[kLanes][4];
        for (auto& s : state)
            std::copy(kStart, kStart + 4, s);
        qint64 common = 0; // whole blocks that every range of the group has
#if defined(__SSE2__)
        // A single range gains nothing from the lanes; common stays 0 and finish does all of it.
        if (count > 1) {
            const uchar* data[kLanes];
            common = ranges[first].size() / 64;
            for (int l = 0; l < kLanes; ++l) {
                // A lane without a range of its own repeats the first one.
                const QByteArrayView r = ranges[first + (size_t(l) < count ? size_t(l) : 0)];
                data[l] = reinterpret_cast<const uchar*>(r.data());
                // The shortest range sets the limit: 200, 130, 64 and 1000 bytes have 3, 2, 1 and
                // 15 whole blocks, so common is 1 and finish does the rest. Ranges of similar
                // length gain the most.
                common = std::min(common, r.size() / 64);
            }
            Lanes v[4];
            for (int w = 0; w < 4; ++w)
                v[w] = Lanes(kStart[w]);
            blocksSideBySide(v, data, common);
            // _mm_store_si128 needs a 16-byte aligned target. The rows here are state words and
            // the columns lanes, so the copy below swaps the indices.
            alignas(16) quint32 words[4][kLanes];
            for (int w = 0; w < 4; ++w)
                _mm_store_si128(reinterpret_cast<__m128i*>(words[w]), v[w].v);
            for (int l = 0; l < kLanes; ++l) {
                for (int w = 0; w < 4; ++w)
                    state[l][w] = words[w][l];
            }
        }
#endif
        // Only lanes with a range of their own give a digest, so the results match the ranges in
        // number and order.
        for (size_t l = 0; l < count; ++l) {
            const QByteArrayView r = ranges[first + l];
            digests.push_back(
                finish(state[l], reinterpret_cast<const uchar*>(r.data()), r.size(), common * 64));
        }
    }
    return digests;
}
