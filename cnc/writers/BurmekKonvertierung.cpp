// The Burmek conversion of a piece's machine records: the turn by the member's kind, the end cuts
// (one plain cut, or a double cut of two at one end), then one line per record by its kind, and a
// plain 90-degree cut at every end no record cuts. Positions are measured from the far end (L − x).
// What the machine cannot make is reported and left out; the record goes on to the next.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/writers/BurmekSPL.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <utility>

namespace
{
// One tolerance serves both lengths and angles in degrees.
bool Null(double d)
{
    return std::fabs(d) < GeoEps();
}

// An angle above 90.01 degrees folded back by a half turn.
double Gefaltet(double dGrad)
{
    // 135 becomes −45. The extra 0.01 keeps a right angle that comes out a hair above 90 from
    // flipping to −90.
    return dGrad > 90.01 ? dGrad - 180.0 : dGrad;
}

// Both limits are excluded, so a point exactly on a member's edge counts as outside.
bool ZwischenStreng(double d, double dBis)
{
    return d > 0.0 && d < dBis;
}

// The plane of a plain cut: through its first point, the normal from its two angles.
CEbene Schnittebene(const CMaschinenBearbeitung& satz)
{
    return CEbene(satz.m_Position, satz.m_dWinkel1, 0.0, satz.m_dWinkel2);
}
} // namespace

void CBurmekUebergabe::DreheNachHolzart()
{
    const CHolz* pHolz = GetAktuellesHolz();
    if (!pHolz)
        return;
    switch (pHolz->GetBezeichnungsId())
    {
    case IDS_KIND_RAFTER:
        HolzWenden(3, m_bSparrenDrehen ? FALSE : TRUE);
        break;
    case IDS_KIND_DOUBLE_TIE:
    case IDS_KIND_RIDGE_CLEAT:
        // The two machines take ties the other way up.
        HolzWenden((m_bZangenUmkanten != 0) == Ist270() ? 3 : 1, FALSE);
        break;
    default:
        // Asked before the hip rafter's id, so a member that answers yes is turned by its
        // machinings even if it carries that id.
        if (pHolz->IstKehlBohle())
            DreheNachBearbeitungen(2, FALSE, TRUE);
        else if (pHolz->GetBezeichnungsId() == IDS_KIND_HIP_RAFTER)
            HolzWenden(3, Ist270() ? TRUE : FALSE);
        else
            DreheNachBearbeitungen(2, pHolz->GetBezeichnungsId() == IDS_KIND_PURLIN && !Ist270(), FALSE);
        break;
    }
}

// The order matters: the member is turned before its records are read, the end cuts come before
// the other records, and the plain cuts come last, when both flags are final. Without a record
// list the piece still gets its two plain cuts.
void CBurmekUebergabe::KonvertiereHolz()
{
    DreheNachHolzart();
    // Set by the end cuts and by some laps when they write their line. A double cut that is
    // refused leaves its flag clear, so that end gets the plain cut unless a lap cuts it.
    m_bRechtsGeschnitten = m_bLinksGeschnitten = 0;
    if (const CMaschinenSaetze* pSaetze = GetMaschinenListe())
    {
        // Borrowed pointers: the list keeps ownership, so it must not drop records until both end
        // cuts are done.
        std::vector<const CMaschinenBearbeitung*> links;
        std::vector<const CMaschinenBearbeitung*> rechts;
        for (const auto& pSatz : *pSaetze)
            if (pSatz->m_nCode == 1)
                (pSatz->m_nSeite == CMaschinenBearbeitung::kAnfang ? links : rechts).push_back(pSatz.get());
        Endschnitte(links);
        Endschnitte(rechts);
        // A code that BearbeitungMoeglich rejects is passed over here without the message; the
        // message is for codes that pass but have no case in Konvertiere.
        for (const auto& pSatz : *pSaetze)
            if (BearbeitungMoeglich(pSatz->m_nCode) && !Konvertiere(*pSatz))
                MeldeBearbeitung(IDS_BEARBEITUNG_NICHT_BEHANDELT, pSatz->m_nCode);
    }
    if (!m_bRechtsGeschnitten)
    {
        Melde(IDS_RECHTER_SCHNITT_90);
        // Position 0 is the far end and the full length is the start. Angles go out in tenths of a
        // degree, so 900 is 90 degrees.
        NeueSPLDaten(10, 0, 0, 900);
    }
    if (!m_bLinksGeschnitten)
    {
        Melde(Ist270() ? IDS_LINKER_SCHNITT_90 : IDS_LINKER_SCHNITT_90_SPL160);
        NeueSPLDaten(10, Laenge(GetLaenge()), 0, 900);
    }
}

