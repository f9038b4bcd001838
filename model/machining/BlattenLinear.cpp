/*
 * Joins two members in line by a lengthwise half lap with bolts, and runs the dialog that edits
 * it. The constructor sets the defaults, joins both members, has them recomputed and opens the
 * dialog; usable edits and the final OK recompute them again. ModifyKoerper treats one member per
 * call: it lengthens the body, gets the working plane and lap ends from Arbeitsdaten, cuts, and
 * hands the bolt points to BohreNeuAn. Both members' drillings share m_BohrKoerper. The first-lap
 * position is a 0-based choice while the dialog is open, so LageAusWahl must convert it before any
 * recomputation.
 */
#include "model/machining/BlattenLinear.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/Blatten.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CBlatten_Linear, CStossBearbeitung, VERSIONABLE_SCHEMA | 1)

namespace
{
// The range [lo, hi] of signed distances of two points from a plane.
struct SBereich
{
    // Bereich fills these in order, but Ueberlappung leaves lo above hi when its two ranges lie
    // apart.
    double lo, hi;
};

SBereich Bereich(const CEbene& ebene, const CPunkt& a, const CPunkt& b)
{
    // Sorted because the sign of a distance turns with the plane: distances 0.05 and 0.20 become
    // -0.05 and -0.20 after Umdrehen, and the range is then -0.20 to -0.05.
    const double da = ebene.Abstand(a);
    const double db = ebene.Abstand(b);
    return {std::min(da, db), std::max(da, db)};
}

// The overlap of two ranges; false when it is not longer than the tolerance.
bool Ueberlappung(const SBereich& a, const SBereich& b, SBereich& out)
{
    // Ranges 0.00 to 0.12 and 0.04 to 0.20 give 0.04 to 0.12. The result is written even when the
    // answer is false, so it counts only after true.
    out = {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
    return out.hi - out.lo > GeoEps();
}

CPunkt Fusspunkt(const CEbene& ebene, const CPunkt& p)
{
    // The distance is signed, so the point reaches the plane from either side; this needs a normal
    // of length 1.
    return p - ebene.Abstand(p) * ebene.GetNormale();
}

CPunkt Einheit(CPunkt v)
{
    v.Normiere();
    return v;
}
} // namespace

// ---- Construction

CBlatten_Linear::CBlatten_Linear(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2)
{
    SwallowExceptions(
        [&]
        {
            // The values come before the members join, because the recomputation below already
            // cuts the lap with them.
            SetzeGesetzt(m_Art, kHakenblatt);
            SetzeGesetzt(m_BlattLaenge, kStandardLaenge);
            SetzeGesetzt(m_BlattDicke, Tiefe(holz1) / 3.0);
            SetzeGesetzt(m_LageDesErstenBlattes, holz1.IstInWand() ? 2 : 1);
            AddToDataBase(FALSE);
            AddHolz(holz1);
            AddHolz(holz2);
            // Has to run before DoDialog, which turns the stored position into the dialog's
            // choice; ModifyKoerper needs the stored one.
            AktualisiereBeide();
            MarkiereHoelzer(true);
            DoDialog(FALSE, 0, nullptr);
        },
        " Fehler in }CBlatten_Linear::CBlatten_Linear(CHolz& Holz1 , CHolz& Holz2)");
}

CBlatten_Linear::~CBlatten_Linear()
{
    SwallowExceptions(
        [&]
        {
            // A joint with fewer than two members has nothing to take out here. The swallowing
            // around it keeps an exception from leaving the destructor.
            if (CGesamtBerechnungsDienste::Get().IsAktiv())
                if (CBearbeitetesHolz* pZweites = GetZweitesHolz())
                    EntferneBohrungenAus(*pZweites);
        },
        " Fehler in CBlatten_Linear::~CBlatten_Linear()");
}

void CBlatten_Linear::Serialize(CArchive& ar)
{
    CStossBearbeitung::Serialize(ar);
    // No values follow the version word, but it has its place in the stream, so reading has to
    // consume it too.
    SerializeVersion(ar, 1, 1);
}

BOOL CBlatten_Linear::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_BLATTEN_LINEAR);
    return TRUE;
}

// ---- The dialog

