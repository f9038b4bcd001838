#include "core/ObjectPool.h"

#include <cstdint>
#include <new>

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool bPool = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool bPool = false;
#else
constexpr bool bPool = true;
#endif
#else
constexpr bool bPool = true;
#endif

constexpr std::size_t nSchritt = 16;
constexpr std::size_t nGroessteKlasse = 512;
constexpr std::size_t nKlassen = nGroessteKlasse / nSchritt;
constexpr std::size_t nBlock = 64 * 1024;
// Room in front of a piece of unknown size for its size, keeping the piece aligned.
constexpr std::size_t nKopf = alignof(std::max_align_t);

struct CFreiesStueck
{
    CFreiesStueck* m_pNaechstes;
};

struct CKlassen
{
    CFreiesStueck* m_pFrei[nKlassen] = {};
};

// Initial-exec: the library is loaded with the program, so that each access is one offset from the
// thread pointer.
__attribute__((tls_model("initial-exec"))) thread_local CKlassen t_klassen;

std::size_t KlasseVon(std::size_t nSize)
{
    return (nSize + nSchritt - 1) / nSchritt - 1;
}

// Cuts a new block into pieces of the class and puts them on its free list.
void Nachfuellen(std::size_t nKlasse)
{
    const std::size_t nStueck = (nKlasse + 1) * nSchritt;
    auto* pBlock = static_cast<std::byte*>(::operator new(nBlock));
    CFreiesStueck*& pFrei = t_klassen.m_pFrei[nKlasse];
    for (std::size_t nAb = nBlock / nStueck * nStueck; nAb >= nStueck; nAb -= nStueck)
    {
        auto* pNeu = reinterpret_cast<CFreiesStueck*>(pBlock + nAb - nStueck);
        pNeu->m_pNaechstes = pFrei;
        pFrei = pNeu;
    }
}
} // namespace

void* ObjectPool::Allocate(std::size_t nSize)
{
    if (!bPool || nSize == 0 || nSize > nGroessteKlasse)
        return ::operator new(nSize);
    const std::size_t nKlasse = KlasseVon(nSize);
    CFreiesStueck*& pFrei = t_klassen.m_pFrei[nKlasse];
    if (!pFrei)
        Nachfuellen(nKlasse);
    CFreiesStueck* pStueck = pFrei;
    pFrei = pStueck->m_pNaechstes;
    // Pieces given back come back scattered: fetching the next one now keeps the next call from
    // waiting on memory, since each piece names the one after it.
    if (pFrei)
        __builtin_prefetch(pFrei, 1);
    return pStueck;
}

void ObjectPool::Free(void* p, std::size_t nSize) noexcept
{
    if (!p)
        return;
    if (!bPool || nSize == 0 || nSize > nGroessteKlasse)
    {
        ::operator delete(p);
        return;
    }
    auto* pStueck = static_cast<CFreiesStueck*>(p);
    CFreiesStueck*& pFrei = t_klassen.m_pFrei[KlasseVon(nSize)];
    pStueck->m_pNaechstes = pFrei;
    pFrei = pStueck;
}

void* ObjectPool::AllocateSized(std::size_t nSize)
{
    auto* pKopf = static_cast<std::byte*>(Allocate(nSize + nKopf));
    *reinterpret_cast<std::size_t*>(pKopf) = nSize + nKopf;
    return pKopf + nKopf;
}

void ObjectPool::FreeSized(void* p) noexcept
{
    if (!p)
        return;
    std::byte* pKopf = static_cast<std::byte*>(p) - nKopf;
    Free(pKopf, *reinterpret_cast<std::size_t*>(pKopf));
}
