#include "cnc/writers/MafellUebergabe.h"

#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/ZusammenFassen.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

namespace
{
constexpr int kArtSchnitt = 1;
constexpr int kArtKerve = 5;
constexpr int kArtBlatt = 11;
constexpr int kArtKamm = 16;

// The limits of a notch, lap or cog on a face the machine cannot reach, for the faces 2, 3 and 4.
constexpr UINT kKerveNicht[] = {IDS_KERVE_VORNE_UNMOEGLICH, IDS_KERVE_UNTEN_UNMOEGLICH,
                                IDS_KERVE_HINTEN_UNMOEGLICH};
constexpr UINT kBlattNicht[] = {IDS_BLATT_VORNE_UNMOEGLICH, IDS_BLATT_UNTEN_UNMOEGLICH,
                                IDS_BLATT_HINTEN_UNMOEGLICH};
constexpr UINT kKammNicht[] = {IDS_KAMM_VORNE_UNMOEGLICH, IDS_KAMM_UNTEN_UNMOEGLICH,
                               IDS_KAMM_HINTEN_UNMOEGLICH};
} // namespace

BOOL CMafellUebergabe::LeseEinstellungen()
{
    if (!CMaschinenUebergabe::LeseEinstellungen())
        return FALSE;
    const MafellEinstellung e;
    m_bSparrennagelbohrung = e.m_nSparrennagelBohrung;
    m_dSparrennagelbohrungsversatz = e.m_dSparrennagelBohrungsversatz;
    m_bNullpunktkerve = e.m_nNullpunktkerve;
    m_dKervenAnschnittmass = e.m_dKervenAnschnittmass;
    return TRUE;
}

BOOL CMafellUebergabe::BearbeitungMoeglich(int nCode)
{
    switch (nCode)
    {
    case 5:
    case 11:
    case 13:
    case 16:
    case 28:
    case 30:
    case 31:
    case 32:
        return TRUE;
    default:
        if (nCode < 2 || nCode > 46 || (nCode >= 41 && nCode <= 45))
            return TRUE;
    }
    MeldeBearbeitung(IDS_BEARBEITUNG_NICHT_MOEGLICH_ABGESETZT, nCode);
    return FALSE;
}

int CMafellUebergabe::Mm(double dMeter)
{
    bool bAusserhalb = false;
    return RundeGesaettigt(dMeter * 1000.0, 1, bAusserhalb);
}

int CMafellUebergabe::Grad(double dGrad)
{
    bool bAusserhalb = false;
    return RundeGesaettigt(dGrad, 1, bAusserhalb);
}

void CMafellUebergabe::Zeile(int nPosition, int nOperation, int nWinkel1, int nWinkel2, int nWert5,
                             int nWert6, int nWert7)
{
    NeueDaten({{nPosition, nOperation, nWinkel1, nWinkel2, nWert5, nWert6, nWert7}});
}

// ---- The conversion of a piece ----

