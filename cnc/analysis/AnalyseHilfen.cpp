// What the recognisers of the analysis share: faces, planes and points of the current member taken
// into its frame, the test switch, a direction made perpendicular to another, the nearer of two
// edges, the lap drillings within a stretch, and the lap record of a recess given by three planes.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "core/ProgramExceptions.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/members/Holz.h"

#include <cmath>
#include <numbers>

// Answers small geometric questions for the recognisers, mostly by bringing model geometry into
// the member's frame before it is measured or compared. Most methods only read the current member,
// body or frame and hand results back through out parameters, some of which are added to rather
// than reset. BlattAusDreiEbenen is the one that writes: it appends a record to the machine list
// and needs its three planes already in the member's frame, as it measures them against the
// member's length, width and height.
BOOL CMaschinenUebergabe::IstRandEbene(const CEbene& ebene) const
{
    if (!m_pArbeitsKoerper || !ebene.IsValid())
        return FALSE;
    // Distances are signed, so a corner behind the plane passes however far away it is; only one
    // more than five tolerances in front rules the plane out.
    const double dGrenze = 5.0 * GeoEps();
    for (const CObjPunkt* pPunkt : SetElemente(m_pArbeitsKoerper->GetPunktSet()))
        if (pPunkt->IsKantenEnde() && ebene.Abstand(*pPunkt) > dGrenze)
            return FALSE;
    return TRUE;
}

CPunkt CMaschinenUebergabe::RichtungImHolzSystem(CPunkt richtung) const
{
    // Marked as a direction, not a place, so that the frame's origin does not enter the result;
    // the parameter is a copy, so the caller's value stays as it was.
    richtung.SetPosition(FALSE);
    return InHolzSystem(richtung);
}

int CMaschinenUebergabe::FlaechenEckpunkte(std::vector<CPunkt>& punkte, const CHolzFlaeche& flaeche) const
{
    // Each curve's outline in its own sense: an edge the curve runs along reversed starts at its end.
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = flaeche.GetKurve(k))
            for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
                if (const CObjKante* pKante = pKurve->GetKante(i, TRUE))
                    if (const CObjPunkt* pAnfang = pKante->GetAnfangsPunkt(pKurve))
                        punkte.push_back(InHolzSystem(*pAnfang));
    // The whole size, not the number added: three points already there and a face of four edges
    // return 7.
    return static_cast<int>(punkte.size());
}

int CMaschinenUebergabe::EckenImHolzSystem(std::vector<CPunkt>& ecken, const CHolzFlaeche& flaeche) const
{
    // Emptied first, so that here the count returned is this face's own.
    ecken.clear();
    return FlaechenEckpunkte(ecken, flaeche);
}

// Moves at most one face per call, the first from nStart on that shares an edge with the group's
// front face; neighbours of later members are not looked for.
void CMaschinenUebergabe::HaengeNachbarflaecheAn(std::vector<CHolzFlaeche*>& gruppe, std::size_t nStart,
                                                 std::vector<CHolzFlaeche*>& quelle)
{
    if (gruppe.empty() || !gruppe.front())
        return;
    for (std::size_t j = nStart; j < quelle.size(); ++j)
        if (quelle[j] && GemeinsameKante(*gruppe.front(), *quelle[j]))
        {
            gruppe.push_back(quelle[j]);
            // The slot is nulled, not erased, so that indices into the source stay valid; the loop
            // passes over such slots.
            quelle[j] = nullptr;
            return;
        }
}

BOOL CMaschinenUebergabe::IstQuerRichtung(const CPunkt& richtung) const
{
    if (!m_pAktuellesHolz)
        return FALSE;
    constexpr double kToleranzGrad = 0.01;
    CPunkt y;
    CPunkt z;
    m_pAktuellesHolz->GetRichtungY(y);
    m_pAktuellesHolz->GetRichtungZ(z);
    return richtung.IsParallelWinkel(y, kToleranzGrad) || richtung.IsParallelWinkel(z, kToleranzGrad);
}

void CMaschinenUebergabe::EbeneImHolzSystem(CEbene& out, const CEbene& ebene) const
{
    // Without a frame the plane is handed on unchanged.
    out = m_pHolzRahmen ? m_pHolzRahmen->GetBild(ebene) : ebene;
}

// Neighbours are matched by address, so both faces must belong to the same body; the first shared
// edge is returned, null when there is none.
CObjKante* CMaschinenUebergabe::GemeinsameKante(const CHolzFlaeche& a, const CHolzFlaeche& b)
{
    for (int n = 1; n <= a.GetAnzahlKanten(); ++n)
        if (CObjKante* pKante = a.GetKante(n, TRUE); pKante && pKante->GetNachbarFlaeche(&a, TRUE) == &b)
            return pKante;
    return nullptr;
}

// An empty list leaves both outputs untouched. For heights 5, 2, 2, 9 the first point at 2 becomes
// the low one and the point at 9 the high one.
void CMaschinenUebergabe::TiefsterHoechsterPunkt(CPunkt& tief, CPunkt& hoch,
                                                 const std::vector<CPunkt>& punkte)
{
    if (punkte.empty())
        return;
    tief = hoch = punkte.front();
    // Ties keep the earlier point.
    for (const CPunkt& p : punkte)
        if (p.z < tief.z)
            tief = p;
        else if (p.z > hoch.z)
            hoch = p;
    // The position along the member is dropped, so the two points compare within the cross-section
    // only.
    tief.x = 0.0;
    hoch.x = 0.0;
}

