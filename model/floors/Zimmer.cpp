/*
 * Matches stored rooms to regions computed afresh from the walls, so that each build-up finds its
 * place again after the plan changes. A room does not record its storey; it is derived from the
 * region of its build-up. ZimmerAktualisieren resets the assignment marks, takes the holes in the
 * wall outlines as regions, scores them against the old regions and moves the floor build-up of
 * the best room over. Sub-floor build-ups and linings have searches of their own on the same
 * score. The marks are bits in one field, shared by these steps.
 */
#include "model/floors/Zimmer.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaechenKantenVersatz.h"
#include "geometry/curves/Kurve.h"
#include "model/floors/BodenSchichten.h"

#include <limits>

IMPLEMENT_SERIAL(CZimmer, CDataBaseObject, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kZimmerVersion = 2;
// Scores at most this match a floor build-up.
constexpr double kBodenSchwelle = 5.5;
// Scores at most this match a sub-floor build-up; a lining needs one strictly below it.
constexpr double kUnterbauSchwelle = 5.0;
constexpr double kDachUnterbauSchwelle = 5.0;
// Searches start from this score: a region beyond it never matches.
constexpr double kKeinAbstand = 1e6;

CBodenaufbau_Wahl_Traegerflaeche* BereichVon(const CBereichsAufbau* pAufbau)
{
    return pAufbau ? pAufbau->GetBereich() : nullptr;
}

// The room with the lowest score of the region its build-up lies on, from kKeinAbstand on, the
// first of equal ones; with the score.
template <class Bereich, class Bewertung>
std::pair<CZimmer*, double> BestesZimmer(const std::vector<CZimmer*>& zimmer, Bereich bereichVon,
                                         Bewertung bewerte)
{
    // With no candidate the room stays null and the score 1e6, which is above the thresholds used
    // here.
    std::pair<CZimmer*, double> bestes{nullptr, kKeinAbstand};
    for (CZimmer* pZimmer : zimmer)
        if (const CFlaeche* pBereich = bereichVon(*pZimmer))
            if (const double dAbstand = bewerte(*pBereich); dAbstand < bestes.second)
                bestes = {pZimmer, dAbstand};
    return bestes;
}
} // namespace

CZimmer::CZimmer(CBodenaufbauschichten* pBodenaufbau) : m_pBodenaufbau(pBodenaufbau) {}

CZimmer::CZimmer(CUnterbauschichten* pUnterbau) : m_pUnterbau(pUnterbau) {}

CZimmer::CZimmer(CDachunterbauschichten* pDachUnterbau)
{
    m_DachUnterbauten.Add(pDachUnterbau);
}

void CZimmer::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kZimmerVersion, 1);
    // The linings came with version 2 and precede the two pointers in the archive, so this order
    // must stay the same for reading and storing.
    if (wVersion >= 2)
        m_DachUnterbauten.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_pBodenaufbau << m_pUnterbau;
        return;
    }
    ar >> m_pBodenaufbau >> m_pUnterbau;
    // The assignment mark is not stored; a room that was read starts as new.
    m_nZuordnung = kNeu;
}

BOOL CZimmer::HatAufbau() const
{
    return m_pBodenaufbau || m_pUnterbau || m_DachUnterbauten.GetSize() > 0;
}

// The floor build-up decides before the sub-floor build-up, and linings count only when both are
// missing. There is no falling back: a floor build-up without a region throws even if the
// sub-floor build-up has one. A lining answers with the storey its region came from, the others
// with the storey served.
CGeschoss* CZimmer::GetGeschoss() const
{
    const CBodenaufbau_Wahl_Traegerflaeche* pBereich = nullptr;
    if (m_pBodenaufbau || m_pUnterbau)
        pBereich = BereichVon(m_pBodenaufbau ? static_cast<CBereichsAufbau*>(m_pBodenaufbau)
                                             : static_cast<CBereichsAufbau*>(m_pUnterbau));
    else if (m_DachUnterbauten.GetSize() > 0)
    {
        pBereich = BereichVon(m_DachUnterbauten.GetAt(m_DachUnterbauten.m_nBase));
        if (pBereich)
            return pBereich->m_pHerkunft;
    }
    if (!pBereich)
        ThrowNullPointer();
    return pBereich->m_pGeschoss;
}