int CBlatten_Linear::LageAusWahl() const
{
    // Without a first member there is no wall to allow for, and choice 0 is simply position 1.
    const CBearbeitetesHolz* pErstes = GetErstesHolz();
    return pErstes ? LageDerWahl(m_LageDesErstenBlattes.m_Value, *pErstes)
                   : m_LageDesErstenBlattes.m_Value + 1;
}

void CBlatten_Linear::AktualisiereBeide() const
{
    for (CBearbeitetesHolz* pHolz : GetHoelzer())
        pHolz->Aktualisieren(TRUE);
}

void CBlatten_Linear::DoDialog(BOOL, UINT, void*)
{
    SwallowExceptions(
        [&]
        {
            // Taken before the position is turned into a choice, so the remembered values still
            // hold the stored position.
            MerkeWerte();
            if (const CBearbeitetesHolz* pErstes = GetErstesHolz(); pErstes && pErstes->IstInWand())
                m_LageDesErstenBlattes.m_Value = LageZurueck(m_LageDesErstenBlattes.m_Value);
            // From here until EndData the field holds the choice: outside a wall, position 3 is
            // shown as 2 and LageAusWahl makes it 3 again.
            m_LageDesErstenBlattes.m_Value -= 1;
            ZeigeEingabeDialog(
                IDS_STOSS_DIALOG,
                {IDS_STOSS_LAGE, IDS_STOSS_BLATTLAENGE, IDS_BOHRUNG_ANZAHL, IDS_BOHRUNG_DURCHMESSER}, FALSE,
                0, nullptr);
        },
        " Fehler in void CBlatten_Linear::DoDialog(BOOL /*bModal*/, UINT /*nCBID*/, void * /*uData*/)");
}

bool CBlatten_Linear::OnUpdateDataItemEx(UINT, int, int, int& nResult)
{
    SwallowExceptions(
        [&]
        {
            // The members shown stay those of the last usable values until OK names the wrong one.
            if (PruefeWerte().nWert != 0)
                return;
            // The preview applies the values as OK will take them over.
            const int nWahl = m_LageDesErstenBlattes.m_Value;
            // ModifyKoerper reads the position from this field and knows 1 to 4, so the converted
            // value stands in it during the recomputation. The choice is put back afterwards;
            // otherwise the next edit would convert a converted value.
            m_LageDesErstenBlattes.m_Value = LageAusWahl();
            AktualisiereBeide();
            m_LageDesErstenBlattes.m_Value = nWahl;
            CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
        },
        " Fehler in(UINT /*nAttrID*/, UINT /*nCBID*/, void* /*uData*/, int& /*bResult*/)");
    nResult = 0;
    return true;
}

SUngueltigerWert CBlatten_Linear::PruefeWerte() const
{
    if (m_BlattLaenge.m_Status == CBasisWert::kUnset)
        return {IDS_STOSS_BLATTLAENGE, IDS_WERT_FEHLT};
    // With the lengthening of 5 a lap has to stay below 10; the default 0.5 reaches 0.25 past the
    // member's end. Both tests are negated comparisons, so a length that is not a number is
    // refused as well.
    const double l = m_BlattLaenge.m_Value;
    if (!(l > GeoEps()))
        return {IDS_STOSS_BLATTLAENGE, IDS_WERT_NICHT_POSITIV};
    // Each member reaches half the lap past its end into the other's, which its lengthening covers.
    if (!(l / 2.0 < kVerlaengerung))
        return {IDS_STOSS_BLATTLAENGE, IDS_BLATT_LINEAR_ZU_LANG};
    return PruefeBolzen();
}

int CBlatten_Linear::EndData(UINT, void*)
{
    // Checked before anything changes: after a refusal the position is still the dialog's choice
    // and the input can go on.
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    SwallowExceptions(
        [&]
        {
            // The opening turned a wall member's position one step back: the step forward undoes
            // it, so that OK without a change keeps the lap where it was.
            SetzeGesetzt(m_LageDesErstenBlattes, LageAusWahl());
            MarkiereHoelzer(false);
            // Needs the converted position: a choice of 0 would match no case in Arbeitsdaten and
            // leave the working plane as it came in.
            AktualisiereBeide();
            CBaseBearbeitung::EndData(0, nullptr);
            CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({0}, ID_HE_BLATT);
        },
        " Fehler in int CBlatten_Linear::EndData(UINT /*nCBID = 0*/, void * /*uData = NULL*/)");
    return 0;
}

