// The carrier plane's codes in the timber list, which only the list reads: the storey code needs
// the storey's name and the dormer's number, both above the carrier planes.
#include "model/carriers/TraegerFlaeche.h"

#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/groundplan/Geschoss.h"
#include "model/openings/Gaupe.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <string>

namespace
{
// The language texts of the dormer sides 1 to 4: front, right, back, left.
constexpr UINT kSeitenTexte[] = {IDS_PROFIL_FRONT, IDS_PROFIL_RIGHT, IDS_PROFIL_BACK, IDS_PROFIL_LEFT};

// The number plus 100 without its first digit: 5 gives "05".
CString ZweiStellen(int nNummer)
{
    const std::string text = std::to_string(nNummer + 100);
    return CString(text.substr(1).c_str());
}
} // namespace

CString CTraegerFlaeche::GetGeschossKuerzel() const
{
    if (const CTraegerFlaeche* pBezug = GetArt() == kArtZangen ? ZangenBezug() : nullptr)
        return pBezug->GetGeschossKuerzel();
    if (const CGaupe* pGaupe = GetHausGrund())
        return "G" + ZweiStellen(pGaupe->GetNummer()) + " ";
    const CGeschoss* pGeschoss = GetGeschoss();
    if (!pGeschoss)
        pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    const CString name = pGeschoss ? pGeschoss->GetName() : CString();
    return (name + "    ").Left(4);
}

CString CTraegerFlaeche::GetFlaechenKuerzel() const
{
    if (const CTraegerFlaeche* pBezug = GetArt() == kArtZangen ? ZangenBezug() : nullptr)
        return pBezug->GetFlaechenKuerzel();
    const CKennungsObject* pObjekt = GetKennungsObjekt();
    const CString text = ZweiStellen(pObjekt ? pObjekt->GetNummer() : 0);
    const CBesitzerWand* pDefinition = GetBesitzerWand();
    if (!pDefinition || !GetHausGrund())
        return text;
    const CTraegerFlaechenDienste& dienste = CTraegerFlaechenDienste::Get();
    if (dienste.GetDefinitionsTyp(*pDefinition) != 3)
        return text;
    const int nSeite = dienste.GetSeitenCode(*pDefinition);
    if (nSeite < 1 || nSeite > 4)
        return text;
    return LoadLanguageString(kSeitenTexte[nSeite - 1]).Left(2);
}
