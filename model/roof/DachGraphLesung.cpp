/*
 * Counts nested reads in one thread-local record and notes the nodes and profiles they bring. The
 * destructor that takes the depth back to zero clears the notes and, when an exception began after
 * its constructor ran, releases what they name.
 */
#include "model/roof/DachGraphLesung.h"

#include "core/RefPointer.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenProfil.h"

#include <exception>
#include <unordered_set>
#include <vector>

namespace
{
// The thread's read of a roof graph: how deep its records nest, the roof nodes and the profiles
// whose reads began inside it.
struct SDachGraphLesung
{
    int nTiefe = 0;
    std::unordered_set<CDachKnoten*> knoten;
    std::vector<CPtr<CEbenenProfil>> profile;
};

thread_local SDachGraphLesung t_lesung;
} // namespace

CDachGraphLesung::CDachGraphLesung() noexcept : m_nAusnahmen(std::uncaught_exceptions())
{
    ++t_lesung.nTiefe;
}

CDachGraphLesung::CDachGraphLesung(CEbenenProfil& profil) : m_nAusnahmen(std::uncaught_exceptions())
{
    t_lesung.profile.emplace_back(&profil);
    ++t_lesung.nTiefe;
}

CDachGraphLesung::CDachGraphLesung(CDachKnoten& knoten)
    : m_pKnoten(&knoten), m_nAusnahmen(std::uncaught_exceptions())
{
    t_lesung.knoten.insert(&knoten);
    ++t_lesung.nTiefe;
}

CDachGraphLesung::~CDachGraphLesung()
{
    if (--t_lesung.nTiefe > 0)
        return;
    // The notes leave the record before anything is deleted, so the loops below walk containers
    // that nothing else changes and the next read starts empty.
    std::unordered_set<CDachKnoten*> knoten;
    std::vector<CPtr<CEbenenProfil>> profile;
    knoten.swap(t_lesung.knoten);
    profile.swap(t_lesung.profile);
    // Built with one exception already in flight, a read that ends whole sees 1 <= 1 and keeps its
    // nodes.
    if (std::uncaught_exceptions() <= m_nAusnahmen)
        return;
    for (const CPtr<CEbenenProfil>& pProfil : profile)
        if (pProfil)
            pProfil->m_pStartKnoten = nullptr;
    for (CDachKnoten* pKnoten : knoten)
        pKnoten->Abtrennen();
    for (CDachKnoten* pKnoten : knoten)
        if (pKnoten != m_pKnoten)
            delete pKnoten;
}

void CDachGraphLesung::Vergiss(const CDachKnoten& knoten) noexcept
{
    if (t_lesung.nTiefe > 0)
        t_lesung.knoten.erase(const_cast<CDachKnoten*>(&knoten));
}
