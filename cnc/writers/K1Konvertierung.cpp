// The K1 conversion of a piece's machine records: the turn of logs, rafters and valley boards, one
// line per record by its kind, and a plain 90-degree cut at every end no record cuts through. The
// rows of cuts, bevels, notches, drillings, markings, planing, profiles, grooves and the rest are
// here; those of laps, tenons, dovetails and step joints in K1Verbindungen.cpp.
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/K1Zeilen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Works in three steps. The piece is turned first, then each machine record goes through a
// CK1Zeilen object that picks a method by the record's code, and last the ends still uncut get
// their row. The methods cast the record to its concrete type, bring its coordinates into the
// face's view and hand one line of whole numbers to Zeile, which passes it to the writer. In the
// end cuts, positions along the piece count from the far end: 0 is the far end and the full length
// is the start. Angles are written in tenths of a degree.
BOOL CHundegger_K1_Uebergabe::KonvertiereHolz()
{
    // Logs lie a quarter turn about their axis on the machine; rafters (when the settings ask for it,
    // oblique jack rafters never) and valley boards enter it with their far end first.
    if (const CHolz* pHolz = GetAktuellesHolz())
    {
        if (pHolz->GetBezeichnungsId() == IDS_KIND_LOG)
            HolzWenden(1, FALSE);
        else if ((pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER && m_bSparrenDrehen &&
                  pHolz->GetBenutzerBezeichnung() != IDS_KIND_OBLIQUE_JACK_RAFTER) ||
                 pHolz->IstKehlBohle())
            HolzWenden(0, TRUE);
    }

    // Must come after the turning, because the constructor reads length, width and height once and
    // the conversions below work with those values.
    CK1Zeilen zeilen(*this);
    bool bAnfangGeschnitten = false;
    bool bEndeGeschnitten = false;
    if (const CMaschinenSaetze* pSaetze = GetMaschinenListe())
        for (const auto& pSatz : *pSaetze)
        {
            // The flag is set before the conversion and whatever its result, so an end whose
            // record is then reported as not handled gets no plain cut either. A side other than
            // kAnfang counts as the far end.
            if (CK1Zeilen::SchneidetEnde(pSatz->m_nCode))
                (pSatz->m_nSeite == CMaschinenBearbeitung::kAnfang ? bAnfangGeschnitten : bEndeGeschnitten) =
                    true;
            // FALSE means that the code has no case or that the record is not of the type its code
            // calls for. The loop goes on, so one such record does not stop the rest.
            if (!zeilen.Konvertiere(*pSatz))
                MeldeBearbeitung(IDS_BEARBEITUNG_NICHT_BEHANDELT, pSatz->m_nCode);
        }
    // The far end's cut is added first.
    if (!bEndeGeschnitten)
    {
        SchreibeFehler(IDS_RECHTER_SCHNITT_90, TRUE);
        // Type 3 at position 0 is the far end; the two 900 are 90.0 degrees each.
        NeueK1Daten(100, 3, 0, 0, 0, 900, 900, 0, 0, 0, 0, 0);
    }
    if (!bAnfangGeschnitten)
    {
        // The start end is the mirror case: type -3, placed at the full length.
        SchreibeFehler(IDS_LINKER_SCHNITT_90, TRUE);
        NeueK1Daten(100, -3, Laenge(GetLaenge()), 0, 0, 900, 900, 0, 0, 0, 0, 0);
    }
    return TRUE;
}

CK1Zeilen::CK1Zeilen(CHundegger_K1_Uebergabe& schreiber)
    : m_Schreiber(schreiber), m_dL(schreiber.GetLaenge()), m_dB(schreiber.GetBreite()),
      m_dH(schreiber.GetHoehe())
{
}

