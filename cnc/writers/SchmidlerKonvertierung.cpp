// The BTL conversion of a piece's machine records. A row reads the record in the piece's frame (x
// along it from the start end, y across its width W, z across its height H; faces 1 top, 2 at
// y = 0, 3 bottom, 4 at y = W, 5 the start end, 6 the far end) and makes its processing, its
// position measured from the far end. Side digits come from the faces by the common map 1 → 1,
// 2 → 4, 3 → 3, 4 → 2; the Gerber joint and the hooked lap have their own.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/writers/SchmidlerUebergabe.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace
{
constexpr int kAnfang = CMaschinenBearbeitung::kAnfang;
constexpr int kEnde = CMaschinenBearbeitung::kEnde;
// The first field of a row is its group, which also picks the processing's name in the file: 1
// stands for the start end of the piece and 2 for the far end. Positions count from the far end,
// so a full end cut lies at the piece's length in group 1 and at 0 in group 2.
constexpr int kKopfLinks = 1;
constexpr int kKopfRechts = 2;
// The eight values that follow the side digit reach the file only through the parameter table of
// the processing number. A value the table does not list is never printed, so the 0 given as the
// saw cut's third value is a mere place holder.
constexpr int kFlaeche = 4;

// The side digit of a long face by the common map; 0 for any other face.
int BtlSeite(int nFlaeche)
{
    static constexpr int kSeiten[] = {1, 4, 3, 2};
    return nFlaeche >= 1 && nFlaeche <= 4 ? kSeiten[nFlaeche - 1] : 0;
}

bool IstLangeFlaeche(int nFlaeche)
{
    return nFlaeche >= 1 && nFlaeche <= 4;
}

// An angle equal to the right angle within the tolerance of the geometry.
bool IstRechterWinkel(double dGrad)
{
    return std::fabs(dGrad - 90.0) < GeoEps();
}
} // namespace

// Metres become tenths of a millimetre: 2.5 m gives 25000 and 3 mm gives 30. The out-of-range flag
// is not passed on; whether a value fits its eight places is asked later, when FormeStueck writes
// the line.
int CSchmidlerUebergabe::Laenge(double dMeter)
{
    bool bAusserhalb = false;
    return RundeGesaettigt(dMeter * 10000.0, 1, bAusserhalb);
}

// Degrees become tenths of a degree, so a right angle is 900. Record angles are in radians and
// must go through RadToDeg before they come here.
int CSchmidlerUebergabe::Winkel(double dGrad)
{
    bool bAusserhalb = false;
    return RundeGesaettigt(dGrad * 10.0, 1, bAusserhalb);
}

// This and the next two refusals only report. Their callers return at once without a row, and
// KonvertiereHolz goes on with the next record of the piece.
void CSchmidlerUebergabe::MeldeAbgeschaltet(int nArt, const char* pszEinstellung)
{
    CString text;
    text.Format(LoadLanguageString(IDS_BEARBEITUNG_ABGESCHALTET), nArt, pszEinstellung);
    SchreibeFehler(text, TRUE);
}

void CSchmidlerUebergabe::MeldeSeite(int nArt, int nFlaeche)
{
    CString text;
    text.Format(LoadLanguageString(IDS_BEARBEITUNG_SEITE_UNGUELTIG), nArt, nFlaeche);
    SchreibeFehler(text, TRUE);
}

void CSchmidlerUebergabe::MeldeForm(int nArt)
{
    CString text;
    text.Format(LoadLanguageString(IDS_BEARBEITUNG_FORM_UNMOEGLICH), nArt);
    SchreibeFehler(text, TRUE);
}

// Each face measures from the edge it shares with the face numbered before it (face 1 with face
// 4): y = W, z = H, y = 0, z = 0 in turn. With W = 0.12 a point at y = 0.02 is 0.10 across face 1
// but 0.02 across face 3. Any other face gives FALSE and a distance of 0, which most callers turn
// into a refusal.
BOOL CSchmidlerUebergabe::QuerAufSeite(int nFlaeche, const CPunkt& p, double& dQuer) const
{
    switch (nFlaeche)
    {
    case 1:
        dQuer = m_dBreite - p.y;
        return TRUE;
    case 2:
        dQuer = m_dHoehe - p.z;
        return TRUE;
    case 3:
        dQuer = p.y;
        return TRUE;
    case 4:
        dQuer = p.z;
        return TRUE;
    default:
        dQuer = 0.0;
        return FALSE;
    }
}