void CMafellUebergabe::KonvertiereHolz()
{
    // The machine takes rafters end for end or on their back, ties and ridge cleats on their side,
    // hip rafters on their back, purlins with their laps and every other member with its notches on
    // top.
    if (const CHolz* pHolz = GetAktuellesHolz())
        switch (pHolz->GetBezeichnungsId())
        {
        case IDS_KIND_RAFTER:
            HolzWenden(m_bSparrenDrehen ? 0 : 2, m_bSparrenDrehen);
            if (m_bNullpunktkerve)
                Zeile(Mm(m_dKervenAnschnittmass), kKerve);
            break;
        case IDS_KIND_DOUBLE_TIE:
        case IDS_KIND_RIDGE_CLEAT:
            HolzWenden(1, FALSE);
            break;
        case IDS_KIND_HIP_RAFTER:
            HolzWenden(2, FALSE);
            break;
        case IDS_KIND_PURLIN:
            DreheNachBearbeitungen(1, TRUE, FALSE);
            break;
        default:
            DreheNachBearbeitungen(1, FALSE, TRUE);
        }

    m_bRechtsGeschnitten = m_bLinksGeschnitten = FALSE;
    if (const CMaschinenSaetze* pSaetze = GetMaschinenListe())
        for (const auto& pSatz : *pSaetze)
        {
            const int nArt = pSatz->m_nCode;
            if (!BearbeitungMoeglich(nArt))
                continue;
            switch (nArt)
            {
            case kArtSchnitt:
                Schnitt(*pSatz);
                break;
            case kArtKerve:
                Kerve(*pSatz);
                break;
            case kArtBlatt:
            case kArtKamm:
                Blatt(*pSatz);
                break;
            case CMaschinenMarker::kCode:
            case CMaschinenMarker::kCodeHausGrund:
                Markierung(*pSatz);
                break;
            case CMaschinenBohrung::kCodeSeite:
                Bohrung(*pSatz);
                break;
            default:
                MeldeBearbeitung(IDS_BEARBEITUNG_NICHT_BEHANDELT, nArt);
            }
        }
    if (!m_bRechtsGeschnitten)
    {
        SchreibeFehler(IDS_RECHTER_SCHNITT_90, TRUE);
        Zeile(0, kSchnitt);
    }
    if (!m_bLinksGeschnitten)
    {
        SchreibeFehler(IDS_LINKER_SCHNITT_90, TRUE);
        Zeile(Mm(m_dLaenge), kSchnitt);
    }
}

void CMafellUebergabe::Schnitt(const CMaschinenBearbeitung& satz)
{
    const bool bAnfang = satz.m_nSeite == CMaschinenBearbeitung::kAnfang;
    (bAnfang ? m_bLinksGeschnitten : m_bRechtsGeschnitten) = TRUE;
    // The cut is placed where its plane meets the reference edge (y = 0, z = 0); a plane along the
    // edge, which no end cut has, keeps its point.
    const CEbene ebene(satz.m_Position, satz.m_dWinkel1, 0.0, satz.m_dWinkel2);
    CPunkt schnitt = satz.m_Position;
    ebene.Durchstosspunkt(CKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)), FALSE, schnitt);
    const double a = RadToDeg(satz.m_dWinkel1);
    const double b = RadToDeg(satz.m_dWinkel2);
    const double dWinkel1 = bAnfang ? 90.0 - b : b - 90.0;
    double dWinkel2 = bAnfang ? a - 270.0 : 90.0 - a;
    if (dWinkel2 > 90.01)
        dWinkel2 = -(180.0 - dWinkel2);
    Zeile(Position(schnitt.x), kSchnitt, Grad(dWinkel1), Grad(dWinkel2));
}

void CMafellUebergabe::Kerve(const CMaschinenBearbeitung& satz)
{
    const auto* pKerve = dynamic_cast<const CMaschinenKerve*>(&satz);
    if (!pKerve)
        return;
    const int nFlaeche = pKerve->m_nFlaeche;
    if (nFlaeche != 1)
    {
        if (nFlaeche >= 2 && nFlaeche <= 4)
            SchreibeFehler(kKerveNicht[nFlaeche - 2], TRUE);
        else
        {
            CString text;
            text.Format(LoadLanguageString(IDS_BEARBEITUNG_SEITE_UNGUELTIG), satz.m_nCode, nFlaeche);
            SchreibeFehler(text, TRUE);
        }
        return;
    }
    const bool bEnde = satz.m_nSeite == CMaschinenBearbeitung::kEnde;
    const int nPosition = Position(satz.m_Position.x);
    if (m_bSparrennagelbohrung)
    {
        const int nVersatz = Mm(m_dSparrennagelbohrungsversatz);
        Zeile(bEnde ? nPosition - nVersatz : nPosition + nVersatz, kBohrungSenkrecht, 0, 0, 0,
              Mm(m_dBreite / 2.0));
    }
    const double a1 = RadToDeg(satz.m_dWinkel1);
    Zeile(nPosition, kKerve, Grad(bEnde ? 90.0 - a1 : a1), 0, 0, 0, Mm(m_dHoehe - satz.m_Position.z));
}

