/*
 * Shapes the eaves and ridge ends of members with one or two cutting planes, chosen by a section
 * code for each end. Each end has two segments, described by length, angle and horizontal extent;
 * BerechneAbschnitt completes them from the entered values, and the dialog calls it after each
 * change. When the dialog ends, EndData gives the machining one head to cut and makes a second
 * machining if both ends have a section. ModifyKoerper then turns the stored lengths and angles
 * into planes through the member's top edge and cuts the body with them.
 */
#include "model/machining/KopfAbschnitt.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Kante.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/KopfEbene.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KopfWerte.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CKopfAbschnitt, CBaseBearbeitung, VERSIONABLE_SCHEMA | 2)

namespace kopf_abschnitt
{
constexpr double kPi = std::numbers::pi;

// Where the line through p along the angle meets the rafter's top line (through the point H away at
// α − π/2, along α); false for parallel lines.
bool AufOberkante(const CPunkt& p, double dWinkel, double dAlpha, double dHoehe, CPunkt& x)
{
    const CPunkt q(dHoehe * std::cos(dAlpha - kPi / 2.0), dHoehe * std::sin(dAlpha - kPi / 2.0), 0.0);
    const CPunkt u(std::cos(dWinkel), std::sin(dWinkel), 0.0), v(std::cos(dAlpha), std::sin(dAlpha), 0.0);
    // For two unit vectors this is the sine of the angle from u to v, so the test below measures
    // how nearly parallel the lines are, whatever the height.
    const double dDet = u.x * v.y - u.y * v.x;
    if (std::fabs(dDet) < GeoEps())
        return false;
    // As u has length 1, s is the distance from p along the line, and it may be negative. With
    // slope 0, height 200 and a plumb line down from the origin, s is 200 and the point is (0,
    // -200).
    const double s = ((q.x - p.x) * v.y - (q.y - p.y) * v.x) / dDet;
    x = p + s * u;
    return true;
}

// An entered value leads and its partner is computed from it. Computed angles get kSet instead, so
// that the next run does not mistake its own result for input.
bool IstAktiv(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}
} // namespace kopf_abschnitt

CKopfAbschnitt::CKopfAbschnitt()
{
    SetzeGesetzt(m_TraufAbschnitt, kOhneAbschnitt);
    SetzeGesetzt(m_FirstAbschnitt, kOhneAbschnitt);
}

CKopfAbschnitt::CKopfAbschnitt(const std::vector<CBearbeitetesHolz*>& hoelzer) : CKopfAbschnitt()
{
    AddToDataBase(FALSE);
    for (auto it = hoelzer.rbegin(); it != hoelzer.rend(); ++it)
        AddHolz(*it);
}

CKopfAbschnitt::CKopfAbschnitt(const CKopfAbschnitt& vorlage, int nFlaechenArt) : CKopfAbschnitt()
{
    AddToDataBase(FALSE);
    for (CBearbeitetesHolz* pHolz : vorlage.GetHoelzer())
        AddHolz(pHolz);
    SetFlaechenArt(nFlaechenArt);
    // Both ends' values are copied, though the face kind decides which the cut reads: entries 0
    // and 1 for the start head, 2 and 3 otherwise.
    m_TraufAbschnitt = vorlage.m_TraufAbschnitt;
    m_FirstAbschnitt = vorlage.m_FirstAbschnitt;
    for (int i = 0; i < 4; ++i)
    {
        m_Abschnittslaenge[i] = vorlage.m_Abschnittslaenge[i];
        m_Abschnittswinkel[i] = vorlage.m_Abschnittswinkel[i];
        m_Ausladung[i] = vorlage.m_Ausladung[i];
        m_Zusatzmass[i] = vorlage.m_Zusatzmass[i];
    }
}

