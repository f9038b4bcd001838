// CZeichnungSchalung: the drawing of the roof boarding sheet: the building as the 3D drawing shows
// it, and over it the boarding faces of every roof plane, each labelled with its net area at its
// lowest rising edge. The face lists are taken from the roof planes when the drawing is made and
// again after a reset marks them; between, the sheet's edge moves change the faces themselves.
#pragma once

#include "core/RefObjectArray.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "geometry/Kante.h"

class CFlaeche;
class CTraegerFlaeche;

class CZeichnungSchalung : public CZeichnung3D
{
public:
    // The faces' pen and layer; the labels' pen, size, alignment and decimals.
    static constexpr WORD kFlaechenStift = 28;
    static constexpr WORD kLayer = 1;
    static constexpr WORD kTextStift = 19;
    static constexpr int kTextGroesse = 1;
    static constexpr DWORD kTextAusrichtung = 2;
    static constexpr int kTextNachkommastellen = 4;

    // The lists filled once.
    CZeichnungSchalung();

    // The 3D drawing, then the faces from the last to the first, each with its label; the lists
    // taken anew first when marked.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;

    // Empties both lists and fills them with the boarding faces of all roof planes and the carrier
    // plane of each at the same index; the mark is cleared.
    void AktualisiereFlaechen();
    // The faces are taken anew at the next build.
    void SetNeuAufbauen() { m_bNeuAufbauen = true; }
    bool IsNeuAufbauen() const { return m_bNeuAufbauen; }
    // The shown faces (index base 1) and the carrier plane of a face; null when it is not shown.
    const CRefObjectArray<CFlaeche>& GetFlaechen() const { return m_Flaechen; }
    CTraegerFlaeche* GetTraegerFlaeche(const CFlaeche* pFlaeche) const;
    // The face's label: its net area with 4 decimals at the start of its lowest rising edge, along
    // its level lines as the area shows them.
    void BeschrifteFlaeche(CFlaeche& flaeche, const CArbeitsBereich* pBereich);

private:
    bool m_bNeuAufbauen = false;
    CRefObjectArray<CFlaeche> m_Flaechen;
    CRefObjectArray<CTraegerFlaeche> m_Traeger;
};

// The lowest rising edge of the face's outer curve: measured along the horizontal unit vector at
// the face's level-line azimuth, of the edges whose end lies more than kMindestAnstieg further than
// their start the one whose start lies least far; without one, or without a face, the edge from
// the origin to the unit point of the z axis.
constexpr double kMindestAnstieg = 0.1;
CKante SucheUnterkante(const CFlaeche* pFlaeche);
