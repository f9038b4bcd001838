/*
 * Shows the building from a direction given by a view kind and two angles, with the model's
 * picture taken from a cache. AddModell says what belongs to the model; BuildGOArray copies the
 * cache and puts the area's CAD objects on top. The angles reach the area through Platziere, while
 * the kind picks the title.
 */
#include "drawings/kinds/ZeichnungArchAnsicht.h"

#include "core/VersionWord.h"
#include "core/query/QueryExpression.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/keys/KeyFunctions.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CZeichnungArchAnsicht, CArbeitsZeichnung_mit_Serialize, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kZeichnungArchAnsichtVersion = 2;
} // namespace

void CZeichnungArchAnsicht::Serialize(CArchive& ar)
{
    CArbeitsZeichnung_mit_Serialize::Serialize(ar);
    if (SerializeVersion(ar, kZeichnungArchAnsichtVersion, 1) < 2)
        return;
    if (ar.IsStoring())
    {
        // The kind goes out as a LONG, and the reading branch below must take the three values in
        // this same order.
        ar << static_cast<LONG>(m_nArt) << m_dWinkel1 << m_dWinkel3;
        return;
    }
    LONG nArt = 0;
    ar >> nArt >> m_dWinkel1 >> m_dWinkel3;
    m_nArt = static_cast<int>(nArt);
}

CArbeitsZeichnung* CZeichnungArchAnsicht::Clone() const
{
    auto* pKopie = KopieMitBezuegen<CZeichnungArchAnsicht>();
    pKopie->m_dWinkel1 = m_dWinkel1;
    pKopie->m_dWinkel3 = m_dWinkel3;
    return pKopie;
}

void CZeichnungArchAnsicht::SetAnsicht(double dWinkel1, double /*dWinkel2*/, double dWinkel3,
                                       BOOL /*bErzwingen*/)
{
    m_dWinkel1 = dWinkel1;
    m_dWinkel3 = dWinkel3;
}

BOOL CZeichnungArchAnsicht::Platziere(CBereichsBlatt*, CArbeitsBereich* pBereich, int)
{
    if (pBereich)
        pBereich->SetAnsichtWinkel(m_dWinkel1, 0.0, m_dWinkel3, TRUE);
    return TRUE;
}

BOOL CZeichnungArchAnsicht::GetTitelID(CString& sTitel)
{
    // SetArt and a loaded file can bring in any number, so the range is tested before it indexes
    // the table.
    if (m_nArt >= kLinks && m_nArt <= kWinkel)
        LoadStr(&sTitel, kAnsichten[m_nArt].nTitel);
    return TRUE;
}

BOOL CZeichnungArchAnsicht::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    const CGraphObjArray& liste = GetGOListe();
    if (liste.GetSize() == 0)
    {
        rect = CRect2D(-1.0, -1.0, 20.0, 20.0);
        return FALSE;
    }
    rect.SetLeer();
    // The first object sets the rectangle and the others merely widen it.
    liste.GetAt(0)->GetRect(pBereich, &rect);
    for (int i = 1; i < liste.GetSize(); ++i)
        liste.GetAt(i)->ErweitereRect(pBereich, &rect);
    return TRUE;
}

BOOL CZeichnungArchAnsicht::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    if (KopiereCache())
    {
        AddCadObjekte(pBereich);
        if (pBereich)
            const_cast<CArbeitsBereich*>(pBereich)->UpdateAusschnitt();
    }
    return GetGOListe().GetSize() > 0;
}

void CZeichnungArchAnsicht::AddModell(const CArbeitsBereich* pBereich)
{
    AddDachflaechenObjekte(pBereich);
    AddFachwerkZeichenWaende(pBereich);
    AddFenster(pBereich);
    AddKamine(pBereich);
    AddStrebenBoecke(pBereich);
    // Built of several layers, the walls show their layers: the members in them would stand in front.
    const CBauvorhaben* pProjekt = CZeichnungsUmgebung::Get().GetBlattProjekt();
    CQueryExpressionPTR hoelzer;
    // For the other construction kinds the query stays unset, so no member is ruled out for lying
    // in a wall or layer.
    if (pProjekt && pProjekt->GetKonstruktionsart() == CBauvorhaben::kMehrereSchichten)
        hoelzer = !CQueryExpressionPTR(new CFreeQuery(IstInWandOderSchicht));
    AddHoelzerAbfrage(pBereich, hoelzer);
}
