/*
 * Flattens the roof-ground storey into the text lines of a list. ErzeugeListe has BaueZeilen fill
 * m_Zeilen and then lets the base class set them as a table; BaueZeilen is static and works from
 * the storey alone, so it needs no open sheet.
 */
#include "app/views/BlattGrundeingabeListe.h"

#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <vector>

IMPLEMENT_DYNCREATE(CBlattGrundeingabeListe, CBlattListenBase)

namespace
{
// One group of lines and the empty line after it.
void Gruppe(CStringArray& zeilen, const std::vector<CString>& gruppe)
{
    for (const CString& zeile : gruppe)
        zeilen.Add(zeile);
    // The empty line is added even for an empty group, so an object without lines still leaves a
    // gap.
    zeilen.Add(CString());
}
} // namespace

CBlattGrundeingabeListe::CBlattGrundeingabeListe()
{
    m_strFormat = "llrc";
}

void CBlattGrundeingabeListe::BaueZeilen(const CGeschoss* pGeschoss, CStringArray& zeilen)
{
    // Clearing comes before the null check, so that a missing storey gives an empty list and not
    // the previous lines.
    zeilen.RemoveAll();
    if (!pGeschoss)
        return;
    // The model's ground plans, sides, sprockets and following planes count from 1, the string
    // array below from 0.
    for (int h = 1; h <= pGeschoss->GetAnzahlHausGruende(); ++h)
    {
        const CHausGrund* pHausGrund = pGeschoss->GetHausGrund(h);
        if (!pHausGrund)
            continue;
        CStringArray eigene;
        pHausGrund->GetInfoTexte(eigene);
        std::vector<CString> gruppe;
        for (int i = 0; i < eigene.GetSize(); ++i)
            gruppe.push_back(eigene.GetAt(i));
        Gruppe(zeilen, gruppe);
        for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
        {
            const CKonstruktionsDachflaechenDialogTyp* pSeite = pHausGrund->GetDachflaechenTyp(n);
            if (!pSeite)
                continue;
            // The order is fixed: the side, its sprockets, then its following planes.
            Gruppe(zeilen, pSeite->GetInfoZeilen());
            for (int i = 1; i <= pSeite->GetAufschieblingAnzahl(); ++i)
                if (CAufschiebling* pAufschiebling = pSeite->GetAufschiebling(i))
                    Gruppe(zeilen, pAufschiebling->GetInfoZeilen());
            for (int i = 1; i <= pSeite->GetFolgeflaechenAnzahl(); ++i)
                if (CDachflaechenDialogTyp* pFolge = pSeite->GetFolgeflaeche(i))
                    Gruppe(zeilen, pFolge->GetInfoZeilen());
        }
    }
}

void CBlattGrundeingabeListe::ErzeugeListe()
{
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    BaueZeilen(pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr, m_Zeilen);
    SetzeTabelle(5.0, 1.0, 4);
}
