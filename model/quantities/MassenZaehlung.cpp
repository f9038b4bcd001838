// The take-off's counts of fasteners and metal parts: concrete and purlin anchors, rafter nails,
// joist hangers, the bolts of the double ties and the wind-brace straps.
#include "model/carriers/TraegerFlaeche.h"
#include "model/machining/Balkenschuh.h"
#include "model/machining/BalkenschuhBlech.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/Rispenband.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Verbinder.h"
#include "model/machining/ZangenBohrung.h"
#include "model/quantities/MassenHoelzer.h"
#include "model/quantities/Massenermittlung.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/PurlinIds.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
// Added to a measure in metres before it is cut down to whole millimetres, so that a value just
// under a full millimetre, such as 0.03999, still gives 40 and not 39.
constexpr double kMillimeterRundung = 0.00015;

// The member's length, width and height over its whole body; false without one.
bool GanzeMasse(const CHolz& holz, double& dLaenge)
{
    // Width and height are needed only for the call; the caller gets the length alone.
    double dBreite = 0.0;
    double dHoehe = 0.0;
    // The body is tested first, so without one the measuring call is not made and dLaenge keeps
    // the caller's value.
    return holz.GetKoerper() && holz.GetAbmessungen(CHolz::kNurKoerper, dLaenge, dBreite, dHoehe);
}

// The take-off's settings; without a settings record, none: anchors 2 a plate, one every rafter.
CMassenEinstellungen Einstellungen()
{
    const CMassenEinstellungen* pEinstellungen = GetEinstellungen<CMassenEinstellungen>();
    return pEinstellungen ? *pEinstellungen : CMassenEinstellungen();
}

// Goes by the user's designation, not by the member kind that the purlin and rafter tests
// elsewhere use.
bool IstWandpfette(const CHolz& holz)
{
    return holz.GetBenutzerBezeichnung() == IDS_PFETTE_WANDPFETTE;
}

// The bolt a drilling takes: the span of its holes (of both members for a drilled connection)
// along the first hole's direction.
double BolzenLaenge(const CBohrung& bohrung)
{
    std::vector<const CBohrMultiPlane*> loecher;
    const auto sammle = [&](const CRefObjectArray<CBohrMultiPlane>& koerper)
    {
        for (int i = koerper.m_nBase; i <= koerper.GetUpperBound(); ++i)
            if (const CBohrMultiPlane* pLoch = koerper.GetAt(i))
                loecher.push_back(pLoch);
    };
    sammle(bohrung.m_Bohrkoerper);
    // A plain drilling has only its own holes; a drilled connection adds those of the counterpart,
    // so the bolt spans both members.
    if (const auto* pVerbindung = dynamic_cast<const CBohrungsVerbindung*>(&bohrung))
        sammle(pVerbindung->m_Gegenkoerper);
    if (loecher.empty())
        return 0.0;
    const CPunkt anfang = loecher.front()->GetStartPunkt();
    CPunkt richtung = loecher.front()->GetEndPunkt() - anfang;
    // A first hole whose start and end coincide gives no direction to measure along, so the length
    // is 0.
    if (!richtung.Normiere())
        return 0.0;
    // Both limits start at 0 because the first hole's start projects to 0. With a first hole from
    // 0 to 0.06 and a second from 0.10 to 0.16, the result is 0.16, gap included; a hole running
    // the other way to -0.06 lowers dVon instead.
    double dVon = 0.0;
    double dBis = 0.0;
    for (const CBohrMultiPlane* pLoch : loecher)
        for (const CPunkt& punkt : {pLoch->GetStartPunkt(), pLoch->GetEndPunkt()})
        {
            const double d = (punkt - anfang).Skalarprodukt(richtung);
            dVon = std::min(dVon, d);
            dBis = std::max(dBis, d);
        }
    return dBis - dVon;
}

// The drillings the member holds, each once, in the order first met.
void SammleBohrungen(CBearbeitetesHolz* pHolz, std::vector<const CBohrung*>& bohrungen,
                     std::set<const CBohrung*>& gesehen)
{
    if (!pHolz)
        return;
    // The set only answers whether a drilling was met before; the vector keeps the order. The
    // caller passes the same pair to every call, which removes duplicates across members too. The
    // null test must precede the insert, or other machinings would enter the set.
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (const auto* pBohrung =
                dynamic_cast<const CBohrung*>(static_cast<CBaseBearbeitung*>(pBearbeitung));
            pBohrung && gesehen.insert(pBohrung).second)
            bohrungen.push_back(pBohrung);
}
} // namespace

// One anchor per full spacing plus one for the start, but at least two: 5 m at 1.5 m gives 3 + 1 =
// 4, and 1 m at 1.5 m gives 1, raised to 2. A spacing of 0 or less also yields 2 and avoids the
// division.
int CMassenermittlung::BetonankerFuerLaenge(double laenge, double abstand)
{
    if (abstand <= 0.0)
        return 2;
    return std::max(2, static_cast<int>(laenge / abstand) + 1);
}