// The distance from the face straight into the timber. Every number other than 1, 2 and 3 is taken
// as face 4, so a caller has to test the face first, as Abgratung does through QuerAufSeite and
// Blatt through IstLangeFlaeche.
double CSchmidlerUebergabe::TiefeUnterSeite(int nFlaeche, const CPunkt& p) const
{
    return nFlaeche == 1 ? m_dHoehe - p.z : nFlaeche == 2 ? p.y : nFlaeche == 3 ? p.z : m_dBreite - p.y;
}

void CSchmidlerUebergabe::KonvertiereHolz()
{
    // Rafters enter the machine with their far end first, when the settings ask for it; oblique
    // jack rafters never.
    if (const CHolz* pHolz = GetAktuellesHolz();
        pHolz && pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER && m_bSparrenDrehen &&
        pHolz->GetBenutzerBezeichnung() != IDS_KIND_OBLIQUE_JACK_RAFTER)
        HolzWenden(0, TRUE);

    // Both flags belong to one piece and must be cleared before its records are read. Schnitt,
    // GerberHaken, Zapfen and the end form of Versatz set them; a flag left over from the piece
    // before would suppress the square cut added below.
    m_bRechtsGeschnitten = m_bLinksGeschnitten = FALSE;
    if (const CMaschinenSaetze* pSaetze = GetMaschinenListe())
        for (const auto& pSatz : *pSaetze)
        {
            const CMaschinenBearbeitung& satz = *pSatz;
            // A code refused here has already been reported by BearbeitungMoeglich, so skipping it
            // keeps it from the default branch, which would report it a second time.
            if (!BearbeitungMoeglich(satz.m_nCode))
                continue;
            // The casts give null when the record is of another class. The cases below then pass
            // over a record whose class does not match its code, without a row or a message.
            const auto* pKerve = dynamic_cast<const CMaschinenKerve*>(&satz);
            const auto* pBlatt = dynamic_cast<const CMaschinenBlatt*>(&satz);
            switch (satz.m_nCode)
            {
            case 1:
                Schnitt(satz);
                continue;
            case 3:
            case 4:
                Abgratung(satz);
                continue;
            case 5:
            case 9:
            case 10:
                if (pKerve)
                    Kerve(*pKerve);
                continue;
            case 6:
            case 7:
            case 8:
                if (pKerve)
                    KerveZweiPunkte(*pKerve);
                continue;
            case 11:
            case 12:
            case 16:
            case 19:
            case 20:
                if (pBlatt)
                    Blatt(*pBlatt);
                continue;
            case 14:
            case 15:
                if (pBlatt)
                    GerberHaken(*pBlatt);
                continue;
            case 21:
            case 22:
            case 25:
            case 26:
                Zapfen(satz);
                continue;
            case 23:
            case 24:
                Zapfenloch(satz);
                continue;
            case 27:
                Schwalbenloch(satz);
                continue;
            case CMaschinenMarker::kCode:
            case CMaschinenMarker::kCodeHausGrund:
                Markierung(satz);
                continue;
            case CMaschinenBohrung::kCodeSeite:
                Bohrung(satz);
                continue;
            case CHobelBearbeitung::kCode:
                Hobeln(satz);
                continue;
            case 35:
            case 36:
                Versatz(satz);
                continue;
            default:
                MeldeBearbeitung(IDS_BEARBEITUNG_NICHT_BEHANDELT, satz.m_nCode);
            }
        }
    // An end that no record shaped gets a square cut and a message. The converters set their flag
    // only after their last refusal, so an end whose tenon was refused is still cut here. Laps and
    // slots set no flag and count as no end cut. The row may come last because Schreiben orders
    // the rows by position before writing.
    if (!m_bRechtsGeschnitten)
    {
        SchreibeFehler(IDS_RECHTER_SCHNITT_90, TRUE);
        NeueSchmidlerDaten(kKopfRechts, 10, 2, 0, 900, 0, 900);
    }
    if (!m_bLinksGeschnitten)
    {
        SchreibeFehler(IDS_LINKER_SCHNITT_90, TRUE);
        NeueSchmidlerDaten(kKopfLinks, 10, 2, Laenge(m_dLaenge), 900, 0, 900);
    }
}

