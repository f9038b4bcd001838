/*
 * Answers questions about the corner of two walls from two parallel arrays, the walls and their
 * positions, in which one index stands for the same wall. The free functions walk the project
 * store, where the constructor puts a corner when bSpeichern is set, and put the member queries to
 * the corners they meet there.
 */
#include "model/corners/EckeWandWand.h"

#include "core/iter/SimpleIter.h"
#include "model/groundplan/Wand.h"

IMPLEMENT_DYNAMIC(CEckeWandWand, CKennungsObject)

CEckeWandWand::CEckeWandWand(CWand* pErste, Lage erste, CWand* pZweite, Lage zweite, BOOL bSpeichern)
    : m_Lage{erste, zweite}
{
    m_pWand[0] = pErste;
    m_pWand[1] = pZweite;
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CEckeWandWand::~CEckeWandWand() = default;

CWand* CEckeWandWand::GetErsteWand() const
{
    return m_pWand[0];
}

CWand* CEckeWandWand::GetAndereWand(const CWand* pWand) const
{
    // The link to a wall that went is null, so a null argument would otherwise match it and yield
    // the remaining wall.
    if (!pWand)
        return nullptr;
    if (m_pWand[0] == pWand)
        return m_pWand[1];
    if (m_pWand[1] == pWand)
        return m_pWand[0];
    return nullptr;
}

BOOL CEckeWandWand::GetLage(const CWand* pWand, Lage& lage) const
{
    for (int i = 0; i < 2; ++i)
        if (pWand && m_pWand[i] == pWand)
        {
            lage = m_Lage[i];
            return TRUE;
        }
    return FALSE;
}

BOOL CEckeWandWand::BeginntAnEcke(const CWand& wand) const
{
    Lage lage;
    // lage has no value until GetLage returns TRUE, so the comparison must stay behind the &&
    // operator.
    return GetLage(&wand, lage) && lage == Lage::kAnfang;
}

BOOL CEckeWandWand::EndetAnEcke(const CWand& wand) const
{
    Lage lage;
    return GetLage(&wand, lage) && lage == Lage::kEnde;
}

CWand* CEckeWandWand::GetDurchlaufendeWand() const
{
    for (int i = 0; i < 2; ++i)
        if (m_Lage[i] == Lage::kDurchlaufend)
            return m_pWand[i];
    return nullptr;
}

void FindeEcke(const CWand& wand, CEckeWandWand*& pAnfang, CEckeWandWand*& pEnde)
{
    pAnfang = nullptr;
    pEnde = nullptr;
    CTypIter<CEckeWandWand> iter;
    while (CEckeWandWand* pEcke = iter.GetNext())
    {
        CEckeWandWand::Lage lage;
        if (!pEcke->GetLage(&wand, lage))
            continue;
        // The first corner in store order wins at each end; later ones, and corners the wall runs
        // through, are passed over.
        if (lage == CEckeWandWand::Lage::kAnfang && !pAnfang)
            pAnfang = pEcke;
        else if (lage == CEckeWandWand::Lage::kEnde && !pEnde)
            pEnde = pEcke;
    }
}

std::vector<CEckeWandWand*> SammleDurchlaufendeEcken(const CWand& wand)
{
    std::vector<CEckeWandWand*> ecken;
    CTypIter<CEckeWandWand> iter;
    // An L-corner gives null here, which cannot equal the address of a wall.
    while (CEckeWandWand* pEcke = iter.GetNext())
        if (pEcke->GetDurchlaufendeWand() == &wand)
            ecken.push_back(pEcke);
    return ecken;
}

CEckeWandWand* FindeEckeZuPosition(const CBasePosition& position)
{
    for (CTypIter<CEckeWandWand> iter(TRUE); CEckeWandWand* pEcke = iter.GetNext();)
        if (pEcke->HatPosition(position))
            return pEcke;
    return nullptr;
}