// TRUE means only that the code has a handler. A handler that refuses a record has given its own
// message, so KonvertiereHolz must not report it a second time.
BOOL CBurmekUebergabe::Konvertiere(const CMaschinenBearbeitung& satz)
{
    switch (satz.m_nCode)
    {
    case 1:
        // The end cuts are made before the other records.
        return TRUE;
    case 5:
        Kerve(satz);
        return TRUE;
    case 11:
        Blatt(satz);
        return TRUE;
    case 12:
        Stossblatt(satz);
        return TRUE;
    case 16:
    case 19:
        Kamm(satz);
        return TRUE;
    case 23:
        Zapfenloch(satz);
        return TRUE;
    case 30:
    case 31:
        Marker(satz);
        return TRUE;
    case 32:
        Bohrung(satz);
        return TRUE;
    case 34:
        Hobeln(satz);
        return TRUE;
    default:
        return FALSE;
    }
}

void CBurmekUebergabe::MeldeSeite(const CMaschinenBearbeitung& satz, int nSeite)
{
    CString text;
    // Relies on the four long sides lying in one run of values from kOben to kLinks; a value
    // outside it gets the text for an invalid side.
    const bool bLangeSeite =
        nSeite >= CMaschinenBearbeitung::kOben && nSeite <= CMaschinenBearbeitung::kLinks;
    text.Format(
        LoadLanguageString(bLangeSeite ? IDS_BEARBEITUNG_SEITE_UNMOEGLICH : IDS_BEARBEITUNG_SEITE_UNGUELTIG),
        satz.m_nCode, nSeite);
    SchreibeFehler(text, TRUE);
}

void CBurmekUebergabe::MeldeWinkel(const CMaschinenBearbeitung& satz)
{
    CString text;
    text.Format(LoadLanguageString(IDS_BEARBEITUNG_WINKEL_UNMOEGLICH), satz.m_nCode);
    SchreibeFehler(text, TRUE);
}

// Accepts 0 to nGroesster inclusive and reports anything else together with its key. Callers add
// the number to a base activity, so the limit also keeps the ranges apart: horizontal drills end
// at 60 + 3 = 63, below the vertical ones from 65.
BOOL CBurmekUebergabe::GeraetVorhanden(const CMaschinenBearbeitung& satz, const char* lpszSchluessel,
                                       int nWert, int nGroesster)
{
    if (nWert >= 0 && nWert <= nGroesster)
        return TRUE;
    CString text;
    text.Format(LoadLanguageString(IDS_GERAET_AUSSERHALB), satz.m_nCode, lpszSchluessel, nWert);
    SchreibeFehler(text, TRUE);
    return FALSE;
}

// ---- End cuts ----

void CBurmekUebergabe::Endschnitte(const std::vector<const CMaschinenBearbeitung*>& schnitte)
{
    // An end without cut records writes nothing and leaves its flag clear, which is what later
    // brings in the plain cut.
    if (schnitte.size() == 1)
        Einzelschnitt(*schnitte[0]);
    else if (schnitte.size() > 1)
        Doppelschnitt(*schnitte[0], *schnitte[1]);
}