void CSchmidlerUebergabe::Schnitt(const CMaschinenBearbeitung& satz)
{
    // The saw cut is placed where its plane meets the reference edge (y = 0, z = 0); a plane along
    // the edge, which no end cut has, keeps its point.
    const CEbene ebene(satz.m_Position, satz.m_dWinkel1, 0.0, satz.m_dWinkel2);
    CPunkt s = satz.m_Position;
    ebene.Durchstosspunkt(CKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)), FALSE, s);
    const double a1 = RadToDeg(satz.m_dWinkel1);
    const bool bAnfang = satz.m_nSeite == kAnfang;
    (bAnfang ? m_bLinksGeschnitten : m_bRechtsGeschnitten) = TRUE;
    // The angle is turned so that it is read from its own end: 270 degrees at the start end and 90
    // degrees at the far end both give 900. The position is that of the pierced edge, not of the
    // record's own point.
    NeueSchmidlerDaten(bAnfang ? kKopfLinks : kKopfRechts, 10, 3, Laenge(m_dLaenge - s.x),
                       Winkel(bAnfang ? a1 - 180.0 : 180.0 - a1), 0, Winkel(RadToDeg(satz.m_dWinkel2)));
}

void CSchmidlerUebergabe::Abgratung(const CMaschinenBearbeitung& satz)
{
    const auto* pAbgratung = dynamic_cast<const CMaschinenAbgratung*>(&satz);
    if (!pAbgratung)
        return;
    // A bevel placed at an end has no processing of the file.
    if (pAbgratung->m_nEndCode != 0)
        return MeldeForm(satz.m_nCode);
    // For a bevel m_nSeite names a long face, whereas for end cuts it names an end. The row has no
    // position along the piece; its first value is the distance across the face.
    const CPunkt& p = satz.m_Position;
    double d = 0.0;
    if (!QuerAufSeite(satz.m_nSeite, p, d))
        return MeldeSeite(satz.m_nCode, satz.m_nSeite);
    const double c = TiefeUnterSeite(satz.m_nSeite, p);
    // Codes 3 and 4 differ only in the sign, which applies to both angles: 30 degrees becomes -300
    // for code 3 and 300 for code 4.
    const double s = satz.m_nCode == 3 ? -1.0 : 1.0;
    NeueSchmidlerDaten(0, 12, BtlSeite(satz.m_nSeite), Laenge(d),
                       Winkel(s * RadToDeg(pAbgratung->m_dAbgratWinkel)),
                       Winkel(s * RadToDeg(satz.m_dWinkel2)), 0, 0, Laenge(c));
}

void CSchmidlerUebergabe::Kerve(const CMaschinenKerve& kerve)
{
    const int nArt = kerve.m_nCode;
    if (nArt == 9 && !m_bSteigendeKerve)
        return MeldeAbgeschaltet(nArt, "Testparameter SteigendeKerve");
    const CPunkt& p = kerve.m_Position;
    const double K = kerve.m_dTiefe;
    // Across the face from its reference edge, the face's width and what stays below the notch; 0 on
    // a face outside 1 to 4.
    double v = 0.0;
    double n = 0.0;
    double d = 0.0;
    if (QuerAufSeite(kerve.m_nFlaeche, p, v))
    {
        const bool bQuerB = kerve.m_nFlaeche == 1 || kerve.m_nFlaeche == 3;
        n = bQuerB ? m_dBreite : m_dHoehe;
        d = (bQuerB ? m_dHoehe : m_dBreite) - K;
    }
    // Angles beyond a full turn come back by 360 degrees, so 400 becomes 40. A notch that belongs
    // to the far end then has its angle taken from the right angle: 30 degrees is written as 600.
    double dHaupt = RadToDeg(kerve.m_dWinkel1);
    if (dHaupt > 360.0)
        dHaupt -= 360.0;
    if (kerve.m_nSeite == kEnde)
        dHaupt = 90.0 - dHaupt;
    const int nTiefe = Laenge(d);
    // Only code 9 brings its own second angle, the others use 900. Only code 10 starts away from
    // the reference edge, the others write 0 there. The same value goes in twice, as P11 and P12,
    // which KerveZweiPunkte fills separately for its two edge points.
    NeueSchmidlerDaten(kFlaeche, 20, BtlSeite(kerve.m_nFlaeche), Laenge(m_dLaenge - p.x), Winkel(dHaupt),
                       nTiefe, nArt == 9 ? Winkel(RadToDeg(kerve.m_dWinkel2)) : 900, 0,
                       nArt == 10 ? Laenge(v) : 0, nTiefe, Laenge(n));
}

