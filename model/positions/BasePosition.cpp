#include "model/positions/BasePosition.h"

#include "model/carriers/TraegerFlaeche.h"

#include "graphics/objects/GOFlaeche.h"
#include "model/groundplan/Wand.h"
#include "model/positions/HolzErzeugung.h"
#include "model/positions/PositionsHolz.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBasePosition, CDialogTarget, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(CFlaechenPosition, CBasePosition, VERSIONABLE_SCHEMA | 3)

CBasePosition::CBasePosition() = default;

CBasePosition::CBasePosition(CHolzMuster* pMuster, BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    m_pMuster = pMuster;
    if (GetNameID() == IDS_KIND_EDGE_JOIST)
        m_dLagerabstand = GetSettingDouble("RandbalkenLagerabstand");
}

CBasePosition::CBasePosition(const CBasePosition& andere, BOOL bSpeichern)
    : CDialogTarget(), m_nWert3(andere.m_nWert3), m_dLagerabstand(andere.m_dLagerabstand),
      m_pMuster(andere.m_pMuster)
{
    for (int i = 0; i < 3; ++i)
        m_rahmen[i] = andere.m_rahmen[i];
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CBasePosition::~CBasePosition() = default;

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

void CBasePosition::AddAbhaengigen(CDialogTarget* pAbhaengiger)
{
    if (!m_Abhaengige.Enthaelt(pAbhaengiger))
        m_Abhaengige.AddTail(pAbhaengiger);
}

void CBasePosition::GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const
{
    pErste = nullptr;
    pZweite = nullptr;
}

CFlaechenPosition::CFlaechenPosition() = default;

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
    m_pTraegerFlaeche = pFlaeche;
}

CTraegerFlaeche* CBasePosition::GetTraegerFlaeche() const
{
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    GetTraegerFlaechen(pErste, pZweite);
    return pErste;
}

CRefPointer<CTraegerFlaeche> CBasePosition::BildeFlaeche(const CTraegerArray& traeger) const
{
    (void)traeger;
    return nullptr;
}

CHolz* CBasePosition::ErzeugeHolz()
{
    return CHolzErzeugung::Get().ErzeugeHolz(*this);
}

void CBasePosition::AddHolz(CPositionsHolz* pHolz)
{
    for (const CPtr<CPositionsHolz>& pEigenes : m_hoelzer)
        if (pEigenes == pHolz)
            return;
    m_hoelzer.emplace_back(pHolz);
}

int CBasePosition::GetHolzAnzahl() const
{
    return static_cast<int>(std::count_if(m_hoelzer.begin(), m_hoelzer.end(),
                                          [](const CPtr<CPositionsHolz>& p) { return p != nullptr; }));
}

CHolz* CBasePosition::GetHolzNr(int i) const
{
    std::vector<CHolz*> lebende;
    for (const CPtr<CPositionsHolz>& pHolz : m_hoelzer)
        if (pHolz)
            lebende.push_back(pHolz->AlsHolz());
    if (lebende.empty())
        return nullptr;
    const int n = static_cast<int>(lebende.size());
    return lebende[static_cast<size_t>(((i - 1) % n + n) % n)];
}

void CBasePosition::EntferneHolz(const CPositionsHolz* pHolz)
{
    std::erase_if(m_hoelzer, [pHolz](const CPtr<CPositionsHolz>& pEigenes) { return pEigenes == pHolz; });
}

int CBasePosition::SammleEigeneHoelzer(CRefObjectArray<CHolz>& ziel) const
{
    for (const CPtr<CPositionsHolz>& pHolz : m_hoelzer)
        if (pHolz)
            pHolz->SammleEinzeln(ziel);
    return ziel.GetSize();
}

int CBasePosition::SammleHoelzer(CRefObjectArray<CHolz>& ziel) const
{
    for (const CPtr<CPositionsHolz>& pHolz : m_hoelzer)
        if (pHolz)
            pHolz->SammleMitTeilstuecken(ziel);
    return ziel.GetSize();
}
