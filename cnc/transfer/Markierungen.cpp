// The marking records of a member piece: the markers and inscriptions placed on it, and where
// rafters, hip rafters, collar ties, ridge cleats and walls cross it. Markers and inscriptions are
// appended as they are; the crossing marks only when no equal marking is there yet.
#include "cnc/records/MaschinenMarker.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/iter/SimpleIter.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/HausGrundMarker.h"
#include "model/machining/Holzbeschriftung.h"
#include "model/machining/Marker.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <cmath>

namespace
{
// The long side a marking line lies on, from its middle: the first side within 10·eps of it, or 0
// for a line inside the cross-section.
int MarkierungsSeite(const CPunkt& mitte, double dBreite, double dHoehe)
{
    // The sides are tried in a fixed order, so a line on an arris goes to the first that fits: a
    // middle at y = 0, z = 0 is kRechts, not kUnten. With breadth 0.10 and height 0.20, a middle
    // at y = 0.05, z = 0.20 fails the first three tests and gives kOben.
    const double t = 10.0 * GeoEps();
    if (mitte.y < t)
        return CMaschinenBearbeitung::kRechts;
    if (mitte.z < t)
        return CMaschinenBearbeitung::kUnten;
    if (dBreite - mitte.y < t)
        return CMaschinenBearbeitung::kLinks;
    if (dHoehe - mitte.z < t)
        return CMaschinenBearbeitung::kOben;
    return 0;
}

// A marking record on the line p–q of the member frame, measured back from its end along the
// member; null when the line lies outside the member's length or on no long side.
std::unique_ptr<CMaschinenMarker> MarkierungAufLinie(CPunkt p, CPunkt q, const CMaschinenUebergabe& uebergabe)
{
    // The lines below need p at the smaller x and q at the greater: the length q.x - p.x must not
    // turn negative, and the mark is measured back from q. The callers may therefore pass the two
    // points in either order.
    OrdnePunkte(CPunkt(1.0, 0.0, 0.0), p, q);
    // Only a line wholly beyond an end is dropped; one that overlaps an end is kept unclipped. On
    // a member of length 5.0, a line from 4.8 to 5.3 gives position 5.3 and length 0.5.
    if (q.x < 0.0 || p.x > uebergabe.GetLaenge())
        return nullptr;
    const int nSeite = MarkierungsSeite(0.5 * (p + q), uebergabe.GetBreite(), uebergabe.GetHoehe());
    if (nSeite == 0)
        return nullptr;
    auto pSatz = std::make_unique<CMaschinenMarker>();
    pSatz->m_nSeite = nSeite;
    pSatz->m_Position = q;
    pSatz->m_dLaenge = q.x - p.x;
    return pSatz;
}
} // namespace

// FALSE means that nothing was appended: no record list, a marker without points, or a line
// MarkierungAufLinie rejects. The points must go through InHolzSystem first, because the side and
// length tests work in the member frame.
BOOL CMaschinenUebergabe::MarkerUebernehmen(const CMarker& marker)
{
    CPunkt p;
    CPunkt q;
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe || !marker.GetMarkerPunkte(p, q))
        return FALSE;
    std::unique_ptr<CMaschinenMarker> pSatz = MarkierungAufLinie(InHolzSystem(p), InHolzSystem(q), *this);
    if (!pSatz)
        return FALSE;
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