BOOL CBlatten_Linear::DOnRollBack(UINT, void*)
{
    SwallowExceptions([&] { BrichDialogAb(); },
                      " Fehler in BOOL CBlatten_Linear::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)");
    return TRUE;
}

void CBlatten_Linear::LoeseVonHoelzern()
{
    // The highlighting goes first, while the joint still lists its members.
    MarkiereHoelzer(false);
    CStossBearbeitung::LoeseVonHoelzern();
}

// ---- The application

void CBlatten_Linear::Arbeitsdaten(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2, int nSeite,
                                   CEbene& arbeitsEbene, CPunkt& p1, CPunkt& p2, CPunkt& lVektor1,
                                   CPunkt& lVektor2)
{
    SwallowExceptions(
        [&]
        {
            CPunkt x, y, z;
            holz1.GetRichtungen(x, y, z);
            // Set ahead of the early returns, so the caller has the axis even for a body without
            // points; the plane, the lap ends and lVektor2 then stay as passed in.
            lVektor1 = x;
            CRefObjectArray<CObjPunkt> punkte(1);
            if (!holz1.GetKoerper() || holz1.GetKoerper()->GetPunkte(punkte) == 0 || punkte.GetSize() == 0)
                return;
            // The array counts from 1. Any corner will do here, since the plane is later moved to
            // the middle of the range both members share.
            const CPunkt s = *punkte.GetAt(1);
            const bool bZweitesIstErstes = &holz2 == GetErstesHolz();
            // The height shares tell the upright cross axis from the flat one: y = (0, 0, 1) and z
            // = (0, 1, 0) give 1 and 0, so positions 2 and 4 take y, positions 1 and 3 take z.
            const double dYz = std::fabs(y.z);
            const double dZz = std::fabs(z.z);
            switch (m_LageDesErstenBlattes.m_Value)
            {
            case 2:
            case 4:
                lVektor2 = dYz > dZz ? y : z;
                arbeitsEbene = CEbene(s, x, lVektor2);
                if (bZweitesIstErstes)
                    arbeitsEbene.Umdrehen();
                break;
            case 1:
            case 3:
            {
                lVektor2 = dYz < dZz ? y : z;
                arbeitsEbene = CEbene(s, x, lVektor2);
                // The two members keep opposite halves: the first the one below, the second the one
                // above the plane.
                const double dNz = arbeitsEbene.GetNormale().z;
                // The first member's normal is made to point down, the second's up: an upward
                // normal is turned for the first and kept for the second. A normal without any
                // height share offers no side to choose by and stays.
                if (dNz != 0.0 && ((dNz > 0.0) != bZweitesIstErstes))
                    arbeitsEbene.Umdrehen();
                break;
            }
            default:
                break;
            }
            // Without a valid plane p1 and p2 remain the box corners the caller passed.
            if (!arbeitsEbene.IsValid())
                return;
            const double l = m_BlattLaenge.m_Value;
            if (nSeite == CHolzFlaeche::kAnfangsKopf)
            {
                // p1 lies past the member's own end, p2 inside it: with l = 0.5 and a start at 0,
                // p1 becomes -0.25, and p2, counted from the new p1, becomes 0.25.
                p1 = p1 - (l / 2.0) * x;
                p2 = p1 + l * x;
            }
            else
            {
                // The mirror case: with l = 0.5 and an end at 4, p1 is 4.25 and p2 is 3.75. The
                // end is read from p2 before p2 is overwritten.
                p1 = p2 + (l / 2.0) * x;
                p2 = p1 - l * x;
            }
        },
        " Fehler in void CBlatten_Linear::Arbeitsdaten(CHolz& Holz1 , CHolz& Holz2 , int Seite , CEbene "
        "&ArbeitsEbene , CPunkt &p1 , CPunkt &p2 , CPunkt &LVektor1 , CPunkt &LVektor2)");
}

