// CObjKante: the model edge, an edge that is a stored object of the project and bounds at most two
// curves: it runs along its forward curve and against its backward curve.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/GefuegeBeobachter.h"
#include "geometry/Kante.h"

#include <functional>

class CFlaeche;
class CKurve;
class CSchnittpunkt;

class CObjKante : public CDataBaseObject, public CKante
{
    DECLARE_SERIAL(CObjKante)
public:
    // Loose-link bits of the kind word: the curve keeps the edge only among its loose edges.
    static constexpr int LoseVorwaerts = 0x08;
    static constexpr int LoseRueckwaerts = 0x10;

    CObjKante() = default;
    // The segment a–b on two new point objects.
    CObjKante(const CPunkt& a, const CPunkt& b) : CKante(a, b) {}
    // An edge of the given kind on the shared objects a and b.
    CObjKante(const CPunktRef& a, const CPunktRef& b, int nArt) { Setze(nArt, a, b); }
    // A free copy: new point objects with the other's coordinates (its start in its current
    // direction becomes this start, unreversed), the same kind word, both ends marked as edge ends,
    // no curve links and no graphic state. Explicit, so that edges are never copied by accident.
    // Throws the null-reference exception when an end point is missing.
    explicit CObjKante(const CObjKante& andere);
    // The segment from start to end on new point objects, a part of the owner's drawing.
    CObjKante(const CPunkt& start, const CPunkt& ende, CGraphObj* pOwner) : CKante(start, ende) { SetOwner(pOwner); }
    CObjKante& operator=(const CObjKante&) = delete;

    CRefObject* GetKurveVorwaerts() const { return m_kurveVorwaerts; }
    CRefObject* GetKurveRueckwaerts() const { return m_kurveRueckwaerts; }
    void SetKurveVorwaerts(CRefObject* pKurve)
    {
        m_kurveVorwaerts = pKurve;
        CGefuegeBeobachter::MeldeKante(this);
    }
    void SetKurveRueckwaerts(CRefObject* pKurve)
    {
        m_kurveRueckwaerts = pKurve;
        CGefuegeBeobachter::MeldeKante(this);
    }
    // Links a curve with its loose bit and keeps the curves' loose-edge lists in step (defined with
    // the curve, geometry/curves/KantenVerknuepfung.cpp).
    int SetKurveVorwaerts(CKurve* pKurve, BOOL bLose);
    int SetKurveRueckwaerts(CKurve* pKurve, BOOL bLose);
    BOOL IsVorwaertsLose() const { return (GetArtWort() & LoseVorwaerts) != 0; }
    BOOL IsRueckwaertsLose() const { return (GetArtWort() & LoseRueckwaerts) != 0; }
    // This edge was split into the two parts in pKurve: the curve on its other side takes them too.
    BOOL ErsetzeDurchTeile(CKurve* pKurve, CRefPointer<CObjKante>& teil1, CRefPointer<CObjKante>& teil2);

