/*
 * Computes the area of a region as its positive polygons less its negative ones and serves
 * painting, extent and collecting from the result. Adding a part only raises a flag; the next
 * reader runs the boolean operation and keeps the faces until another part is added. Each reader
 * therefore has to call AktualisiereWennNoetig before it touches m_Ergebnis.
 */
#include "graphics/objects/GORegion.h"

#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOPunkt.h"

namespace
{
CFlaeche* RegionsFlaeche(CRefObjectArray<CObjPunkt>& punkte)
{
    CFlaeche* pFlaeche = new CFlaeche(new CGeoSet(17, 10));
    pFlaeche->SetPunkte(punkte);
    return pFlaeche;
}
} // namespace

CGORegion::CGORegion(int nWert) : m_nWert(nWert) {}

void CGORegion::AddFlaeche(CRefObjectArray<CObjPunkt>& punkte)
{
    m_Plus.Add(RegionsFlaeche(punkte));
    m_bVeraendert = TRUE;
}

void CGORegion::SubFlaeche(CRefObjectArray<CObjPunkt>& punkte)
{
    m_Minus.Add(RegionsFlaeche(punkte));
    m_bVeraendert = TRUE;
}

// Goes through the flag, unlike Berechne, which computes anew on every call.
CRefObjectArray<CFlaeche> CGORegion::GetFlaechen()
{
    AktualisiereWennNoetig();
    return m_Ergebnis;
}

void CGORegion::Berechne()
{
    // Clearing the result and lowering the flag come before the early returns. A region without
    // positive parts or with a failed difference thus ends up empty and is not computed again at
    // every paint, only after another part is added.
    m_Ergebnis.RemoveAll();
    m_bVeraendert = FALSE;
    if (m_Plus.GetSize() == 0)
        return;
    KantenFlaechenArray ergebnis;
    if (FlaechenDifferenz(ergebnis, &m_Plus, nullptr, &m_Minus, nullptr, nullptr, nullptr) != 1)
        return;
    // This array counts from 0, while the CRefObjectArray members of the region are read from 1 to
    // GetSize().
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        const CRefPointer<CFlaeche> pFlaeche = new CFlaeche(new CGeoSet(17, 10));
        // A result that cannot be turned into a face is dropped; the others are still kept.
        if (pFlaeche->SetAusFlaeche(*ergebnis.GetAt(i), 0))
            m_Ergebnis.Add(pFlaeche);
    }
}

// Lets the const methods fill the result on demand. The flag starts as TRUE, so the first reader
// computes even when no part was ever added.
void CGORegion::AktualisiereWennNoetig() const
{
    if (m_bVeraendert)
        const_cast<CGORegion*>(this)->Berechne();
}

// Does not update the result itself; callers do that first, or they would walk outdated faces.
template <class F> void CGORegion::FuerJedeKante(F f) const
{
    for (int i = 1; i <= m_Ergebnis.GetSize(); ++i)
    {
        const CFlaeche* pFlaeche = m_Ergebnis.GetAt(i);
        for (int n = 1; n <= pFlaeche->GetAnzahlKanten(); ++n)
            f(*pFlaeche->GetKante(n, FALSE));
    }
}

int CGORegion::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    AktualisiereWennNoetig();
    for (int i = 1; i <= m_Ergebnis.GetSize(); ++i)
    {
        // Pen and layer come from the region through the owner chain.
        const CRefPointer<CGOFlaeche> pTeil =
            new CGOFlaeche(const_cast<CGORegion*>(this), m_Ergebnis.GetAt(i), 0);
        pTeil->SetSchraffur(m_nSchraffur, 0.0);
        pTeil->Paint(pBereich, pDC, bStift);
    }
    return TRUE;
}

BOOL CGORegion::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    AktualisiereWennNoetig();
    for (int i = 1; i <= m_Ergebnis.GetSize(); ++i)
    {
        // Outer curves suffice, since holes lie inside them and cannot widen the rectangle. A face
        // without an outer curve is skipped by the loop condition.
        const CKurve* pAussen = m_Ergebnis.GetAt(i)->GetAussenKurve();
        for (int n = 1; pAussen && n <= pAussen->GetAnzahlKanten(); ++n)
        {
            const CObjKante* e = pAussen->GetKante(n);
            CPunkt2D a, b;
            pRect->Erweitere(pBereich->Projiziere(a, e->GetAnfangsPunkt()));
            pRect->Erweitere(pBereich->Projiziere(b, e->GetEndPunkt()));
        }
    }
    return TRUE;
}

// Taking only the start of each edge gives every corner of a closed curve once, as the end of one
// edge is the start of the next. A square with a square hole yields 8 markers.
WORD CGORegion::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    AktualisiereWennNoetig();
    WORD nAnzahl = 0;
    FuerJedeKante(
        [&](const CObjKante& e)
        {
            // The cast to CPunkt passes on just the coordinates, so each marker gets a point
            // object of its own and moving it leaves the computed face alone.
            pArray->Add(new CGOPunkt(*this, new CObjPunkt(static_cast<const CPunkt&>(*e.GetAnfangsPunkt())),
                                     CGOPunkt::kArtGesammelt));
            ++nAnzahl;
        });
    return nAnzahl;
}

WORD CGORegion::SammleKanten(const CZeichenBereich*, CGraphObjArray* pArray)
{
    AktualisiereWennNoetig();
    WORD nAnzahl = 0;
    FuerJedeKante(
        [&](const CObjKante& e)
        {
            CObjKante* pKopie = new CObjKante(e);
            // The copy is tied to the region rather than to the computed face, which the next
            // Berechne discards.
            pKopie->SetOwner(this);
            pArray->Add(pKopie);
            ++nAnzahl;
        });
    return nAnzahl;
}