std::vector<CPunkt> BereichsEcken(const CFlaeche& bereich)
{
    return AussenkurvenEcken(bereich);
}

// Scores how far two outlines differ, 0 being identical. The region is moved so that the corner
// means coincide; then the squared distance from each of its corners to the nearest polygon corner
// is summed and the length of the move added. A square shifted by 3 scores 0 + 3 = 3, within the
// floor threshold of 5.5; shifted by 6 it fails.
double FormAbstand(const CFlaeche& bereich, const std::vector<CPunkt>& polygon)
{
    const std::vector<CPunkt> ecken = BereichsEcken(bereich);
    if (ecken.empty() || polygon.empty())
        return std::numeric_limits<double>::max();
    // This is the mean of the corners, not the centre of area: a square from 0 to 4 with an extra
    // corner at (2, 0) has its mean at (2, 1.6).
    const auto mitte = [](const std::vector<CPunkt>& punkte)
    {
        CPunkt summe(0.0, 0.0, 0.0);
        for (const CPunkt& p : punkte)
            summe = summe + p;
        return (1.0 / static_cast<double>(punkte.size())) * summe;
    };
    const CPunkt verschiebung = mitte(polygon) - mitte(ecken);
    double dSumme = 0.0;
    for (const CPunkt& ecke : ecken)
    {
        const CPunkt verschoben = ecke + verschiebung;
        double dKleinster = 1e7;
        for (const CPunkt& p : polygon)
        {
            const CPunkt d = verschoben - p;
            dKleinster = std::min(dKleinster, d.x * d.x + d.y * d.y + d.z * d.z);
        }
        dSumme += dKleinster;
    }
    double dAbstand = dSumme + verschiebung.Betrag();
    // The score is not symmetric. Four region corners against a polygon of six cost 2000 extra,
    // while surplus corners of the region cost only their distances, so the order of the arguments
    // matters.
    if (ecken.size() < polygon.size())
        dAbstand += 1000.0 * static_cast<double>(polygon.size() - ecken.size());
    return dAbstand;
}

// A null storey yields every room, including those without a build-up; a given storey yields only
// rooms whose build-up leads to it. Without a database the list is empty.
std::vector<CZimmer*> GetZimmer(const CGeschoss* pGeschoss)
{
    std::vector<CZimmer*> zimmer;
    if (!GetDataBase())
        return zimmer;
    CSimpleIter iter(RUNTIME_CLASS(CZimmer), TRUE, CQueryExpressionPTR());
    for (CRefObject* p = iter.GetNext(); p; p = iter.GetNext())
    {
        auto* pZimmer = static_cast<CZimmer*>(p);
        if (!pGeschoss)
            zimmer.push_back(pZimmer);
        else if (pZimmer->HatAufbau())
        {
            // A room whose build-up lost its region belongs to no storey.
            CGeschoss* pSein = nullptr;
            try
            {
                pSein = pZimmer->GetGeschoss();
            }
            catch (CNullPointerException* e)
            {
                // The exception is caught by pointer, so the handler has to delete it.
                e->Delete();
            }
            if (pSein == pGeschoss)
                zimmer.push_back(pZimmer);
        }
    }
    return zimmer;
}

void ZuordnungZuruecksetzen(int nWert, const CGeschoss* pGeschoss)
{
    for (CZimmer* pZimmer : GetZimmer(pGeschoss))
        pZimmer->m_nZuordnung = nWert;
    // Rooms without a build-up are missing from a storey's list, hence this pass over all rooms.
    // It must come second, because with a null storey the first pass gives them nWert as well.
    for (CZimmer* pZimmer : GetZimmer(nullptr))
        if (!pZimmer->HatAufbau())
            pZimmer->m_nZuordnung = CZimmer::kOhneAufbau;
}

