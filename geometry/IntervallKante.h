// CIntervallKante: a line in space carrying the sorted, non-overlapping parameter ranges that are
// still visible, present or to be drawn. Two interval edges on one line with one direction share a
// parameter scale (t = Richtung · P, the origin's foot point at t = 0), so their range lists can be
// joined, cut and intersected directly.
#pragma once

#include "core/RefPointer.h"
#include "core/UserInfo.h"
#include "geometry/Intervall.h"
#include "geometry/Punkt.h"
#include "platform/base/PtrList.h"
#include "platform/base/TypedPtr.h"

class CKante;
class CObjKante;

using CIntervall = CTIntervall<double>;

// The ranges of an interval edge in ascending order. The list does not own them: the edge does.
class CIntervalListe : public CTypedPtrList<CPtrList, CIntervall*>
{
public:
    CIntervalListe() = default;
    CIntervalListe(const CIntervalListe&) = delete;
    // Forgets its ranges without freeing them (their owner frees them first) and holds new copies
    // of the other's.
    CIntervalListe& operator=(const CIntervalListe& andere);
};

class CIntervallKante : public CRefObject, public CUserInfo
{
    DECLARE_SERIAL(CIntervallKante)
public:
    CIntervallKante() = default;
    CIntervallKante(const CPunkt& a, const CPunkt& b);
    // The line from k's start to its end in k's own direction (its one point twice unless it is a
    // segment), with the creator's tag and k as the source when it is a model edge.
    CIntervallKante(const CKante& k, WORD nKennung);
    // Tag and source edge are not copied.
    CIntervallKante(const CIntervallKante& andere);
    CIntervallKante& operator=(const CIntervallKante& andere);
    ~CIntervallKante() override;

    // The line from a to b, holding the one range [Offset, Offset + Laenge]; no tag, no source.
    void Setze(const CPunkt& a, const CPunkt& b);
    // Frees the ranges and forgets length, tag and source; the line itself stays.
    void Zuruecksetzen();
    void LoescheIntervalle();

    void GetDaten(CPunkt& anfang, CPunkt& richtung, double& dLaenge) const;
    const CPunkt& GetAnfangspunkt() const { return m_anfangspunkt; }
    const CPunkt& GetRichtung() const { return m_richtung; }
    double GetLaenge() const { return m_dLaenge; }
    double GetOffset() const { return m_dOffset; }
    WORD GetKennung() const { return m_nKennung; }
    CObjKante* GetQuellkante() const;
    const CIntervalListe& GetIntervalle() const { return m_intervalle; }
    // The point at parameter t of the absolute scale.
    CPunkt GetPunkt(double t) const { return m_anfangspunkt + t * m_richtung; }
    // Whether the ranges are the visible parts of the edge (the default) or its hidden parts. Not
    // stored: the hidden-line removal sets it on the edges it hands to drawings.
    BOOL IsSichtbar() const { return m_bSichtbar; }
    void SetSichtbar(BOOL bSichtbar) { m_bSichtbar = bSichtbar; }

    // Distance of p (null: the origin) from the infinite line.
    double Abstand(const CPunkt* p) const;
    // Whether parameter t (relative to the first construction point unless bAbsolut) lies in a
    // range widened by dToleranz at both ends.
    BOOL IsSichtbar(double t, BOOL bAbsolut, double dToleranz) const;
    // Splits the range whose interior holds the relative parameter s; false on a range's end,
    // outside every range, or off the edge.
    BOOL Teile(double s);
    // Removes the range j from every range; pieces shorter than 0.001 go.
    void Ausblenden(const CIntervall& j, BOOL bAbsolut);
    // Keeps what lies inside j; an empty j removes everything.
    void Beschneide(const CIntervall& j, BOOL bAbsolut);
    // Adds the range j, joining the ranges it overlaps properly; a range it only touches stays apart.
    void Hinzufuegen(const CIntervall& j, BOOL bAbsolut);
    // Keeps what lies in both this edge's and the other's ranges.
    void Schneide(const CIntervallKante& andere);
    // Adds the other's ranges one by one; an edge without ranges stays without.
    void VereinigeMit(const CIntervallKante& andere);

    // Version 2: Offset, Anfangspunkt, Richtung, Laenge, Kennung, the range count and the ranges.
    // Version 1 lacks the Offset; any other version is refused.
    void Serialize(CArchive& ar) override;

private:
    // k, shifted onto the absolute scale unless bAbsolut.
    CIntervall Absolut(const CIntervall& k, BOOL bAbsolut) const;
    // Removes the range at the position and frees it.
    void Entferne(POSITION pos);

    CPunkt m_anfangspunkt;
    CPunkt m_richtung;
    double m_dLaenge = 0.0;
    double m_dOffset = 0.0;
    WORD m_nKennung = 0;
    BOOL m_bSichtbar = TRUE;
    CIntervalListe m_intervalle;
    CPtr<CObjKante> m_pQuellkante;
};
DECLARE_RUNTIME_CLASS_OF(CIntervallKante)
