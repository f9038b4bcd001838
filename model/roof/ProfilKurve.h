// CProfilKurve: the section of a roof profile at right angles to its house side. x runs from the
// eaves point into the roof, y is the height above it. Edge 1 is the vertical line of the wall
// through the origin; edges 2..n are the segments of the roof planes one above the other, and the
// top plane runs on without end: reading the last edge answers that open ray. Each edge carries
// the roof plane it is the section of. Refusals leave the curve unchanged and record a code in
// the kernel's error status: 513 (the curve became invalid), 514 (a point on the line of the last
// edge), 515 (an edge index out of range).
#pragma once

#include "core/RefPointer.h"
#include "geometry/TGeoSet.h"
#include "geometry/curves/TKurve.h"
#include "model/roof/ProfilKurvenKante.h"

#include <vector>

class CProfilKurve : public CTKurve<CProfilKurvenKante>
{
public:
    static constexpr int FehlerUngueltig = 513;
    static constexpr int FehlerAufLetzterKante = 514;
    static constexpr int FehlerIndex = 515;

    // Shape states: every point at least as high and as far in x as the one before (2), at least
    // as high but x fell back somewhere (1), the curve falls somewhere (0).
    enum FormZustand : short
    {
        Fallend = 0,
        Zurueckweichend = 1,
        Steigend = 2
    };

    explicit CProfilKurve(CKennungsObject* pKennung = nullptr);
    explicit CProfilKurve(const CProfilKurve& quelle);
    CProfilKurve& operator=(const CProfilKurve&) = delete;
    ~CProfilKurve() override;

    // The one point/edge set of all profile curves.
    static CTGeoSet<CProfilKurvenKante>* GetKantenSet();

    short GetFormZustand() const { return m_nFormZustand; }
    // The end of the last segment; the origin while only the start edge exists.
    CPunkt EndPunkt() const;
    // Start point of edge i; null (515) out of range.
    const CPunkt* GetPunkt(int i) const;
    // Edge i; the open end for the last index above 1; null (515) out of range.
    CProfilKurvenKante* GetKante(int i) const;
    // +1 along +x, -1 along -x, 0 not horizontal (or out of range).
    int IstWaagrecht(int i) const;
    // The overhang of the eaves: how far the level segment the curve starts with runs out from the
    // wall, to where the roof plane begins; 0 when the curve starts without one.
    double GetTraufUeberstand() const;
    // +1 upward, -1 downward, 0 not vertical (or out of range).
    int IstSenkrecht(int i) const;
    int ZaehleKennung(const CKennungsObject* pKennung) const;
    int SetKennung(int i, CKennungsObject* pKennung);
    // Only the start edge is left, with the given plane (null: the plane it had).
    void Leeren(CKennungsObject* pKennung);

    int AddPunkt(double x, double y, CKennungsObject* pKennung);
    // Relative to the end point (the origin while only the start edge exists).
    int AddRelativ(double dx, double dy, CKennungsObject* pKennung);
    int AddPolar(double dAzimut, double dLaenge, CKennungsObject* pKennung);

    // The first edge from nErster on met by the horizontal line at height y (the vertical line
    // through x); 0 when none.
    int SchnittWaagrecht(double y, int nErster, CPunkt& schnitt) const;
    int SchnittSenkrecht(double x, int nErster, CPunkt& schnitt) const;
    // Drops what lies before (x, y) on edge a and moves the rest so that (x, y) is the origin.
    int Kappen(int a, double x, double y);
    // x := -x.
    void Spiegeln();

private:
    // One segment of a rebuilt curve: where it ends and which plane it carries.
    struct Stueck
    {
        CPunkt ende;
        CRefPointer<CKennungsObject> kennung;
    };

    CProfilKurvenKante* GespeicherteKante(int i) const;
    BOOL IndexGueltig(int i) const;
    // The sign of the edge's direction component (cos: along x, sin: along y) when the edge runs
    // along that axis, else 0.
    int Achslage(int i, double (*pKomponente)(double)) const;
    void ErzeugeStartKante(CKennungsObject* pKennung);
    // Appends the segment from the end point to p; null when the set refused it.
    CProfilKurvenKante* HaengeAn(const CPunkt& p, CKennungsObject* pKennung);
    void AktualisiereForm(const CPunkt& von, const CPunkt& nach);
    void ErneuereOffenesEnde();
    void EntferneAbKante(int nAb);
    // Replaces edges 2..n by segments through the pieces, starting at the origin.
    void BaueNeu(const std::vector<Stueck>& stuecke);
    int SchneideLinie(const CKante& linie, int nErster, CPunkt& schnitt) const;

    CRefPointer<CProfilKurvenKante> m_pOffenesEnde;
    short m_nFormZustand = Steigend;
};