// Goes by the code alone, so it can be asked before a record is converted. A code that cuts
// through an end but is not listed here would get a second, plain cut on top; code 5, a notch, is
// rightly absent, as the end beyond it still needs its cut.
bool CK1Zeilen::SchneidetEnde(int nArt)
{
    static constexpr int kArten[] = {1, 2, 14, 15, 21, 22, 25, 26, 29, 35, 37, 38, 39, 46};
    return std::find(std::begin(kArten), std::end(kArten), nArt) != std::end(kArten);
}

// Folds an angle of a full turn into 0 to 180: 300 becomes 60, while 180 stays. It expects at most
// 360; 400 would come out as -40.
double CK1Zeilen::Gefaltet(double dGrad)
{
    return dGrad > 180.0 ? 360.0 - dGrad : dGrad;
}

// TRUE means dealt with, not that a row was written: planing without faces returns TRUE and adds
// none. Codes that share a case are told apart again inside their method, so a new code added to a
// group needs a look at that method's branches too.
BOOL CK1Zeilen::Konvertiere(const CMaschinenBearbeitung& satz)
{
    switch (satz.m_nCode)
    {
    case 1:
        return Schnitt(satz);
    case 2:
        return KehlSchnitt(satz);
    case 3:
    case 4:
        return Abgratung(satz);
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return Kerve(satz);
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 43:
    case 45:
    case 48:
    case 49:
    case 50:
        return Blatt(satz);
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 46:
        return Zapfen(satz);
    case 35:
    case 36:
        return Versatz(satz);
    case 30:
        return Markierung(satz);
    case 31:
        return HausGrundMarkierung(satz);
    case 32:
    case 33:
        return Bohrung(satz);
    case 34:
        return Hobeln(satz);
    case 37:
    case 38:
    case 39:
    case 40:
        return Profil(satz);
    case 41:
    case 51:
        return LaengsNut(satz);
    case 42:
        return Blockbohlen(satz);
    case 44:
        return Umfaelzung(satz);
    case 47:
        return SaegeNut(satz);
    case 52:
        return FuenfAchsSchnitt(satz);
    default:
        return FALSE;
    }
}

int CK1Zeilen::Len(double dMeter)
{
    return CHundegger_K1_Uebergabe::Laenge(dMeter);
}

// Whole tenths of a degree: 22.5 becomes 225 and 90 becomes 900. Limits on angles elsewhere are in
// tenths as well.
int CK1Zeilen::Ang(double dGrad)
{
    // A value beyond the columns saturates; the line's columns check refuses its piece then.
    bool bAusserhalb = false;
    return CMaschinenUebergabe::RundeGesaettigt(dGrad * 10.0, 1, bAusserhalb);
}

// The place in w is the column of the row, so the zeros in the callers' lists hold places and must
// not be dropped.
void CK1Zeilen::Zeile(int nCode, int nTyp, const Werte& w)
{
    m_Schreiber.NeueK1Daten(nCode, nTyp, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]);
}

void CK1Zeilen::Melde(UINT nTextId)
{
    m_Schreiber.SchreibeFehler(nTextId, TRUE);
}

// Both limits are allowed values. It only reports and leaves the number as it is; a caller that
// must keep to the range has to clamp for itself.
void CK1Zeilen::PruefeBereich(int nWert, int nMin, int nMax, UINT nTextId)
{
    if (nWert < nMin || nWert > nMax)
        Melde(nTextId);
}

// The position across a face, counted from one of its edges. Opposite faces count from opposite
// edges: with a width of 0.12 and y = 0.03, face 1 gives 0.03 and face 3 gives 0.09. Numbers
// outside 1 to 4 give 0.
double CK1Zeilen::Quer(int nFlaeche, const CPunkt& p) const
{
    switch (nFlaeche)
    {
    case 1:
        return p.y;
    case 2:
        return p.z;
    case 3:
        return m_dB - p.y;
    case 4:
        return m_dH - p.z;
    default:
        return 0.0;
    }
}