BOOL CBlatten_Linear::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    BOOL bErgebnis = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pErstes = GetErstesHolz();
            CBearbeitetesHolz* pZweites = GetZweitesHolz();
            if (!pHolz || !pErstes || !pZweites || !pErstes->GetKoerper() || !pZweites->GetKoerper())
            {
                // The deletion may drop the last other reference to this joint, so one is held
                // until the call has returned.
                const CRefPointer<CBaseBearbeitung> pHalten(this);
                CLoeschDienste::Get().LoescheBearbeitung(this);
                return;
            }
            if (pHolz != pErstes && pHolz != pZweites)
                return;
            const bool bErstes = pHolz == pErstes;
            CBearbeitetesHolz& anderes = bErstes ? *pZweites : *pErstes;

            CPunkt m1, m1s, m2, m2s;
            // Read before this member is lengthened, so the lap ends and the bolts are measured
            // from its end as it was, not from the one pushed out by 5.
            pErstes->HuellKoerper(m1, m1s);
            pZweites->HuellKoerper(m2, m2s);
            CPunkt x1, xEigen;
            pErstes->GetRichtungX(x1);
            pHolz->GetRichtungX(xEigen);
            const CEbene e0(m1, x1);
            // Filled with the least and the greatest distance of the second body from the first
            // member's start. Distances -4 and 0 put it before the start; 3 and 7 put it beyond
            // the end of a first member 3 long. Comparing the amounts tells the two cases apart.
            double k = 1000000.0, l2 = -1000000.0;
            GetKoerperAbstandsbereich(*pZweites->GetKoerper(), e0, k, l2);

            // Lengthened towards the other member, by 5 past its own end.
            int nSeite = CHolzFlaeche::kEndKopf;
            CHolzMultiPlane& koerper = *pHolz->GetKoerper();
            if (bErstes && std::fabs(l2) < std::fabs(k))
            {
                koerper.VerschiebeFlaechen(CHolzFlaeche::kAnfangsKopf, -kVerlaengerung, x1, TRUE);
                SetzeGesetzt(m_StossPosition, kVerlaengerung);
                nSeite = CHolzFlaeche::kAnfangsKopf;
            }
            else if (bErstes)
            {
                koerper.VerschiebeFlaechen(CHolzFlaeche::kEndKopf, kVerlaengerung, x1, TRUE);
                SetzeGesetzt(m_StossPosition, e0.Abstand(m1s));
            }
            else if (std::fabs(l2) > std::fabs(k))
            {
                // The second member follows the first: when they touch at 3 this is 3 - 3 - 5 =
                // -5, which moves its start head outwards against its own axis.
                const double d = e0.Abstand(m2) - e0.Abstand(m1s) - kVerlaengerung;
                koerper.VerschiebeFlaechen(CHolzFlaeche::kAnfangsKopf, d, xEigen, TRUE);
                SetzeGesetzt(m_StossPosition, d);
                nSeite = CHolzFlaeche::kAnfangsKopf;
            }
            else
            {
                // The second member lies before the first: its end at 0 gives 0 + 5 = 5, a move
                // along the first member's axis into that member.
                const double d = e0.Abstand(m2s) + kVerlaengerung;
                koerper.VerschiebeFlaechen(CHolzFlaeche::kEndKopf, d, x1, TRUE);
                SetzeGesetzt(m_StossPosition, e0.Abstand(m1s));
            }
            // The faces have moved, so nothing cached from their old places may reach the cut.
            koerper.ResetCache();

            // The lap's planes, in the order the multi-plane cut takes them.
            CEbene arbeitsEbene(e0);
            CPunkt p1 = bErstes ? m1 : m2;
            CPunkt p2 = bErstes ? m1s : m2s;
            CPunkt lVektor1, lVektor2;
            Arbeitsdaten(*pHolz, anderes, nSeite, arbeitsEbene, p1, p2, lVektor1, lVektor2);
            std::vector<CEbene> ebenen = ErzeugeBlattEbenen(arbeitsEbene, *pHolz, anderes, p1, p2, lVektor2);
            const int nLage = m_LageDesErstenBlattes.m_Value;
            // Turned only after ErzeugeBlattEbenen has used the plane. Both the halving plane and
            // the bolt direction below follow this turn, so the bolts stay in the half that
            // remains.
            if (nLage == 1 || nLage == 4)
                arbeitsEbene.Umdrehen();
            // With any other number of planes no lap is cut and the answer stays FALSE, but the
            // bolts are still renewed below.
            if (ebenen.size() == 3)
            {
                // The reversed cut takes the chain from the shoulder at p1 to the one at p2 and keeps
                // the side the halving plane faces away from, which is the side the working plane
                // faces: so positions 1 and 3 (2 and 4) keep opposite halves and the bolts go into
                // the half that stays.
                ebenen[2].Umdrehen();
                ebenen[1] = arbeitsEbene;
                ebenen[1].Umdrehen();
                std::swap(ebenen[0], ebenen[2]);
                CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, CBlatten::kBlattFlaeche);
                bErgebnis = MehrEbenenSchnittHolz(flaechen, pHolz, TRUE, 1, 10.0);
            }

            // The bolts on the middle line of the lap, square to the working plane.
            std::vector<CPunkt> bolzen;
            double t2 = 0.0;
            const CEbene pn(p2, lVektor2);
            const CPunkt nHut = Einheit(lVektor2);
            SBereich quer{}, tief{};
            if (Ueberlappung(Bereich(pn, m1, m1s), Bereich(pn, m2, m2s), quer))
            {
                // The middle of the width both members share, counted from pn: 0.00 to 0.12 gives
                // 0.06.
                const double c = (quer.lo + quer.hi) / 2.0;
                if (Ueberlappung(Bereich(arbeitsEbene, m1, m1s), Bereich(arbeitsEbene, m2, m2s), tief))
                {
                    // The far end of the shared range on the side the plane faces, and so the bolt
                    // length from the halving plane.
                    t2 = tief.hi;
                    // p1 and p2 lie half a lap to either side of the member's end, so their middle
                    // is that end; the projections bring it onto both planes, from which c and the
                    // bolt depth count.
                    const CPunkt r = Fusspunkt(arbeitsEbene, Fusspunkt(pn, 0.5 * (p1 + p2)));
                    const double l = m_BlattLaenge.m_Value;
                    const int n = m_AnzahlBohrungen.m_Value;
                    // Even spacing with no bolt on a shoulder: for l = 0.5, one bolt sits at 0,
                    // three at -0.125, 0 and 0.125 from the middle.
                    for (int i = 1; i <= n; ++i)
                        bolzen.push_back(r + c * nHut + (i * l / (n + 1) - l / 2.0) * lVektor1);
                }
            }
            // Called even without points, so that a member whose overlap or bolt count has gone
            // loses its former bolts.
            BohreNeuAn(*pHolz, anderes, bolzen, Einheit(arbeitsEbene.GetNormale()), t2);
        },
        " Fehler in BOOL CBlatten_Linear::ModifyKoerper(CHolz& Holz)");
    return bErgebnis;
}