BOOL CKopfAbschnitt::BerechneAbschnitt(int nEnde)
{
    const CBearbeitetesHolz* pHolz = GetErstesHolz();
    // Having no member is no refusal: FALSE is kept for an extent that yields no angle.
    if (!pHolz)
        return TRUE;
    // A member off any carrier plane counts as level, without a neighbouring plane.
    const CTraegerFlaeche* pTraeger = pHolz->GetTraegerFlaeche();
    std::vector<CTraegerFlaeche*> nachbarn;
    if (pTraeger)
        pTraeger->GetNachbarFlaechen(nachbarn);
    const double dAlpha = pTraeger ? pTraeger->GetNeigung() : 0.0;
    // Only the first neighbour counts. Without one the angle -dBeta becomes -90 degrees, so codes
    // 4 and 5 cut plumb.
    const double dBeta = nachbarn.empty() ? kopf_abschnitt::kPi / 2.0 : nachbarn.front()->GetNeigung();
    // The member's height: its body's extent across its frame's third axis.
    CPunkt minimum, maximum, x, y, z;
    pHolz->HuellKoerper(minimum, maximum);
    pHolz->GetRichtungen(x, y, z);
    return BerechneAbschnitt(nEnde, dAlpha, dBeta, (maximum - minimum).Skalarprodukt(z));
}

BOOL CKopfAbschnitt::BerechneAbschnitt(int nEnde, double dAlpha, double dBeta, double dHoehe)
{
    using kopf_abschnitt::IstAktiv;
    using kopf_abschnitt::kPi;
    // The end's first segment is at i and its second at i + 1. The references below write straight
    // into the fields, so a value set before a FALSE return stays set until the caller puts it
    // back.
    const int i = nEnde == kTraufe ? 0 : 2;
    const int nCode = (nEnde == kTraufe ? m_TraufAbschnitt : m_FirstAbschnitt).m_Value;
    Winkel& a1 = m_Abschnittswinkel[i];
    Winkel& a2 = m_Abschnittswinkel[i + 1];
    Double& l1 = m_Abschnittslaenge[i];
    Double& l2 = m_Abschnittslaenge[i + 1];
    Double& w1 = m_Ausladung[i];
    Double& w2 = m_Ausladung[i + 1];
    // Angles are in radians from the horizontal, negative downwards. At a slope of 30 degrees the
    // square cut lies at -60 degrees and the plumb cut at -90.
    const double dSenkrecht = -kPi / 2.0, dRechtwinklig = dAlpha - kPi / 2.0;
    const auto setze = [](Winkel& winkel, double dWert)
    {
        winkel.SetBogenmass(dWert);
        winkel.m_Status = CBasisWert::kSet;
    };
    // The fixed angles of the codes; -1 leaves the segment to its own computation below.
    bool bErstes = false, bZweites = false;
    switch (nCode)
    {
    // The second angle reaches the body only if the first segment has a length; with length 0
    // BerechneAbschnittsEbenen makes a single plane from the first angle.
    case 0:
    case 6:
        setze(a1, dSenkrecht), setze(a2, 0.0);
        break;
    case 1:
        setze(a1, 0.0), setze(a2, 0.0);
        break;
    case 2:
    case 13:
        setze(a1, dRechtwinklig), setze(a2, 0.0);
        break;
    case 4:
    case 5:
        setze(a1, -dBeta), setze(a2, 0.0);
        break;
    case 7:
        setze(a1, dSenkrecht), setze(a2, dRechtwinklig);
        break;
    // The second segment is left open here: it runs on to the top line, and its angle or extent
    // follows from the other below.
    case 8:
        setze(a1, dSenkrecht), bZweites = true;
        break;
    case 9:
        setze(a1, 0.0), setze(a2, dSenkrecht);
        break;
    case 10:
        setze(a1, 0.0), setze(a2, dRechtwinklig);
        break;
    case 11:
        setze(a1, 0.0), bZweites = true;
        break;
    case 12:
        setze(a1, dRechtwinklig), setze(a2, dSenkrecht);
        break;
    case 14:
        setze(a1, dRechtwinklig), bZweites = true;
        break;
    // From here the first segment's angle is open too and is settled from its length and its
    // extent.
    case 15:
        bErstes = true, setze(a2, dSenkrecht);
        break;
    case 16:
        bErstes = true, setze(a2, 0.0);
        break;
    case 17:
        bErstes = true, setze(a2, dRechtwinklig);
        break;
    case 18:
        bErstes = bZweites = true;
        break;
    // One cut from the origin to the top line, without a second segment. It returns by itself
    // because the blocks below expect a first segment of given length. If neither angle nor extent
    // was entered, the values stay as they are.
    case 3:
    {
        CPunkt ende;
        if (IstAktiv(a1))
            SetzeGesetzt(w1, dHoehe * std::cos(a1.m_Value));
        else if (IstAktiv(w1))
        {
            // The plumb line at the extent is met with the top line, and the cut runs from the
            // origin to that point. Slope 0, height 200 and extent 200 give the point (200, -200),
            // hence -45 degrees and a length of about 282.8. No meeting point sets the length to 0
            // and keeps the angle.
            if (kopf_abschnitt::AufOberkante(CPunkt(w1.m_Value, 0.0, 0.0), kPi / 2.0, dAlpha, dHoehe, ende))
            {
                setze(a1, std::atan2(ende.y, ende.x));
                SetzeGesetzt(l1, std::hypot(ende.x, ende.y));
            }
            else
                SetzeGesetzt(l1, 0.0);
        }
        return TRUE;
    }
    default:
        // Any code not listed, such as that for no section, leaves the values alone and counts as
        // accepted.
        return TRUE;
    }
    if (bErstes)
    {
        if (IstAktiv(w1))
        {
            // An extent longer than the segment, or a segment without length, has no angle.
            if (!(std::fabs(l1.m_Value) > GeoEps()) || std::fabs(w1.m_Value / l1.m_Value) > 1.0)
                return FALSE;
            // Gives the downward angle whose cosine is extent over length: length 100 and extent
            // 50 give 30 - 90 = -60 degrees. A negative extent leads past plumb, -50 giving -120
            // degrees.
            setze(a1, std::asin(w1.m_Value / l1.m_Value) - kPi / 2.0);
        }
        else if (IstAktiv(a1))
            SetzeGesetzt(w1, l1.m_Value * std::cos(a1.m_Value));
    }
    if (bZweites)
    {
        // The second segment starts where the first one ends, so the first angle must be final
        // before this point.
        const CPunkt p1(l1.m_Value * std::cos(a1.m_Value), l1.m_Value * std::sin(a1.m_Value), 0.0);
        CPunkt ende;
        bool bGetroffen = false;
        if (IstAktiv(a2))
        {
            bGetroffen = kopf_abschnitt::AufOberkante(p1, a2.m_Value, dAlpha, dHoehe, ende);
            if (bGetroffen)
                SetzeGesetzt(w2, ende.x);
        }
        else if (IstAktiv(w2))
        {
            // The second extent counts from the origin, not from the end of the first segment.
            // With slope 0, height 200, a plumb first segment of 100 and extent 50, the line from
            // (0, -100) to (50, -200) gives about -63.4 degrees and a length of about 111.8.
            bGetroffen =
                kopf_abschnitt::AufOberkante(CPunkt(w2.m_Value, 0.0, 0.0), kPi / 2.0, dAlpha, dHoehe, ende);
            if (bGetroffen)
                setze(a2, std::atan2(ende.y - p1.y, ende.x - p1.x));
        }
        // With no meeting point, or neither value entered, the second segment gets length 0.
        SetzeGesetzt(l2, bGetroffen ? ende.Abstand(p1) : 0.0);
    }
    return TRUE;
}