// How far the point lies beneath the face, the partner of Quer. Face 1 is at z = height, face 3 at
// z = 0, face 2 at y = 0 and face 4 at y = width. With a height of 0.24 and z = 0.20, face 1 gives
// 0.04 and face 3 gives 0.20.
double CK1Zeilen::Tiefe(int nFlaeche, const CPunkt& p) const
{
    switch (nFlaeche)
    {
    case 1:
        return m_dH - p.z;
    case 2:
        return p.y;
    case 3:
        return p.z;
    case 4:
        return m_dB - p.y;
    default:
        return 0.0;
    }
}

double CK1Zeilen::Flaechenbreite(int nFlaeche) const
{
    return nFlaeche == 1 || nFlaeche == 3 ? m_dB : nFlaeche == 2 || nFlaeche == 4 ? m_dH : 0.0;
}

// The size at right angles to the face, so it takes height and width the other way round from
// Flaechenbreite.
double CK1Zeilen::Dicke(int nFlaeche) const
{
    return nFlaeche == 1 || nFlaeche == 3 ? m_dH : nFlaeche == 2 || nFlaeche == 4 ? m_dB : 0.0;
}

double CK1Zeilen::AbstandFlaeche(int nFlaeche, const CPunkt& p) const
{
    return m_Schreiber.SeitenEbene(nFlaeche).Abstand(p);
}

double CK1Zeilen::AbstandNaechsteFlaeche(int nFlaeche, const CPunkt& p) const
{
    // The next face wraps round: 1 leads to 2, and 4 leads back to 1.
    return AbstandFlaeche(nFlaeche % 4 + 1, p);
}

int CK1Zeilen::T2() const
{
    return m_Schreiber.GetFamilie() == kFamilieP10 ? 1 : 0;
}

BOOL CK1Zeilen::Schnitt(const CMaschinenBearbeitung& satz)
{
    const bool bAnfang = satz.m_nSeite == kAnfang;
    const CPunkt& p = satz.m_Position;
    const double a1 = RadToDeg(satz.m_dWinkel1);
    // At the start end the first angle is taken the other way round the circle, so 60 degrees is
    // written as 3000; at the far end it stays 600. The position across counts from the edge at y
    // = width.
    Zeile(100, bAnfang ? -3 : 3,
          {Len(X(p)), Len(m_dB - p.y), Len(p.z), Ang(bAnfang ? 360.0 - a1 : a1),
           Ang(RadToDeg(satz.m_dWinkel2))});
    return TRUE;
}

BOOL CK1Zeilen::KehlSchnitt(const CMaschinenBearbeitung& satz)
{
    const auto* pKehl = dynamic_cast<const CMaschKehlSchnitt*>(&satz);
    // A record whose class does not fit its code writes nothing and is reported by the caller. The
    // other methods with a cast keep the same rule.
    if (!pKehl)
        return FALSE;
    const int F = pKehl->m_nKehlSeite;
    const int E = satz.m_nSeite;
    const CPunkt& p = satz.m_Position;
    // The first and the third angle as the machine measures them on the face.
    const auto aufFlaeche = [&](double dGrad)
    {
        // Face 1 at the far end and face 3 at the start take the supplement, 60 becoming 120.
        // Faces 2 and 4 fold instead, 300 becoming 60, and the two remaining cases pass unchanged.
        // The second and fourth angles do not go through here.
        if ((F == 1 && E == kEnde) || (F == 3 && E == kAnfang))
            return 180.0 - dGrad;
        return F == 2 || F == 4 ? Gefaltet(dGrad) : dGrad;
    };
    // The height of the point above the opposite face, which is the thickness less Tiefe: for face
    // 1 that is simply z.
    const double h = F == 1 ? p.z : F == 2 ? m_dB - p.y : F == 3 ? m_dH - p.z : F == 4 ? p.y : 0.0;
    Zeile(103, Typ(F, E == kAnfang),
          {Len(X(p)), Len(Quer(F, p)), 0, Len(h), Ang(aufFlaeche(RadToDeg(satz.m_dWinkel1))),
           Ang(RadToDeg(satz.m_dWinkel2)), Ang(aufFlaeche(RadToDeg(pKehl->m_dWinkel3))),
           Ang(RadToDeg(pKehl->m_dWinkel4))});
    return TRUE;
}

