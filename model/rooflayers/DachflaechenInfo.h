// CDachflaechenInfo: what the project's roof planes measure, summed over every roof carrier plane:
// the boarded areas, the roof area and the lengths of their eaves, verges, ridges, hips and valleys.
// The quantity take-off builds one before it computes. So far it reads what the carrier planes
// already hold (their faces, their edges' kinds and the boarding areas laid into them); the layered
// roof's own results (overhang areas, the gross area inside the outer boundaries, the ridge edge)
// answer 0 or nothing until the roof layers give them.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/areas/Flaeche.h"

#include <vector>

class CTraegerFlaeche;

class CDachflaechenInfo
{
public:
    // The roof planes' boarding areas appended to flaechen, and the lengths measured (mode 0).
    explicit CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen);
    // The roof overhang areas appended to flaechen and the carrier plane of each, at the same index,
    // to traeger (mode 1); it measures nothing.
    CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen, std::vector<CTraegerFlaeche*>& traeger);

    // The summed area of the roof planes (m²).
    double GetDachflaeche() const { return m_Dachflaeche; }
    // Eaves lengths: horizontal, ascending and both together (m).
    double GetTraufeWaagrecht() const { return m_TraufeWaagrecht; }
    double GetTraufeSteigend() const { return m_TraufeSteigend; }
    double GetTraufe() const { return m_TraufeWaagrecht + m_TraufeSteigend; }
    double GetOrtgang() const { return m_Ortgang; }
    double GetFirst() const { return m_First; }
    double GetFirstkante() const { return m_Firstkante; }
    double GetGrat() const { return m_Grat; }
    double GetKehle() const { return m_Kehle; }
    // The areas inside the roof planes' outer boundaries, openings not deducted.
    double GetBruttoflaeche() const { return m_Bruttoflaeche; }

private:
    // The areas and edge lengths of every roof carrier plane of the project.
    void Messe();

    double m_Dachflaeche = 0.0;
    double m_TraufeWaagrecht = 0.0;
    double m_TraufeSteigend = 0.0;
    double m_Ortgang = 0.0;
    double m_First = 0.0;
    double m_Firstkante = 0.0;
    double m_Grat = 0.0;
    double m_Kehle = 0.0;
    double m_Bruttoflaeche = 0.0;
};