void CSchmidlerUebergabe::KerveZweiPunkte(const CMaschinenKerve& kerve)
{
    if (!m_bGratKehlkerve)
        return MeldeAbgeschaltet(kerve.m_nCode, "Testparameter GratKehlkerve");
    // The notch's two edge points, the first the one nearer the face's reference edge.
    CPunkt a = kerve.m_Punkt3;
    CPunkt b = kerve.m_Punkt4;
    // The swap keeps the width u from turning negative and decides whose x becomes the position.
    // On face 1 with W = 0.12 and points at y = 0.03 and 0.09, the one at 0.09 becomes a: q is
    // 0.03 and u is 0.06, written as 300 and 600.
    const int F = kerve.m_nFlaeche;
    if ((F == 1 && a.y < b.y) || (F == 2 && a.z < b.z) || (F == 3 && a.y > b.y) || (F == 4 && a.z > b.z))
        std::swap(a, b);
    double q = 0.0;
    double r = 0.0;
    double t = 0.0;
    double u = 0.0;
    switch (F)
    {
    case 1:
        q = m_dBreite - a.y;
        r = m_dHoehe - a.z;
        t = m_dHoehe - b.z;
        u = a.y - b.y;
        break;
    case 2:
        q = m_dHoehe - a.z;
        r = a.y;
        t = b.y;
        u = a.z - b.z;
        break;
    case 3:
        q = a.y;
        r = a.z;
        t = b.z;
        u = b.y - a.y;
        break;
    case 4:
        q = a.z;
        r = m_dBreite - a.y;
        t = m_dBreite - b.y;
        u = b.z - a.z;
        break;
    default:
        break;
    }
    NeueSchmidlerDaten(kFlaeche, 20, IstLangeFlaeche(F) ? BtlSeite(F) : F, Laenge(m_dLaenge - a.x),
                       Winkel(RadToDeg(kerve.m_dWinkel1)), Laenge(t), Winkel(RadToDeg(kerve.m_dWinkel2)), 900,
                       Laenge(q), Laenge(r), Laenge(u));
}