// The reference edge only decides the side and the place of the inscription; the length comes from
// the inscription itself. An edge that lies on no long side, or beyond the member, makes no record
// and returns FALSE.
BOOL CMaschinenUebergabe::BeschriftungUebernehmen(const CHolzbeschriftung& beschriftung)
{
    const CObjKante* pKante = beschriftung.GetBezugskante();
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe || !pKante || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
        return FALSE;
    std::unique_ptr<CMaschinenMarker> pSatz = MarkierungAufLinie(InHolzSystem(*pKante->GetAnfangsPunkt()),
                                                                 InHolzSystem(*pKante->GetEndPunkt()), *this);
    if (!pSatz)
        return FALSE;
    const double dLaenge = beschriftung.m_Markerlaenge.m_Value;
    // The position is the end a mark runs back from, so an inscription that starts at the edge's
    // end must be moved on by its own length. With that end at x = 2.0 and a length of 0.3 it
    // covers 2.0 to 2.3 for kAnfang, and 1.7 to 2.0 otherwise.
    if (beschriftung.m_Kopf.m_Value == CMaschinenBearbeitung::kAnfang)
        pSatz->m_Position.x += dLaenge;
    // Replaces the edge length that MarkierungAufLinie has entered.
    pSatz->m_dLaenge = dLaenge;
    pSatz->m_strText = beschriftung.m_Text.GetString();
    pSatz->m_nIndex1 = beschriftung.m_Markerwert1.m_Value;
    pSatz->m_nIndex2 = beschriftung.m_Ausrichtung.m_Value;
    // The record keeps the value as a whole number.
    pSatz->m_nWert = static_cast<int>(std::lround(beschriftung.m_Markerwert2.m_Value));
    pSatz->m_nWert2 = beschriftung.m_Markerwert3.m_Value;
    pSatz->m_bSchalter = beschriftung.m_Markerschalter.m_Value != 0 ? 1 : 0;
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

// Takes ownership in every case: a marker that equals one in the list is destroyed on return, and
// the earlier one stays. Fill in the side, position, length, angle and text before the call, since
// the comparison reads them here.
void CMaschinenUebergabe::FuegeMarkerHinzu(std::unique_ptr<CMaschinenMarker> pMarker)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe || !pMarker)
        return;
    // The list holds records of other kinds too; the cast passes over them.
    for (const std::unique_ptr<CMaschinenBearbeitung>& pSatz : *pListe)
        if (const auto* pVorhanden = dynamic_cast<const CMaschinenMarker*>(pSatz.get());
            pVorhanden && GleicheMarker(*pVorhanden, *pMarker))
            return;
    pListe->push_back(std::move(pMarker));
}

// Two marks are equal when side, x, length, first angle and text agree. The y and z of the
// position, the indexes and the values are not compared, so a mark that differs only in those is
// dropped by FuegeMarkerHinzu.
BOOL CMaschinenUebergabe::GleicheMarker(const CMaschinenMarker& a, const CMaschinenMarker& b)
{
    // One tolerance serves lengths and, after RadToDeg, degrees. Marks at x = 1.2000 and 1.2004
    // count as equal, marks at 1.200 and 1.202 do not.
    constexpr double kSpiel = 0.001;
    return a.m_nSeite == b.m_nSeite && std::fabs(a.m_Position.x - b.m_Position.x) < kSpiel &&
           std::fabs(a.m_dLaenge - b.m_dLaenge) < kSpiel &&
           std::fabs(RadToDeg(a.m_dWinkel1) - RadToDeg(b.m_dWinkel1)) < kSpiel && a.m_strText == b.m_strText;
}

namespace
{
// The plane of the body's first face of the kind; null when it has none.
const CEbene* ErsteEbene(const CHolzMultiPlane& koerper, int nArt)
{
    // Faces are numbered from 1. A face of the right kind without a plane is passed over, and the
    // search goes on to the next.
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (const CHolzFlaeche* pFlaeche = koerper.GetFlaeche(i);
            pFlaeche && pFlaeche->GetFlaechenArt() == nArt && pFlaeche->GetEbene())
            return pFlaeche->GetEbene();
    return nullptr;
}

// The angle of another member's axis (machine frame) to the member, the axis turned upwards first.
double AchsWinkel(CPunkt achse)
{
    // Only y and z change sign, which is a half turn about the member's own axis; x keeps its
    // sign. An axis (0.6, 0.48, -0.64) becomes (0.6, -0.48, 0.64).
    if (achse.z < 0.0)
    {
        achse.y = -achse.y;
        achse.z = -achse.z;
    }
    return CPunkt(1.0, 0.0, 0.0, FALSE).GetWinkel(achse);
}
} // namespace

// Brings the three planes into the member frame before intersecting them, so that the x of the
// point is the distance along the member and callers can hold it against 0 and m_dLaenge. FALSE
// means the planes do not meet in one point, and callers then make no mark.
BOOL CMaschinenUebergabe::DreiEbenenImHolz(CPunkt& punkt, const CEbene& a, const CEbene& b,
                                           const CEbene& c) const
{
    CEbene a1;
    CEbene b1;
    CEbene c1;
    return SchnittpunktDreiEbenen(punkt, EbeneInHolzsystem(a1, a), EbeneInHolzsystem(b1, b),
                                  EbeneInHolzsystem(c1, c));
}

