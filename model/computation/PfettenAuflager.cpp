/*
 * Creates, copies, finds and deletes purlin supports and gathers the studs, nogs and members they
 * hold. Creating, transferring values and deleting end by marking the support's wall, so that the
 * new layout comes from the wall's next computation and not from here. The links to member, wall
 * and positions can be null, which is why the collecting and comparing methods test each one. The
 * searches run over the whole store and return plain pointers that do not keep a support alive.
 */
#include "model/computation/PfettenAuflager.h"

#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "values/ValueArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPfettenWandKnoten, CRefObject)
IMPLEMENT_SERIAL(CPfettenAuflager, CKennungsObject, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr WORD kAuflagerVersion = 3;

// Marks the wall for recomputation unless it carries the mark already.
void MarkiereWand(CWand* pWand)
{
    // Several supports can stand on one wall; the test keeps SetBerechnen from being called again
    // for a wall that is already marked.
    if (pWand && !pWand->IsBerechnen())
        pWand->SetBerechnen(TRUE);
}

// The supports of the store that pass the test, in the store's order.
template <class Test> std::vector<CPfettenAuflager*> FindeAuflager(const Test& test)
{
    // The matches are gathered before the caller acts on them, so that removing a support later
    // does not disturb a running iteration over the store.
    std::vector<CPfettenAuflager*> auflager;
    CTypIter<CPfettenAuflager> iter;
    while (CPfettenAuflager* pAuflager = iter.GetNext())
        if (test(*pAuflager))
            auflager.push_back(pAuflager);
    return auflager;
}

template <class T> BOOL Enthaelt(const Feld_Ptr<T>& feld, const CBasePosition* pPosition)
{
    // A null position is never found, even if the field holds an empty entry that would compare
    // equal to it.
    for (int i = feld.m_nBase; i <= feld.GetUpperBound(); ++i)
        if (pPosition && static_cast<const CBasePosition*>(feld.GetAt(i)) == pPosition)
            return TRUE;
    return FALSE;
}
} // namespace

CPfettenWandKnoten::CPfettenWandKnoten(CHolz* pHolz, CWand* pWand, CHolzMultiPlane* pKoerper)
    : m_pHolz(pHolz), m_pWand(pWand), m_pKoerper(pKoerper)
{
}

CPfettenWandKnoten::~CPfettenWandKnoten() = default;

CHolz* CPfettenWandKnoten::GetHolz() const
{
    return m_pHolz;
}

CWand* CPfettenWandKnoten::GetWand() const
{
    return m_pWand;
}

CPfettenAuflager::CPfettenAuflager()
    : m_Modus(kPfette), m_PfostenAnzahl(1), m_RiegelAnzahl(1), m_RiegelStaerke(0.06)
{
}

// Member and wall come from the node, not from the template. The studs and nogs are taken over as
// references: both supports then name the same positions, and no position is duplicated.
CPfettenAuflager::CPfettenAuflager(const CPfettenAuflager& vorlage, const CPfettenWandKnoten& knoten,
                                   BOOL bSpeichern)
    : m_pRandpfosten1(vorlage.m_pRandpfosten1), m_pRandpfosten2(vorlage.m_pRandpfosten2),
      m_pHolz(knoten.GetHolz()), m_pWand(knoten.GetWand())
{
    UebernehmeWerte(vorlage);
    for (int i = vorlage.m_Pfosten.m_nBase; i <= vorlage.m_Pfosten.GetUpperBound(); ++i)
        m_Pfosten.Add(vorlage.m_Pfosten.GetAt(i));
    for (int i = vorlage.m_Riegel.m_nBase; i <= vorlage.m_Riegel.GetUpperBound(); ++i)
        m_Riegel.Add(vorlage.m_Riegel.GetAt(i));
    m_Anfang = vorlage.m_Anfang;
    m_Ende = vorlage.m_Ende;
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CPfettenAuflager::~CPfettenAuflager() = default;

void CPfettenAuflager::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kAuflagerVersion, 1);
    // Newer fields stand before the older ones, so the order of reading must stay as it is. A
    // version 2 stream skips m_Modus, which keeps kPfette from the default constructor, and reads
    // m_PfostenBreite first; a version 1 stream starts at m_Typ. A further field needs a higher
    // kAuflagerVersion and its own test.
    if (wVersion >= 3)
        SerializeItems(ar, m_Modus);
    if (wVersion >= 2)
        SerializeItems(ar, m_PfostenBreite);
    SerializeItems(ar, m_Typ, m_PfostenAnzahl, m_PfostenLage, m_RiegelAnzahl, m_RiegelStaerke, m_Ueberstand,
                   m_Kopfschnitt);
    m_Pfosten.Serialize(ar);
    m_Riegel.Serialize(ar);
    m_Anfang.Serialize(ar);
    m_Ende.Serialize(ar);
    SerializeItems(ar, m_pHolz, m_pWand, m_pRandpfosten1, m_pRandpfosten2);
}