void CSchmidlerUebergabe::Blatt(const CMaschinenBlatt& blatt)
{
    const int nArt = blatt.m_nCode;
    const int F = blatt.m_nBlattSeite;
    if (!IstLangeFlaeche(F))
        return MeldeSeite(nArt, F);
    // On faces 1 and 3 the way across is the width and the way into the timber the height; on
    // faces 2 and 4 it is the other way round. Most choices below hang on this.
    const bool bQuerB = F == 1 || F == 3;
    const CPunkt& p = blatt.m_Position;
    const CPunkt& p2 = blatt.m_Position2;
    const double B = blatt.m_dTiefe;
    const double C = blatt.m_dLaenge;
    const double D = blatt.m_dWert4;
    const double a1 = RadToDeg(blatt.m_dWinkel1);
    const auto tiefe = [this, F](const CPunkt& q) { return TiefeUnterSeite(F, q); };
    switch (nArt)
    {
    case 12:
    {
        // The lap runs from the record's point to its end over the full face. With a length of 4 m
        // and x = 0.15 at the start end it lies at 38500 and is 1500 long, which together reach
        // 40000. At the far end it starts at 0 and is as long as the rest of the piece.
        const bool bAnfang = blatt.m_nSeite == kAnfang;
        NeueSchmidlerDaten(kFlaeche, 30, BtlSeite(F), bAnfang ? Laenge(m_dLaenge - p.x) : 0, 900,
                           Laenge(bQuerB ? m_dBreite : m_dHoehe), 900, 0, Laenge(tiefe(p)),
                           Laenge(bAnfang ? p.x : m_dLaenge - p.x));
        return;
    }
    case 20:
        // A slot the file knows runs square across the piece.
        if (!IstRechterWinkel(a1))
            return MeldeForm(nArt);
        // The side digit gives only the direction here: 0 for faces 1 and 3, 1 for faces 2 and 4.
        // D is the slot's extent along the piece, so at the start end it begins at the length less
        // D and at the far end at 0.
        NeueSchmidlerDaten(kFlaeche, 16, bQuerB ? 0 : 1,
                           blatt.m_nSeite == kAnfang ? Laenge(m_dLaenge - D) : 0,
                           Laenge(bQuerB ? p.z : m_dBreite - p.y), 0, 0, 0,
                           Laenge(bQuerB ? m_dBreite : m_dHoehe), Laenge(C), Laenge(D));
        return;
    default:
        break;
    }
    // Kinds 11, 16 and 19: the lap's angle on the face and how far its edge moves along the piece
    // at the middle of the face.
    double alpha = nArt == 11 ? std::fabs(a1) : a1;
    if (alpha > 180.0)
        alpha = 360.0 - alpha;
    const double dHalbe = (bQuerB ? m_dBreite : m_dHoehe) / 2.0;
    // Half the face's extent times the slant gives the shift from the middle to an edge: at 60
    // degrees and a width of 0.12 it is about 0.035. A right angle gets an exact 0 instead of what
    // the tangent leaves from rounding.
    const double g = IstRechterWinkel(alpha) ? 0.0 : -std::tan(blatt.m_dWinkel1 - kPi / 2) * dHalbe;
    // Faces 1 and 2 have their reference edge at the high coordinate, 3 and 4 at 0. The same slant
    // therefore shifts the point the opposite way and shows the supplementary angle: 60 degrees is
    // 1200 on face 1 and 600 on face 3. The sign of g and the angle must change together.
    const bool bOben = F == 1 || F == 2;
    const int nWinkel = Winkel(bOben ? 180.0 - alpha : alpha);
    if (nArt == 11)
    {
        // B is measured square to the lap's edge, so along the piece it grows by the cosine: 0.10
        // at 60 degrees takes about 0.115. Code 11 adds this at the far end, whereas codes 16 and
        // 19 below add their C at the start end.
        const double x0 = blatt.m_nSeite == kEnde ? p.x + B / std::cos(blatt.m_dWinkel1 - kPi / 2) : p.x;
        const double x = bOben ? x0 + g : x0 - g;
        NeueSchmidlerDaten(kFlaeche, 30, BtlSeite(F), Laenge(m_dLaenge - x), nWinkel, Laenge(B), 900, 0,
                           Laenge(tiefe(p)), Laenge(B));
        return;
    }
    // The depth at the first position is the one written. The second position serves only for the
    // test below, where depths up to 1 mm apart count as equal.
    const double q = tiefe(p);
    // A cog square to the face whose two points lie at different depths is no lap of the file.
    if (IstRechterWinkel(RadToDeg(blatt.m_dWinkel2)) && std::fabs(q - tiefe(p2)) > 0.001)
        return MeldeForm(nArt);
    const double x0 = blatt.m_nSeite == kAnfang ? p.x + C / std::cos(blatt.m_dWinkel1 - kPi / 2) : p.x;
    const double x = bOben ? x0 + g : x0 - g;
    NeueSchmidlerDaten(kFlaeche, 30, BtlSeite(F), Laenge(m_dLaenge - x), nWinkel, Laenge(B), 900, 0,
                       Laenge(q), Laenge(C));
}

void CSchmidlerUebergabe::GerberHaken(const CMaschinenBlatt& blatt)
{
    const int nArt = blatt.m_nCode;
    const CPunkt& p = blatt.m_Position;
    // These two joints name the faces their own way.
    int nSeite = 0;
    double r = 0.0;
    switch (blatt.m_nBlattSeite)
    {
    case 1:
        nSeite = 3;
        r = m_dHoehe - p.z;
        break;
    case 2:
        nSeite = 2;
        r = p.y;
        break;
    case 3:
        nSeite = 1;
        r = p.z;
        break;
    case 4:
        nSeite = 4;
        r = nArt == 14 ? m_dBreite - p.y : p.y;
        break;
    default:
        return MeldeSeite(nArt, blatt.m_nBlattSeite);
    }
    // A count above 2 is treated as 2. One puts the size A into the second value (P14), two put it
    // into the third (P15) as well, and any lower count leaves both at 0.
    const int n = blatt.m_nWert > 2 ? 2 : blatt.m_nWert;
    const bool bAnfang = blatt.m_nSeite == kAnfang;
    (bAnfang ? m_bLinksGeschnitten : m_bRechtsGeschnitten) = TRUE;
    const int A = Laenge(blatt.m_dWert1);
    // The joint starts at the very end, at the length or at 0, and reaches to the record's point.
    // The depth is repeated as the seventh value for number 70 only, since the table of 71 does
    // not print that value.
    NeueSchmidlerDaten(bAnfang ? kKopfLinks : kKopfRechts, nArt == 14 ? 70 : 71, nSeite,
                       bAnfang ? Laenge(m_dLaenge) : 0, n == 1 || n == 2 ? A : 0, n == 2 ? A : 0, 0, 0,
                       Laenge(r), nArt == 14 ? Laenge(r) : 0, Laenge(bAnfang ? p.x : m_dLaenge - p.x));
}