BOOL CK1Zeilen::Abgratung(const CMaschinenBearbeitung& satz)
{
    const auto* pAbgratung = dynamic_cast<const CMaschinenAbgratung*>(&satz);
    if (!pAbgratung)
        return FALSE;
    // For these records m_nSeite is compared with the face numbers 1 to 4; the end they refer to
    // is in m_nEndCode.
    const int E = satz.m_nSeite;
    const CPunkt& p = satz.m_Position;
    const int nBezug = pAbgratung->m_nEndCode;
    const double h = E == 1 ? p.z : E == 2 ? m_dB - p.y : E == 3 ? m_dH - p.z : E == 4 ? p.y : 0.0;
    // Without a reference end the record's x is written as it stands, and the last column is 0.
    // With one, that column is 20 for the start and 10 otherwise.
    const double r = nBezug != 0 ? X(p) : p.x;
    const int s = nBezug == 0 ? 0 : nBezug == kAnfang ? 20 : 10;
    Zeile(satz.m_nCode == 3 ? 101 : 102, E,
          {Len(r), Len(Quer(E, p)), 0, Ang(RadToDeg(satz.m_dWinkel2)),
           Ang(RadToDeg(pAbgratung->m_dAbgratWinkel)), Len(h), s});
    return TRUE;
}

BOOL CK1Zeilen::Kerve(const CMaschinenBearbeitung& satz)
{
    const auto* pKerve = dynamic_cast<const CMaschinenKerve*>(&satz);
    if (!pKerve)
        return FALSE;
    // Has to be asked before the codes are looked at, since this kind is also a CMaschinenKerve
    // and would otherwise be written as an ordinary notch.
    if (dynamic_cast<const CGratschleifkerve*>(pKerve))
        return Gratschleifkerve(*pKerve);
    const CMaschinenKerve& k = *pKerve;
    const int F = k.m_nFlaeche;
    const int nTyp = Typ(F, satz.m_nSeite == kAnfang);
    const CPunkt& p = satz.m_Position;
    const double a1 = RadToDeg(satz.m_dWinkel1);
    const double a2 = RadToDeg(satz.m_dWinkel2);
    // Takes off one turn above 360: 405 becomes 45, written as 450. Exactly 360 stays 3600.
    const int a1Voll = Ang(a1 > 360.0 ? a1 - 360.0 : a1);
    // The column works the wrong way round from the setting: 0 with the nail drilling, 10 without.
    const int n = m_Schreiber.m_bSparrennagelbohrung ? 0 : 10;
    const int e = k.m_nLage == kAnfang ? 0 : 10;
    // The notch's depth, or with the wood left above it the height that stays.
    const int o = m_Schreiber.m_bKerveMitObholz ? Len(Dicke(F) - k.m_dTiefe) : 0;
    // One of the two columns is always 0. With a thickness of 0.24 and a depth of 0.03, the
    // setting writes 0.21 as the height that stays; without it the depth 0.03 is written. Only
    // rows 200 and 210 use this pair, the others give the depth in either case.
    const int d = m_Schreiber.m_bKerveMitObholz ? 0 : Len(k.m_dTiefe);
    switch (satz.m_nCode)
    {
    case 5:
        Zeile(200, nTyp, {Len(X(p)), 0, 0, a1Voll, o, n, d, Len(k.m_dAuflagebreite)});
        break;
    case 10:
        Zeile(210, nTyp,
              {Len(X(p)), 0, 0, a1Voll, o, n, d, Len(k.m_dAuflagebreite), Len(k.m_dVerdeckteTiefe),
               k.m_nVerdeckteArt});
        break;
    case 9:
        Zeile(205, nTyp,
              {Len(X(p)), Len(Quer(F, p)), 0, 0, 0, n, Len(k.m_dTiefe), Ang(a2), a1Voll,
               Len(k.m_dAuflagebreite)});
        break;
    case 6:
    case 7:
        // The two codes differ in the row and in the first angle: 40 degrees is written as 1400
        // for code 6 and as 400 for code 7.
        Zeile(satz.m_nCode == 6 ? 201 : 202, nTyp,
              {Len(X(p)), Len(Quer(F, p)), 0, Ang(a2), Ang(satz.m_nCode == 6 ? 180.0 - a1 : a1),
               Len(Tiefe(F, p)), Len(k.m_dTiefe), e, Len(k.m_dAuflagebreite)});
        break;
    default:
    {
        // The heart notch: the machine cuts its angles between 1 and 89 degrees only.
        const int a1Ist = Ang(a1);
        const int a2Ist = Ang(a2);
        if (a1Ist < 10 || a1Ist > 890)
            Melde(IDS_K1_HERZKERVE_GRUNDWINKEL);
        if (a2Ist < 10 || a2Ist > 890)
            Melde(IDS_K1_HERZKERVE_NEIGUNGSWINKEL);
        Zeile(203, nTyp,
              {Len(X(p)), Len(Quer(F, p)), 0, std::clamp(a2Ist, 10, 890), std::clamp(a1Ist, 10, 890),
               Len(Tiefe(F, p)), Len(k.m_dTiefe), e, m_Schreiber.m_bHerzkerveFreistechen ? 10 : 0,
               Len(k.m_dAuflagebreite)});
    }
    }
    return TRUE;
}

