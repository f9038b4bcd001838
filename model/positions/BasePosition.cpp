/*
 * Manages the members a position makes from its pattern, together with its wall, graphic face and
 * dependents. New members come from CHolzErzeugung by way of ErzeugeHolz, get a pointer back to
 * the position and are entered in the row m_Hoelzer. The row runs from m_nBase to GetUpperBound()
 * inclusive, and null entries are skipped. Counting and lookup go by pieces, while inserting and
 * deleting go by row entries. Deleting a member always ends in LoescheHolz, whereas
 * UebernehmeHoelzer and the destructor only let go. CFlaechenPosition supplies the carrier plane.
 */
#include "model/positions/BasePosition.h"

#include "model/carriers/TraegerFlaeche.h"

#include "graphics/objects/GOFlaeche.h"
#include "model/groundplan/Wand.h"
#include "model/positions/HolzErzeugung.h"
#include "model/positions/PositionsHolz.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/SettingFunctions.h"
#include "model/trusses/StrebenBock.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/identity/ZuordnungsStand.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CBasePosition, CDialogTarget, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(CFlaechenPosition, CBasePosition, VERSIONABLE_SCHEMA | 3)

CBasePosition::CBasePosition() = default;

CBasePosition::CBasePosition(CHolzMuster* pMuster, BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    m_pMuster = pMuster;
    // The pattern must be assigned before this, because GetNameID asks it for the kind. Within the
    // constructor the virtual call resolves to this class's version, and a null pattern gives the
    // unknown kind.
    if (GetNameID() == IDS_KIND_EDGE_JOIST)
        m_dLagerabstand = GetSettingDouble("RandbalkenLagerabstand");
}

// The pattern pointer is copied, not the pattern, so both positions refer to the same object and a
// change to it shows in both.
CBasePosition::CBasePosition(const CBasePosition& andere, BOOL bSpeichern)
    : CDialogTarget(), m_nWert3(andere.m_nWert3), m_dLagerabstand(andere.m_dLagerabstand),
      m_pMuster(andere.m_pMuster)
{
    for (int i = 0; i < 3; ++i)
        m_rahmen[i] = andere.m_rahmen[i];
    if (bSpeichern)
        AddToDataBase(FALSE);
}

// Deletes neither dependents nor members; where they should go too, LoescheAbhaengige and
// LoescheAlleHoelzer have to run first.
CBasePosition::~CBasePosition()
{
    m_Abhaengige.RemoveAll();
    m_pFlaeche = nullptr;
    m_pMuster = nullptr;
    m_Hoelzer.RemoveAll();
}

CWand* CBasePosition::GetWand() const
{
    return m_pWand;
}

void CBasePosition::SetWand(CWand* pWand)
{
    m_pWand = pWand;
}

CGOFlaeche* CBasePosition::GetFlaeche() const
{
    return m_pFlaeche;
}

void CBasePosition::SetFlaeche(CGOFlaeche* pFlaeche)
{
    m_pFlaeche = pFlaeche;
}

int CBasePosition::AddAbhaengigen(CDialogTarget* pAbhaengiger)
{
    if (!m_Abhaengige.Enthaelt(pAbhaengiger))
        m_Abhaengige.AddTail(pAbhaengiger);
    return static_cast<int>(m_Abhaengige.GetCount());
}

BOOL CBasePosition::EntferneAbhaengigen(const CDialogTarget* pAbhaengiger)
{
    POSITION pos = m_Abhaengige.FindeEintrag(pAbhaengiger);
    if (!pos)
        return FALSE;
    m_Abhaengige.RemoveAt(pos);
    return TRUE;
}

void CBasePosition::LoescheAbhaengige()
{
    // Held while they go: deleting one may take another out of the list.
    std::vector<CRefPointer<CDialogTarget>> abhaengige;
    for (POSITION pos = m_Abhaengige.GetHeadPosition(); pos;)
        if (CDialogTarget* pAbhaengiger = *m_Abhaengige.GetNext(pos))
            abhaengige.emplace_back(pAbhaengiger);
    CLoeschDienste& loeschen = CLoeschDienste::Get();
    // A dependent that is neither a strut trestle nor a position is not deleted, only dropped from
    // the list below.
    for (const CRefPointer<CDialogTarget>& pAbhaengiger : abhaengige)
        if (auto* pBock = dynamic_cast<CStrebenBock*>(static_cast<CDialogTarget*>(pAbhaengiger)))
            loeschen.LoescheStrebenBock(pBock);
        else if (auto* pPosition = dynamic_cast<CBasePosition*>(static_cast<CDialogTarget*>(pAbhaengiger)))
            loeschen.LoeschePosition(pPosition);
    m_Abhaengige.RemoveAll();
}

void CBasePosition::GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const
{
    pErste = nullptr;
    pZweite = nullptr;
}

CFlaechenPosition::CFlaechenPosition() = default;

// Uses the default base constructor, so the position is not entered in the store here and
// m_dLagerabstand stays 0.
CFlaechenPosition::CFlaechenPosition(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, int nFlag)
    : m_pTraegerFlaeche(pFlaeche), m_nFlag(nFlag)
{
    SetMuster(pMuster);
}

CFlaechenPosition::~CFlaechenPosition() = default;

void CFlaechenPosition::GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const
{
    pErste = m_pTraegerFlaeche;
    pZweite = nullptr;
}

void CFlaechenPosition::SetTraegerFlaeche(CTraegerFlaeche* pFlaeche)
{
    // Compared before the assignment, so that setting the same plane again does not call Weiter.
    if (m_pTraegerFlaeche != pFlaeche)
        CZuordnungsStand::Weiter();
    m_pTraegerFlaeche = pFlaeche;
}