double CMaschinenUebergabe::KoerperTiefe(const CEbene& ebeneImHolz) const
{
    if (!m_pHolzRahmen || !m_pAktuellerKoerper)
        ThrowNullPointer();
    // The body is kept in model coordinates, so the plane is taken back there instead of moving
    // the whole body into the member's frame.
    const std::unique_ptr<CAffineAbbildung> pZurueck = m_pHolzRahmen->CreateInverse();
    if (!pZurueck)
        ThrowNullPointer();
    double dMin = 0.0;
    double dMax = 0.0;
    GetKoerperAbstandsbereich(*m_pAktuellerKoerper, pZurueck->GetBild(ebeneImHolz), dMin, dMax);
    return dMax;
}

BOOL CMaschinenUebergabe::IstTestModus()
{
    return !CUebergabeUmgebung::Get().GetTestSchalter().IsEmpty();
}

// Gives the unit direction of a's part square to b: a = (1, 1, 0) and b = (1, 0, 0) give (0, 1,
// 0). The two must not be parallel, as nothing is then left to normalise.
CPunkt SenkrechtAnteil(CPunkt a, CPunkt b)
{
    a.Normiere();
    b.Normiere();
    // The projection is right only because b has length 1 by now.
    a = a - a.Skalarprodukt(b) * b;
    a.Normiere();
    return a;
}

// Compares the signed distances of the edges' midpoints; a tie goes to b. On entry pFlaeche is the
// face to look from, on return the face across the chosen edge, or null when that is of another
// kind.
CObjKante* CMaschinenUebergabe::NaehereKante(const CEbene& ebene, CObjKante& a, CObjKante& b,
                                             CHolzFlaeche*& pFlaeche) const
{
    const auto mitte = [](const CObjKante& k) { return 0.5 * (*k.GetAnfangsPunkt() + *k.GetEndPunkt()); };
    CObjKante& antwort = ebene.Abstand(mitte(b)) > ebene.Abstand(mitte(a)) ? a : b;
    pFlaeche = dynamic_cast<CHolzFlaeche*>(antwort.GetNachbarFlaeche(pFlaeche, TRUE));
    return &antwort;
}

// Adds to nAnzahl without resetting it, and the bounds themselves are outside. For 100 to 200,
// drillings starting at 100, 150 and 180 add 2, and the diameter is that of the last one met.
void CMaschinenUebergabe::ZaehleBohrungenImBereich(double dVon, double dBis, int& nAnzahl,
                                                   double& dDurchmesser) const
{
    if (!m_pAktuellesHolz)
        return;
    for (const CBohrMultiPlane* pBohrung : GesammelteBohrungen(*m_pAktuellesHolz, TRUE))
    {
        const double x = InHolzSystem(pBohrung->GetStartPunkt()).x;
        if (dVon < x && x < dBis)
        {
            ++nAnzahl;
            dDurchmesser = pBohrung->GetDurchmesser();
        }
    }
}

int CMaschinenUebergabe::BlattAusDreiEbenen(const CEbene& ende, const CEbene& boden, const CEbene& wand,
                                            BOOL bFlag)
{
    constexpr double kPi = std::numbers::pi;
    const double eps2 = GeoEps2();
    const CPunkt& nE = ende.GetNormale();
    const CPunkt& nF = boden.GetNormale();
    // The reference point at the end the lap lies at, in the middle of the side the floor faces.
    CPunkt r(0.0, 0.0, 0.0);
    int nEnde = CMaschinenBearbeitung::kAnfang;
    if (nE.x > eps2)
    {
        r.x = m_dLaenge;
        nEnde = CMaschinenBearbeitung::kEnde;
    }
    // A floor whose normal leans more to z than to y is measured on the side y = 0, any other on
    // the top at z = m_dHoehe.
    const bool bSeitlich = std::fabs(nF.y) < std::fabs(nF.z);
    const int nBlattSeite = bSeitlich ? 3 : 2;
    if (bSeitlich)
        r.y = m_dBreite / 2.0;
    else
        r.z = m_dHoehe / 2.0;
    const double dRest = std::fabs(ende.Abstand(r));

    // Where the end meets floor and wall on the side the lap is measured on.
    const CEbene seite =
        bSeitlich ? CEbene(CPunkt(0.0, -1.0, 0.0), 0.0) : CEbene(CPunkt(0.0, 0.0, 1.0), m_dHoehe);
    CPunkt k1;
    CPunkt k2;
    SchnittpunktDreiEbenen(k1, seite, ende, boden);
    SchnittpunktDreiEbenen(k2, seite, ende, wand);
    // The angle is in radians and is first folded below a half turn: 4.0 becomes 0.858. When the
    // end's normal has no positive part along the chosen axis, the supplement is taken, here
    // 2.283.
    double s = bSeitlich ? ende.GetHorizontalWinkel() : ende.GetNeigungswinkel();
    if (s > kPi)
        s -= kPi;
    const double m = bSeitlich ? nE.y : nE.z;
    if (m < eps2 ? s > 0.0 : s < 0.0)
        s = kPi - s;

    auto pBlatt = std::make_unique<CMaschinenBlatt>(bFlag ? 20 : 18);
    pBlatt->m_dWinkel1 = s;
    pBlatt->m_nSeite = nEnde;
    pBlatt->m_nBlattSeite = nBlattSeite;
    // Length of the lap, measured square to the wall from the point where end and floor meet on
    // the side.
    pBlatt->m_dLaenge = std::fabs(wand.Abstand(k1));
    pBlatt->m_dWert4 = dRest;
    pBlatt->m_Position = 0.5 * (k1 + k2);
    if (CMaschinenSaetze* pListe = GetMaschinenListe())
        pListe->push_back(std::move(pBlatt));
    return 1;
}