BOOL CK1Zeilen::Gratschleifkerve(const CMaschinenKerve& kerve)
{
    // The static_cast holds only because Kerve has already tested the type; do not call this with
    // another kind of notch.
    const auto& k = static_cast<const CGratschleifkerve&>(kerve);
    const double a1 = RadToDeg(k.m_dWinkel1);
    // Beyond 90 degrees the notch is ground from the other side of the hip.
    const bool bGegenseite = a1 > 90.0;
    // From the other side three columns change together: the cross position comes from value 2
    // instead of 1, 120 degrees becomes 60, and the flag is 10. Changing one alone would describe
    // a different notch.
    Zeile(202, k.m_nSeite,
          {Len(m_dL - k.m_Werte[3].m_Value), Len(bGegenseite ? k.m_Werte[2].m_Value : k.m_Werte[1].m_Value),
           0, Ang(RadToDeg(k.m_dWinkel2)), Ang(bGegenseite ? 180.0 - a1 : a1), Len(k.m_Werte[0].m_Value),
           Len(k.m_dTiefe), bGegenseite ? 10 : 0, Len(k.m_dAuflagebreite)});
    return TRUE;
}

BOOL CK1Zeilen::Bohrung(const CMaschinenBearbeitung& satz)
{
    const auto* pBohrung = dynamic_cast<const CMaschinenBohrung*>(&satz);
    if (!pBohrung)
        return FALSE;
    const CPunkt& p = satz.m_Position;
    if (satz.m_nCode == CMaschinenBohrung::kCodeSeite)
    {
        Zeile(400, satz.m_nSeite,
              {Len(X(p)), Len(Quer(satz.m_nSeite, p)), 0, Len(pBohrung->m_dDurchmesser),
               Len(pBohrung->m_dTiefe)});
        return TRUE;
    }
    // Along the piece: from the start end or from the far end.
    const bool bAmAnfang = p.x < 0.001;
    Zeile(401, bAmAnfang ? -2 : 2,
          {Len(bAmAnfang ? m_dL : 0.0), Len(p.z), Len(p.y), Len(pBohrung->m_dDurchmesser),
           Len(pBohrung->m_dTiefe), 900});
    return TRUE;
}