void CSchmidlerUebergabe::Zapfen(const CMaschinenBearbeitung& satz)
{
    const auto* pZapfen = dynamic_cast<const CMaschinenZapfen*>(&satz);
    if (!pZapfen)
        return;
    const auto* pSchwalbe = dynamic_cast<const CMaschinenSchwalbe*>(pZapfen);
    const int nArt = satz.m_nCode;
    // This refusal stands before the end's flag is set, so the end still receives the square cut
    // of KonvertiereHolz.
    if (pSchwalbe && pSchwalbe->m_dWert6 > 0.0)
        return MeldeForm(nArt);
    const CPunkt& p = satz.m_Position;
    const int F = pSchwalbe ? pSchwalbe->m_nSchwalbenSeite : pZapfen->m_nZapfenSeite;
    double q = 0.0;
    if (!QuerAufSeite(F, p, q))
        return MeldeSeite(nArt, F);
    const bool bAnfang = satz.m_nSeite == kAnfang;
    (bAnfang ? m_bLinksGeschnitten : m_bRechtsGeschnitten) = TRUE;
    // An angle beyond 180 degrees loses a half turn: 250 becomes 70, so t is 110. For codes 21 and
    // 25 t goes into the third value and 90 into the second; codes 22 and 26 have them the other
    // way round.
    double alpha = RadToDeg(satz.m_dWinkel1);
    if (alpha > 180.0)
        alpha -= 180.0;
    const double t = 180.0 - alpha;
    const double E = pZapfen->m_dWert5;
    // A slanted tenon's reference moves along the piece by its shoulder's run.
    double u = 0.0;
    const bool bSchraeg = nArt == 21 || nArt == 25;
    // The shift uses the record's angle before folding. At the far end with E = 0.04, 60 degrees
    // gives -0.02 and 120 degrees gives +0.02; at the start end the signs are reversed. A right
    // angle gives no shift.
    if (bSchraeg)
        u = satz.m_dWinkel1 < kPi / 2 ? (satz.m_nSeite == kEnde ? -1.0 : 1.0) * E * std::cos(satz.m_dWinkel1)
                                      : (bAnfang ? -1.0 : 1.0) * E * std::cos(kPi - satz.m_dWinkel1);
    NeueSchmidlerDaten(bAnfang ? kKopfLinks : kKopfRechts, 50, BtlSeite(F), Laenge(m_dLaenge - p.x + u),
                       Winkel(bSchraeg ? 90.0 : t), Winkel(bSchraeg ? t : 90.0), Laenge(E),
                       pSchwalbe ? 0 : Laenge(pZapfen->m_dWert4), Laenge(pZapfen->m_dWert3),
                       Laenge(pZapfen->m_dWert2), Laenge(q));
}

void CSchmidlerUebergabe::Zapfenloch(const CMaschinenBearbeitung& satz)
{
    const auto* pZapfen = dynamic_cast<const CMaschinenZapfen*>(&satz);
    if (!pZapfen)
        return;
    const CPunkt& p = satz.m_Position;
    double dBasis = 0.0;
    if (!QuerAufSeite(satz.m_nSeite, p, dBasis))
        return MeldeSeite(satz.m_nCode, satz.m_nSeite);
    // For code 24 the position and the distance across each step back by their share of half the
    // length. With A = 0.10, 90 degrees moves the position by 0.05 and writes angle 0, while 0
    // degrees moves the distance across by 0.05 and writes 900. Code 23 keeps the record's point.
    const double A = pZapfen->m_dLaenge;
    // A mortise across the piece or oblique is measured from its middle.
    const bool bQuer = satz.m_nCode == 24;
    const double h = bQuer ? std::sin(satz.m_dWinkel1) * A / 2.0 : 0.0;
    const double g = bQuer ? std::cos(satz.m_dWinkel1) * A / 2.0 : 0.0;
    NeueSchmidlerDaten(kFlaeche, 50, BtlSeite(satz.m_nSeite), Laenge(m_dLaenge - p.x - h),
                       bQuer ? Winkel(90.0 - RadToDeg(satz.m_dWinkel1)) : 0, 0, Laenge(pZapfen->m_dWert2), 0,
                       Laenge(dBasis - g), Laenge(pZapfen->m_dWert3), Laenge(A));
}

