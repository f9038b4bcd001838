/*
 * Works out which stretches of a timber member are planed and turns them into machinings or into a
 * length with machine records. ErzeugeHobelBearbeitungen and GetHobellaenge share one path:
 * IstHobelbar admits the member, SetzeStueck notes the piece, PlanIntervalle finds the stretches
 * and MitZugabe widens them. The stretches are distances along the member, from 0 to m_dLaenge.
 * SetzeStueck must run first for each piece, because the later steps read the member, body, length
 * and boarding faces that it sets or clears.
 */
#include "model/members/Hobeln.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"

#include <algorithm>
#include <cmath>

namespace
{
// The planing settings; with no settings installed nothing is planed.
struct SHobelEinstellungen
{
    bool bGanzesDach = false;
    bool bUeberstand = false;
    double dZugabePfetten = 0.0;
    double dZugabeSparren = 0.0;
};

SHobelEinstellungen Einstellungen()
{
    const CMassenEinstellungen* pMassen = GetEinstellungen<CMassenEinstellungen>();
    if (!pMassen)
        return {};
    // The values go in by position, so the order must match the struct: m_Hobeln_1 is the
    // allowance for purlins, m_Hobeln_2 the one for the other members.
    return {pMassen->m_Schalung_1 != 0, pMassen->m_Schalung_2 != 0, pMassen->m_Hobeln_1, pMassen->m_Hobeln_2};
}

// The member's length direction.
CPunkt LaengsRichtung(const CHolz& holz)
{
    CPunkt x;
    holz.GetRichtungX(x);
    return x;
}

// Whether the two plan segments cross, and where along the first (0 to 1).
bool PlanKreuzung(const CStrecke& k, const CStrecke& b, double& t)
{
    // Solves k.first + t * r = b.first + u * s by cross products. For k from (0, 0) to (10, 0) and
    // b from (4, -1) to (4, 1), nenner is 20, t is 8 / 20 = 0.4 and u is 10 / 20 = 0.5, so they
    // cross.
    const double rx = k.second.x - k.first.x, ry = k.second.y - k.first.y;
    const double sx = b.second.x - b.first.x, sy = b.second.y - b.first.y;
    const double nenner = rx * sy - ry * sx;
    // Parallel segments, and one that shrinks to a point in plan, have no single crossing and
    // would divide by almost zero.
    if (std::fabs(nenner) < GeoEps2())
        return false;
    const double qx = b.first.x - k.first.x, qy = b.first.y - k.first.y;
    t = (qx * sy - qy * sx) / nenner;
    const double u = (qx * ry - qy * rx) / nenner;
    return t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}

double PlanAbstand(const CPunkt& a, const CPunkt& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The longest edge of the body that runs along the direction within 0.01 degrees.
double LaengsteLaengsKante(const CHolzMultiPlane& koerper, const CPunkt& x)
{
    double dLaengste = 0.0;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = koerper.GetFlaeche(i);
        for (int k = 1; pFlaeche && k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            for (int e = 1; pKurve && e <= pKurve->GetAnzahlKanten(); ++e)
            {
                const CObjKante* pKante = pKurve->GetKante(e);
                if (!pKante || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
                    continue;
                const CPunkt d = CPunkt(*pKante->GetEndPunkt()) - CPunkt(*pKante->GetAnfangsPunkt());
                // The length is compared first, so the angle is tested just for edges that could
                // replace the longest so far.
                if (d.Betrag() > dLaengste && d.IsParallelWinkel(x, 0.01))
                    dLaengste = d.Betrag();
            }
        }
    }
    return dLaengste;
}
} // namespace

CHobeln::CHobeln() = default;

CHobeln::~CHobeln() = default;

// Admits a member by its kind and then by its cross-section record. No member at all gives FALSE,
// but an admitted kind without a pattern, dimension or cross-section raises an exception, which
// the planing methods pass on to their caller.
BOOL CHobeln::IstHobelbar(const CHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    switch (pHolz->GetBenutzerBezeichnung())
    {
    case IDS_KIND_RAFTER:
    case IDS_KIND_EDGE_RAFTER:
    case IDS_KIND_PURLIN:
        break;
    // This kind also covers members for which IstKehlBohle holds, and those are not planed.
    case IDS_KIND_HIP_RAFTER:
        if (pHolz->IstKehlBohle())
            return FALSE;
        break;
    default:
        return FALSE;
    }
    const CHolzMuster* pMuster = pHolz->GetMuster();
    const Dimension* pDimension = pMuster ? pMuster->GetDimension() : nullptr;
    if (!pDimension || !pDimension->Querschnitt)
        ThrowNullPointer();
    const Datensatz_Querschnitt& satz = *pDimension->Querschnitt;
    return satz.m_iWerkstoff == 1 && satz.m_iFormtyp.m_Value == 1;
}

double CHobeln::SetzeStueck(const CHolz* pHolz, CHolzMultiPlane* pKoerper)
{
    // GetSchalungsKanten_fuer_ein_Holz appends to this list, so faces left from the previous piece
    // would otherwise count as boarding for this one.
    m_Schalungsflaechen.RemoveAll();
    m_pHolz = pHolz;
    m_pKoerper = pKoerper;
    CPunkt minimum, maximum;
    pHolz->HuellKoerper(*pKoerper, minimum, maximum);
    // The box diagonal projected on the length direction gives the length: for a member along (1,
    // 0, 0) with corners at x = 1 and x = 6 it is 5, whatever the width and height.
    m_dLaenge = (maximum - minimum).Skalarprodukt(LaengsRichtung(*pHolz));
    return m_dLaenge;
}

// Returns the outline edges of the boarding faces and, as a second result, leaves the faces
// themselves in m_Schalungsflaechen for LiegtUnterSchalung. It must therefore run before that
// test, and once per SetzeStueck, or the faces are listed twice.
std::vector<CStrecke> CHobeln::GetSchalungsKanten_fuer_ein_Holz()
{
    std::vector<CStrecke> kanten;
    // Dropped: without boarding edges the member is planed nowhere, which the lists show.
    SwallowExceptions(
        [&]
        {
            if (!m_pHolz)
                ThrowNullPointer();
            const CHolz& holz = *m_pHolz;
            if (holz.GetBezeichnungsId() != IDS_KIND_EDGE_RAFTER && !holz.IstGratSparren() &&
                !holz.IstSparren() && !holz.IstPfette() && !holz.IstKantenPfette())
                return;
            // Both stay null for a member without a position; the loop below then passes over them
            // and no edges result.
            CTraegerFlaeche* pErste = nullptr;
            CTraegerFlaeche* pZweite = nullptr;
            if (const CBasePosition* pPosition = holz.GetPosition())
                pPosition->GetTraegerFlaechen(pErste, pZweite);
            for (CTraegerFlaeche* pTraeger : {pZweite, pErste})
            {
                const CRefObjectArray<CFlaeche>* pFlaechen =
                    pTraeger ? pTraeger->GetSchalungsFlaechen() : nullptr;
                if (!pFlaechen)
                    continue;
                const CRefObjectArray<CFlaeche>& flaechen = *pFlaechen;
                for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
                {
                    CFlaeche* pFlaeche = flaechen.GetAt(i);
                    if (!pFlaeche)
                        continue;
                    // Noted before its edges are read, so a face with incomplete curves still
                    // takes part in the test of points.
                    m_Schalungsflaechen.Add(pFlaeche);
                    for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
                    {
                        const CKurve* pKurve = pFlaeche->GetKurve(k);
                        for (int e = 1; pKurve && e <= pKurve->GetAnzahlKanten(); ++e)
                            if (const CObjKante* pKante = pKurve->GetKante(e);
                                pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
                                kanten.emplace_back(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
                    }
                }
            }
        },
        "Fehler in CHobeln::GetSchalungsKanten_fuer_ein_Holz");
    return kanten;
}

BOOL CHobeln::GetSchnittAbstand(const CStrecke& kante, const CStrecke& schalungsKante, double& dAbstand)
{
    // The crossing is sought in plan, as the boarding usually lies at another height than the
    // member's edge.
    double t = 0.0;
    if (!PlanKreuzung(kante, schalungsKante, t))
        return FALSE;
    const CPunkt richtung = kante.second - kante.first;
    const CPunkt kreuzung = kante.first + t * richtung;
    // A crossing this close to an end of either segment is a touch at a corner, not a cut, and
    // gives no division. The distance is measured in plan, and dAbstand stays unchanged.
    for (const CPunkt* pEnde : {&kante.first, &kante.second, &schalungsKante.first, &schalungsKante.second})
        if (PlanAbstand(kreuzung, *pEnde) <= kKreuzungsAbstand)
            return FALSE;
    // The crossing's height on the edge goes with its plan length, so t measures the edge in 3D.
    dAbstand = t * richtung.Betrag();
    return TRUE;
}

// Moves the point vertically onto the plane of each boarding face and asks whether it lands inside
// the outline. The direction of the move is not tested, so a face below the point counts as well
// as one above it.
BOOL CHobeln::LiegtUnterSchalung(const CPunkt& punkt) const
{
    for (int i = m_Schalungsflaechen.GetUpperBound(); i >= m_Schalungsflaechen.m_nBase; --i)
    {
        const CFlaeche* pFlaeche = m_Schalungsflaechen.GetAt(i);
        const CEbene* pEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
        if (!pEbene)
            continue;
        const CPunkt& normale = pEbene->GetNormale();
        // A vertical face has no point straight above or below to move to, and the division by
        // normale.z would fail.
        if (std::fabs(normale.z) < GeoEps())
            continue;
        // The signed distance over normale.z is the vertical way to the plane: a distance of -0.4
        // with normale.z = 0.8 gives -0.5, so the point moves up by 0.5.
        const CPunkt lot = punkt - (pEbene->Abstand(punkt) / normale.z) * CPunkt(0, 0, 1);
        if (pFlaeche->IsInnen(lot) == 1)
            return TRUE;
    }
    return FALSE;
}

// Cuts the two upper edges where boarding edges cross them in plan and keeps the pieces whose
// middle lies under boarding. The results are appended, so the caller passes an empty list.
void CHobeln::GetHobelintervalle(CHobelIntervalle& intervalle)
{
    // Dropped: the intervals found so far stay; the member is planed there only.
    SwallowExceptions(
        [&]
        {
            if (!m_pHolz || !m_pKoerper)
                ThrowNullPointer();
            CPunkt x, y, z, minimum, maximum;
            m_pHolz->GetRichtungen(x, y, z);
            m_pHolz->HuellKoerper(*m_pKoerper, minimum, maximum);
            const double a = (maximum - minimum).Skalarprodukt(x);
            // The two upper longitudinal edges of the box: at its greatest and at its least y.
            const CPunkt obenMin = minimum + (maximum - minimum).Skalarprodukt(z) * z;
            // Both edges start at the same end of the member and run along x, so distances on one
            // can be merged with distances on the other.
            const CStrecke oberkanten[] = {{maximum - a * x, maximum}, {obenMin, obenMin + a * x}};
            const std::vector<CStrecke> schalung = GetSchalungsKanten_fuer_ein_Holz();
            for (const CStrecke& kante : oberkanten)
            {
                // The ends 0 and a belong to the division. With a = 10 and crossings at 2 and 7
                // the pieces are 0 to 2, 2 to 7 and 7 to 10, tested at 1, 4.5 and 8.5.
                std::vector<double> teilung{0.0, a};
                for (auto it = schalung.rbegin(); it != schalung.rend(); ++it)
                    if (double t = 0.0; GetSchnittAbstand(kante, *it, t))
                        teilung.push_back(t);
                // The crossings come in the order of the boarding edges, while the loop needs
                // neighbours along the member.
                std::sort(teilung.begin(), teilung.end());
                for (std::size_t i = 0; i + 1 < teilung.size(); ++i)
                {
                    const double dVon = teilung[i], dBis = teilung[i + 1];
                    // Two boarding edges crossing at the same spot leave a piece of no length,
                    // whose middle would say nothing.
                    if (dBis - dVon < GeoEps())
                        continue;
                    if (LiegtUnterSchalung(kante.first + (0.5 * (dVon + dBis)) * x))
                        intervalle.push_back({dVon, dBis});
                }
            }
            VereinigeIntervalle(intervalle);
        },
        "Fehler in CHobeln::GetHobelintervalle");
}

// Merges overlapping intervals from the back of the list towards the front, the later one being
// absorbed by the earlier. From {0, 3}, {5, 8}, {2, 6} the last joins the second to {2, 8}, which
// then joins the first to {0, 8}.
void CHobeln::VereinigeIntervalle(CHobelIntervalle& intervalle)
{
    std::vector<bool> aufgegangen(intervalle.size(), false);
    for (std::size_t o = intervalle.size(); o-- > 1;)
        for (std::size_t n = o; n-- > 0;)
        {
            if (aufgegangen[o] || aufgegangen[n])
                continue;
            SHobelIntervall& spaeter = intervalle[o];
            SHobelIntervall& frueher = intervalle[n];
            const double dUeberlapp =
                std::min(spaeter.dBis, frueher.dBis) - std::max(spaeter.dVon, frueher.dVon);
            // Intervals that merely touch, such as 0 to 2 and 2 to 7, stay separate; BehalteEnden
            // sees a gap of 0 between them.
            if (dUeberlapp <= GeoEps())
                continue;
            frueher = {std::min(spaeter.dVon, frueher.dVon), std::max(spaeter.dBis, frueher.dBis)};
            aufgegangen[o] = true;
        }
    // Absorbed intervals are dropped at the end, so the indices stay valid during the merging and
    // the survivors keep their order.
    CHobelIntervalle bleibende;
    for (std::size_t i = 0; i < intervalle.size(); ++i)
        if (!aufgegangen[i])
            bleibende.push_back(intervalle[i]);
    intervalle = std::move(bleibende);
}

// Leaves just the largest gap unplaned and planes through the smaller ones. With a length of 10
// and the intervals 0 to 2, 3 to 4 and 8 to 10, the gap from 4 to 8 is the largest, so 0 to 4 and
// 8 to 10 remain. An empty list stays empty: no boarding means no planing.
void CHobeln::BehalteEnden(CHobelIntervalle& intervalle, double dLaenge)
{
    if (intervalle.empty())
        return;
    // The gaps in list order: before the first interval, between neighbours, after the last.
    struct SLuecke
    {
        double dVon;
        double dBis;
        double Laenge() const { return dBis - dVon; }
    };
    std::vector<SLuecke> luecken{{0.0, intervalle.front().dVon}};
    for (std::size_t i = 0; i + 1 < intervalle.size(); ++i)
        luecken.push_back({intervalle[i].dBis, intervalle[i + 1].dVon});
    luecken.push_back({intervalle.back().dBis, dLaenge});
    // The size stands for "no gap found". Gaps of zero or negative length are passed over, and of
    // two equal gaps the first wins.
    std::size_t nGroesste = luecken.size();
    for (std::size_t i = 0; i < luecken.size(); ++i)
        if (luecken[i].Laenge() > 0.0 &&
            (nGroesste == luecken.size() || luecken[i].Laenge() > luecken[nGroesste].Laenge()))
            nGroesste = i;

    CHobelIntervalle enden;
    // A largest gap at the start leaves one stretch up to the far end, one at the end leaves a
    // stretch from 0, and one in between leaves both ends. Without a gap the whole length is
    // planed.
    if (nGroesste == 0)
        enden.push_back({luecken[0].dBis, dLaenge});
    else if (nGroesste == luecken.size() - 1)
        enden.push_back({0.0, dLaenge - luecken[nGroesste].Laenge()});
    else if (nGroesste < luecken.size())
        enden = {{0.0, luecken[nGroesste].dVon}, {luecken[nGroesste].dBis, dLaenge}};
    else
        enden.push_back({0.0, dLaenge});
    // An end stretch of practically no length is removed, so it yields no machining and gains no
    // allowance.
    std::erase_if(enden, [](const SHobelIntervall& i) { return std::fabs(i.dBis - i.dVon) < GeoEps(); });
    intervalle = std::move(enden);
}

// False means the whole piece is planed and the list is left alone. True means the list decides,
// and an empty one stands for no planing, as when both settings are off.
bool CHobeln::PlanIntervalle(CHobelIntervalle& intervalle)
{
    const SHobelEinstellungen einstellungen = Einstellungen();
    if (einstellungen.bGanzesDach)
        return false;
    if (einstellungen.bUeberstand)
    {
        GetHobelintervalle(intervalle);
        BehalteEnden(intervalle, m_dLaenge);
    }
    return true;
}

// Lengthens a stretch at its inner end. With a length of 10 and an allowance of 0.1, 0 to 2
// becomes 0 to 2.1 and 7 to 10 becomes 6.9 to 10; a stretch near neither end stays as it is.
SHobelIntervall CHobeln::MitZugabe(const SHobelIntervall& intervall) const
{
    const SHobelEinstellungen einstellungen = Einstellungen();
    const double z = m_pHolz->IstPfette() ? einstellungen.dZugabePfetten : einstellungen.dZugabeSparren;
    SHobelIntervall mit = intervall;
    if (mit.dVon < kEndNaehe)
        mit.dBis += z;
    else if (m_dLaenge - mit.dBis < kEndNaehe)
        mit.dVon -= z;
    // Keeps the result on the member: a stretch over the full length of 10 would otherwise end at
    // 10.1.
    mit.dVon = std::max(mit.dVon, 0.0);
    mit.dBis = std::min(mit.dBis, m_dLaenge);
    return mit;
}

void CHobeln::ErzeugeHobelBearbeitungen(CHolz* pHolz)
{
    const CHolzMultiPlane* pGanz = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pGanz)
        return;
    CRefObjectArray<CHolzMultiPlane> teile(1);
    // The bodies put into this list are planned one by one, each with its own box and length.
    pGanz->GetKoerper(LaengsRichtung(*pHolz), teile);
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
    {
        CHolzMultiPlane* pTeil = teile.GetAt(i);
        if (!pTeil || !IstHobelbar(pHolz))
            continue;
        SetzeStueck(pHolz, pTeil);
        CHobelIntervalle intervalle;
        // Planing of the whole piece creates no machining here; GetHobellaenge reports it through
        // its length and record.
        if (!PlanIntervalle(intervalle))
            continue;
        for (auto it = intervalle.rbegin(); it != intervalle.rend(); ++it)
        {
            const SHobelIntervall mit = MitZugabe(*it);
            // The project store and the member hold the planing from here on.
            const CRefPointer<CHobel_AutoBearbeitung> pHobel(
                new CHobel_AutoBearbeitung(*pHolz, mit.dVon, mit.dBis, TRUE));
        }
    }
}

// Returns the planed length of the piece and, if pSaetze is given, appends the machine records for
// it. A missing body or a member that IstHobelbar turns down gives 0 and no record.
double CHobeln::GetHobellaenge(const CHolz* pHolz, CHolzMultiPlane* pKoerper, CMaschinenSaetze* pSaetze,
                               const CString& seiten)
{
    if (!pKoerper || !IstHobelbar(pHolz))
        return 0.0;
    SetzeStueck(pHolz, pKoerper);
    CHobelIntervalle intervalle;
    if (!PlanIntervalle(intervalle))
    {
        // Planing of the whole piece needs no positions, so the record carries the sides alone.
        if (pSaetze)
            pSaetze->emplace_back(new CHobelBearbeitung(seiten));
        return m_dLaenge;
    }
    const CHolzMultiPlane* pGanz = pHolz->GetKoerper();
    // Taken from the member's whole body, not from the piece, and searched for only when records
    // are wanted. At a longest edge of 10, a sum above 9.5 counts as planed end to end.
    const double dLaengsteKante =
        pSaetze && pGanz ? LaengsteLaengsKante(*pGanz, LaengsRichtung(*pHolz)) : 0.0;
    double dSumme = 0.0;
    for (auto it = intervalle.rbegin(); it != intervalle.rend(); ++it)
    {
        const SHobelIntervall mit = MitZugabe(*it);
        // The sum runs on over the stretches, allowances included, so the test below sees the
        // total so far and not the single stretch.
        dSumme += mit.dBis - mit.dVon;
        if (!pSaetze)
            continue;
        // Planed nearly end to end: the machine plans the member without positions.
        if (dLaengsteKante - 0.5 < dSumme)
        {
            auto pSatz = std::make_unique<CHobelBearbeitung>();
            pSatz->SetSeiten(seiten);
            pSaetze->push_back(std::move(pSatz));
        }
        else
            pSaetze->emplace_back(new CHobelBearbeitung(mit.dVon, mit.dBis, seiten));
    }
    return dSumme;
}