BOOL CK1Zeilen::Markierung(const CMaschinenBearbeitung& satz)
{
    const auto* pMarker = dynamic_cast<const CMaschinenMarker*>(&satz);
    if (!pMarker)
        return FALSE;
    const CMaschinenMarker& m = *pMarker;
    const CPunkt& p = satz.m_Position;
    if (m.m_strText.IsEmpty())
    {
        // The angle is written only when both settings are on. It is the deviation from square: 90
        // degrees gives 0, 60 gives 300.
        const bool bSchraeg =
            m_Schreiber.m_SchraegeMarkierungen.m_Value && m_Schreiber.m_SchreiberVorhanden.m_Value;
        Zeile(600, satz.m_nSeite,
              {Len(X(p)), 0, 0, Len(m.m_dLaenge), bSchraeg ? Ang(90.0 - RadToDeg(satz.m_dWinkel1)) : 0});
        return TRUE;
    }
    int tm = 0;
    int tv = 0;
    int tp = 0;
    int ta = 0;
    int tz = 0;
    // Index -1 marks a record without its own placement; tm and tz then stay 0.
    if (m.m_nIndex1 == -1)
    {
        // A marking without its own placement takes the writer's.
        tv = m_Schreiber.m_nSparrenPfettenMarkierung >= 1 ? 10 : 0;
        tp = m_Schreiber.m_nTextPlatzierung;
        ta = m_Schreiber.m_nTextausrichtung;
    }
    else
    {
        tm = Len(m.m_nWert);
        tv = m.m_bSchalter ? 10 : 0;
        // The record's numbers are recoded for the columns: 0 becomes 20, 2 becomes 10 and the
        // rest 0. The alignment below has its own order, 1 to 0, 2 to 10 and the rest to 20.
        tp = m.m_nIndex1 == 0 ? 20 : m.m_nIndex1 == 2 ? 10 : 0;
        ta = m.m_nIndex2 == 1 ? 0 : m.m_nIndex2 == 2 ? 10 : 20;
        tz = m.m_nWert2;
    }
    Zeile(601, satz.m_nSeite, {Len(X(p)), tm, tv, Len(m.m_dLaenge), tp, ta, tz});
    // The row carries whole numbers only, so the text goes to the writer in a call of its own,
    // directly after its row.
    m_Schreiber.SetzeK1Text(m.m_strText);
    return TRUE;
}

BOOL CK1Zeilen::HausGrundMarkierung(const CMaschinenBearbeitung& satz)
{
    const auto* pMarker = dynamic_cast<const CMaschinenMarker*>(&satz);
    if (!pMarker)
        return FALSE;
    const int nTyp = m_Schreiber.m_nPositionHausgrundMarkierung ? 3 : 1;
    // The marker's length field serves here as the distance from the start: on a piece of 8 with a
    // value of 2 the mark is at 6 from the far end.
    const int x = Len(m_dL - pMarker->m_dLaenge);
    // As a notch, or as a marking line centred on the position.
    if (m_Schreiber.m_nHausgrundMarkierung == 2)
        Zeile(200, nTyp, {x, 0, 0, 450, 30});
    else
        Zeile(600, nTyp, {x - 50, 0, 0, 100});
    return TRUE;
}

BOOL CK1Zeilen::Hobeln(const CMaschinenBearbeitung& satz)
{
    const auto* pHobel = dynamic_cast<const CHobelBearbeitung*>(&satz);
    if (!pHobel)
        return FALSE;
    // The planed faces as the number their digits make; a record without them planes nothing.
    const int nSeiten = std::atoi(pHobel->GetSeiten().GetString());
    if (nSeiten == 0)
        return TRUE;
    int nTyp = 3;
    double dStrecke = m_dL;
    if (!pHobel->IstGanz())
    {
        // A stretch that begins at the start is type -3 with its end as the length. One that
        // begins later is planed from the far end: on a piece of 6, a beginning at 4 gives type 3
        // over 2.
        if (std::fabs(pHobel->GetAnfang()) < GeoEps())
        {
            nTyp = -3;
            dStrecke = pHobel->GetEnde();
        }
        else
            dStrecke = m_dL - pHobel->GetAnfang();
    }
    Zeile(1400, nTyp, {0, 0, 0, nSeiten, Len(dStrecke)});
    return TRUE;
}

