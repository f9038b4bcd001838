// The drawing side of CGraphObjArray: making graphic objects into the array, and snap geometry
// carried from one work area of a sheet into the one the user works in.
#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"

namespace
{
// The sheet's active area when snap geometry must be carried into it; null when the area is the
// active one or has no sheet to carry over.
const CZeichenBereich* FremderAktiverBereich(const CZeichenBereich* pBereich)
{
    // Each step passes a null on, so a missing area, sheet or active area ends in null. A result
    // that is not null therefore also proves that pBereich is not null, which the callers rely on
    // when they dereference it.
    const CZeichenBlatt* pBlatt = pBereich ? pBereich->GetBlatt() : nullptr;
    const CZeichenBereich* pAktiv = pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
    return pAktiv == pBereich ? nullptr : pAktiv;
}

// A model point of the element's area at the same place on the sheet in the active area, at depth 0.
CPunkt InAktivenBereich(const CZeichenBereich& bereich, const CZeichenBereich& aktiv, const CPunkt& p)
{
    // The way leads from the model to the sheet through the element's area, then from the sheet to
    // the drawing and back to a model point through the active one. The original depth is lost on
    // the way.
    CPunkt2D aufBlatt;
    bereich.ModellZuBlatt(aufBlatt, &p);
    return aktiv.RueckProjektion(aktiv.BlattZuWelt(aufBlatt), 0.0);
}

// Every element collects into a temporary array, and each collected object is carried over.
template <class Sammle, class Uebertrage>
WORD SammleUndUebertrage(const CGraphObjArray& elemente, Sammle sammle, Uebertrage uebertrage)
{
    // The sum adds up what sammle reports, not what uebertrage lets through, so it can exceed the
    // number of objects that reach the target. It is kept in a WORD and wraps above 65535.
    WORD wAnzahl = 0;
    for (int i = 0; i < elemente.GetSize(); ++i)
    {
        CGraphObjArray gesammelt;
        wAnzahl = static_cast<WORD>(wAnzahl + sammle(elemente.GetAt(i), &gesammelt));
        for (int j = 0; j < gesammelt.GetSize(); ++j)
            uebertrage(*gesammelt.GetAt(j));
    }
    return wAnzahl;
}

// Adds the new object and returns it with its own type, so that callers can go on setting
// attributes without a cast.
template <class T> T* Hinzu(CGraphObjArray& array, T* pNeu)
{
    array.Add(pNeu);
    return pNeu;
}
} // namespace

WORD CGraphObjArray::SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const
{
    // Without a foreign active area the elements collect straight into pOut. Otherwise they are
    // asked for their points in their own area, and new points at the carried positions go into
    // pOut.
    const CZeichenBereich* pAktiv = FremderAktiverBereich(pBereich);
    if (!pAktiv)
        return SammlePunkteImBereich(pBereich, pOut);
    return SammleUndUebertrage(
        *this, [&](CGraphObj* p, CGraphObjArray* pTemp) { return p->SammlePunkte(pBereich, pTemp); },
        [&](CGraphObj& gesammelt)
        {
            // GetGOPunkt tells whether the collected object is a point, which makes the static
            // cast possible. Objects that are none, or that have no position, are passed over but
            // stay in the returned count.
            const auto* pQuelle = static_cast<const CGOPunkt*>(gesammelt.GetGOPunkt());
            if (pQuelle && pQuelle->GetPunkt())
                pOut->AddPunkt(*pQuelle, InAktivenBereich(*pBereich, *pAktiv, *pQuelle->GetPunkt()));
        });
}