// Writes activity 10 for an upright cut and 12 for a tilted one. At the start end the turn loses
// 180 degrees and the tilt changes sign: angles of 225 and 80 give a turn of 45 and a tilt of 90 −
// 80 = 10, at position L. At the far end 135 and 80 give −45 and −10, at position 0.
void CBurmekUebergabe::Einzelschnitt(const CMaschinenBearbeitung& r)
{
    double a = RadToDeg(r.m_dWinkel1);
    const double n = RadToDeg(r.m_dWinkel2);
    double e = n - 90.0;
    double p = 0.0;
    if (r.m_nSeite == CMaschinenBearbeitung::kAnfang)
    {
        m_bLinksGeschnitten = 1;
        p = GetLaenge();
        a -= 180.0;
        e = 90.0 - n;
    }
    else
        m_bRechtsGeschnitten = 1;
    a = Gefaltet(a);
    NeueSPLDaten(Null(e) ? 10 : 12, Laenge(p), 0, Grad(a), 0, Grad(e));
}

// Finds the line in which the two cut planes meet and picks the activity by its course. A line
// through the top and bottom faces, strictly within the width, makes a vertical double cut; one
// through the front and back faces, strictly within the height, a horizontal one, which the 270
// does not get. Any other line is reported and no cut is written.
void CBurmekUebergabe::Doppelschnitt(const CMaschinenBearbeitung& r, const CMaschinenBearbeitung& s)
{
    const double W = GetBreite();
    const double H = GetHoehe();
    const bool bLinks = r.m_nSeite == CMaschinenBearbeitung::kAnfang;
    const CEbene er = Schnittebene(r);
    const CEbene es = Schnittebene(s);
    const CEbene oben(CPunkt(0.0, 0.0, H), CPunkt(0.0, 0.0, 1.0));
    const CEbene unten(CPunkt(0.0, 0.0, 0.0), CPunkt(0.0, 0.0, 1.0));
    CPunkt S1;
    CPunkt S2;
    const bool bS1 = SchnittpunktDreiEbenen(S1, er, es, oben) != FALSE;
    const bool bS2 = SchnittpunktDreiEbenen(S2, er, es, unten) != FALSE;
    // The point nearer the far end first.
    const auto ordne = [](CPunkt& a, CPunkt& b)
    {
        // The larger x comes first. The callers below then take the first point for the far end
        // and the second for the start, so it is the point nearest the end being cut that sets the
        // position of the line.
        if (b.x > a.x)
            std::swap(a, b);
    };
    if (Ist270())
    {
        if (!bS1 || !bS2 || !ZwischenStreng(S1.y, W) || !ZwischenStreng(S2.y, W))
        {
            Melde(IDS_DOPPELSCHNITT_NUR_WAAGERECHT);
            return;
        }
        ordne(S1, S2);
        SenkrechterDoppelschnitt(r, s, bLinks ? S2 : S1, bLinks);
        return;
    }
    CString ausserhalb;
    ausserhalb.Format(LoadLanguageString(IDS_DOPPELSCHNITT_AUSSERHALB), r.m_nCode);
    if (bS1)
    {
        // A line that leaves the width already at the top face is reported as slanting; one that
        // is inside at the top but not at the bottom gets the other message.
        if (!ZwischenStreng(S1.y, W))
            Melde(IDS_DOPPELSCHNITT_SCHRAEG_UNMOEGLICH);
        else if (!bS2 || !ZwischenStreng(S2.y, W))
            SchreibeFehler(ausserhalb, TRUE);
        else
        {
            ordne(S1, S2);
            SenkrechterDoppelschnitt(r, s, bLinks ? S2 : S1, bLinks);
        }
        // Leaves here in every case where the top face was met, so the search on the front and
        // back faces is only for planes without a common point there.
        return;
    }
    // The cut line runs along the top face: it is found on the front and back faces instead.
    const CEbene vorne(CPunkt(0.0, 0.0, 0.0), CPunkt(0.0, 1.0, 0.0));
    const CEbene hinten(CPunkt(0.0, W, 0.0), CPunkt(0.0, 1.0, 0.0));
    CPunkt S3;
    CPunkt S4;
    if (!SchnittpunktDreiEbenen(S3, er, es, vorne))
        SchreibeFehler(ausserhalb, TRUE);
    else if (!ZwischenStreng(S3.z, H))
        Melde(IDS_DOPPELSCHNITT_SCHRAEG_UNMOEGLICH);
    else if (!SchnittpunktDreiEbenen(S4, er, es, hinten) || !ZwischenStreng(S4.z, H))
        SchreibeFehler(ausserhalb, TRUE);
    else
    {
        ordne(S3, S4);
        WaagerechterDoppelschnitt(r, s, bLinks ? S4 : S3, bLinks);
    }
}