void CBlatten_Linear::BohreNeuAn(CBearbeitetesHolz& holz, const CBearbeitetesHolz& anderes,
                                 const std::vector<CPunkt>& punkte, const CPunkt& richtung, double dTiefe)
{
    // Each member's drillings are replaced, the other's kept while it carries them, so that the
    // list holds the live drillings of both and no more; a drilling of this member that comes out as
    // before is kept, so that a recomputation builds only what changed.
    CRefObjectArray<CBohrMultiPlane> lebende(1);
    // Holds the drillings taken out of the member, which would otherwise lose their last reference
    // when the list is emptied.
    std::vector<CRefPointer<CBohrMultiPlane>> bisher;
    for (int i = 1; i <= m_BohrKoerper.GetUpperBound(); ++i)
    {
        CBohrMultiPlane* pBohrung = m_BohrKoerper.GetAt(i);
        if (holz.EntferneBohrung(pBohrung))
            bisher.emplace_back(pBohrung);
        else if (anderes.HatBohrung(pBohrung))
            lebende.Add(pBohrung);
    }
    m_BohrKoerper.RemoveAll();
    for (int i = 1; i <= lebende.GetUpperBound(); ++i)
        m_BohrKoerper.Add(lebende.GetAt(i));
    // Runs backwards as in the previous application, whose order the list kept; so the k-th new
    // bolt meets the k-th former one and can be compared with it.
    for (auto it = punkte.rbegin(); it != punkte.rend(); ++it)
    {
        const auto k = static_cast<std::size_t>(it - punkte.rbegin());
        const CRefPointer<CBohrMultiPlane> pBohrung =
            CBohrMultiPlane::Innerhalb(*it, *it + dTiefe * richtung, m_BohrDurchmesser.m_Value,
                                       holz.GetKoerper(), 1, k < bisher.size() ? bisher[k] : nullptr);
        m_BohrKoerper.Add(pBohrung);
        holz.AddBohrung(pBohrung);
    }
}