void CMafellUebergabe::Blatt(const CMaschinenBearbeitung& satz)
{
    const auto* pBlatt = dynamic_cast<const CMaschinenBlatt*>(&satz);
    if (!pBlatt)
        return;
    const bool bKamm = satz.m_nCode == kArtKamm;
    double dWinkel = std::fabs(RadToDeg(satz.m_dWinkel1));
    if (dWinkel > 180.0)
        dWinkel = 360.0 - dWinkel;
    if (std::fabs(dWinkel - 90.0) >= GeoEps())
    {
        SchreibeFehler(bKamm ? IDS_KAMM_SCHRAEG_UNMOEGLICH : IDS_BLATT_SCHRAEG_UNMOEGLICH, TRUE);
        return;
    }
    const int nFlaeche = pBlatt->m_nBlattSeite;
    if (nFlaeche != 1)
    {
        if (nFlaeche >= 2 && nFlaeche <= 4)
            SchreibeFehler((bKamm ? kKammNicht : kBlattNicht)[nFlaeche - 2], TRUE);
        else
        {
            CString text;
            text.Format(LoadLanguageString(IDS_BEARBEITUNG_SEITE_UNGUELTIG), satz.m_nCode, nFlaeche);
            SchreibeFehler(text, TRUE);
        }
        return;
    }
    const int nTiefe = Mm(m_dHoehe - satz.m_Position.z);
    if (bKamm)
    {
        // A cog is measured from its far side: at the start end its width lies before the point.
        const int nBreite = Mm(pBlatt->m_dLaenge);
        const int nPosition = Position(satz.m_Position.x);
        Zeile(satz.m_nSeite == CMaschinenBearbeitung::kAnfang ? nPosition - nBreite : nPosition, kKerve, 0, 0,
              nBreite, 0, nTiefe);
        return;
    }
    Zeile(satz.m_nSeite == CMaschinenBearbeitung::kEnde ? 0 : Position(satz.m_Position.x), kKerve, 0, 0,
          Mm(pBlatt->m_dTiefe), 0, nTiefe);
}

void CMafellUebergabe::Markierung(const CMaschinenBearbeitung& satz)
{
    const auto* pMarker = dynamic_cast<const CMaschinenMarker*>(&satz);
    if (!pMarker)
        return;
    const int nLaenge = Mm(m_dLaenge);
    if (satz.m_nCode == CMaschinenMarker::kCodeHausGrund)
    {
        // The ground-plan mark as a 45-degree notch 3 mm deep, or as two marks 5 mm either side.
        const int nPosition = Mm(m_dLaenge - pMarker->m_dLaenge);
        if (m_nHausgrundMarkierung == 2)
            Zeile(nPosition, kKerve, 45, 0, 0, 0, 3);
        else
        {
            if (nPosition > 5)
                Zeile(nPosition - 5, kMarkierung);
            if (nPosition + 5 < nLaenge)
                Zeile(nPosition + 5, kMarkierung);
        }
        return;
    }
    const int nPosition = Position(satz.m_Position.x);
    if (nPosition > 0)
        Zeile(nPosition, kMarkierung);
    if (pMarker->m_dLaenge > 0.0 && nPosition + Mm(pMarker->m_dLaenge) < nLaenge)
        Zeile(nPosition + Mm(pMarker->m_dLaenge), kMarkierung);
}