void CBurmekUebergabe::SenkrechterDoppelschnitt(const CMaschinenBearbeitung& r,
                                                const CMaschinenBearbeitung& s, const CPunkt& S, bool bLinks)
{
    double a1 = RadToDeg(r.m_dWinkel1);
    double a2 = RadToDeg(s.m_dWinkel1);
    double e1 = RadToDeg(r.m_dWinkel2) - 90.0;
    double e2 = RadToDeg(s.m_dWinkel2) - 90.0;
    double p = 0.0;
    if (bLinks)
    {
        // The same change of view as for a single cut at the start end: half a turn less, and the
        // tilt with its sign reversed.
        a1 -= 180.0;
        a2 -= 180.0;
        e1 = -e1;
        e2 = -e2;
        p = GetLaenge();
        m_bLinksGeschnitten = 1;
    }
    else
        m_bRechtsGeschnitten = 1;
    // Puts the angle of 90 or more first. The tilts must be swapped along with the turns, or each
    // would go out with the other cut. Turns of 45 and 135 become 135 and 45, and after folding
    // −45 and 45 are written.
    if (a1 < 89.99 || (!Ist270() && a2 > 89.99))
    {
        std::swap(a1, a2);
        std::swap(e1, e2);
    }
    a1 = Gefaltet(a1);
    // The 270 measures across from y = 0, the other machine from the opposite face: with a width
    // of 0.12 and S.y = 0.05 the values are 0.05 and 0.07.
    const double c = Ist270() ? S.y : GetBreite() - S.y;
    NeueSPLDaten(Null(e1) || Null(e2) ? 11 : 13, Laenge(p), Laenge(c), Grad(a1), Grad(a2), Grad(e1),
                 Grad(e2));
}

void CBurmekUebergabe::WaagerechterDoppelschnitt(const CMaschinenBearbeitung& r,
                                                 const CMaschinenBearbeitung& s, const CPunkt& S, bool bLinks)
{
    // At the start end the angles are those of the cut seen from its own end, as the plain cut and
    // the vertical double cut take them there: the tilt mirrored (180 − ν), the turn less 180.
    const auto neigung = [bLinks](const CMaschinenBearbeitung& satz)
    {
        const double n = RadToDeg(satz.m_dWinkel2);
        return bLinks ? 180.0 - n : n;
    };
    const auto drehung = [bLinks](const CMaschinenBearbeitung& satz)
    {
        const double a = RadToDeg(satz.m_dWinkel1);
        return (bLinks ? a - 180.0 : a) - 90.0;
    };
    // The cut tilted to 90 degrees or more goes first, judged after the mirroring. At the far end,
    // tilts of 60 and 120 make the second record the first one: 120 is folded to −60, and −60 and
    // 60 are written.
    const bool bErster = neigung(r) >= 89.99;
    const CMaschinenBearbeitung& f = bErster ? r : s;
    const CMaschinenBearbeitung& o = bErster ? s : r;
    (bLinks ? m_bLinksGeschnitten : m_bRechtsGeschnitten) = 1;
    // S.z is the height of the shared line above the underside. The turns are relative to a square
    // cut, so a turn of 90 goes out as 0.
    NeueSPLDaten(14, bLinks ? Laenge(GetLaenge()) : 0, Laenge(S.z), Grad(Gefaltet(neigung(f))),
                 Grad(neigung(o)), Grad(drehung(f)), Grad(drehung(o)));
}