BOOL CK1Zeilen::Profil(const CMaschinenBearbeitung& satz)
{
    const auto* pProfil = dynamic_cast<const CMaschinenProfil*>(&satz);
    if (!pProfil)
        return FALSE;
    const double* m = pProfil->m_dWerte;
    const bool bAnfang = satz.m_nSeite == kAnfang;
    const int nTyp = Typ(pProfil->m_nProfilSeite, bAnfang);
    // The profile's reference: the end it belongs to, measured from the far end.
    const double R = bAnfang ? m_dL : 0.0;
    // The same reference, moved inwards by value 4. On a piece of 5 with 0.2 this is 4.8 at the
    // start and 0.2 at the far end. Rows 902 and 903 are placed by it; 900 and 901 are placed at
    // the end itself and carry value 4 in a column.
    const double R3 = bAnfang ? m_dL - m[4] : m[4];
    switch (satz.m_nCode)
    {
    case 37:
    case 38:
        Zeile(satz.m_nCode == 37 ? 900 : 901, nTyp, {Len(R), Len(m[6]), 0, Len(m[5]), Len(m[4])});
        break;
    case 39:
        Zeile(902, nTyp,
              {Len(R3), 0, 0, Len(m[0]), Len(m[2]), Len(m[3]), Len(m[1]), Len(m[6]),
               Ang(RadToDeg(satz.m_dWinkel1))});
        break;
    default:
        Zeile(903, nTyp, {Len(R3), 0, 0, Len(m[2]), Len(m[6])});
    }
    return TRUE;
}

BOOL CK1Zeilen::LaengsNut(const CMaschinenBearbeitung& satz)
{
    const auto* pNut = dynamic_cast<const CMaschinenLaengsNut*>(&satz);
    if (!pNut)
        return FALSE;
    const CMaschinenLaengsNut& n = *pNut;
    const int E = satz.m_nSeite;
    // The class decides here, not the code. A rebate is also a CMaschinenLaengsNut, so it must be
    // caught before the groove's edge test, which would choose the edge from the position instead
    // of from the record's own value.
    if (const auto* pFalz = dynamic_cast<const CMaschinenLaengsFalz*>(pNut))
    {
        Zeile(1501, E,
              {Len(n.m_Abstand.m_Value), pFalz->m_Wert.m_Value * 10, 0, Len(n.m_Laenge.m_Value),
               Len(n.m_Tiefe.m_Value), Len(n.m_Breite.m_Value)});
        return TRUE;
    }
    // A groove whose half width reaches an edge of its face is cut as a rebate along that edge.
    const int g41 = Len(Quer(E, satz.m_Position));
    const int W = Len(Flaechenbreite(E)) - 1;
    const int nHalbeBreite = Len(n.m_Breite.m_Value) / 2;
    int nCode = 1500;
    int nWert3 = g41;
    // Compared in whole units with a little play. With half width 20, a position of 21 is still a
    // rebate along the near edge, while 22 stays a groove. On a face of 120, W is 119, so a
    // position of 97 or more is a rebate along the far edge. A groove that reaches both edges goes
    // to the near one, as that is asked first.
    if (nHalbeBreite - g41 > -2)
    {
        nCode = 1501;
        nWert3 = 0;
    }
    else if (nHalbeBreite + g41 >= W - 2)
    {
        nCode = 1501;
        nWert3 = 10;
    }
    Zeile(nCode, Typ(E, satz.m_nBezugsEnde == kEnde),
          {Len(n.m_Abstand.m_Value), nWert3, 0, Len(n.m_Laenge.m_Value), Len(n.m_Tiefe.m_Value),
           Len(n.m_Breite.m_Value)});
    return TRUE;
}

