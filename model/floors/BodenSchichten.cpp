/*
 * Stores and empties a storey's floor layer set with its build-ups, links a build-up to its region
 * in both directions, and keeps plate carrier planes paired with their thickness.
 */
#include "model/floors/BodenSchichten.h"

#include "core/VersionWord.h"
#include "model/groundplan/Geschoss.h"

IMPLEMENT_DYNAMIC(CBereichsAufbau, CSchichten)
IMPLEMENT_SERIAL(CBodenaufbauschichten, CBereichsAufbau, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CUnterbauschichten, CBereichsAufbau, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CDachunterbauschichten, CBereichsAufbau, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CBodenschichten, CSchichten, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNAMIC(CBodenplatten_Traegerflaeche_Array, CRefObject)

namespace
{
constexpr WORD kBodenSchichtenVersion = 2;
} // namespace

CBodenschichten::CBodenschichten(CGeschoss* pGeschoss) : m_pGeschoss(pGeschoss) {}

CBodenschichten::~CBodenschichten() = default;

void CBereichsAufbau::SetBereich(CBodenaufbau_Wahl_Traegerflaeche* pBereich)
{
    m_pBereich = pBereich;
    if (pBereich)
        pBereich->m_pAufbau = this;
}

void CBodenschichten::Serialize(CArchive& ar)
{
    CSchichten::Serialize(ar);
    // Version 1 data holds no build-ups, so the two arrays are read only from version 2 on; the
    // storey follows in both versions.
    const WORD wVersion = SerializeVersion(ar, kBodenSchichtenVersion, 1);
    if (wVersion >= 2)
    {
        m_Bodenaufbauten.Serialize(ar);
        m_Unterbauten.Serialize(ar);
    }
    if (ar.IsStoring())
        ar << m_pGeschoss;
    else
        ar >> m_pGeschoss;
}

void CBodenschichten::Leeren()
{
    RemoveAndDeleteAll();
    m_Bodenaufbauten.RemoveAll();
    m_Unterbauten.RemoveAll();
}

void CBodenplatten_Traegerflaeche_Array::Add(CTraegerFlaeche* pFlaeche, double dDicke)
{
    m_Flaechen.emplace_back(pFlaeche, dDicke);
}

CTraegerFlaeche* CBodenplatten_Traegerflaeche_Array::GetFlaeche(int i) const
{
    // Numbering starts at 1 while the vector starts at 0. An i of 0 wraps to a huge index, so at()
    // throws std::out_of_range.
    return m_Flaechen.at(static_cast<std::size_t>(i - 1)).first;
}

double CBodenplatten_Traegerflaeche_Array::GetDicke(int i) const
{
    return m_Flaechen.at(static_cast<std::size_t>(i - 1)).second;
}