// ---- Notches, laps, cogs ----

void CBurmekUebergabe::Kerve(const CMaschinenBearbeitung& satz)
{
    // The class is checked as well as the code, because the fields read below exist only in the
    // derived record; a record of another class writes nothing.
    const auto* pKerve = dynamic_cast<const CMaschinenKerve*>(&satz);
    if (!pKerve)
        return;
    // Only the kRechts side goes on to a line. Returning the report call ends the handler, so a
    // refused side leaves no output.
    switch (pKerve->m_nFlaeche)
    {
    case CMaschinenBearbeitung::kOben:
        return Melde(IDS_KERVE_OBEN_UNMOEGLICH);
    case CMaschinenBearbeitung::kUnten:
        return Melde(IDS_KERVE_UNTEN_UNMOEGLICH);
    case CMaschinenBearbeitung::kLinks:
        return Melde(IDS_KERVE_HINTEN_UNMOEGLICH);
    case CMaschinenBearbeitung::kRechts:
        break;
    default:
        return MeldeSeite(satz, pKerve->m_nFlaeche);
    }
    const CPunkt& q = satz.m_Position;
    double a1 = satz.m_dWinkel1;
    // At the far end the complement is used, 60 degrees becoming 30. This must come before the
    // plumb correction, which takes the tangent of the result; the angle stays in radians until it
    // is written.
    if (satz.m_nSeite == CMaschinenBearbeitung::kEnde)
        a1 = kPi / 2 - a1;
    double p = GetLaenge() - q.x;
    // Shifts the position by the run of the slope over the remaining width: at 30 degrees, with a
    // width of 0.12 and y = 0.03, by 0.577 · 0.09, about 0.052.
    if (m_bKervenLotrecht)
        p += std::tan(a1) * (GetBreite() - q.y);
    NeueSPLDaten(m_bKervenLotrecht ? 37 : 30, Laenge(p), Laenge(q.y), Grad(RadToDeg(a1)));
}

void CBurmekUebergabe::Blatt(const CMaschinenBearbeitung& satz)
{
    const auto* pBlatt = dynamic_cast<const CMaschinenBlatt*>(&satz);
    if (!pBlatt)
        return;
    const double L = GetLaenge();
    const double W = GetBreite();
    const CPunkt& q = satz.m_Position;
    const double B = pBlatt->m_dTiefe;
    double a = std::fabs(RadToDeg(satz.m_dWinkel1));
    const bool bAnfang = satz.m_nSeite == CMaschinenBearbeitung::kAnfang;
    // Shared by the top and bottom laps. Such a lap counts as the end cut and sets the flag, so no
    // plain cut follows; the front and back laps leave the flag alone. It changes the captured
    // angle, so it may run only once per record.
    const auto oben = [&](int nAktivitaet)
    {
        double p = 0.0;
        if (bAnfang)
        {
            m_bLinksGeschnitten = 1;
            p = L;
            a -= 180.0;
        }
        else
            m_bRechtsGeschnitten = 1;
        a = Gefaltet(a);
        // Taking off 180 at the start end can fall below −90: 45 becomes −135 and is brought back
        // to 45, while 135 becomes −45 and stays.
        if (a < -90.01)
            a += 180.0;
        NeueSPLDaten(nAktivitaet, Laenge(p), Laenge(GetHoehe() - q.z), Grad(a), 0, 0, 0, Laenge(B));
    };
    switch (pBlatt->m_nBlattSeite)
    {
    case CMaschinenBearbeitung::kOben:
        // Activity 35 is the top lap on one machine and the bottom lap on the 270, which has 28
        // for the top. The number alone does not tell the face.
        return oben(Ist270() ? 28 : 35);
    case CMaschinenBearbeitung::kRechts:
        if (!Null(a - 90.0))
            return Ist270() ? MeldeWinkel(satz) : Melde(IDS_BLATT_VORNE_WINKEL_UNMOEGLICH);
        return NeueSPLDaten(31, bAnfang ? Laenge(L - q.x) : 0, Laenge(q.y), 0, 0, 0, 0, Laenge(B));
    case CMaschinenBearbeitung::kUnten:
        if (!Ist270())
            return Melde(IDS_BLATT_UNTEN_UNMOEGLICH);
        return oben(35);
    case CMaschinenBearbeitung::kLinks:
        if (!Null((satz.m_nSeite == CMaschinenBearbeitung::kEnde ? 180.0 - a : a) - 90.0))
            return Ist270() ? MeldeWinkel(satz) : Melde(IDS_BLATT_HINTEN_WINKEL_UNMOEGLICH);
        // At the far end the lap's depth serves as the position. At the start the 270 takes the
        // full length with the depth as a separate value, the other machine the position of the
        // lap's edge.
        if (satz.m_nSeite == CMaschinenBearbeitung::kEnde)
            return NeueSPLDaten(15, Laenge(B), Laenge(W - q.y));
        if (Ist270())
            return NeueSPLDaten(16, Laenge(L), Laenge(W - q.y), 0, 0, 0, 0, Laenge(B));
        return NeueSPLDaten(16, Laenge(L - q.x), Laenge(W - q.y));
    default:
        return MeldeSeite(satz, pBlatt->m_nBlattSeite);
    }
}