BOOL CK1Zeilen::Blockbohlen(const CMaschinenBearbeitung& satz)
{
    const auto* pVerbindung = dynamic_cast<const CMaschinenBlockbohlenverbindung*>(&satz);
    if (!pVerbindung)
        return FALSE;
    const CMaschinenBlockbohlenverbindung& v = *pVerbindung;
    const int nArt = v.m_nTiefenArt;
    // Recodes the kind of depth: 0 to 20, 1 to 0 and 2 to 10; other values pass through unchanged.
    const int bb = nArt == 0 ? 20 : nArt == 1 ? 0 : nArt == 2 ? 10 : nArt;
    Zeile(1600, 3,
          {Len(X(satz.m_Position)), 0, 0, Len(v.m_dBreite1), Len(v.m_dTiefe), Len(v.m_dTiefe2),
           Len(v.m_dBreite2), Len(v.m_dSeitenTiefe), bb});
    return TRUE;
}

BOOL CK1Zeilen::Umfaelzung(const CMaschinenBearbeitung& satz)
{
    const auto* pUmfaelzung = dynamic_cast<const CMaschinenUmfaelzung*>(&satz);
    if (!pUmfaelzung)
        return FALSE;
    const Double* w = pUmfaelzung->m_Werte;
    const int E = satz.m_nSeite;
    // Sides 4 to 7 become the signed types -1, -4, 4 and 1; the rest stay. Side 4 therefore does
    // not mean type 4, which belongs to side 6.
    const int ut = E == 4 ? -1 : E == 5 ? -4 : E == 6 ? 4 : E == 7 ? 1 : E;
    // The second column is half of value 1, whose full size follows further on: 0.10 gives 0.05
    // and 0.10.
    Zeile(556, ut,
          {Len(X(satz.m_Position)), Len(w[1].m_Value / 2.0), 0, 900, Len(w[1].m_Value), Len(w[3].m_Value), 0,
           20, Len(w[2].m_Value)});
    return TRUE;
}

BOOL CK1Zeilen::SaegeNut(const CMaschinenBearbeitung& satz)
{
    const auto* pNut = dynamic_cast<const CMaschinenSaegeNut*>(&satz);
    if (!pNut)
        return FALSE;
    const CMaschinenSaegeNut& n = *pNut;
    const int E = satz.m_nSeite;
    // Both ends of the groove are given from the far end, each with its negated distance to the
    // next face. The next to last column is inverted: a set m_nWert writes 0, an unset one 10.
    Zeile(109, E,
          {Len(m_dL - n.m_Punkt1.x), -Len(AbstandNaechsteFlaeche(E, n.m_Punkt1)), 0, Len(m_dL - n.m_Punkt2.x),
           -Len(AbstandNaechsteFlaeche(E, n.m_Punkt2)), Len(n.m_dTiefe), Ang(RadToDeg(satz.m_dWinkel2)),
           n.m_nWert ? 0 : 10, n.m_nRichtung == 1 ? 10 : 0});
    return TRUE;
}

BOOL CK1Zeilen::FuenfAchsSchnitt(const CMaschinenBearbeitung& satz)
{
    const auto* pSchnitt = dynamic_cast<const CMaschinenFuenfAchser*>(&satz);
    if (!pSchnitt)
        return FALSE;
    const CMaschinenFuenfAchser& s = *pSchnitt;
    const int E = satz.m_nSeite;
    // One point is measured against two planes: the next face gives the place across, the face
    // itself the place in depth, both negated. The face angle stands between the record's two
    // angles, so the order of the last three columns is not that of the record.
    Zeile(320, E,
          {Len(m_dL - s.m_Punkt1.x), -Len(AbstandNaechsteFlaeche(E, s.m_Punkt1)), 0, Len(s.m_dTiefe),
           s.m_nWert, -Len(AbstandFlaeche(E, s.m_Punkt1)), Ang(RadToDeg(satz.m_dWinkel1)),
           Ang(RadToDeg(s.m_dFlaechenWinkel)), Ang(RadToDeg(satz.m_dWinkel2))});
    return TRUE;
}