// Whole division plus one: 10 rafters at 3 per anchor give 3 + 1 = 4, and no rafters still give 1.
// A ratio below 1 is taken as 1, which also rules out dividing by zero.
int CMassenermittlung::PfettenankerFuerSparren(int sparren, int sparrenProAnker)
{
    return sparren / std::max(1, sparrenProAnker) + 1;
}

void CMassenermittlung::ZaehleBetonanker(int& anzahl)
{
    anzahl = 0;
    const double dAbstand = Einstellungen().m_ME_Betonanker;
    FuerHoelzer(CQueryExpressionPTR(),
                [&](const CHolz& holz)
                {
                    if (double dLaenge = 0.0; IstWandpfette(holz) && GanzeMasse(holz, dLaenge))
                        anzahl += BetonankerFuerLaenge(dLaenge, dAbstand);
                });
}

// Reports either the placed anchors or an estimate, not both: as soon as one anchor is placed,
// geschaetzt stays 0.
void CMassenermittlung::ZaehlePfettenanker(int& gesetzt, int& geschaetzt)
{
    gesetzt = geschaetzt = 0;
    gesetzt = CTypIter<CSparrenpfettenanker>().Count();
    if (gesetzt != 0)
        return;
    const int nSparrenProAnker = Einstellungen().m_ME_SparrenproAnker;
    // The rafters are gathered in a first pass, so that each wall purlin in the second can be
    // compared with all of them. The pointers are borrowed and serve only within this call.
    std::vector<const CHolz*> sparren;
    FuerHoelzer(CQueryExpressionPTR(),
                [&](const CHolz& holz)
                {
                    if (holz.GetBezeichnungsId() == IDS_KIND_RAFTER)
                        sparren.push_back(&holz);
                });
    FuerHoelzer(CQueryExpressionPTR(),
                [&](const CHolz& holz)
                {
                    if (!IstWandpfette(holz))
                        return;
                    // Touching is judged by overlapping bounding boxes, not by the exact bodies.
                    const auto nBeruehrt = std::count_if(
                        sparren.begin(), sparren.end(),
                        [&](const CHolz* pSparren) { return holz.HuellQuaderUeberschneidung(*pSparren); });
                    geschaetzt += PfettenankerFuerSparren(static_cast<int>(nBeruehrt), nSparrenProAnker);
                });
}

// Counts the crossings of rafters and purlins: 20 rafters that each overlap 3 purlins give 60.
// With art 1 only rafters planed over their full length take part.
void CMassenermittlung::ZaehleSparrennaegel(int& anzahl, int art)
{
    anzahl = 0;
    std::vector<const CHolz*> pfetten;
    FuerHoelzer(CQueryExpressionPTR(),
                [&](const CHolz& holz)
                {
                    if (holz.GetBezeichnungsId() == IDS_KIND_PURLIN)
                        pfetten.push_back(&holz);
                });
    FuerHoelzer(CQueryExpressionPTR(),
                [&](const CHolz& holz)
                {
                    double dLaenge = 0.0;
                    if (holz.GetBezeichnungsId() != IDS_KIND_RAFTER || !GanzeMasse(holz, dLaenge))
                        return;
                    // The body may be dereferenced because GanzeMasse has already returned false
                    // for a member without one. GeoEps keeps a tiny difference in length from
                    // excluding a fully planed rafter.
                    if (art == 1 && Hobellaenge(holz, *holz.GetKoerper()) < dLaenge - GeoEps())
                        return;
                    anzahl += static_cast<int>(std::count_if(
                        pfetten.begin(), pfetten.end(),
                        [&](const CHolz* pPfette) { return holz.HuellQuaderUeberschneidung(*pPfette); }));
                });
}

void CMassenermittlung::ZaehleBalkenschuhe(int anzahl[SMassenSummen::kBalkenschuhTypen])
{
    std::fill(anzahl, anzahl + SMassenSummen::kBalkenschuhTypen, 0);
    CTypIter<CBalkenschuh> schuhe;
    // A hanger without a plate, or with a form type outside 0 to 2, is left out; the range test
    // also guards the array index.
    for (const CBalkenschuh* pSchuh = schuhe.GetNext(); pSchuh; pSchuh = schuhe.GetNext())
        if (const CBalkenschuh_Blech* pBlech = pSchuh->GetBlech())
            if (const int nTyp = pBlech->m_Formtyp; nTyp >= 0 && nTyp < SMassenSummen::kBalkenschuhTypen)
                ++anzahl[nTyp];
}

void CMassenermittlung::AddBolzen(CBolzenSaetze& bolzen, double laenge)
{
    // Lengths are compared exactly, with no tolerance, so 0.2 and 0.2001 get separate records. The
    // search is linear and does not need the records to be sorted.
    const auto satz = std::find_if(bolzen.begin(), bolzen.end(),
                                   [&](const SBolzenSatz& vorhanden) { return vorhanden.dLaenge == laenge; });
    if (satz != bolzen.end())
        ++satz->nAnzahl;
    else
        bolzen.push_back({laenge, 1});
}