// At the start end the two machines describe the same lap differently: with L = 6 and x = 0.2 the
// 270 gets 6 and a separate 0.2, the other one 5.8. No flag is set here, so this record does not
// replace an end cut.
void CBurmekUebergabe::Stossblatt(const CMaschinenBearbeitung& satz)
{
    const CPunkt& q = satz.m_Position;
    const int c = Laenge(GetBreite() - q.y);
    if (satz.m_nSeite == CMaschinenBearbeitung::kEnde)
        NeueSPLDaten(15, Laenge(GetLaenge() - q.x), c);
    else if (Ist270())
        NeueSPLDaten(16, Laenge(GetLaenge()), c, 0, 0, 0, 0, Laenge(q.x));
    else
        NeueSPLDaten(16, Laenge(GetLaenge() - q.x), c);
}

void CBurmekUebergabe::Kamm(const CMaschinenBearbeitung& satz)
{
    const auto* pBlatt = dynamic_cast<const CMaschinenBlatt*>(&satz);
    if (!pBlatt)
        return;
    const double a1 = RadToDeg(satz.m_dWinkel1);
    double a2 = RadToDeg(satz.m_dWinkel2);
    // A record with both angles exactly 90 and both positions at the same y counts as level;
    // otherwise its second angle would be refused as a tilt just below.
    if (a1 == 90.0 && a2 == 90.0 && Null(satz.m_Position.y - satz.m_Position2.y))
        a2 = 0.0;
    if (!Null(a2))
        return Ist270() ? MeldeWinkel(satz) : Melde(IDS_KAMM_NEIGUNG_UNMOEGLICH);
    if (!Null(a1 - 90.0))
        return Ist270() ? MeldeWinkel(satz) : Melde(IDS_KAMM_WINKEL_UNMOEGLICH);
    const CPunkt& q = satz.m_Position;
    const double C = pBlatt->m_dLaenge;
    // For a record of the start side the cog's own length is taken off too: with L = 6, x = 2 and
    // C = 0.1 the position is 3.9, otherwise 4.
    const int p = Laenge(GetLaenge() - q.x - (satz.m_nSeite == CMaschinenBearbeitung::kAnfang ? C : 0.0));
    const int nSeite = pBlatt->m_nBlattSeite;
    // The front side works on both machines, the back only on the 270. The order of the tests
    // matters: the 270's other sides must be caught before the messages that belong to the other
    // machine.
    if (nSeite == CMaschinenBearbeitung::kRechts)
        NeueSPLDaten(31, p, Laenge(q.y), 0, 0, 0, 0, Laenge(C));
    else if (nSeite == CMaschinenBearbeitung::kLinks && Ist270())
        NeueSPLDaten(38, p, Laenge(GetBreite() - q.y), 0, 0, 0, 0, Laenge(C));
    else if (Ist270())
        MeldeSeite(satz, nSeite);
    else if (nSeite == CMaschinenBearbeitung::kOben)
        Melde(IDS_KAMM_OBEN_UNMOEGLICH);
    else if (nSeite == CMaschinenBearbeitung::kUnten)
        Melde(IDS_KAMM_UNTEN_UNMOEGLICH);
    else if (nSeite == CMaschinenBearbeitung::kLinks)
        Melde(IDS_KAMM_HINTEN_UNMOEGLICH);
    else
        MeldeSeite(satz, nSeite);
}