// Gives one plane, or two when the first segment has a length, so the result is never empty. Each
// plane holds the edge's direction and one segment. The normals may face either way; ModifyKoerper
// turns them.
std::vector<CEbene> CKopfAbschnitt::BerechneAbschnittsEbenen(double dRichtung, const CKante& kante) const
{
    const int i = GetFlaechenArt() == CHolzFlaeche::kAnfangsKopf ? 0 : 2;
    // The segments lie in the upright plane at a right angle to the carrier's direction.
    const double phi = dRichtung + kopf_abschnitt::kPi / 2.0;
    const CPunkt p0 = *kante.GetAnfangsPunkt();
    const CPunkt e = kante.GetRichtung();
    const double dLaenge = m_Abschnittslaenge[i].m_Value;
    // A length of 0 is replaced by 1, since a zero vector would give no normal. A real length is
    // kept because u1 also leads to the start of the second plane.
    const CPunkt u1(dLaenge != 0.0 ? dLaenge : 1.0, phi, m_Abschnittswinkel[i].m_Value, TRUE);
    std::vector<CEbene> ebenen{CEbene(p0, u1.Kreuzprodukt(e))};
    if (dLaenge != 0.0)
    {
        const CPunkt u2(1.0, phi, m_Abschnittswinkel[i + 1].m_Value, TRUE);
        ebenen.emplace_back(p0 + u1, u2.Kreuzprodukt(e));
    }
    return ebenen;
}

