/*
 * Builds a small roof plan and adds the timber members that a linked drawing hands over.
 * ErneuereIcon starts a fresh build, and GetRect puts a margin round the result.
 */
#include "drawings/kinds/Zeichnung3DDraufIcon.h"

#include "core/VersionWord.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"

IMPLEMENT_SERIAL(CZeichnung3DDraufIcon, CZeichnung3D, VERSIONABLE_SCHEMA | 1)

void CZeichnung3DDraufIcon::Serialize(CArchive& ar)
{
    CZeichnung3D::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

CArbeitsZeichnung* CZeichnung3DDraufIcon::Clone() const
{
    return KopieMitBezuegen<CZeichnung3DDraufIcon>();
}

BOOL CZeichnung3DDraufIcon::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    if (CZeichnungsUmgebung::Get().IsDachVorhanden())
    {
        AddDachflaechen(pBereich);
        AddFenster(pBereich);
        AddKamine(pBereich);
    }
    // A linked drawing of another kind, or none at all, fails the cast, and then just the members
    // already in the list are drawn.
    if (auto* pHolzZeichnung = dynamic_cast<CZeichnung3DHolz*>(GetBezugsZeichnung()))
        pHolzZeichnung->GetZeichnungsObjekte(this);
    for (int i = m_Hoelzer.m_nBase; i <= m_Hoelzer.GetUpperBound(); ++i)
        if (CHolz* pHolz = m_Hoelzer.GetAt(i))
            AddGO(pBereich, pHolz);
    return 1;
}

BOOL CZeichnung3DDraufIcon::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    const BOOL bAntwort = CArbeitsZeichnung::GetRect(pBereich, rect);
    if (bAntwort)
        rect.Vergroessere(rect.GetBreite() * kRand, rect.GetHoehe() * kRand);
    return bAntwort;
}

BOOL CZeichnung3DDraufIcon::ErneuereIcon(const CArbeitsBereich* pBereich)
{
    // BuildGOArray does not empty the list itself, so members of an earlier build could stay in
    // the picture without this step.
    m_Hoelzer.RemoveAll();
    BuildGOArray(pBereich);
    return 1;
}