void CMafellUebergabe::Bohrung(const CMaschinenBearbeitung& satz)
{
    const auto* pBohrung = dynamic_cast<const CMaschinenBohrung*>(&satz);
    if (!pBohrung)
        return;
    const int nPosition = Position(satz.m_Position.x);
    const int nDurchmesser = Mm(pBohrung->m_dDurchmesser);
    switch (satz.m_nSeite)
    {
    case CMaschinenBearbeitung::kOben:
    case CMaschinenBearbeitung::kUnten:
        Zeile(nPosition, kBohrungSenkrecht, 0, 0, nDurchmesser, Mm(satz.m_Position.y));
        break;
    case CMaschinenBearbeitung::kRechts:
    case CMaschinenBearbeitung::kLinks:
        Zeile(nPosition, kBohrungSeitlich, 0, 0, nDurchmesser, 0, Mm(satz.m_Position.z));
        break;
    default:
        Zeile(nPosition, 0, 0, 0, nDurchmesser);
    }
}

// ---- Writing ----

BOOL CMafellUebergabe::FormeStueck(const MafellHolzDaten& stueck, CString& block)
{
    const CHolz& holz = *stueck.m_pHolz;
    // The fields' widths with their signs: position, operation, two angles, three values.
    static constexpr int kBreiten[] = {6, 2, 3, 3, 6, 6, 6};
    for (const MafellDaten& daten : stueck.m_Daten)
        for (std::size_t n = 0; n < daten.m_Felder.size(); ++n)
            if (!PasstInFeld(holz, daten.m_Felder[n], kBreiten[n], n != 1))
                return FALSE;

    CString zeile;
    zeile.Format("$Bauteilanfang$\nBauteilnummer:%d\n"
                 "Bezeichnung:%s\nBreite:%d\nStärke/Höhe:%d\nLänge:%d\nStückzahl:%d\nGesendet:0\n$Daten$\n",
                 stueck.m_nNummer, Bauteiltext(holz, stueck.m_nTeil, stueck.m_nTeile).GetString(),
                 Mm(stueck.m_dBreite), Mm(stueck.m_dHoehe), Mm(stueck.m_dLaenge), stueck.m_nAnzahl);
    block = zeile;
    const auto zeileDerFelder = [&zeile](const MafellDaten& d)
    {
        const auto& f = d.m_Felder;
        zeile.Format(";%+06d ;%02d ;%+03d ;%+03d ;%+06d ;%+06d ;%+06d\n", f[0], f[1], f[2], f[3], f[4], f[5],
                     f[6]);
        return zeile;
    };
    for (const MafellDaten& daten : stueck.m_Daten)
        block += zeileDerFelder(daten);
    // The block closes with a cut line the machine takes as the end of the piece.
    block += zeileDerFelder({{-50, kSchnitt, 0, 0, 0, 0, 0}});
    block += "$Bauteilende$\n";
    return TRUE;
}

void CMafellUebergabe::Schreiben()
{
    m_nHoechsterLauf = CZusammenFassenMafell(m_Stuecke, m_bZusammenfassen, m_nHoechsterLauf).GetNummer();
    if (!m_bKopfGeschrieben)
    {
        m_bKopfGeschrieben = TRUE;
        CString projekt;
        projekt.Format("Bauvorhaben: %s", CUebergabeUmgebung::Get().GetProjektTitel().GetString());
        SchreibeZeile("\n" + projekt.Left(60) + "\n\nErsteller:\nDatum:\nKunde:\nAuftragsnummer:\n");
    }
    for (MafellHolzDaten& stueck : m_Stuecke)
    {
        if (stueck.m_nAnzahl == 0 || !stueck.m_pHolz)
            continue;
        SortiereNachFeld(stueck, 0);
        CString block;
        // One write per piece, which ends with its empty line.
        if (FormeStueck(stueck, block) && !SchreibeZeile(block))
            break;
    }
    m_Stuecke.clear();
}

BOOL CMafellUebergabe::Abschliessen()
{
    const CString strZiel = m_strDatenPfad + "\\" + m_strAusgabeDatei;
    if (!LegeMaschinendateiAb(strZiel))
        return FALSE;
    if (m_bProgrammStarten)
        StarteMaschinenprogramm("ABA", strZiel);
    return TRUE;
}
