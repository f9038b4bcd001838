#include "model/computation/TraufschalungOperation.h"

#include "geometry/NumberFunctions.h"
#include "geometry/bodybooleans/FlaechenZuordnung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TraufschalungsBearbeitung.h"
#include "model/machining/KoerperTeilen.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "values/numbers/NumberText.h"

#include <array>
#include <vector>

namespace
{
// The angle within which a new face lies parallel to a carrier plane, and the lean that makes it a
// side of the seat.
constexpr double kParallelToleranz = 0.001;
constexpr double kSeitenNeigung = 0.1;

// The enclosed volume by the divergence theorem over the faces' curves; positive for outward faces.
double Volumen(const CMultiPlane& koerper)
{
    double dVolumen = 0.0;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(i);
        for (int c = 1; c <= flaeche.GetAnzahlKurven(); ++c)
        {
            const CKurve& kurve = *flaeche.GetKurve(c);
            const CPunkt p0(*kurve.GetKante(1)->GetAnfangsPunkt());
            for (int j = 2; j < kurve.GetAnzahlKanten(); ++j)
            {
                const CPunkt a(*kurve.GetKante(j)->GetAnfangsPunkt());
                const CPunkt b(*kurve.GetKante(j + 1)->GetAnfangsPunkt());
                dVolumen += p0.Skalarprodukt(a.Kreuzprodukt(b)) / 6.0;
            }
        }
    }
    return dVolumen;
}
} // namespace

double TraufschalungsDicke(const CTraegerFlaeche& flaeche)
{
    const CTeilung* pTeilung = flaeche.GetTeilung();
    const CSparren* pSparren = pTeilung ? pTeilung->GetSparrenMuster() : nullptr;
    return pSparren ? pSparren->m_Traufschalung.m_Laenge.m_Value : 0.0;
}

CTraufschalungOperation::CTraufschalungOperation(CHolz& holz)
{
    AddHolz(&holz);
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    TraegerFlaechenDes(holz, pErste, pZweite);
    CRefObjectArray<CMultiPlane> werkzeuge(1);
    for (CTraegerFlaeche* pTraeger : {pErste, pZweite})
        if (const CRefObjectArray<CMultiPlane>* pKoerper =
                pTraeger ? pTraeger->GetSchalungsKoerper() : nullptr)
            werkzeuge.Append(*pKoerper);
    const CRefPointer<CHolzMultiPlane> pVorher(holz.GetKoerper());
    if (!pVorher || werkzeuge.GetSize() == 0)
        return;
    AddWerkzeugkoerper(werkzeuge);
    Ausfuehren();
    // Boards across the member leave it in pieces, which the operation hands over in turn: the
    // piece of most volume is the member, the others are what the boards cut off.
    CPunkt x;
    holz.GetRichtungX(x);
    CRefObjectArray<CHolzMultiPlane> stuecke(1);
    for (int i = m_ergebnisse.m_nBase; i <= m_ergebnisse.GetUpperBound(); ++i)
        StueckeDesKoerpers(*m_ergebnisse.GetAt(i), x, stuecke);
    CHolzMultiPlane* pGroesstes = nullptr;
    double dGroesstes = 0.0;
    for (int i = stuecke.m_nBase; i <= stuecke.GetUpperBound(); ++i)
        if (const double dVolumen = Volumen(*stuecke.GetAt(i)); !pGroesstes || dVolumen > dGroesstes)
        {
            pGroesstes = stuecke.GetAt(i);
            dGroesstes = dVolumen;
        }
    if (pGroesstes)
    {
        holz.SetKoerper(pGroesstes);
        return;
    }
    // The boards took the whole member: a body in that place is a fault of the boarding, not a
    // reason to lose the member, which keeps its body and is reported.
    holz.SetKoerper(pVorher);
    CGesamtBerechnungsDienste::Get().VermerkeFehler(CString("CTraufschalungOperation ") +
                                                    IntToText(holz.GetNummer()));
}

void CTraufschalungOperation::UebertrageFlaechenArten(CHolzMultiPlane& ergebnis,
                                                      const dictFlaechenZuordnung& zuordnung, CHolz& holz)
{
    CHolzOperation::UebertrageFlaechenArten(ergebnis, zuordnung, holz);
    m_ergebnisse.Add(&ergebnis);
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    TraegerFlaechenDes(holz, pErste, pZweite);
    std::vector<CPunkt> normalen;
    for (const CTraegerFlaeche* pTraeger : {pErste, pZweite})
        if (const CPunkt* pNormale = pTraeger ? pTraeger->GetNormale() : nullptr)
            normalen.push_back(*pNormale);
    for (int i = 1; i <= ergebnis.GetAnzahlFlaechen(); ++i)
    {
        auto* pFlaeche = KindCast<CHolzFlaeche>(ergebnis.GetFlaeche(i));
        const CPunkt* pNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
        if (!pNormale || pFlaeche->GetFlaechenArt() != CHolzFlaeche::kUnbestimmt)
            continue;
        for (const CPunkt& normale : normalen)
        {
            if (pNormale->IsParallelWinkel(normale, kParallelToleranz))
            {
                pFlaeche->SetFlaechenArt(CBaseTraufschalung::kSitzFlaeche);
                break;
            }
            if (pFlaeche->GetFlaechenArt() == CHolzFlaeche::kUnbestimmt &&
                pNormale->Skalarprodukt(normale) < kSeitenNeigung)
                pFlaeche->SetFlaechenArt(CBaseTraufschalung::kSitzSeite);
        }
    }
}