CZimmer* FindeZimmerFuerBoden(const std::vector<CPunkt>& polygon, double dSchwelle)
{
    const auto [pZimmer, dAbstand] = BestesZimmer(
        GetZimmer(nullptr), [](const CZimmer& z) { return BereichVon(z.m_pBodenaufbau); },
        [&](const CFlaeche& bereich) { return FormAbstand(bereich, polygon); });
    return dAbstand <= dSchwelle ? pZimmer : nullptr;
}

CZimmer* FindeZimmerFuerUnterbau(const CBodenaufbau_Wahl_Traegerflaeche& bereich)
{
    const std::vector<CPunkt> umriss = BereichsEcken(bereich);
    const auto [pZimmer, dAbstand] = BestesZimmer(
        GetZimmer(nullptr),
        [&](const CZimmer& z) -> const CFlaeche*
        {
            const CBodenaufbau_Wahl_Traegerflaeche* pSein = BereichVon(z.m_pUnterbau);
            // Only rooms serving the same storey compete. The old region is the one being scored,
            // so the penalty applies when it has fewer corners than the new one.
            return pSein && pSein->m_pGeschoss == bereich.m_pGeschoss ? pSein : nullptr;
        },
        [&](const CFlaeche& sein) { return FormAbstand(sein, umriss); });
    return dAbstand <= kUnterbauSchwelle ? pZimmer : nullptr;
}

// Pairs linings and regions greedily: each pass takes the best pair still free. Regions that found
// a lining are erased from the caller's vector, so what remains there is unmatched.
void DachUnterbautenZuordnen(std::vector<CBodenaufbau_Wahl_Traegerflaeche*>& bereiche,
                             const CGeschoss* pGeschoss)
{
    struct Eintrag
    {
        CZimmer* pZimmer;
        CDachunterbauschichten* pAufbau;
        int nMarke = 0;
    };
    std::vector<Eintrag> eintraege;
    for (CZimmer* pZimmer : GetZimmer(pGeschoss))
    {
        Feld_Ptr_1<CDachunterbauschichten>& unterbauten = pZimmer->m_DachUnterbauten;
        // Empty entries are removed from the end, so that no index still to be visited shifts.
        for (int i = unterbauten.GetUpperBound(); i >= unterbauten.m_nBase; --i)
            if (!unterbauten.GetAt(i))
                unterbauten.RemoveAt(i);
        for (int i = unterbauten.m_nBase; i <= unterbauten.GetUpperBound(); ++i)
            eintraege.push_back({pZimmer, unterbauten.GetAt(i)});
    }
    for (int nDurchgang = 1; nDurchgang <= static_cast<int>(eintraege.size()) && !bereiche.empty();
         ++nDurchgang)
    {
        double dBester = kKeinAbstand;
        std::size_t nBereich = 0;
        // The pointer into the vector stays valid because no entries are added during the passes.
        Eintrag* pBester = nullptr;
        for (std::size_t b = 0; b < bereiche.size(); ++b)
        {
            for (Eintrag& eintrag : eintraege)
                if (const CFlaeche* pAlt = BereichVon(eintrag.pAufbau); pAlt && eintrag.nMarke == 0)
                    if (const double dAbstand = FormAbstand(*bereiche[b], BereichsEcken(*pAlt));
                        dAbstand < dBester)
                        dBester = dAbstand, nBereich = b, pBester = &eintrag;
        }
        // If even the best pair misses the threshold, all others do too, so the passes end here.
        if (!pBester || !(dBester < kDachUnterbauSchwelle))
            break;
        // Passes count from 1, so a marked entry differs from 0 and is not paired again, although
        // its lining now has a region that would fit perfectly.
        pBester->nMarke = nDurchgang;
        pBester->pAufbau->SetBereich(bereiche[nBereich]);
        bereiche.erase(bereiche.begin() + static_cast<std::ptrdiff_t>(nBereich));
    }
    // Every room that has linings is marked, also when none of them found a new region; such
    // linings keep their old one.
    for (const Eintrag& eintrag : eintraege)
        eintrag.pZimmer->m_nZuordnung |= CZimmer::kDachUnterbautenZugeordnet;
}