BOOL CKopfAbschnitt::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // Stays FALSE on each early return and when an exception is swallowed.
    BOOL bErgebnis = FALSE;
    SwallowExceptions(
        [&]
        {
            CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
            const int nArt = GetFlaechenArt();
            if (!pKoerper || nArt == 0)
                return;
            CObjKanteArray anfang(1), ende(1);
            pKoerper->GetKantenZwischenArten(anfang, CHolzFlaeche::kOben, CHolzFlaeche::kAnfangsKopf);
            pKoerper->GetKantenZwischenArten(ende, CHolzFlaeche::kOben, CHolzFlaeche::kEndKopf);
            // Both heads must still meet the top face, even though just one of them is cut;
            // otherwise the body is left alone.
            if (anfang.GetSize() == 0 || ende.GetSize() == 0)
                return;
            const CObjKanteArray& kanten = nArt == CHolzFlaeche::kAnfangsKopf ? anfang : ende;
            // The longest piece, scanned from the last; of equal ones the first met.
            const CObjKante* pKante = nullptr;
            for (int k = kanten.GetUpperBound(); k >= 1; --k)
                if (!pKante || kanten.GetAt(k)->GetLaenge() > pKante->GetLaenge())
                    pKante = kanten.GetAt(k);
            const CTraegerFlaeche* pTraeger = pHolz->GetTraegerFlaeche();
            const double dRichtung = pTraeger ? pTraeger->GetRichtung() : 0.0;
            std::vector<CEbene> ebenen = BerechneAbschnittsEbenen(dRichtung, *pKante);
            const bool bEnde = nArt == CHolzFlaeche::kEndKopf;
            CPunkt x;
            pHolz->GetRichtungX(x);
            for (CEbene& ebene : ebenen)
                if (bEnde != (x.Skalarprodukt(ebene.GetNormale()) > -0.1))
                    ebene.Umdrehen();
            // How far the head lies behind the first plane along the member; a head that reaches
            // less than 0.5 past it is first moved to lie 5 beyond.
            CEbene messung(ebenen.front());
            // A first plane parallel to the member has no distance along it to measure, so nothing
            // is cut.
            if (std::fabs(messung.GetNormale().Skalarprodukt(x)) < GeoEps())
                return;
            const double t = AbstandKopfEbene(*pHolz, messung, nArt);
            // The head must stick out through the plane for the cut to make a full face. With t =
            // 20 it moves by 25, with t = -0.3 by 4.7, and with t = -3 not at all. The start head
            // moves against x, hence the minus sign.
            if (t > -0.5)
                pKoerper->VerschiebeFlaechen(nArt, bEnde ? t + 5.0 : -(t + 5.0), x, FALSE);
            CRefObjectArray<CFlaeche> flaechen(1);
            for (const CEbene& ebene : ebenen)
            {
                const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
                pFlaeche->SetEbene(ebene, 0);
                // The new faces take the head's kind, since the edges above are looked up by face
                // kind.
                pFlaeche->SetFlaechenArt(nArt);
                flaechen.Add(pFlaeche);
            }
            const CPunkt d(std::cos(dRichtung), std::sin(dRichtung), 0.0);
            // The sign tells which way the second plane bends from the first, seen along the
            // carrier's direction. A single plane counts as positive. The end head takes the
            // opposite value, as its normals point the other way along the member.
            BOOL bRichtung =
                ebenen.size() == 1 ||
                ebenen[0].GetNormale().Kreuzprodukt(ebenen[1].GetNormale()).Skalarprodukt(d) > 0.0;
            if (bEnde)
                bRichtung = !bRichtung;
            bErgebnis = MehrEbenenSchnittHolz(flaechen, pHolz, bRichtung, TRUE, 10.0);
        },
        "Fehler in CKopfAbschnitt::ModifyKoerper ");
    return bErgebnis;
}