void CSchmidlerUebergabe::Schwalbenloch(const CMaschinenBearbeitung& satz)
{
    const auto* pSchwalbe = dynamic_cast<const CMaschinenSchwalbe*>(&satz);
    if (!pSchwalbe)
        return;
    if (pSchwalbe->m_dWert6 > GeoEps())
        return MeldeForm(satz.m_nCode);
    const double l = pSchwalbe->m_dWert5;
    const int k = pSchwalbe->m_nSchwalbenSeite;
    const double W = m_dBreite;
    const double H = m_dHoehe;
    double m = 0.0;
    double g = 0.0;
    switch (satz.m_nSeite)
    {
    case 1:
        m = W - l;
        g = (W - l) / 2.0;
        break;
    case 2:
        m = H - l;
        // m is what l leaves of the face, and g is the middle of that stretch from the reference
        // edge. With H = 0.20 and l = 0.04, m is 0.16; g is 0.08 when the stretch begins at the
        // reference edge and 0.12 when it ends at the opposite one.
        g = k == 3 ? (H - l) / 2.0 : (H + l) / 2.0;
        break;
    case 3:
        m = W - l;
        g = k == 4 ? (W - l) / 2.0 : (W + l) / 2.0;
        break;
    case 4:
        m = H - l;
        g = k == 1 ? (H - l) / 2.0 : (H + l) / 2.0;
        break;
    default:
        break;
    }
    const double B = pSchwalbe->m_dWert2;
    NeueSchmidlerDaten(kFlaeche, 50, BtlSeite(satz.m_nSeite), Laenge(m_dLaenge - satz.m_Position.x - B / 2.0),
                       Winkel(RadToDeg(satz.m_dWinkel1)), 0, Laenge(m), 0, Laenge(g),
                       Laenge(pSchwalbe->m_dWert3), Laenge(B));
}

void CSchmidlerUebergabe::Markierung(const CMaschinenBearbeitung& satz)
{
    const auto* pMarker = dynamic_cast<const CMaschinenMarker*>(&satz);
    if (!pMarker)
        return;
    // The length is converted first so that the marks are compared in the file's own units, as
    // whole numbers.
    const int nLaenge = Laenge(m_dLaenge);
    if (satz.m_nCode == CMaschinenMarker::kCodeHausGrund)
    {
        // Under the purlin, or on top; as a 45-degree notch 3 mm deep, or as two marks 5 mm either
        // side.
        const int nSeite = m_nPositionHausgrundMarkierung ? 3 : 1;
        // In this kind of record m_dLaenge is the position along the piece; in the other kind,
        // below, it is the distance between two marks.
        const int c = Laenge(m_dLaenge - pMarker->m_dLaenge);
        if (m_nHausgrundMarkierung == 2)
            NeueSchmidlerDaten(kFlaeche, 20, nSeite, c, 450, 30, 900, 0, 0, 30);
        else
        {
            // A mark on or beyond an end is left out by itself: at c = 40 only the one at 90 is
            // written.
            if (c - 50 > 0)
                NeueSchmidlerDaten(kFlaeche, 60, nSeite, c - 50);
            if (c + 50 < nLaenge)
                NeueSchmidlerDaten(kFlaeche, 60, nSeite, c + 50);
        }
        return;
    }
    const int nSeite = BtlSeite(satz.m_nSeite);
    const int c = Laenge(m_dLaenge - satz.m_Position.x);
    const int m = Laenge(pMarker->m_dLaenge);
    // The second mark lies m further towards the start end and is tested on its own, so it can be
    // written even when the first is dropped. An m of 0 means a single mark.
    if (c > 0)
        NeueSchmidlerDaten(kFlaeche, 60, nSeite, c);
    if (m > 0 && c + m < nLaenge)
        NeueSchmidlerDaten(kFlaeche, 60, nSeite, c + m);
}

void CSchmidlerUebergabe::Bohrung(const CMaschinenBearbeitung& satz)
{
    const auto* pBohrung = dynamic_cast<const CMaschinenBohrung*>(&satz);
    if (!pBohrung)
        return;
    const CPunkt& p = satz.m_Position;
    double q = 0.0;
    if (!QuerAufSeite(satz.m_nSeite, p, q))
        return MeldeSeite(satz.m_nCode, satz.m_nSeite);
    // The row carries just the place on the face and the diameter; the table of number 40 prints
    // neither angle nor depth.
    NeueSchmidlerDaten(kFlaeche, 40, BtlSeite(satz.m_nSeite), Laenge(m_dLaenge - p.x), 0, 0, 0, 0, Laenge(q),
                       Laenge(pBohrung->m_dDurchmesser));
}