void CMassenermittlung::SortiereBolzen(CBolzenSaetze& bolzen)
{
    std::stable_sort(bolzen.begin(), bolzen.end(),
                     [](const SBolzenSatz& a, const SBolzenSatz& b) { return a.dLaenge < b.dLaenge; });
}

// Runs from members to their tie connections, from those to both joined members, and from there to
// the drillings. Only when all drillings are gathered are they measured, grouped by length and
// sorted.
void CMassenermittlung::SammleBolzen(CBolzenSaetze& bolzen)
{
    bolzen.clear();
    std::vector<const CBohrung*> bohrungen;
    std::set<const CBohrung*> gesehen;
    FuerHoelzer(
        CQueryExpressionPTR(),
        [&](const CHolz& holz)
        {
            const UINT nArt = holz.GetBezeichnungsId();
            const bool bSparren = nArt == IDS_KIND_RAFTER;
            if (!bSparren && nArt != IDS_KIND_RIDGE_CLEAT && nArt != IDS_KIND_DOUBLE_TIE)
                return;
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            {
                // A rafter is asked for its CZangenSparrenBohrung machinings, a ridge cleat or
                // double tie for CZangenPfetteBohrung ones.
                const bool bBolzen = bSparren ? pBearbeitung->IsKindOf(RUNTIME_CLASS(CZangenSparrenBohrung))
                                              : pBearbeitung->IsKindOf(RUNTIME_CLASS(CZangenPfetteBohrung));
                if (!bBolzen)
                    continue;
                // Takes every drilling the two members hold, not just those of this connection.
                // The same member can be reached through several connections, so gesehen is needed
                // to keep its bolts from being counted again.
                SammleBohrungen(pBearbeitung->GetErstesHolz(), bohrungen, gesehen);
                SammleBohrungen(pBearbeitung->GetZweitesHolz(), bohrungen, gesehen);
            }
        });
    for (const CBohrung* pBohrung : bohrungen)
        AddBolzen(bolzen, BolzenLaenge(*pBohrung));
    SortiereBolzen(bolzen);
}

// Builds the key from the two cross measures in whole millimetres: 0.04 and 0.002 become 40.15 and
// 2.15, cut to "40 * 2". Straps that differ by less than the cut can therefore share a key.
CString CMassenermittlung::RispenbandSchluessel(double dy, double dz)
{
    CString schluessel;
    schluessel.Format("%ld * %ld", static_cast<long>((dy + kMillimeterRundung) * 1000),
                      static_cast<long>((dz + kMillimeterRundung) * 1000));
    return schluessel;
}

void CMassenermittlung::SammleRispenbaender(CMEEintragArray& zeilen, int einzeln)
{
    zeilen.LoescheAlle();
    CTypIter<CRispenband> baender;
    for (const CRispenband* pBand = baender.GetNext(); pBand; pBand = baender.GetNext())
    {
        const CBlechMultiPlane* pKoerper = pBand->GetBlechKoerper();
        const CTraegerFlaeche* pBezug = pBand->GetTraegerFlaeche();
        CPunkt anfang;
        CPunkt ende;
        // A strap lacking its body, reference plane, normal or run cannot be measured and gets no
        // row.
        if (!pKoerper || !pBezug || !pBezug->GetNormale() || !pBand->GetStrecke(anfang, ende))
            continue;
        CPunkt x = ende - anfang;
        if (x.Betrag() > GeoEps())
            x.Normiere();
        // The strap's frame: along it, across it in the reference plane, and square to that plane.
        CPunkt y = pBezug->GetNormale()->Kreuzprodukt(x);
        // The cross product vanishes when the strap runs along the plane's normal or has no
        // length; without a second axis there is no frame, so the strap is skipped.
        if (!y.Normiere())
            continue;
        // x and y are unit vectors at right angles, so z already has length 1.
        const CPunkt z = x.Kreuzprodukt(y);
        CPunkt minimum;
        CPunkt maximum;
        pKoerper->HuellKoerper(minimum, maximum, x, y, z);
        // The diagonal of the box is projected on each axis in turn, which gives the strap's
        // measures in its own frame however it lies in the building.
        const CPunkt ausdehnung = maximum - minimum;
        const double dLaenge = std::fabs(ausdehnung.Skalarprodukt(x));
        const double dy = std::fabs(ausdehnung.Skalarprodukt(y));
        const double dz = std::fabs(ausdehnung.Skalarprodukt(z));
        const CString schluessel = RispenbandSchluessel(dy, dz);
        // Both branches pass the same measures and key; einzeln only decides which way the row is
        // entered.
        if (einzeln)
            zeilen.AddLaengeVolumenEinzeln(dLaenge, dy, dz, schluessel);
        else
            zeilen.AddLaengeVolumen(dLaenge, dy, dz, schluessel);
    }
}
