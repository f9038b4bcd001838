/*
 * Runs a cut by several planes on a member body and sorts the outcome into connected pieces. Both
 * cutting functions collect the raw result in local lists and pass it through VerteileTeile to
 * StueckeDesKoerpers, which appends to the caller's lists. A failed cut therefore leaves those
 * lists as they were.
 */
#include "model/machining/KoerperTeilen.h"

#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"

namespace
{
// The pieces of one side of a cut, each a member body along x: a side of one piece is taken as the
// cut made it; only several are copied apart.
void VerteileTeile(CRefObjectArray<CMultiPlane>& seite, const CPunkt& x,
                   CRefObjectArray<CHolzMultiPlane>& ziel)
{
    // A part that is not a member body is passed over.
    for (int i = 1; i <= seite.GetUpperBound(); ++i)
        if (auto* pTeil = KindCast<CHolzMultiPlane>(seite.GetAt(i)))
            StueckeDesKoerpers(*pTeil, x, ziel);
}
} // namespace

void StueckeDesKoerpers(CHolzMultiPlane& koerper, const CPunkt& x, CRefObjectArray<CHolzMultiPlane>& stuecke)
{
    CKoerperTeile teile;
    // In the one-piece case the list refers to the given body itself, so a later change to the
    // entry changes that body too.
    if (koerper.GetKoerperVorbereitung(x, teile) && teile.GetAnzahl() == 1)
        stuecke.Add(&koerper);
    else
        koerper.GetKoerper(x, stuecke);
}

BOOL TeileKoerper(CHolzMultiPlane& koerper, CMehrEbenenSchnitt& schnitt, const CPunkt& x,
                  CRefObjectArray<CHolzMultiPlane>& erste, CRefObjectArray<CHolzMultiPlane>& zweite)
{
    CRefObjectArray<CMultiPlane> seite1(1), seite2(1);
    if (!schnitt.MehrebenenschnittBeidseitig(&koerper, seite1, seite2))
        return FALSE;
    VerteileTeile(seite1, x, erste);
    VerteileTeile(seite2, x, zweite);
    return TRUE;
}

BOOL SchneideMehrEbenen(CHolzMultiPlane& koerper, CMehrEbenenSchnitt& schnitt, const CPunkt& x,
                        CRefObjectArray<CHolzMultiPlane>& teile)
{
    CRefObjectArray<CMultiPlane> rest(1);
    if (!schnitt.Mehrebenenschnitt(&koerper, rest))
        return FALSE;
    VerteileTeile(rest, x, teile);
    return TRUE;
}

int KopfArtZurNormalen(const CPunkt& normale, const CPunkt& x)
{
    // For unit vectors the limit lies at about 96 degrees between normal and length, so a face
    // parallel to the member (product 0) still counts as an end head.
    return normale.Skalarprodukt(x) > -0.1 ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf;
}