// Copies the editable values and leaves member, wall, zone and positions alone, so that it can be
// applied to a support standing elsewhere. The copying constructor and UebertrageWerte both rely
// on it: a new value has to be added here to reach either.
void CPfettenAuflager::UebernehmeWerte(const CPfettenAuflager& quelle)
{
    m_Typ = quelle.m_Typ;
    m_PfostenAnzahl = quelle.m_PfostenAnzahl;
    m_PfostenLage = quelle.m_PfostenLage;
    m_RiegelAnzahl = quelle.m_RiegelAnzahl;
    m_Modus = quelle.m_Modus;
    m_RiegelStaerke = quelle.m_RiegelStaerke;
    m_Ueberstand = quelle.m_Ueberstand;
    m_PfostenBreite = quelle.m_PfostenBreite;
    m_Kopfschnitt = quelle.m_Kopfschnitt;
}

CHolz* CPfettenAuflager::GetHolz() const
{
    return m_pHolz;
}

CWand* CPfettenAuflager::GetWand() const
{
    return m_pWand;
}

void CPfettenAuflager::SammlePfosten(std::vector<CTeilungsPosition*>& pfosten) const
{
    for (int i = m_Pfosten.m_nBase; i <= m_Pfosten.GetUpperBound(); ++i)
        if (CTeilungsPosition* pPfosten = m_Pfosten.GetAt(i))
            pfosten.push_back(pPfosten);
}

void CPfettenAuflager::SammleRandpfosten(std::vector<CTeilungsPosition*>& pfosten) const
{
    for (CTeilungsPosition* pRand :
         {static_cast<CTeilungsPosition*>(m_pRandpfosten1), static_cast<CTeilungsPosition*>(m_pRandpfosten2)})
        if (pRand)
            pfosten.push_back(pRand);
}

// Appends to the field without emptying it; the count covers what this call added. With both edge
// studs, one support stud and two nogs it returns 5, and a link that has become null is left out
// of field and count alike.
int CPfettenAuflager::SammlePositionen(Feld_Ptr<CBasePosition>& positionen) const
{
    std::vector<CTeilungsPosition*> pfosten;
    SammleRandpfosten(pfosten);
    SammlePfosten(pfosten);
    int nAnzahl = 0;
    for (CTeilungsPosition* pPfosten : pfosten)
    {
        positionen.Add(pPfosten);
        ++nAnzahl;
    }
    for (int i = m_Riegel.m_nBase; i <= m_Riegel.GetUpperBound(); ++i)
        if (CFlaechenPosition* pRiegel = m_Riegel.GetAt(i))
        {
            positionen.Add(pRiegel);
            ++nAnzahl;
        }
    return nAnzahl;
}

int CPfettenAuflager::SammleHoelzer(CRefObjectArray<CHolz>& hoelzer) const
{
    Feld_Ptr<CBasePosition> positionen;
    SammlePositionen(positionen);
    int nAnzahl = 0;
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (const CBasePosition* pPosition = positionen.GetAt(i))
            nAnzahl += pPosition->SammleHoelzer(hoelzer);
    return nAnzahl;
}

BOOL CPfettenAuflager::IstPfosten(const CBasePosition* pPosition) const
{
    return Enthaelt(m_Pfosten, pPosition);
}

BOOL CPfettenAuflager::IstEigenePosition(const CBasePosition* pPosition) const
{
    // Nogs do not count here. The leading test matters because a missing edge stud is a null
    // pointer and would otherwise match a null position.
    return pPosition &&
           (IstPfosten(pPosition) || static_cast<const CBasePosition*>(m_pRandpfosten1) == pPosition ||
            static_cast<const CBasePosition*>(m_pRandpfosten2) == pPosition);
}