CZimmer* FindeZimmerZuFlaeche(const CBodenaufbau_Wahl_Traegerflaeche& bereich)
{
    const CKurve* pKurve = bereich.GetAussenKurve();
    if (!pKurve || pKurve->GetAnzahlKanten() == 0)
        return nullptr;
    const CObjKante& kante = *pKurve->GetKante(1);
    const CPunkt a = *kante.GetAnfangsPunkt(), b = *kante.GetEndPunkt();
    CPunkt richtung = b - a;
    const double dLaenge = richtung.Betrag();
    // An edge without length has no direction, and dividing by it below would fail.
    if (dLaenge <= 0.0)
        return nullptr;
    richtung = (1.0 / dLaenge) * richtung;
    // The up axis crossed with the edge's direction: its left normal.
    const CPunkt links(-richtung.y, richtung.x, 0.0);
    // The test point lies 0.1 to the left of the middle of the first edge, which is inside for a
    // counter-clockwise outline. The edge from (0, 0) to (4, 0) gives (2, 0.1).
    const CPunkt probe = 0.5 * (a + b) + 0.1 * links;
    for (CZimmer* pZimmer : GetZimmer(bereich.m_pGeschoss))
    {
        const CBodenaufbau_Wahl_Traegerflaeche* pSein = BereichVon(pZimmer->m_pBodenaufbau);
        if (!pSein || !pSein->GetEbene())
            continue;
        CPunkt p = probe;
        pSein->GetEbene()->ProjiziereSenkrecht(p);
        if (pSein->IsInnen(p) == 1)
            return pZimmer;
    }
    return nullptr;
}

std::vector<CRefPointer<CBodenaufbau_Wahl_Traegerflaeche>> ZimmerFlaechenBestimmen(CGeschoss& geschoss)
{
    std::vector<CRefPointer<CBodenaufbau_Wahl_Traegerflaeche>> bereiche;
    for (const CFlaeche* pFlaeche : geschoss.GetWandFlaechenUmrisse(CGeschoss::kMitInnenwaenden))
        for (int k = 2; k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            // Curve 1 is the outer outline; the holes from curve 2 on are the spaces the walls
            // enclose. The start point of each edge gives every corner of the closed curve once.
            const CKurve& loch = *pFlaeche->GetKurve(k);
            std::vector<CPunkt> ecken;
            for (int j = 1; j <= loch.GetAnzahlKanten(); ++j)
                ecken.push_back(*loch.GetKante(j)->GetAnfangsPunkt());
            CRefPointer<CBodenaufbau_Wahl_Traegerflaeche> pBereich(
                new CBodenaufbau_Wahl_Traegerflaeche(&geschoss, &geschoss));
            if (pBereich->SetPunkteArray(ecken.data(), static_cast<int>(ecken.size()), true, true, 0))
                bereiche.push_back(pBereich);
        }
    return bereiche;
}

void ZimmerAktualisieren(CGeschoss& geschoss)
{
    ZuordnungZuruecksetzen(0, &geschoss);
    for (const auto& pBereich : ZimmerFlaechenBestimmen(geschoss))
    {
        CZimmer* pZimmer = FindeZimmerFuerBoden(BereichsEcken(*pBereich), kBodenSchwelle);
        // A region whose best room is already taken goes without; the second best is not tried. No
        // room is created here.
        if (!pZimmer || (pZimmer->m_nZuordnung & CZimmer::kBodenZugeordnet))
            continue;
        // The floor build-up cannot be null, since the search only returns rooms whose floor
        // build-up has a region.
        pZimmer->m_pBodenaufbau->SetBereich(pBereich);
        pZimmer->m_nZuordnung |= CZimmer::kBodenZugeordnet;
    }
}