// Each mark is the common point of three planes: the member's top, one of its kMinusY faces and a
// side face of the hip rafter. A hip rafter thus gives up to two marks for each kMinusY face and
// each pair of its sides. Where several faces lie in one plane the same point comes out again, and
// FuegeMarkerHinzu keeps one.
void CMaschinenUebergabe::GratsparrenMarkierungen()
{
    if (!m_pAktuellerKoerper || !m_pAktuellesHolz)
        return;
    const CEbene* pOben = ErsteEbene(*m_pAktuellerKoerper, CHolzFlaeche::kOben);
    if (!pOben)
        return;
    CTypIter<CHolz> hoelzer;
    for (CHolz* pGrat = hoelzer.GetNext(); pGrat; pGrat = hoelzer.GetNext())
    {
        if (pGrat == m_pAktuellesHolz || pGrat->GetBezeichnungsId() != IDS_KIND_HIP_RAFTER ||
            !KoerperUeberschneidenSich(pGrat->GetKoerper(), m_pAktuellerKoerper, 0.0))
            continue;
        CPunkt x;
        CPunkt y;
        CPunkt z;
        pGrat->GetRichtungen(x, y, z);
        // The angle depends on the hip rafter's axis alone, so it is computed once and shared by
        // all its marks.
        const double dWinkel = AchsWinkel(RichtungImHolzSystem(x));
        const CHolzMultiPlane& grat = *pGrat->GetKoerper();
        // Where each side of the current member's top meets each side face of the hip rafter.
        for (int i = 1; i <= m_pAktuellerKoerper->GetAnzahlFlaechen(); ++i)
        {
            const CHolzFlaeche* pSeite = m_pAktuellerKoerper->GetFlaeche(i);
            if (!pSeite || pSeite->GetFlaechenArt() != CHolzFlaeche::kMinusY || !pSeite->GetEbene())
                continue;
            for (const int nArt : {CHolzFlaeche::kMinusY, CHolzFlaeche::kPlusY})
                for (int j = 1; j <= grat.GetAnzahlFlaechen(); ++j)
                {
                    const CHolzFlaeche* pGratSeite = grat.GetFlaeche(j);
                    CPunkt p;
                    if (!pGratSeite || pGratSeite->GetFlaechenArt() != nArt || !pGratSeite->GetEbene() ||
                        !DreiEbenenImHolz(p, *pOben, *pSeite->GetEbene(), *pGratSeite->GetEbene()) ||
                        p.x < 0.0 || p.x > m_dLaenge)
                        continue;
                    auto pMarker = std::make_unique<CMaschinenMarker>();
                    pMarker->m_nSeite = CMaschinenBearbeitung::kOben;
                    pMarker->m_dLaenge = 0.004;
                    // Moving the position on by half the mark's length centres the mark on the
                    // crossing. A crossing at x = 1.500 gives position 1.502, from which the 0.004
                    // run back to 1.498.
                    pMarker->m_Position = p + CPunkt(0.002, 0.0, 0.0, FALSE);
                    pMarker->m_dWinkel1 = dWinkel;
                    FuegeMarkerHinzu(std::move(pMarker));
                }
        }
    }
}

// Does nothing unless the marking of the tie undersides is switched on. The planes are taken as
// unbounded, so the overlap test of the bodies has to come first: without it a tie elsewhere in
// the building could yield a point within the member's length.
void CMaschinenUebergabe::SparrenAnalyse()
{
    if (!m_bZangenunterkanteMarkieren || !m_pAktuellerKoerper || !m_pAktuellesHolz)
        return;
    const CEbene* pVorne = ErsteEbene(*m_pAktuellerKoerper, CHolzFlaeche::kMinusY);
    const CEbene* pUnten = ErsteEbene(*m_pAktuellerKoerper, CHolzFlaeche::kUnten);
    if (!pVorne || !pUnten)
        return;
    // Where the underside of a collar tie or ridge cleat meets the rafter's front underside.
    CTypIter<CHolz> hoelzer;
    for (CHolz* pZange = hoelzer.GetNext(); pZange; pZange = hoelzer.GetNext())
    {
        const UINT nArt = pZange->GetBezeichnungsId();
        if ((nArt != IDS_KIND_RIDGE_CLEAT && nArt != IDS_KIND_DOUBLE_TIE) || !pZange->GetKoerper() ||
            !KoerperUeberschneidenSich(pZange->GetKoerper(), m_pAktuellerKoerper, 0.005))
            continue;
        const CEbene* pZangeUnten = ErsteEbene(*pZange->GetKoerper(), CHolzFlaeche::kUnten);
        CPunkt p;
        if (!pZangeUnten || !DreiEbenenImHolz(p, *pVorne, *pUnten, *pZangeUnten) || p.x < 0.0 ||
            p.x > m_dLaenge)
            continue;
        // Length and angle stay as the record's constructor leaves them. Two ties with their
        // undersides in one plane give the same point, and the second mark is dropped as equal.
        auto pMarker = std::make_unique<CMaschinenMarker>();
        pMarker->m_nSeite = CMaschinenBearbeitung::kUnten;
        pMarker->m_Position = p;
        FuegeMarkerHinzu(std::move(pMarker));
    }
}