WORD CGraphObjArray::SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const
{
    const CZeichenBereich* pAktiv = FremderAktiverBereich(pBereich);
    if (!pAktiv)
        return SammleKantenImBereich(pBereich, pOut);
    return SammleUndUebertrage(
        *this, [&](CGraphObj* p, CGraphObjArray* pTemp) { return p->SammleKanten(pBereich, pTemp); },
        [&](CGraphObj& gesammelt)
        {
            // Anything that is not an edge with both end points is skipped, since there would be
            // nothing to carry over.
            const auto* pQuelle = dynamic_cast<const CObjKante*>(&gesammelt);
            if (!pQuelle || !pQuelle->GetAnfangsPunkt() || !pQuelle->GetEndPunkt())
                return;
            const CPunkt a = InAktivenBereich(*pBereich, *pAktiv, *pQuelle->GetAnfangsPunkt());
            const CPunkt b = InAktivenBereich(*pBereich, *pAktiv, *pQuelle->GetEndPunkt());
            // Two different model points can fall on one place of the sheet: in a top view (1, 1,
            // 0) and (1, 1, 5) do. Such an edge has no length after the transfer and is dropped.
            // The squared distance is compared with the squared tolerance, which saves the root.
            if (a.AbstandQuadrat(b) < GeoEps2())
                return;
            // The constructor only receives the new positions, so the appearance has to be taken
            // over from the source afterwards.
            Hinzu(*pOut, new CObjKante(a, b))->UebernimmDarstellung(*pQuelle);
        });
}

CGOText* CGraphObjArray::AddText(CGraphObj* pOwner, const CString& text, const CPunkt& position, double dWinkel,
                                 int nGroesse, int nAnker)
{
    return Hinzu(*this, new CGOText(pOwner, text, position, dWinkel, nGroesse, nAnker));
}

CGOText* CGraphObjArray::AddText(CGraphObj* pOwner, const CString& text, const CPunkt& p1, const CPunkt& p2,
                                 int nGroesse, int nAnker)
{
    // The text sits at p1 and p2 only gives the direction: from (0, 0) to (1, 1) the angle is π/4,
    // however far away p2 lies.
    return AddText(pOwner, text, p1, (p2 - p1).GetWinkelXY(), nGroesse, nAnker);
}

CGOPunkt* CGraphObjArray::AddPunkt(CGraphObj* pOwner, const CPunkt& p, WORD wArt)
{
    // Without an owner there is no object to take pen and layer from, so both are set to the
    // kVomOwner value.
    auto* pNeu =
        pOwner ? new CGOPunkt(*pOwner, new CObjPunkt(p), wArt)
               : new CGOPunkt(CGraphObjDaten::kVomOwner, CGraphObjDaten::kVomOwner, new CObjPunkt(p), wArt);
    pNeu->SetOwner(pOwner);
    return Hinzu(*this, pNeu);
}

CGOPunkt* CGraphObjArray::AddPunkt(const CGOPunkt& quelle, const CPunkt& p)
{
    return Hinzu(*this, new CGOPunkt(quelle, new CObjPunkt(p)));
}

CGOFlaeche* CGraphObjArray::AddViereck(WORD wStift, WORD wLayer, const CPunkt& p1, const CPunkt& p2,
                                       const CPunkt& p3, const CPunkt& p4)
{
    // Only the sides p1–p2 and p4–p3 are tested. A figure with p2 equal to p3 passes as a
    // triangle. Callers must expect null, in which case the array is unchanged.
    if (p1 == p2 || p4 == p3)
        return nullptr;
    CPunkt ecken[] = {p1, p2, p3, p4};
    CPunkt* zeiger[] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
    return Hinzu(*this, new CGOFlaeche(wStift, wLayer, zeiger, 4));
}

CObjKante* CGraphObjArray::AddKante(CGraphObj* pQuelle, const CPunkt& p1, const CPunkt& p2)
{
    // An edge without length is not created; the caller gets null and the array stays as it was.
    if (p1 == p2)
        return nullptr;
    return Hinzu(*this, new CObjKante(p1, p2, pQuelle));
}

CObjKante* CGraphObjArray::AddLinie(WORD wStift, WORD wLinienArt, const CPunkt& p1, const CPunkt& p2)
{
    if (p1 == p2)
        return nullptr;
    // The edge is created without a source object, so pen and layer are set by hand; the value of
    // wLinienArt goes in as the layer.
    CObjKante* pKante = Hinzu(*this, new CObjKante(p1, p2));
    pKante->SetStift(wStift);
    pKante->SetLayer(wLinienArt);
    return pKante;
}