// ---- Mortises, markers, drillings, planing ----

void CBurmekUebergabe::Zapfenloch(const CMaschinenBearbeitung& satz)
{
    const auto* pZapfen = dynamic_cast<const CMaschinenZapfen*>(&satz);
    if (!pZapfen)
        return;
    // Passes mortises from 39 to 41 mm only, and comes before the side is looked at, so another
    // size gets this message whatever its side.
    if (std::fabs(pZapfen->m_dWert2 - 0.04) > 0.001)
        return Melde(Ist270() ? IDS_ZAPFEN_UNTER_4CM_SPL270 : IDS_ZAPFEN_UNTER_4CM_SPL160);
    const CPunkt& q = satz.m_Position;
    int nAktivitaet = 0;
    double d = 0.0;
    // The side picks the activity and the measure across: y on top, the height z at the front, and
    // on the underside y counted from the opposite edge, so 0.05 on a width of 0.12 becomes 0.07.
    switch (satz.m_nSeite)
    {
    case CMaschinenBearbeitung::kOben:
        nAktivitaet = 81;
        d = q.y;
        break;
    case CMaschinenBearbeitung::kRechts:
        nAktivitaet = 85;
        d = q.z;
        break;
    case CMaschinenBearbeitung::kUnten:
        nAktivitaet = 80;
        d = GetBreite() - q.y;
        break;
    case CMaschinenBearbeitung::kLinks:
        return Melde(IDS_ZAPFENLOCH_HINTEN_UNMOEGLICH);
    default:
        return MeldeSeite(satz, satz.m_nSeite);
    }
    NeueSPLDaten(nAktivitaet, Laenge(GetLaenge() - q.x), Laenge(d), 0, 0, 0, 0, Laenge(pZapfen->m_dLaenge));
}

// Returns 100 to 103, or 0 once the reason has been reported. Device number 0 is valid and gives
// 100, so it cannot be mistaken for the failure value. The 270 uses one device for all sides and
// does not check the side.
int CBurmekUebergabe::MarkerAktivitaet(const CMaschinenBearbeitung& satz)
{
    struct SGeraet
    {
        const char* lpszSchluessel;
        int nWert;
    };
    SGeraet geraet = {"Makiergerät", m_nMarkiergeraet};
    if (!Ist270())
        switch (satz.m_nSeite)
        {
        case CMaschinenBearbeitung::kOben:
            break;
        case CMaschinenBearbeitung::kRechts:
            geraet = {"MakiergerätVorne", m_nMarkiergeraetVorne};
            break;
        case CMaschinenBearbeitung::kUnten:
            geraet = {"MakiergerätUnten", m_nMarkiergeraetUnten};
            break;
        case CMaschinenBearbeitung::kLinks:
            geraet = {"MakiergerätHinten", m_nMarkiergeraetHinten};
            break;
        default:
            MeldeSeite(satz, satz.m_nSeite);
            return 0;
        }
    return GeraetVorhanden(satz, geraet.lpszSchluessel, geraet.nWert, 3) ? 100 + geraet.nWert : 0;
}