void CKopfAbschnitt::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CKopfAbschnitt::RegisterWerte()
{
    // The lengths of the second segments have no entry: they are results of BerechneAbschnitt, and
    // the planes do not use them.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_KOPFABSCHNITT_CODE_TRAUFE, &m_TraufAbschnitt},
        {IDS_KOPFABSCHNITT_CODE_FIRST, &m_FirstAbschnitt},
        {IDS_KOPFABSCHNITT_WINKEL_TRAUFE1, &m_Abschnittswinkel[0]},
        {IDS_KOPFABSCHNITT_WINKEL_TRAUFE2, &m_Abschnittswinkel[1]},
        {IDS_KOPFABSCHNITT_WINKEL_FIRST1, &m_Abschnittswinkel[2]},
        {IDS_KOPFABSCHNITT_WINKEL_FIRST2, &m_Abschnittswinkel[3]},
        {IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1, &m_Ausladung[0]},
        {IDS_KOPFABSCHNITT_LAENGE_TRAUFE, &m_Abschnittslaenge[0]},
        {IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE1, &m_Zusatzmass[0]},
        {IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE2, &m_Ausladung[1]},
        {IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE2, &m_Zusatzmass[1]},
        {IDS_KOPFABSCHNITT_AUSLADUNG_FIRST1, &m_Ausladung[2]},
        {IDS_KOPFABSCHNITT_LAENGE_FIRST, &m_Abschnittslaenge[2]},
        {IDS_KOPFABSCHNITT_ZUSATZ_FIRST1, &m_Zusatzmass[2]},
        {IDS_KOPFABSCHNITT_AUSLADUNG_FIRST2, &m_Ausladung[3]},
    };
    AddWerte(werte);
}

namespace kopf_abschnitt
{
// The items of each section page, in order, and the pairs of alternatives on it.
struct CAbschnittsSeite
{
    int nSeite;
    UINT nTitel;
    std::vector<UINT> eingaben;
    std::vector<std::pair<UINT, UINT>> alternativen;
};

std::vector<CAbschnittsSeite> AbschnittsSeiten()
{
    // Makes the five pages of one end with consecutive numbers from nErste: 1 to 5 for the eaves
    // and 6 to 10 for the ridge. Page 0 is left for the choice of codes.
    const auto ende = [](int nErste, UINT nTitel, UINT l, UINT w1, UINT a1, UINT w2, UINT a2)
    {
        return std::vector<CAbschnittsSeite>{
            {nErste, nTitel, {l}, {}},
            {nErste + 1, nTitel, {a1, w1}, {{a1, w1}}},
            {nErste + 2, nTitel, {l, a2, w2}, {{a2, w2}}},
            {nErste + 3, nTitel, {l, a1, w1}, {{a1, w1}}},
            {nErste + 4, nTitel, {l, a1, w1, a2, w2}, {{a1, w1}, {a2, w2}}},
        };
    };
    std::vector<CAbschnittsSeite> seiten =
        ende(1, IDS_KOPFABSCHNITT_TRAUFE, IDS_KOPFABSCHNITT_LAENGE_TRAUFE, IDS_KOPFABSCHNITT_WINKEL_TRAUFE1,
             IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1, IDS_KOPFABSCHNITT_WINKEL_TRAUFE2,
             IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE2);
    for (CAbschnittsSeite& seite : ende(6, IDS_KOPFABSCHNITT_FIRST, IDS_KOPFABSCHNITT_LAENGE_FIRST,
                                        IDS_KOPFABSCHNITT_WINKEL_FIRST1, IDS_KOPFABSCHNITT_AUSLADUNG_FIRST1,
                                        IDS_KOPFABSCHNITT_WINKEL_FIRST2, IDS_KOPFABSCHNITT_AUSLADUNG_FIRST2))
        seiten.push_back(seite);
    return seiten;
}

// The entry of Seiten (1-based) of the page that shows the code's values, and its page parameter;
// entry 0 for none. The ridge's entries lie seven further on.
std::pair<int, UINT> SeiteDesCodes(int nCode, bool bFirst)
{
    // By the end-cut page of the code: the angle pair, the cut to the top edge, the second segment,
    // the first segment, both segments.
    static constexpr UINT kTraufe[] = {IDH_KOPFABSCHNITT_TRAUFE_WINKEL, IDH_KOPFABSCHNITT_TRAUFE_3,
                                       IDH_KOPFABSCHNITT_TRAUFE_ZWEI, IDH_KOPFABSCHNITT_TRAUFE_EINS,
                                       IDH_KOPFABSCHNITT_TRAUFE_BEIDE};
    static constexpr UINT kFirst[] = {IDH_KOPFABSCHNITT_FIRST_WINKEL, IDH_KOPFABSCHNITT_FIRST_3,
                                      IDH_KOPFABSCHNITT_FIRST_ZWEI, IDH_KOPFABSCHNITT_FIRST_EINS,
                                      IDH_KOPFABSCHNITT_FIRST_BEIDE};
    // A negative answer means that the code has no page. Any other must lie between 0 and 4, as it
    // indexes the five parameters above.
    const int nSeite = KopfSeiteDerArt(nCode);
    if (nSeite < 0)
        return {0, 0};
    // The offset of 2 fits the table in DoDialog, where an end's first page fills entries 1 and 2:
    // page index 0 gives entry 2, and index 4 gives entry 6.
    return {nSeite + 2, (bFirst ? kFirst : kTraufe)[nSeite]};
}

bool IstTraufWert(UINT nWert)
{
    // OnUpdateDataItemEx takes any id not listed here for a ridge value, so a new eaves value has
    // to be added to the list.
    switch (nWert)
    {
    case IDS_KOPFABSCHNITT_WINKEL_TRAUFE1:
    case IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1:
    case IDS_KOPFABSCHNITT_WINKEL_TRAUFE2:
    case IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE2:
    case IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE1:
    case IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE2:
    case IDS_KOPFABSCHNITT_LAENGE_TRAUFE:
    case IDS_KOPFABSCHNITT_CODE_TRAUFE:
        return true;
    default:
        return false;
    }
}
} // namespace kopf_abschnitt

