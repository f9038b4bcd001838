// The straight-edged CAD elements: the line (one edge), the rectangle (four edges, corner k the
// start of edge k) and the polyline (a chain of edges, closed when its last edge ends where its first
// starts). Each stores the CAD element's part and then its own version word 1.
#pragma once

#include "model/cad/CadObj.h"

class CGOCadLine : public CGOCadObj
{
    DECLARE_SERIAL(CGOCadLine)
public:
    static constexpr UINT kMenue = IDR_CAD_LINIE;

    CGOCadLine() = default;
    CGOCadLine(const CGOCadLine& quelle) : CGOCadObj(quelle) {}
    // The edge start → end; A and B at the start, angle 0.
    CGOCadLine(const CPunkt& anfang, const CPunkt& ende, WORD wStift, WORD wLayer, const CZeichenBereich* pBereich,
               DWORD dwStatus, int nMarkierung);

    // The mirrored copy about the edge, in the area's drawing plane; nothing without an edge.
    virtual void CreateSpiegelbild(const CZeichenBereich& bereich, const CKante& spiegelKante,
                                   CRefPointer<CGOCadObj>& pKopie) const;

    UINT GetKontextMenue() const override { return kMenue; }
    void Serialize(CArchive& ar) override;

    // A new edge on copies of the end points; FALSE without an edge.
    BOOL GetKante(CKante& kante) const;
    CPunkt GetAnfang() const { return *Kante().GetAnfangsPunkt(); }
    CPunkt GetEnde() const { return *Kante().GetEndPunkt(); }
    void SetAnfang(const CPunkt& p) { Kante().SetAnfang(p); }
    void SetEnde(const CPunkt& p) { Kante().SetEnde(p); }
    double GetLaenge() const { return Kante().GetLaenge(); }
    // The end at the reference point stays.
    void SetLaenge(double dLaenge);
    // The direction from the end at the reference point towards the other, in the area's drawing.
    Winkel GetWinkel(const CZeichenBereich& bereich) const;
    void SetWinkel(const CZeichenBereich& bereich, const Winkel& winkel);

private:
    // The one edge; the null-reference exception without it.
    CObjKante& Kante() const;
    BOOL EndeAmBezugspunkt() const;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadLine)

class CGOCadRectangle : public CGOCadObj
{
    DECLARE_SERIAL(CGOCadRectangle)
public:
    static constexpr UINT kMenue = IDR_CAD_RECHTECK;

    CGOCadRectangle() = default;
    CGOCadRectangle(const CGOCadRectangle& quelle) : CGOCadObj(quelle) {}
    // The rectangle parallel to the area's drawing axes with P and Q as opposite corners, at depth 0;
    // A and B at its upper-left corner.
    CGOCadRectangle(const CPunkt& p, const CPunkt& q, WORD wStift, WORD wLayer, const CZeichenBereich* pBereich,
                    DWORD dwStatus, int nMarkierung);
    // P1, P2, P3 and P4 = P1 + P3 - P2; A and B at P1.
    CGOCadRectangle(const CPunkt& p1, const CPunkt& p2, const CPunkt& p3, WORD wStift, WORD wLayer,
                    const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung);

    virtual void CreateSpiegelbild(const CZeichenBereich& bereich, const CKante& spiegelKante,
                                   CRefPointer<CGOCadObj>& pKopie) const;

    UINT GetKontextMenue() const override { return kMenue; }
    // The base's points and a centre mark.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    CTraegerFlaeche* CreateUmriss() const override { return CreateKantenUmriss(); }
    void Serialize(CArchive& ar) override;

    // The width is the first edge's length, the height the second's; the side through A stays.
    double GetBreite() const;
    double GetHoehe() const;
    void SetBreite(double dBreite);
    void SetHoehe(double dHoehe);
    // The placed centre.
    CPunkt GetMittelpunkt() const;
    // Corner k (1 to 4), the start of edge k.
    CPunkt GetEcke(int k) const;

private:
    void SetzeEcken(const CPunkt& p1, const CPunkt& p2, const CPunkt& p3, const CPunkt& p4);
    // The sides from corner a0 to b0 and from a1 to b1 (indices 0 to 3) get the length; the side
    // a0-a1 stays when it holds A, else the side b0-b1.
    void SetMass(double dMass, int a0, int b0, int a1, int b1);
    BOOL IstBezugspunkt(const CPunkt& p) const;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadRectangle)

class CGOCadPolyline : public CGOCadObj
{
    DECLARE_SERIAL(CGOCadPolyline)
public:
    static constexpr UINT kMenue = IDR_CAD_POLYLINIE;

    CGOCadPolyline() = default;
    CGOCadPolyline(const CGOCadPolyline& quelle) : CGOCadObj(quelle) {}
    // Edges between consecutive points; A and B at the first. One point or none gives no edge.
    CGOCadPolyline(int nAnzahl, CObjPunkt* const* ppPunkte, WORD wStift, WORD wLayer,
                   const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung);

    // Appends the edge from the last end back to the first start.
    virtual void Schliesse();
    virtual void CreateSpiegelbild(const CZeichenBereich& bereich, const CKante& spiegelKante,
                                   CRefPointer<CGOCadObj>& pKopie) const;

    UINT GetKontextMenue() const override { return kMenue; }
    // Only a closed polyline has one.
    CTraegerFlaeche* CreateUmriss() const override;
    void Serialize(CArchive& ar) override;

    BOOL IstGeschlossen() const;
    // A drawn polyline (status 0x580, no marker) through the points.
    static CGOCadPolyline* NeuePolyline(const CRefObjectArray<CObjPunkt>& punkte, WORD wStift, WORD wLayer,
                                        const CZeichenBereich& bereich);

protected:
    // The start of every edge and the last end.
    std::vector<CPunkt> GetEckpunkte() const;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadPolyline)