    // Splits this edge in its curve at the n points P + t·Y of the linked cut records from pErster
    // on; each record takes the piece that ends at it, rest the piece after the last. Whether all
    // n splits were made (geometry/areas/FlaechenSchnitt.cpp). Edge kinds with attributes hand
    // them on to the pieces.
    virtual BOOL Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
                       CRefPointer<CObjKante>& rest);
    // This kernel split, after which every new piece hears of it: so an edge kind hands its
    // attributes to its pieces. The edge is held through the split, which may release it.
    BOOL TeileUndReicheWeiter(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
                              CRefPointer<CObjKante>& rest,
                              const std::function<void(CObjKante& teil)>& neuesTeil);

    // Start and end as seen from the curve: turned round for the backward curve.
    CObjPunkt* GetAnfangsPunkt(const CRefObject* pKurve) const;
    CObjPunkt* GetEndPunkt(const CRefObject* pKurve) const;
    CPunkt& GetRichtung(CPunkt& out, const CRefObject* pKurve = nullptr) const;
    // Where a segment ends in its current direction; for the other kinds their base point in the
    // current orientation. Null when that end is unset.
    CPunkt* GetAnfangsPunktGerichtet() const;
    double GetWinkelXY(const CRefObject* pKurve) const;
    double GetNeigungswinkel(const CRefObject* pKurve) const;
    using CKante::GetAnfangsPunkt;
    using CKante::GetEndPunkt;
    using CKante::GetNeigungswinkel;
    using CKante::GetRichtung;
    using CKante::GetWinkelXY;

    // Refused (0) while a curve is linked, since the curves sharing the edge must stay consistent.
    BOOL SetAnfang(const CPunkt& p) override;
    BOOL SetEnde(const CPunkt& p) override;
    BOOL Verschiebe(const CPunkt& v) override;
    // Turns the geometry round and exchanges the curve links and their loose bits, so the edge still
    // runs along its forward curve.
    void Umdrehen() override;
    // A model edge has no image.
    CMathSet* CreateAbbild(const CAbbildung&) const override { return nullptr; }

    // Hooks of the edge kinds of other subsystems; a plain model edge keeps no attributes.
    virtual BOOL KannVereinigen(CObjKante* pAndere);
    virtual void UebernimmAttribute(CRefObjectArray<CObjKante>& kanten);
    virtual void GibAttributeWeiter(CObjKante* pAndere);
    virtual BOOL IsEntfernbar();
    // A new edge on copies of this edge's objects, of its kind, without curve links.
    virtual CObjKante* CreateKopie() const;

    // ---- Areas on either side (geometry/areas/KantenFlaechen.cpp) ----
    // The outer curve of f becomes the forward curve; false when f has none.
    BOOL SetFlaecheVorwaerts(CFlaeche* f, BOOL bLose);
    // The owner area of the forward (backward) curve; null for a loose link unless bErzwingen.
    CFlaeche* GetFlaecheVorwaerts(BOOL bErzwingen) const;
    CFlaeche* GetFlaecheRueckwaerts(BOOL bErzwingen) const;
    // The area on the other side as seen from f, or null.
    CFlaeche* GetNachbarFlaeche(const CFlaeche* f, BOOL bErzwingen) const;
    // Whether both areas exist and fold sharply against each other at this edge.
    BOOL IsFlaechenKnick() const;

    // Drawn and picked as the segment between its end points in the work area.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // Also its end points.
    void LadeZumZeichnenVor() const override;
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // The distance of the sheet point from the edge's image on the sheet; true only when its foot
    // lies on the edge and the distance is a pick distance (CKante::IsGetroffen).
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    // The edge's rectangle test (LiegtImRechteck), whole with a nonzero nModus.
    BOOL IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus) override;

    BOOL IsEqual(const CRefObject* pAndere) const override;
    // Length × 100 truncated toward zero, low 16 bits; lines and rays give 0.
    WORD HashKey() const override;
    // The stored-object part, version word 1, the edge, then the forward and backward curve
    // references.
    void Serialize(CArchive& ar) override;

protected:
    // A copy of the edge in its own class, of its kernel kind only: the copy belongs to no curve, so
    // the loose bits go too. The kind is asked of the kernel edge, since a subclass's GetArt may
    // answer a kind of its own.
    template <class K> static K* KopieVon(const K& kante)
    {
        K* pKopie = new K(kante);
        pKopie->SetArtWort(kante.CKante::GetArt());
        return pKopie;
    }

private:
    BOOL HatKurve() const { return m_kurveVorwaerts || m_kurveRueckwaerts; }
    BOOL IsRueckwaerts(const CRefObject* pKurve) const
    {
        return pKurve != nullptr && pKurve == static_cast<CRefObject*>(m_kurveRueckwaerts);
    }

    CPtr<CRefObject> m_kurveRueckwaerts;
    CPtr<CRefObject> m_kurveVorwaerts;
};
DECLARE_RUNTIME_CLASS_OF(CObjKante)