BOOL CPfettenAuflager::TraegtPosition(const CBasePosition* pPosition) const
{
    return pPosition && m_pHolz && m_pHolz->GetPosition() == pPosition;
}

std::vector<CPfettenAuflager*> CPfettenAuflager::FindeAuflagerAnWand(const CWand& wand)
{
    return FindeAuflager([&](const CPfettenAuflager& auflager) { return auflager.GetWand() == &wand; });
}

std::vector<CPfettenAuflager*> CPfettenAuflager::FindeAuflagerAnHolz(const CHolz& holz)
{
    return FindeAuflager([&](const CPfettenAuflager& auflager) { return auflager.GetHolz() == &holz; });
}

void CPfettenAuflager::MarkiereWaende(const CHolz& holz)
{
    for (const CPfettenAuflager* pAuflager : FindeAuflagerAnHolz(holz))
        MarkiereWand(pAuflager->GetWand());
}

std::vector<CPfettenAuflager*> CPfettenAuflager::FindeAuflagerZurWahl(int nModus, const CWand* pWand,
                                                                      const CGeschoss* pGeschoss)
{
    return FindeAuflager(
        [&](const CPfettenAuflager& auflager)
        {
            const CWand* pAuflagerWand = auflager.GetWand();
            // The storey is compared only when no wall is given; with a wall, pGeschoss has no
            // influence.
            return auflager.m_Modus.m_Value == nModus && pAuflagerWand &&
                   (pWand ? pAuflagerWand == pWand : pGeschoss && pAuflagerWand->GetGeschoss() == pGeschoss);
        });
}

void CPfettenAuflager::ErzeugeAuflager(const CPfettenAuflager& vorlage,
                                       const std::vector<CPfettenWandKnoten*>& knoten)
{
    for (auto it = knoten.rbegin(); it != knoten.rend(); ++it)
        if (*it)
        {
            // The pointer holds the new support until its wall is marked. A null node is passed
            // over without creating anything.
            const CRefPointer<CPfettenAuflager> pAuflager(new CPfettenAuflager(vorlage, **it, TRUE));
            MarkiereWand(pAuflager->GetWand());
        }
}

void CPfettenAuflager::UebertrageWerte(const std::vector<CPfettenAuflager*>& auflager)
{
    if (auflager.empty())
        return;
    const CPfettenAuflager& erster = *auflager.front();
    // The loop stops one short of the reverse end, because that last element is the source itself.
    // With three supports the third and then the second are written; with a single one nothing is
    // copied, but its wall is still marked below.
    for (auto it = auflager.rbegin(); it + 1 != auflager.rend(); ++it)
        (*it)->UebernehmeWerte(erster);
    for (const CPfettenAuflager* pAuflager : auflager)
        MarkiereWand(pAuflager->GetWand());
}

void CPfettenAuflager::LoescheAuflager(CPfettenAuflager& auflager)
{
    // Holds the support through the whole deletion: leaving the store may release another
    // reference to it, and its wall is still read at the end.
    const CRefPointer<CPfettenAuflager> pHalten(&auflager);
    Feld_Ptr<CBasePosition> positionen;
    auflager.SammlePositionen(positionen);
    // Walks the collected list and not m_Pfosten or m_Riegel, so the support's own fields may
    // change while positions are deleted. Positions that are no longer in the store are skipped.
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (CBasePosition* pPosition = positionen.GetAt(i); pPosition && pPosition->IsInDataBase())
            CLoeschDienste::Get().LoeschePosition(pPosition);
    if (auflager.IsInDataBase())
    {
        auflager.SetModified(TRUE);
        auflager.RemoveFromDataBase();
    }
    MarkiereWand(auflager.GetWand());
}

double CPfettenAuflager::StandardPfostenBreite(const CTeilung& teilung)
{
    const double dBreite = teilung.GetHolzBreite();
    // Exactly 0.0 stands for a missing width; any other value is returned unchanged.
    return dBreite != 0.0 ? dBreite : GetGlobalSettings()->m_HRB_Pfosten_6;
}