// The text option alone is enough to run the rafter marks, even with marking mode 0. The order
// matters for equal marks: the hip rafter marks come last and give way to those already in the
// list.
void CMaschinenUebergabe::PfettenMarkierungen()
{
    if (m_nSparrenPfettenMarkierung > 0 || m_bMarkierungMitText)
        SparrenPfettenMarkierungen();
    if (m_nHausgrundMarkierung > 0)
        HausGrundMarkierungen();
    GratsparrenMarkierungen();
}

// Walks all carrier planes and marks the members laid on each. The first front and top planes of
// the current member are looked up once here; their common line is the edge along which the rafter
// crossings are measured.
void CMaschinenUebergabe::SparrenPfettenMarkierungen()
{
    if (!m_pAktuellerKoerper || !m_pAktuellesHolz || !m_pAktuellesHolz->GetPosition())
        return;
    const CEbene* pVorne = ErsteEbene(*m_pAktuellerKoerper, CHolzFlaeche::kMinusY);
    const CEbene* pOben = ErsteEbene(*m_pAktuellerKoerper, CHolzFlaeche::kOben);
    if (!pVorne || !pOben)
        return;
    CTypIter<CTraegerFlaeche> flaechen;
    for (const CTraegerFlaeche* pFlaeche = flaechen.GetNext(); pFlaeche; pFlaeche = flaechen.GetNext())
        MarkierungenTraegerFlaeche(*pFlaeche, *pVorne, *pOben);
}

void CMaschinenUebergabe::MarkierungenTraegerFlaeche(const CTraegerFlaeche& flaeche, const CEbene& vorne,
                                                     const CEbene& oben)
{
    // The members the divisions and extra-rafter positions of the plane laid on it.
    CRefObjectArray<CHolzMultiPlane> teile;
    CTypIter<CHolz> hoelzer;
    // A member names one carrier plane, so it is handled in the pass of that plane only. The
    // current member is skipped, since it would overlap itself.
    for (CHolz* pSparren = hoelzer.GetNext(); pSparren; pSparren = hoelzer.GetNext())
        if (pSparren != m_pAktuellesHolz && pSparren->GetTraegerFlaeche() == &flaeche)
            SparrenMarkierung(*pSparren, vorne, oben, teile);
}