void CKopfAbschnitt::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the members keep their sections and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            CreateMapper(10, IDS_KOPFABSCHNITT_TITEL);
            AddPage(0, IDS_KOPFABSCHNITT_TITEL, IDD_STANDARD_PAGE);
            for (const UINT nWert : {IDS_KOPFABSCHNITT_CODE_TRAUFE, IDS_KOPFABSCHNITT_CODE_FIRST})
            {
                AddEingabe(nWert, 0);
                SetItemLabel(nWert, 0, nWert);
            }
            for (const kopf_abschnitt::CAbschnittsSeite& seite : kopf_abschnitt::AbschnittsSeiten())
            {
                AddPage(seite.nSeite, seite.nTitel, IDD_STANDARD_PAGE);
                for (const UINT nWert : seite.eingaben)
                {
                    AddEingabe(nWert, seite.nSeite);
                    SetItemLabel(nWert, seite.nSeite, nWert);
                }
                for (const auto& [nErster, nZweiter] : seite.alternativen)
                    LinkItems(nErster, nZweiter, seite.nSeite);
            }
            // Seven entries for each end, with its first and last page entered twice.
            // ZeigeAbschnittsSeiten finds the page to show through this table, so it must be
            // filled before the calls below.
            const int seiten[14] = {1, 1, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9, 10, 10};
            for (int i = 0; i < 14; ++i)
                SetzeGesetzt(m_Seiten[i], seiten[i]);
            // Saved before the dialog opens, so that even the first refused entry has values to go
            // back to.
            for (int i = 0; i < 4; ++i)
            {
                m_AlteLaenge[i] = m_Abschnittslaenge[i];
                m_AlterWinkel[i] = m_Abschnittswinkel[i];
                m_AlteAusladung[i] = m_Ausladung[i];
            }
            ZeigeAbschnittsSeiten(kTraufe);
            ZeigeAbschnittsSeiten(kFirst);
            ShowDialog(bModal, nCBID, uData);
            SetPageParam(0, IDS_KOPFABSCHNITT_TITEL);
        },
        "Fehler in void CKopfAbschnitt::DoDialog(BOOL bModal , UINT nCBID, void *uData)");
}

void CKopfAbschnitt::ZeigeAbschnittsSeiten(int nEnde)
{
    const bool bFirst = nEnde == kFirst;
    const int nVersatz = bFirst ? 7 : 0;
    // The end's pages are all switched off first, so that at most the page of the current code is
    // left on. Pages entered twice are switched off twice.
    for (int i = 1; i <= 7; ++i)
        DisablePage(m_Seiten[nVersatz + i - 1].m_Value);
    const auto [nEintrag, nParameter] =
        kopf_abschnitt::SeiteDesCodes((bFirst ? m_FirstAbschnitt : m_TraufAbschnitt).m_Value, bFirst);
    if (nEintrag == 0)
        return;
    // Entries count from 1, the array from 0: ridge entry 3 is index 7 + 3 - 1 = 9, which holds
    // page 7.
    const int nSeite = m_Seiten[nVersatz + nEintrag - 1].m_Value;
    EnablePage(nSeite);
    SetPageParam(nSeite, nParameter);
}