void CSchmidlerUebergabe::Hobeln(const CMaschinenBearbeitung& satz)
{
    const auto* pHobel = dynamic_cast<const CHobelBearbeitung*>(&satz);
    if (!pHobel)
        return;
    // The planed faces as the number their digits make; a record without them planes nothing.
    const int c = std::atoi(pHobel->GetSeiten().GetString());
    if (c == 0)
        return;
    double dStart = 0.0;
    double dLaenge = m_dLaenge;
    if (!pHobel->IstGanz())
    {
        // With a length of 5 m, planing from 0 to 1.5 starts at 35000 and is 15000 long. Planing
        // that begins elsewhere is taken to run to the far end: from 2 m it starts at 0 and is
        // 30000 long.
        if (std::fabs(pHobel->GetAnfang()) < GeoEps())
        {
            dStart = m_dLaenge - pHobel->GetEnde();
            dLaenge = pHobel->GetEnde();
        }
        else
            dLaenge = m_dLaenge - pHobel->GetAnfang();
    }
    NeueSchmidlerDaten(kFlaeche, 90, 3, Laenge(dStart), 0, 0, 0, 0, c, Laenge(dLaenge));
}

void CSchmidlerUebergabe::Versatz(const CMaschinenBearbeitung& satz)
{
    const auto* pVersatz = dynamic_cast<const CMaschinenVersatz*>(&satz);
    if (!pVersatz)
        return;
    const int nArt = satz.m_nCode;
    const int F = pVersatz->m_nVersatzSeite;
    if (!IstLangeFlaeche(F))
        return MeldeSeite(nArt, F);
    const double e = pVersatz->m_dWert1;
    const double f = pVersatz->m_dWert2;
    const double b = pVersatz->m_dWert3;
    // No b makes it number 80, otherwise no f makes it 81, and with both present it is 82. The
    // test of b comes first, so a record with neither becomes 80.
    const int nNummer = std::fabs(b) < GeoEps() ? 80 : std::fabs(f) < GeoEps() ? 81 : 82;
    const bool bQuerB = F == 1 || F == 3;
    // Two folds bring the angle to between 0 and 90 degrees: 240 becomes 120 and then 60. This has
    // to come before the sine and the tangent, which give the offset o its size; its direction
    // comes from the end alone.
    double alpha = RadToDeg(nArt == 35 && bQuerB ? satz.m_dWinkel2 : satz.m_dWinkel1);
    if (alpha > 180.0)
        alpha = 360.0 - alpha;
    if (alpha > 90.0)
        alpha = 180.0 - alpha;
    // A step at no angle to the piece has no position along it.
    const double dSinus = std::sin(DegToRad(alpha));
    if (std::fabs(dSinus) < GeoEps())
        return MeldeForm(nArt);
    const int p = Laenge(m_dLaenge - satz.m_Position.x);
    const bool bAnfang = satz.m_nSeite == kAnfang;
    int nGruppe = 0;
    int o = 0;
    if (nArt == 35)
    {
        // Code 35 shapes the end, so its offset is the run of the slope through the whole timber:
        // 0.20 at 45 degrees gives 2000. It marks the end as cut.
        o = Laenge((bQuerB ? m_dHoehe : m_dBreite) / std::tan(DegToRad(alpha)));
        (bAnfang ? m_bLinksGeschnitten : m_bRechtsGeschnitten) = TRUE;
        nGruppe = bAnfang ? kKopfLinks : kKopfRechts;
    }
    else
    {
        // Code 36 is a notch in the face, so the offset comes from e alone: 0.10 at 30 degrees
        // gives 2000. It leaves the end flags as they are, and its groups 4 and 3 select the names
        // for notches instead of those for ends.
        o = Laenge(e / dSinus);
        nGruppe = bAnfang ? kFlaeche : 3;
    }
    NeueSchmidlerDaten(nGruppe, nNummer, BtlSeite(F), bAnfang ? p - o : p + o, Winkel(alpha), 0, 0, 0,
                       Laenge(f), Laenge(b), Laenge(e));
}