CTraegerFlaeche* CBasePosition::GetTraegerFlaeche() const
{
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    // The virtual call lets a subclass supply its plane by overriding GetTraegerFlaechen alone.
    GetTraegerFlaechen(pErste, pZweite);
    return pErste;
}

void CBasePosition::ErzeugeHolz(CRefPointer<CPositionsHolz>& pHolz)
{
    pHolz = CHolzErzeugung::Get().ErzeugeHolz(*this);
    if (pHolz)
        pHolz->SetPosition(this);
}

CHolz* CBasePosition::NeuesHolz()
{
    CRefPointer<CPositionsHolz> pHolz;
    ErzeugeHolz(pHolz);
    if (!pHolz)
        return nullptr;
    // The new member goes into the middle, so the first one keeps its place: with three in the row
    // it becomes the second of four, with four the third of five.
    if (m_Hoelzer.GetSize() > 0)
        m_Hoelzer.InsertAt(m_Hoelzer.GetSize() / 2 + m_Hoelzer.m_nBase, pHolz);
    else
        m_Hoelzer.Add(pHolz);
    return pHolz->AlsHolz();
}

void CBasePosition::AddHolz(CPositionsHolz* pHolz)
{
    if (!pHolz)
        return;
    pHolz->SetPosition(this);
    // A member already in the row keeps its place, but its position pointer is set again.
    m_Hoelzer.AddUnique(pHolz);
}

int CBasePosition::GetHolzAnzahl() const
{
    int nAnzahl = 0;
    for (int i = m_Hoelzer.m_nBase; i <= m_Hoelzer.GetUpperBound(); ++i)
        if (const CPositionsHolz* pHolz = m_Hoelzer.GetAt(i))
            nAnzahl += pHolz->GetTeilstueckAnzahl();
    return nAnzahl;
}

// Walks the row with a running piece count. For members of 1 and 3 pieces, n = 3 passes the first
// (nVorher becomes 1) and returns piece 2 of the second.
CHolz* CBasePosition::GetHolzNr(int n) const
{
    n = std::max(n, 1);
    int nVorher = 0;
    for (int i = m_Hoelzer.m_nBase; i <= m_Hoelzer.GetUpperBound(); ++i)
    {
        CPositionsHolz* pHolz = m_Hoelzer.GetAt(i);
        if (!pHolz)
            continue;
        const int nBis = nVorher + pHolz->GetTeilstueckAnzahl();
        if (n <= nBis)
            return pHolz->GetTeilstueck(n - nVorher);
        nVorher = nBis;
    }
    return nullptr;
}

int CBasePosition::SammleHoelzer(CRefObjectArray<CHolz>& ziel) const
{
    for (int i = m_Hoelzer.m_nBase; i <= m_Hoelzer.GetUpperBound(); ++i)
        if (CPositionsHolz* pHolz = m_Hoelzer.GetAt(i))
            pHolz->SammleMitTeilstuecken(ziel);
    // The result includes what the array held before: two entries plus three appended give 5.
    return ziel.GetSize();
}

int CBasePosition::AddHoelzerZu(CRefObjectArray<CHolz>& ziel) const
{
    for (int i = m_Hoelzer.m_nBase; i <= m_Hoelzer.GetUpperBound(); ++i)
        if (CPositionsHolz* pHolz = m_Hoelzer.GetAt(i))
            pHolz->SammleEinzeln(ziel);
    return ziel.GetSize();
}

void CBasePosition::LoescheHolz(int i)
{
    if (i < m_Hoelzer.m_nBase || i > m_Hoelzer.GetUpperBound())
        return;
    // Held until the cascade is through: the row and the store may hold its last references.
    const CRefPointer<CPositionsHolz> pHolz(m_Hoelzer.GetAt(i));
    // The entry leaves the row before the cascade starts, so the position no longer counts the
    // member while it is being deleted. A null entry is removed as well.
    m_Hoelzer.RemoveAt(i);
    if (!pHolz)
        return;
    if (pHolz->IsInDataBase())
        pHolz->RemoveFromDataBase();
    CLoeschDienste::Get().LoescheHolz(pHolz->AlsHolz());
}

void CBasePosition::EntferneHolz(const CPositionsHolz* pHolz)
{
    if (pHolz)
        LoescheHolz(m_Hoelzer.Find(pHolz));
}

void CBasePosition::LoescheAlleHoelzer()
{
    // Each pass removes the entry at the base index, even a null one, so the loop ends with an
    // empty row.
    while (m_Hoelzer.GetSize() > 0)
        LoescheHolz(m_Hoelzer.m_nBase);
}

void CBasePosition::SetHolzAnzahl(int n)
{
    // The count is taken anew on each pass, since one member can count as several pieces. Growing
    // A, B to four gives A, N2, N1, B; shrinking back to two removes N1, then N2. The return keeps
    // the loop from running forever when no member can be made.
    while (GetHolzAnzahl() < n)
        if (!NeuesHolz())
            return;
    while (GetHolzAnzahl() > n)
        LoescheHolz(m_Hoelzer.GetSize() / 2 + m_Hoelzer.m_nBase);
}

void CBasePosition::UebernehmeHoelzer(CBasePosition& andere)
{
    if (&andere == this)
        return;
    // The copy keeps the members referenced while the other row is emptied; AddHolz then points
    // each one to this position.
    const CRefObjectMemberArray<CPositionsHolz> hoelzer(andere.m_Hoelzer);
    andere.m_Hoelzer.RemoveAll();
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        AddHolz(hoelzer.GetAt(i));
}
