// CLagenTeilung: the course division of a tiled plane, in plan. Its frame has the course
// direction v (along the battens) and the slope direction u; a plan point P has the frame
// coordinates s (along the courses) and h (up the slope), P = s·v + h·u. The division holds copies
// of the layout's tile areas with the eaves-side and ridge-side edges moved by the lath distances,
// the courses up the slope as a chain of sections of equal spacing (CTeilungsAbschnitt; the
// division is the first of them) and the column origin along the courses.
//
// Courses are counted from 1; course k of a section lies at the course base + start + step ×
// (k − first), course 0 is the base itself. Each section's first course is the previous
// section's last + 1. Lengths in the frame are plan lengths; the layout's two length factors turn
// true lengths into them: f_h up the slope, f_s along the courses.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"

class CPfannenFlaeche;
class CPfannenLage;

class CTeilungsAbschnitt : public CRefObject
{
    DECLARE_SERIAL(CTeilungsAbschnitt)
public:
    CTeilungsAbschnitt() = default;
    ~CTeilungsAbschnitt() override = default;
    CTeilungsAbschnitt(const CTeilungsAbschnitt&) = delete;
    CTeilungsAbschnitt& operator=(const CTeilungsAbschnitt&) = delete;

    // Version 1: first, last, start, step, the next section.
    void Serialize(CArchive& ar) override;

    // Owned: the section above, null at the top.
    CRefPointer<CTeilungsAbschnitt> m_pNaechster;
    double m_dStart = 0.0;
    double m_dAbstand = 0.0;
    int m_nErste = 0;
    int m_nLetzte = 0;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungsAbschnitt)

class CLagenTeilung : public CTeilungsAbschnitt
{
    DECLARE_SERIAL(CLagenTeilung)
public:
    // The flag word.
    enum : int
    {
        Gespiegelt = 0x01,        // pitch above 90°: the course direction turned by π
        SpaltenGebunden = 0x02,   // a verge edge binds the columns
        UntenGebunden = 0x04,     // an eaves-side edge binds the bottom
        ObenGebunden = 0x08,      // a ridge-side edge (or the highest verge point) binds the top
        AbstandImBereich = 0x10,  // the course spacing lies within the allowed range
        LinkerRandAmBezug = 0x20, // the left verge lies on the plane's left edge
        RechterRandAmBezug = 0x40 // the right verge lies on the plane's right edge
    };

    // For a read: the values of a new division.
    CLagenTeilung() = default;
    // Computed for the layout at once, its areas taken over.
    explicit CLagenTeilung(CPfannenLage* pLage);
    ~CLagenTeilung() override;

    // Frame, areas (with bFlaechenNeu taken from the layout again) and courses anew; whether
    // there are courses.
    BOOL Berechne(CPfannenLage* pLage, BOOL bFlaechenNeu);
    // The column origin anew: at a binding verge, continuing the neighbouring layout's columns or
    // centred between the verges; whether it moved by more than the tolerance.
    BOOL RichteSpaltenAus(CPfannenLage* pLage);

    int GetZeilenAnzahl() const { return m_nZeilen; }
    int GetFlags() const { return m_nFlags; }
    // -1 for a reversed direction, else +1.
    int GetRichtung() const { return (m_nFlags & Gespiegelt) ? -1 : 1; }
    const CRefObjectArray<CPfannenFlaeche>& GetFlaechen() const { return m_Flaechen; }
    // The s of the right (TRUE) or the left edge of the areas.
    double GetRandBezug(BOOL bRechts) const { return bRechts ? m_ObenRechts.x : m_UntenLinks.x; }

    // The plan point s·v + h·u.
    CPunkt GetPunkt(double s, double h) const;
    double GetS(const CPunkt& p) const;
    double GetH(const CPunkt& p) const;
    // s = the column origin, h = course n (0: the course base) and the spacing to the next one:
    // 1 inside a section, -1 at the last course of a section another follows (the successor's
    // step), 0 for a negative n, no courses or n above the last (h = the base, spacing 0).
    int GetLage(int n, double& s, double& h, double& dAbstand) const;
    // Where h of p lies among the courses: -r on course r, r between r and r + 1, 0 at or below
    // the base, the number of courses above the last; the distances to the courses below and
    // above (-DBL_MAX and DBL_MAX where there is none, see the implementation).
    int FindeLage(const CPunkt& p, double& dUnten, double& dOben) const;
    // The plan angle of v.
    double GetLagenWinkel() const;

    // The first section, then version 2: det, u, the areas, the origin, v, the corners, flags,
    // courses, the column reference, the bound bottom and top. Version 1 lacks det and u.
    void Serialize(CArchive& ar) override;

private:
    // The section holding course n (course 0 counts to the first); null when none does.
    const CTeilungsAbschnitt* AbschnittVon(int n) const;
    // A read chain numbers its courses on without gaps up to the count, each step positive (so
    // that no chain runs in a circle).
    BOOL KetteStimmt() const;
    double HoeheVon(const CTeilungsAbschnitt& abschnitt, int n) const;
    void SetzeRahmen(CPfannenLage& lage);
    void UebernimmFlaechen(CPfannenLage& lage);
    // Widens the corners by the area edges' start points and reads the binding edges.
    void LiesRaender(CPfannenLage& lage);
    void TeileGleichmaessig(double g, double e, double fh);
    void TeileInAbschnitten(CPfannenLage& lage, double g, double e, double fh);

    int m_nFlags = 0;
    CRefObjectArray<CPfannenFlaeche> m_Flaechen;
    double m_dDet = 1.0;
    CPunkt2D m_Quer{0.0, 1.0};   // u
    CPunkt2D m_Laengs{1.0, 0.0}; // v
    CPunkt2D m_UntenLinks{0.0, 0.0};
    CPunkt2D m_ObenRechts{0.0, 0.0};
    double m_dSpaltenBezug = 0.0;
    double m_dBezugUnten = 0.0;
    double m_dBezugOben = 0.0;
    // s = the column origin, h = the course base.
    CPunkt2D m_Ursprung{0.0, 0.0};
    int m_nZeilen = 0;
};
DECLARE_RUNTIME_CLASS_OF(CLagenTeilung)
