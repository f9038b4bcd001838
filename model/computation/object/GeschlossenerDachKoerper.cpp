// The closed roof body of the architecture view: the roof planes, the same planes at the roof
// thickness and the faces that close the gap between them.
#include "model/computation/object/DachKoerperZuAbstand.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/TGeoSet.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <array>

namespace
{
// A closing face joins edges whose ends lie this far apart in sum, no nearer and no further.
constexpr double kSchlussMin = 0.001;
constexpr double kSchlussMax = 1.5;
// Lies far above kSchlussMax, so the upper limit alone decides whether the first candidate is
// taken.
constexpr double kSchlussStart = 1000000.0;

// The edges of the body with a face on one side only.
std::vector<CObjKante*> Randkanten(const CDachKoerper& koerper)
{
    std::vector<CObjKante*> kanten;
    for (CObjKante* pKante : SetElemente(koerper.GetGeoSet()->GetKantenSet()))
    {
        const bool bVor = pKante->GetFlaecheVorwaerts(FALSE) != nullptr;
        const bool bRueck = pKante->GetFlaecheRueckwaerts(FALSE) != nullptr;
        // Exactly one side must carry a face: an edge between two faces is closed already, and one
        // with none borders nothing. The check of both ends lets Enden dereference them without
        // asking again.
        if (bVor != bRueck && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
            kanten.push_back(pKante);
    }
    return kanten;
}

// The boundary edge's ends in the order its face runs along it.
std::array<CPunkt, 2> Enden(const CObjKante& kante)
{
    const CPunkt& a = *kante.GetAnfangsPunkt();
    const CPunkt& b = *kante.GetEndPunkt();
    return kante.GetFlaecheVorwaerts(FALSE) ? std::array<CPunkt, 2>{a, b} : std::array<CPunkt, 2>{b, a};
}

CPunkt Richtung(const std::array<CPunkt, 2>& enden)
{
    CPunkt r = enden[1] - enden[0];
    r.Normiere();
    return r;
}
} // namespace

// Looks among the open edges of b0 for the one that runs the same way as the given edge and lies
// nearest to it, then spans a four-cornered face between the two. Null when no edge qualifies or
// the face comes out empty.
CRefPointer<CDachFlaeche> ErzeugeSchlussFlaeche(const CObjKante& kante, const CDachKoerper& b0)
{
    const std::array<CPunkt, 2> enden = Enden(kante);
    const CPunkt richtung = Richtung(enden);
    double dBeste = kSchlussStart;
    std::array<CPunkt, 2> beste;
    bool bGefunden = false;
    for (const CObjKante* pKandidat : Randkanten(b0))
    {
        const std::array<CPunkt, 2> kandidat = Enden(*pKandidat);
        // Both directions have unit length, so edges of different length still match, while one
        // running the opposite way differs by 4 in the square and drops out.
        if (Richtung(kandidat).AbstandQuadrat(richtung) >= GeoEps2())
            continue;
        // Start is measured to start and end to end: an offset of 0.2 at both ends gives 0.4 and
        // qualifies, 0.8 at both gives 1.6 and does not, and a coinciding edge gives 0 and is
        // passed over.
        const double d = kandidat[0].Abstand(enden[0]) + kandidat[1].Abstand(enden[1]);
        if (d > kSchlussMin && d < kSchlussMax && d < dBeste)
        {
            dBeste = d;
            beste = kandidat;
            bGefunden = true;
        }
    }
    if (!bGefunden)
        return nullptr;
    CRefPointer<CDachFlaeche> pFlaeche(new CDachFlaeche(new CTGeoSet<CObjKante>(17, 10)));
    // The face runs forward along the edge of b0 and back along the given one, against the face
    // already there, so neighbours traverse their shared edge in opposite directions.
    const CPunkt ecken[4] = {beste[0], beste[1], enden[1], enden[0]};
    if (!pFlaeche->SetPunkteArray(ecken, 4, true, true, 0) || pFlaeche->IsLeer())
        return nullptr;
    return pFlaeche;
}

// Built on the first call and kept in the member. A failed attempt returns null and stores
// nothing, so the next call tries again.
CDachKoerper* CGesamtBerechnung::GetGeschlossenerDachKoerper()
{
    if (m_pGeschlossenerDachKoerper)
        return m_pGeschlossenerDachKoerper;
    const CDachEinstellungen* pEinstellungen = GetEinstellungen<CDachEinstellungen>();
    const double dDicke = pEinstellungen ? pEinstellungen->GetDachDicke() : 0.0;
    const int nModus = pEinstellungen ? pEinstellungen->GetDachschichtModus() : 0;
    const CRefPointer<CDachKoerper> pB0 = GetDachKoerperZuAbstand(nullptr, *m_pDachKoerper, 0.0, 0);
    const CRefPointer<CDachKoerper> pBt = GetDachKoerperZuAbstand(nullptr, *m_pDachKoerper, -dDicke, nModus);
    if (!pB0 || !pBt)
        return nullptr;
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper(new CTGeoSet<CObjKante>(17, 10)));
    pKoerper->FlaechenUebernehmen(*pBt);
    for (const CObjKante* pKante : Randkanten(*pBt))
        if (const CRefPointer<CDachFlaeche> pFlaeche = ErzeugeSchlussFlaeche(*pKante, *pB0))
            pKoerper->AddFlaecheKopie(*pFlaeche);
    // The planes at distance 0 are turned only after the closing faces exist, because those are
    // matched by the running direction of the unturned edges.
    CDachKoerper unten(new CTGeoSet<CObjKante>(17, 10));
    unten.FlaechenUebernehmen(*pB0);
    for (int i = 1; i <= unten.GetAnzahlFlaechen(); ++i)
        unten.GetFlaeche(i)->Umdrehen();
    pKoerper->FlaechenUebernehmen(unten);
    m_pGeschlossenerDachKoerper = pKoerper;
    return m_pGeschlossenerDachKoerper;
}
