// CBoden: a floor plate of a storey, a ground plan of its own kind. This is the least the storey,
// the joist division and the joist-layer list need of it: its floor kind, its joist direction and
// joist layer, its exclusion from the lists, its recompute mark and its copy; the floor subsystem
// fills in the floor, its carriers and its stored form.
#pragma once

#include "model/groundplan/HausGrund.h"

class CTraegerMultiPlane;

class CBoden : public CHausGrund
{
    DECLARE_DYNAMIC(CBoden)
public:
    // Series of joists, opening, massive ceiling.
    enum Art
    {
        kBalkenlage = 0,
        kOeffnung = 1,
        kMassivdecke = 2
    };

    explicit CBoden(int nArt = kBalkenlage) : m_nArt(nArt) {}
    // A copy of the floor for the storey.
    CBoden(const CBoden& quelle, CGeschoss* pGeschoss)
        : CHausGrund(quelle, pGeschoss, FALSE, FALSE), m_nArt(quelle.m_nArt),
          m_dBalkenRichtung(quelle.m_dBalkenRichtung)
    {
    }

    BOOL IstBoden() const override { return TRUE; }
    // The floor's place among its storey's floors, from 1; 0 outside a storey.
    int GetNummer() const override;
    int GetArt() const { return m_nArt; }
    // The plan angle of the floor's joists in radians; its joist division keeps in step with it.
    double GetBalkenRichtung() const { return m_dBalkenRichtung; }
    void SetBalkenRichtung(double dRadiant) { m_dBalkenRichtung = dRadiant; }
    // Computes the floor's carrier planes into the body, filed under the floor; the floor
    // subsystem makes them.
    virtual void TraegerBerechnen(CTraegerMultiPlane& koerper) { (void)koerper; }
    // Computes the floor's joist layer into the body, one plane for each field of joists; the floor
    // subsystem lays them out, until then a floor has none.
    virtual void BalkenlageBerechnen(CTraegerMultiPlane& ziel) const { (void)ziel; }
    // The floor is left out of the lists of joist layers; the floor subsystem keeps the choice, until
    // then no floor is.
    virtual BOOL IstAusgeschlossen() const { return FALSE; }

    // Its carriers are to be computed again.
    BOOL m_bNeuBerechnen = FALSE;

private:
    int m_nArt;
    double m_dBalkenRichtung = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CBoden)

// The floors of every storey of the document's project, the storeys first and the height-section
// storeys after them, each storey's in its order: the floor collection of the wall and floor
// timber list that the numbering by identical parts walks too. The count appended; none without a
// project.
int SammleAlleBoeden(CRefObjectArray<CBoden>& boeden);