bool CKopfAbschnitt::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    nResult = 0;
    const int nEnde = kopf_abschnitt::IstTraufWert(nValueId) ? kTraufe : kFirst;
    // Just the end that the changed value belongs to is computed again.
    if (BerechneAbschnitt(nEnde))
    {
        for (int i = 0; i < 4; ++i)
        {
            m_AlteLaenge[i] = m_Abschnittslaenge[i];
            m_AlterWinkel[i] = m_Abschnittswinkel[i];
            m_AlteAusladung[i] = m_Ausladung[i];
        }
    }
    else
    {
        // The extent has no angle: refused with a message, the previous values stay.
        const int i = nEnde == kTraufe ? 0 : 2;
        ShowInvalidValue(LoadLanguageString(nValueId), LoadLanguageString(IDS_KOPFABSCHNITT_KEIN_WINKEL), 0,
                         0);
        // Both segments go back, as the failed run may already have changed the second angle. The
        // other end was not computed and keeps its values.
        for (int k = i; k < i + 2; ++k)
        {
            m_Abschnittslaenge[k] = m_AlteLaenge[k];
            m_Abschnittswinkel[k] = m_AlterWinkel[k];
            m_Ausladung[k] = m_AlteAusladung[k];
        }
        // The refusal is reported through nResult; the return value is true in both cases.
        nResult = -1;
        Refresh();
    }
    ZeigeAbschnittsSeiten(kTraufe);
    ZeigeAbschnittsSeiten(kFirst);
    return true;
}

BOOL CKopfAbschnitt::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_KOPFABSCHNITT);
    return TRUE;
}

int CKopfAbschnitt::EndData(UINT, void*)
{
    const bool bTraufe = m_TraufAbschnitt.m_Value != kOhneAbschnitt;
    const bool bFirst = m_FirstAbschnitt.m_Value != kOhneAbschnitt;
    // Taken before the deletion below, because this object may be gone after it. What follows uses
    // local variables and the environment, not the object's fields.
    const std::vector<CBearbeitetesHolz*> hoelzer = GetHoelzer();
    if (!bTraufe && !bFirst)
        CLoeschDienste::Get().LoescheBearbeitung(this);
    else
    {
        // A machining cuts one head, so this one takes the eaves if they have a section and the
        // ridge otherwise. With both set, the copy below takes the ridge.
        SetFlaechenArt(bTraufe ? CHolzFlaeche::kAnfangsKopf : CHolzFlaeche::kEndKopf);
        // The project store holds the ridge section from here on.
        if (bTraufe && bFirst)
        {
            const CRefPointer<CKopfAbschnitt> pFirst(new CKopfAbschnitt(*this, CHolzFlaeche::kEndKopf));
        }
    }
    // The members are updated after the ridge section is attached, so that one pass covers both
    // ends.
    for (CBearbeitetesHolz* pHolz : hoelzer)
        pHolz->Aktualisieren(1);
    // The pick starts again, so that the next member's sections follow.
    CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({IDS_HE_ABSCHNITT_WAHL}, ID_EINZELHOLZ_SCHNITTE);
    return 0;
}

BOOL CKopfAbschnitt::DOnRollBack(UINT, void*)
{
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions([] { CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({IDS_HE_ABSCHNITT_WAHL}, 0); },
                      "Fehler in CKopfAbschnitt::DOnRollBack");
    return 0;
}

void CKopfAbschnitt::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // A version 1 record ends with the base part, so a machining read from it keeps the
    // constructor's values: no section at either end.
    if (SerializeVersion(ar, 2, 1) != 2)
        return;
    // Reading and writing share these lines, so their order is the file format: both codes, then
    // four lengths, four angles, four extents and four additional measures. A change here needs a
    // new version number. The page table and the saved old values are left out, as DoDialog fills
    // them each time.
    SerializeItems(ar, m_TraufAbschnitt, m_FirstAbschnitt);
    for (Double& wert : m_Abschnittslaenge)
        SerializeItems(ar, wert);
    for (Winkel& wert : m_Abschnittswinkel)
        SerializeItems(ar, wert);
    for (Double& wert : m_Ausladung)
        SerializeItems(ar, wert);
    for (Double& wert : m_Zusatzmass)
        SerializeItems(ar, wert);
}
