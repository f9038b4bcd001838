// CDachflaechenInfo: what the project's roof planes measure: the boarded areas, the roof area, its
// plan area and the lengths of their eaves, verges, ridges, hips and valleys and of their whole
// outline. The quantity take-off builds one over every roof carrier plane before it computes; the
// roof-plane lists build one for a single plane, or for the sum of all, and take its rows. So far it
// reads what the carrier planes already hold (their faces, their edges' kinds and the boarding areas
// laid into them); the layered roof's own results (overhang areas, the gross area inside the outer
// boundaries, the ridge edge, the building's ground plane) answer 0 or nothing until the roof layers
// give them.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/areas/Flaeche.h"
#include "platform/base/StringArray.h"

#include <vector>

class CGeschoss;
class CMultiPlane;
class CTraegerFlaeche;

class CDachflaechenInfo
{
public:
    // The roof planes' boarding areas appended to flaechen, with pTraeger the carrier plane of each
    // at the same index, and the lengths measured (mode 0).
    explicit CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen,
                               CRefObjectArray<CTraegerFlaeche>* pTraeger = nullptr);
    // The roof overhang areas appended to flaechen and the carrier plane of each, at the same index,
    // to traeger (mode 1); it measures nothing.
    CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen, std::vector<CTraegerFlaeche*>& traeger);
    // The measures of one plane of the container; with a null plane every roof plane of it summed,
    // an edge two of them share counted once. Without a container the building's carrier body.
    // A carrier body's roof planes determine their edges' kinds first.
    CDachflaechenInfo(CMultiPlane* pDach, const CTraegerFlaeche* pFlaeche);
    // The layer evaluation of one roof plane, its areas appended to flaechen: without bOhneSchalung
    // the boarding faces (CSchalungs_Flaeche), with it the layer areas, with bUmriss as well the
    // outline areas; it measures nothing. Until the layer build-ups evaluate the plane's layers each
    // is the plane's own area as one face; a boarding face's edges are sourced from the plane's
    // carrier edge there and then from the wall edges under it: each edge of the storey's wall faces
    // (the plane's storey without one) that belongs to the plane's house side lies under the nearest
    // of the plane's edges running along it in plan.
    CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen, const CTraegerFlaeche& flaeche,
                      CGeschoss* pGeschoss, BOOL bOhneSchalung, BOOL bUmriss);
    virtual ~CDachflaechenInfo() = default;

    // The summed area of the roof planes (m²).
    double GetDachflaeche() const { return m_Dachflaeche; }
    // The same seen from above.
    double GetDachflaecheGrund() const { return m_DachflaecheGrund; }
    // The boarding laid into the planes, in slope.
    double GetSchalungsflaeche() const { return m_Schalung; }
    // Eaves lengths: horizontal, ascending and both together (m).
    double GetTraufeWaagrecht() const { return m_TraufeWaagrecht; }
    double GetTraufeSteigend() const { return m_TraufeSteigend; }
    double GetTraufe() const { return m_TraufeWaagrecht + m_TraufeSteigend; }
    double GetOrtgang() const { return m_Ortgang; }
    double GetFirst() const { return m_First; }
    double GetFirstkante() const { return m_Firstkante; }
    double GetGrat() const { return m_Grat; }
    double GetKehle() const { return m_Kehle; }
    // The whole outline of the planes.
    double GetRand() const { return m_Rand; }
    // The areas inside the roof planes' outer boundaries, openings not deducted.
    double GetBruttoflaeche() const { return m_Bruttoflaeche; }

    // Appends the rows "label\tvalue\tunit\t" of the measures; the count appended.
    virtual int HaengeZeilenAn(CStringArray& zeilen) const;

private:
    // The areas and edge lengths of every roof plane of the body.
    void Messe(const CMultiPlane* pDach);
    // One plane's; an edge shared with another roof plane counts with the weight.
    void MesseFlaeche(const CTraegerFlaeche& flaeche, double dGeteilteKanten);

    double m_Dachflaeche = 0.0;
    double m_DachflaecheGrund = 0.0;
    double m_Schalung = 0.0;
    double m_TraufeWaagrecht = 0.0;
    double m_TraufeSteigend = 0.0;
    double m_Ortgang = 0.0;
    double m_First = 0.0;
    double m_Firstkante = 0.0;
    double m_Grat = 0.0;
    double m_Kehle = 0.0;
    double m_Rand = 0.0;
    double m_Bruttoflaeche = 0.0;
};

// The information of a plane of the layered roof, an additional layer: what it measures as a roof
// plane, until the layer build-ups give the layer's own figures.
class CZusatzschichtInfo : public CDachflaechenInfo
{
public:
    CZusatzschichtInfo(CMultiPlane* pDach, const CTraegerFlaeche& flaeche)
        : CDachflaechenInfo(pDach, &flaeche)
    {
    }
};
