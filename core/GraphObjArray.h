// CGraphObjArray: the owning list of graphic objects that drawings, snap tools and picking work on,
// indexed from 0. The operations that make graphic objects into it and carry snap geometry into
// another work area need the drawing side: they are defined in graphics/GraphObjArrayZeichnen.cpp;
// finding the members behind its objects needs the model: model/members/HoelzerDerGrafik.cpp.
#pragma once

#include "core/GraphObj.h"

class CGOFlaeche;
class CGOPunkt;
class CGOText;
class CAuswechslung;
class CHolz;
class CObjKante;
class CString;

class CGraphObjArray : public CRefObjectArray<CGraphObj>
{
public:
    CGraphObjArray();
    CGraphObjArray(const CRefObjectArray<CGraphObj>& other);
    CGraphObjArray(const CGraphObjArray& other) : CGraphObjArray(static_cast<const CRefObjectArray<CGraphObj>&>(other)) {}
    CGraphObjArray& operator=(const CRefObjectArray<CGraphObj>& other);
    CGraphObjArray& operator=(const CGraphObjArray& other)
    {
        return *this = static_cast<const CRefObjectArray<CGraphObj>&>(other);
    }
    CGraphObjArray& operator+=(const CRefObjectArray<CGraphObj>& other);

    // The index of the object, -1 when it is not in the array.
    int Find(const CGraphObj* pObjekt) const { return CRefObjectArray<CGraphObj>::Find(pObjekt); }

    // Every element collects into the output in the area; the sum of the counts.
    WORD SammlePunkteImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleKantenImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleTexteImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleKreiseImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleFlaechenImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;

    // The snap points (edges) of every element in the sheet's active area: an element of the
    // active area collects straight into the output; from another area, what it collects is taken
    // over the sheet into the active area at depth 0, and an edge that shrinks to a point there is
    // dropped. The sum of the elements' counts, before taking over.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;

    // Each adds the new object and answers it; for coinciding points nothing is made (null).
    CGOText* AddText(CGraphObj* pOwner, const CString& text, const CPunkt& position, double dWinkel, int nGroesse,
                     int nAnker);
    // At p1, turned along the plan direction from p1 to p2.
    CGOText* AddText(CGraphObj* pOwner, const CString& text, const CPunkt& p1, const CPunkt& p2, int nGroesse,
                     int nAnker);
    // A marker at a new point object.
    CGOPunkt* AddPunkt(CGraphObj* pOwner, const CPunkt& p, WORD wArt);
    CGOPunkt* AddPunkt(const CGOPunkt& quelle, const CPunkt& p);
    CGOFlaeche* AddViereck(WORD wStift, WORD wLayer, const CPunkt& p1, const CPunkt& p2, const CPunkt& p3,
                           const CPunkt& p4);
    // A model edge drawn as part of the source object, with its pen, layer and status.
    CObjKante* AddKante(CGraphObj* pQuelle, const CPunkt& p1, const CPunkt& p2);
    // A model edge with a pen of its own; the line kind is the layer it is drawn on.
    CObjKante* AddLinie(WORD wStift, WORD wLinienArt, const CPunkt& p1, const CPunkt& p2);

    // Clears selected and pre-selected on every element and every object linked with it.
    void Abwaehlen();
    // Keeps the elements whose root lies on layer 21 (DXF) or fits an object of the relation
    // array; nothing happens for an empty relation array.
    void BehalteZugehoerige(const CRefObjectArray<CGraphObj>& beziehungen);
    // The members that are roots of the elements, once each in the order of their first element:
    // those with a body, and hidden ones (combined status GO_GESPERRT) only when bGesperrte is set.
    // A failure ends the walk; what was gathered stays.
    CRefObjectArray<CHolz> SammleHoelzer(BOOL bGesperrte) const;
    // The openings that are roots of the elements, once each in the order of their first element.
    // A failure ends the walk; what was gathered stays.
    CRefObjectArray<CAuswechslung> SammleAuswechslungen() const;

    // Paints every element with its pen, from the first to the last; without a device context each
    // draws into the window of the area's sheet.
    void PaintAlle(const CZeichenBereich* pBereich, CDC* pDC) const;
    // Calls paint(pObjekt) for every element, from the first to the last, with each element's
    // memory asked for some elements ahead: first the object, then what its paint reads through it
    // (LadeZumZeichnenVor), so that a long list waits for memory far less often.
    template <class Fn> void FuerJedesZumZeichnen(Fn&& paint) const
    {
        constexpr int kObjektVoraus = 24;
        constexpr int kInhaltVoraus = 16;
        constexpr int kDatenVoraus = 8;
        constexpr int kCacheZeile = 64;
        // A model edge's references to its points end some 180 bytes in: the lines of the cache up
        // to there, wherever in a line the object begins.
        constexpr int kObjektZeilen = 4;
        // Through the storage, from where index 0 lies in it: the cyclic index costs a division.
        // Should a paint change the list, the walk finds its place anew.
        int n = -1;
        int j = 0;
        const auto element = [&](int nVoraus)
        {
            const int k = j + nVoraus;
            return static_cast<const CGraphObj*>(GetData()[k < n ? k : k - n]);
        };
        for (int i = 0; i < GetSize(); ++i)
        {
            if (n != GetSize())
            {
                n = GetSize();
                j = GetStorageIndex(i);
            }
            if (i + kObjektVoraus < n)
                for (int nZeile = 0; nZeile < kObjektZeilen; ++nZeile)
                    __builtin_prefetch(reinterpret_cast<const char*>(element(kObjektVoraus)) +
                                       nZeile * kCacheZeile);
            if (i + kInhaltVoraus < n)
                if (const CGraphObj* pVoraus = element(kInhaltVoraus))
                    pVoraus->LadeZumZeichnenVor();
            if (i + kDatenVoraus < n)
                if (const CGraphObj* pVoraus = element(kDatenVoraus))
                    pVoraus->LadeDarstellungVor();
            paint(element(0));
            if (++j == n)
                j = 0;
        }
    }
};