void CBurmekUebergabe::Marker(const CMaschinenBearbeitung& satz)
{
    const auto* pMarker = dynamic_cast<const CMaschinenMarker*>(&satz);
    if (!pMarker)
        return;
    const int L = Laenge(GetLaenge());
    // This kind takes its place from m_dLaenge, not from the record's position.
    if (satz.m_nCode == CMaschinenMarker::kCodeHausGrund)
    {
        const int c = Laenge(GetLaenge() - pMarker->m_dLaenge);
        // The notch needs no marking device, so it is written before the device number is checked.
        if (m_nHausgrundMarkierung == 2)
            // A 45-degree notch 3 mm deep.
            return NeueSPLDaten(30, c, 30, 450);
        const int nAktivitaet = MarkerAktivitaet(satz);
        if (nAktivitaet == 0)
            return;
        // Two marks, 5 mm to either side of the place, as lengths are in tenths of a millimetre. A
        // mark on or beyond an end is dropped: with L = 60000 and c = 59980 only the one at 59930
        // is written.
        if (c - 50 > 0)
            NeueSPLDaten(nAktivitaet, c - 50);
        if (c + 50 < L)
            NeueSPLDaten(nAktivitaet, c + 50);
        return;
    }
    const int nAktivitaet = MarkerAktivitaet(satz);
    if (nAktivitaet == 0)
        return;
    // One mark at the position and, for a positive length, a second one that much nearer the
    // start: x = 2 on a 6 m member with a length of 0.1 gives 40000 and 41000.
    const int c = Laenge(GetLaenge() - satz.m_Position.x);
    const int m = Laenge(pMarker->m_dLaenge);
    if (c > 0)
        NeueSPLDaten(nAktivitaet, c);
    if (m > 0 && c + m < L)
        NeueSPLDaten(nAktivitaet, c + m);
}

// Opposite sides share an activity, so the line does not tell from which of the two the drill
// enters. An impossible drill number or side is reported and nothing is written.
void CBurmekUebergabe::Bohrung(const CMaschinenBearbeitung& satz)
{
    const CPunkt& q = satz.m_Position;
    int nAktivitaet = 0;
    double d = 0.0;
    switch (satz.m_nSeite)
    {
    case CMaschinenBearbeitung::kRechts:
    case CMaschinenBearbeitung::kLinks:
        if (!GeraetVorhanden(satz, "Bohrer horizontal", m_nBohrerHorizontal, 3))
            return;
        nAktivitaet = 60 + m_nBohrerHorizontal;
        d = q.z;
        break;
    case CMaschinenBearbeitung::kOben:
    case CMaschinenBearbeitung::kUnten:
        if (!GeraetVorhanden(satz, "Bohrer vertikal", m_nBohrerVertikal, 1))
            return;
        nAktivitaet = 65 + m_nBohrerVertikal;
        // As with the vertical double cut, the 270 counts across from y = 0 and the other machine
        // from the opposite face.
        d = Ist270() ? q.y : GetBreite() - q.y;
        break;
    default:
        return MeldeSeite(satz, satz.m_nSeite);
    }
    NeueSPLDaten(nAktivitaet, Laenge(GetLaenge() - q.x), Laenge(d));
}

void CBurmekUebergabe::Hobeln(const CMaschinenBearbeitung& satz)
{
    const auto* pHobel = dynamic_cast<const CHobelBearbeitung*>(&satz);
    if (!pHobel)
        return;
    const double L = GetLaenge();
    double p = L;
    if (!pHobel->IstGanz())
    {
        const double f = pHobel->GetAnfang();
        const double s = pHobel->GetEnde();
        // A part that begins at the start is refused unless it reaches to within 1 cm of the full
        // length: on 6 m, 0 to 4 is reported, while 0 to 5.995 is written like a whole planing.
        if (Null(f) && std::fabs(s - f) < L - 0.01)
            return Melde(Ist270() ? IDS_HOBELN_LINKS_SPL270 : IDS_HOBELN_LINKS_SPL160);
        // Only the distance from the far end goes out, so the far-end part that
        // HobelungUebernehmen makes from 5 to 6 m is written as 1 m.
        p = L - f;
    }
    NeueSPLDaten(25, Laenge(p));
}
