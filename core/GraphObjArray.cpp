/*
 * Holds graphic objects in a list indexed from 0 and applies one operation to all of them:
 * collecting snap geometry, deselecting, filtering and painting. The collecting methods share one
 * loop that adds up what the elements report, while the elements themselves append to the output
 * array. Entries are used without a null test, so the array must hold none.
 */
#include "core/GraphObjArray.h"

#include "core/SwallowExceptions.h"

namespace
{
constexpr int kWachstum = 50;
// Objects that came in from DXF files stay whatever they stand for.
constexpr WORD kLayerDxf = 21;

template <class Sammle> WORD SammleUeberElemente(const CGraphObjArray& array, Sammle sammle)
{
    WORD wAnzahl = 0;
    for (int i = 0; i < array.GetSize(); ++i)
        wAnzahl = static_cast<WORD>(wAnzahl + sammle(array.GetAt(i)));
    return wAnzahl;
}
} // namespace

// The loops here run from 0 to GetSize, so the index base has to be 0.
CGraphObjArray::CGraphObjArray() : CRefObjectArray<CGraphObj>(0)
{
    SetSize(0, kWachstum);
}

CGraphObjArray::CGraphObjArray(const CRefObjectArray<CGraphObj>& other) : CGraphObjArray()
{
    CRefObjectArray<CGraphObj>::Append(other);
}

CGraphObjArray& CGraphObjArray::operator=(const CRefObjectArray<CGraphObj>& other)
{
    // Assigning the array to itself would otherwise empty it before its entries are copied.
    if (&other != this)
    {
        RemoveAll();
        CRefObjectArray<CGraphObj>::Append(other);
    }
    return *this;
}

CGraphObjArray& CGraphObjArray::operator+=(const CRefObjectArray<CGraphObj>& other)
{
    CRefObjectArray<CGraphObj>::Append(other);
    return *this;
}

WORD CGraphObjArray::SammlePunkteImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const
{
    return SammleUeberElemente(*this, [&](CGraphObj* p) { return p->SammlePunkte(pBereich, pOut); });
}

WORD CGraphObjArray::SammleKantenImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const
{
    return SammleUeberElemente(*this, [&](CGraphObj* p) { return p->SammleKanten(pBereich, pOut); });
}

WORD CGraphObjArray::SammleTexteImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const
{
    return SammleUeberElemente(*this, [&](CGraphObj* p) { return p->SammleTexte(pBereich, pOut); });
}

WORD CGraphObjArray::SammleKreiseImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const
{
    return SammleUeberElemente(*this, [&](CGraphObj* p) { return p->SammleKreise(pBereich, pOut); });
}

WORD CGraphObjArray::SammleFlaechenImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const
{
    return SammleUeberElemente(*this, [&](CGraphObj* p) { return p->SammleFlaechen(pBereich, pOut); });
}

// Starts at the first link of each chain, so one entry is enough to deselect all objects linked
// with it. An exception ends the walk quietly, and later entries keep their bits.
void CGraphObjArray::Abwaehlen()
{
    SwallowExceptions(
        [&]
        {
            for (int i = 0; i < GetSize(); ++i)
                for (CGraphObj* pGlied = GetAt(i)->GetErstesGlied(); pGlied;
                     pGlied = pGlied->GetGraphObjDaten()->GetNachfolger())
                {
                    pGlied->ClearStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
                    pGlied->ClearStatusBit(CGraphObjDaten::GO_VORAUSGEWAEHLT);
                }
        });
}

// An empty list of relations filters nothing. Otherwise an object stays if its topmost owner lies
// on layer 21 or fits at least one relation; the base PasstZu accepts everything.
void CGraphObjArray::BehalteZugehoerige(const CRefObjectArray<CGraphObj>& beziehungen)
{
    if (!beziehungen.GetSize())
        return;
    // Backwards, because removing an entry moves up those behind it, which have been checked
    // already.
    for (int i = GetSize() - 1; i >= 0; --i)
    {
        const CGraphObj* pWurzel = GetAt(i)->GetRootObjekt();
        bool bBehalten = pWurzel->GetLayer() == kLayerDxf;
        // The relations bring their own index base, which need not be 0.
        for (int j = beziehungen.m_nBase; !bBehalten && j <= beziehungen.GetUpperBound(); ++j)
            bBehalten = pWurzel->PasstZu(beziehungen.GetAt(j)) != 0;
        if (!bBehalten)
            RemoveAt(i);
    }
}

void CGraphObjArray::PaintAlle(const CZeichenBereich* pBereich, CDC* pDC) const
{
    FuerJedesZumZeichnen([&](const CGraphObj* pObjekt) { pObjekt->Paint(pBereich, pDC, TRUE); });
}
