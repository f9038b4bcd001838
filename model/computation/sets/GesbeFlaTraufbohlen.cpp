/*
 * Makes a CTraufbohleposition for each outline edge of the set's planes that runs along the eaves
 * and lets it compute its members from this set. The layer they belong to is reached from the
 * reference plane through its identity object and roof layers; if a link in that chain is null,
 * nothing is deleted or made.
 */
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/Traufbohle.h"

#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerKante.h"

namespace
{
// An edge runs along the eaves when it keeps within about 45° of the plane's level direction.
constexpr double kTraufRichtung = 0.7;
} // namespace

void CGesbeFla_Dach_Lattung::ErzeugeTraufbohlen()
{
    CTraegerFlaeche* pBasis = GetBezugsFlaeche();
    auto* pDefinition = pBasis ? dynamic_cast<CDachflaechenDialogTyp*>(pBasis->GetKennungsObjekt()) : nullptr;
    CDachschichten* pAufbau = pDefinition ? pDefinition->GetDachschichten() : nullptr;
    CTraglattungschicht* pSchicht = pAufbau ? pAufbau->GetTraglattungschicht() : nullptr;
    if (!pSchicht)
        return;
    VersucheSchritt("CGesbeFla_Dach_Lattung::ErzeugeTraufbohlen",
                    [&]
                    {
                        // The layer's earlier ones go first, so that a repeated call replaces them
                        // instead of adding a second row.
                        LoescheTraufbohlen(pSchicht);
                        for (int i = 1; i <= GetSize(); ++i)
                        {
                            CTraegerFlaeche* pFlaeche = GetAt(i);
                            if (!pFlaeche)
                                continue;
                            // Edge directions follow the outline's run, which depends on the side
                            // the plane faces. A plane facing against the reference plane is
                            // turned within the set, or the signed test below would pick the
                            // opposite edge.
                            if (!(*pFlaeche->GetNormale() == *pBasis->GetNormale()))
                                pFlaeche->Umdrehen();
                            const CKurve* pUmriss = pFlaeche->GetAussenKurve();
                            const CPunkt waagerecht = pFlaeche->GetRichtungsvektor();
                            for (int k = 1; pUmriss && k <= pUmriss->GetAnzahlKanten(); ++k)
                            {
                                auto* pKante = dynamic_cast<CTraegerKante*>(pUmriss->GetKante(k, TRUE));
                                CPunkt richtung;
                                // The product keeps its sign: for unit vectors an edge along the
                                // level direction gives 1 and passes, one at 60° gives 0.5 and is
                                // dropped, and the opposite edge, running back, gives -1 and is
                                // dropped too.
                                if (!pKante || !pKante->GetRichtung(richtung, pUmriss).Normiere() ||
                                    richtung.Skalarprodukt(waagerecht) <= kTraufRichtung)
                                    continue;
                                auto* pPosition =
                                    new CTraufbohleposition(pKante, pDefinition, pSchicht, pBasis, TRUE);
                                pPosition->BerechneHoelzer(*this);
                            }
                        }
                    });
}