// Finds where the rafter's back and front planes cut the front top edge of the current member and
// sets one mark there according to the marking mode. teile is working storage lent by the caller,
// emptied here before each use.
void CMaschinenUebergabe::SparrenMarkierung(CHolz& sparren, const CEbene& vorne, const CEbene& oben,
                                            CRefObjectArray<CHolzMultiPlane>& teile)
{
    const CHolzMultiPlane* pKoerper = sparren.GetKoerper();
    if (!pKoerper || !KoerperUeberschneidenSich(pKoerper, m_pAktuellerKoerper, 0.0005))
        return;
    const CEbene* pHinten = ErsteEbene(*pKoerper, CHolzFlaeche::kPlusY);
    const CEbene* pSparrenVorne = ErsteEbene(*pKoerper, CHolzFlaeche::kMinusY);
    CPunkt p1;
    CPunkt p2;
    if (!pHinten || !pSparrenVorne || !DreiEbenenImHolz(p1, *pHinten, vorne, oben) ||
        !DreiEbenenImHolz(p2, *pSparrenVorne, vorne, oben))
        return;
    // The mark stands at the crossing with the greater x and runs back along the member.
    const double d = p1.Abstand(p2);
    // From here on p1 is the crossing with the greater x, and p1.x - d is the other one. The modes
    // and range tests below rely on that.
    if (p2.x > p1.x)
        std::swap(p1, p2);
    CPunkt x;
    CPunkt y;
    CPunkt z;
    sparren.GetRichtungen(x, y, z);
    const CPunkt yImHolz = RichtungImHolzSystem(y);
    const bool bRichtung = yImHolz.x > 0.0;
    const int nModus = m_nSparrenPfettenMarkierung;
    double dLaenge = nModus == 3 ? d : 0.0;
    // With crossings at 2.00 and 2.08, d is 0.08. Mode 1 puts a mark of length 0 at 2.00, mode 3 a
    // mark of length 0.08 at 2.08, and the other modes a mark of length 0 at 2.08.
    if (nModus == 1)
        p1.x -= d;
    if (p1.x < 0.001 || p1.x - d > m_dLaenge - 0.001)
        return;
    if (nModus == 3)
    {
        // A rafter over an end of the member is marked by its one face inside.
        if (p1.x - d < 0.001)
            dLaenge = 0.0;
        // On a member of length 4.0, crossings at 3.95 and 4.03 leave a mark of length 0 at 3.95.
        // At the start, crossings at -0.03 and 0.05 leave one at 0.05.
        if (p1.x > m_dLaenge - 0.001)
        {
            p1.x -= d;
            dLaenge = 0.0;
        }
    }
    auto pMarker = std::make_unique<CMaschinenMarker>();
    pMarker->m_dLaenge = dLaenge;
    CPunkt normale;
    CPunkt quer;
    pMarker->m_nSeite = SeiteVonRichtung(yImHolz, normale, quer);
    pMarker->m_Position = p1;
    pMarker->m_dWinkel1 = AchsWinkel(RichtungImHolzSystem(x));
    if (m_bMarkierungMitText)
    {
        // The number of the rafter's piece that crosses this one.
        teile.RemoveAll();
        sparren.GetKoerperGeometrie(teile);
        int nTeil = 1;
        if (teile.GetSize() >= 2)
        {
            // Starts one past the last piece, and keeps that value when no piece overlaps the
            // member. Of three pieces, an overlap with the second gives 2, and no overlap gives 4.
            // Subtracting m_nBase makes the count start at 1 whatever the array's lower bound is.
            nTeil = static_cast<int>(teile.GetSize()) + 1;
            for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
                if (KoerperUeberschneidenSich(teile.GetAt(i), m_pAktuellerKoerper, 0.0))
                {
                    nTeil = i - teile.m_nBase + 1;
                    break;
                }
        }
        // The text takes the number the rafter has at this moment; a later renumbering does not
        // reach the mark.
        pMarker->m_strText.Format("%d", sparren.GetPositionsNummer(nTeil));
        if (m_nTextPlatzierung == 0 && bRichtung)
        {
            pMarker->m_nIndex1 = 2;
            pMarker->m_nIndex2 = 2;
            pMarker->m_nWert2 = 10;
        }
    }
    FuegeMarkerHinzu(std::move(pMarker));
}

// Walks from the start of the measuring edge by each wall distance and marks the point reached. An
// edge of zero length has no direction and gives no marks.
void CMaschinenUebergabe::HausGrundMarkierungen()
{
    CPunkt anfang;
    CPunkt ende;
    if (!m_pHausGrundMarker || !m_pAktuellesHolz || !m_pAktuellesHolz->GetMessKante(anfang, ende))
        return;
    CPunkt richtung = ende - anfang;
    if (!richtung.Normiere())
        return;
    CMaschinenSaetze* pListe = GetMaschinenListe();
    for (const double t : m_pHausGrundMarker->WandAbstaende(anfang, ende))
    {
        auto pMarker = std::make_unique<CMaschinenMarker>(CMaschinenMarker::kCodeHausGrund);
        // The direction has length 1, so t is a true distance along the edge. The point is then
        // taken into the frame of the current piece: with a piece length of 3.0, a wall at x = 3.2
        // is left out. These records go straight into the list, without the comparison in
        // FuegeMarkerHinzu.
        pMarker->m_Position = InHolzSystem(anfang + t * richtung);
        // A member of several pieces: each piece takes the walls that cross it.
        if (pListe && pMarker->m_Position.x >= 0.0 && pMarker->m_Position.x <= m_dLaenge)
            pListe->push_back(std::move(pMarker));
    }
}
