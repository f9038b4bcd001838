// A machine feeds a member in one orientation; the writer decides whether the member lies turned on
// it, rotated about its axis by quarter turns and/or end for end. Here every record of the member is
// rewritten for the orientation in which the member will lie.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/NumberFunctions.h"
#include "model/machining/MaschinenHobelung.h"
#include "sprache/common/ids/CncIds.h"

#include <cmath>
#include <utility>

namespace
{
bool IstUngerade(int k)
{
    return k == 1 || k == 3;
}

// An end flip is a half turn about the y axis, so it reverses x and z: top and bottom trade places
// while the y sides 2 and 4 stay.
int TauscheObenUnten(int nSeite)
{
    return nSeite == 1 ? 3 : nSeite == 3 ? 1 : nSeite;
}

// The digits of the planed sides moved on by k, top and bottom exchanged for an end flip; 0 stays.
CString WendeHobelSeiten(const CString& seiten, int k, BOOL bUmkehren)
{
    CString gewendet;
    for (int i = 0; i < seiten.GetLength(); ++i)
    {
        char c = seiten[i];
        if (c >= '1' && c <= '4')
        {
            // With k = 1 and an end flip, "124" first becomes "231" and then "213". The digits
            // keep their places in the string and are not sorted.
            int n = CMaschinenUebergabe::NaechsteSeite(c - '0', k);
            if (bUmkehren)
                n = TauscheObenUnten(n);
            c = static_cast<char>('0' + n);
        }
        gewendet += c;
    }
    return gewendet;
}
} // namespace

// Wraps once only, so it expects a side from 1 to 4 and a step from 0 to 4: side 3 moved on by 3
// gives 6, hence side 2.
int CMaschinenUebergabe::NaechsteSeite(int nSeite, int n)
{
    const int s = nSeite + n;
    return s > 4 ? s - 4 : s;
}

// Uses the member's width and height from before the turn. An end flip mirrors x alone here;
// mirroring z is left to WendeSeite or to the caller. With width 120, height 240 and k = 1, the
// point (500, 30, 200) moves to (500, 40, 30).
CPunkt CMaschinenUebergabe::WendePosition(const CPunkt& p, int k, BOOL bUmkehren) const
{
    CPunkt q = p;
    switch (k)
    {
    case 1:
        q.y = m_dHoehe - p.z;
        q.z = p.y;
        break;
    case 2:
        q.y = m_dBreite - p.y;
        q.z = m_dHoehe - p.z;
        break;
    case 3:
        q.y = p.z;
        q.z = m_dBreite - p.y;
        break;
    default:
        break;
    }
    if (bUmkehren)
        q.x = m_dLaenge - q.x;
    return q;
}

// The side comes in by reference because records keep it in different fields, in some of them
// m_nSeite itself. The position must already have been turned by k, since z is mirrored at the
// height the member has afterwards.
void CMaschinenUebergabe::WendeSeite(CMaschinenBearbeitung& satz, int& nSeite, int k, BOOL bUmkehren) const
{
    nSeite = NaechsteSeite(nSeite, k);
    if (!bUmkehren)
        return;
    // After an odd number of quarter turns the old width stands upright: with width 120, z = 30
    // becomes 90.
    satz.m_Position.z = (IstUngerade(k) ? m_dBreite : m_dHoehe) - satz.m_Position.z;
    // The exchange has to follow the quarter turns. Side 1 with k = 1 becomes 2 and stays 2;
    // exchanged first, it would become 3 and then 4.
    nSeite = TauscheObenUnten(nSeite);
}

void CMaschinenUebergabe::WendeEnde(CMaschinenBearbeitung& satz, BOOL bUmkehren)
{
    // Fits only records whose m_nSeite names an end; a value other than kAnfang comes out as
    // kAnfang.
    if (bUmkehren)
        satz.m_nSeite = satz.m_nSeite == CMaschinenBearbeitung::kAnfang ? CMaschinenBearbeitung::kEnde
                                                                        : CMaschinenBearbeitung::kAnfang;
}

void CMaschinenUebergabe::WendeWinkel(CMaschinenBearbeitung& satz, int k, BOOL bUmkehren)
{
    // The cut's normal as azimuth a and elevation b, turned about the member axis k times and, for
    // an end flip, twice about the vertical.
    double a = satz.m_dWinkel1 - kPi / 2.0;
    double b = satz.m_dWinkel2 - kPi / 2.0;
    // Works on a and b by reference, so each call builds on the result of the one before. If a
    // step leaves the vector upright, its azimuth no longer matters, because cos(b) is then
    // practically 0.
    const auto dreheUm = [&a, &b](auto dreh)
    {
        const CPunkt v = dreh(CPunkt(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)));
        a = CPunkt::AzimutVon(v.x, v.y);
        b = CPunkt::ElevationVon(v.x, v.y, v.z);
    };
    for (int i = 0; i < k; ++i)
        dreheUm([](const CPunkt& v) { return CPunkt(v.x, v.z, -v.y); });
    // Two quarter turns take (x, y, z) to (-x, y, -z). Two right angles stand for the vector (1,
    // 0, 0), which the turns about the axis leave alone and the flip makes (-1, 0, 0).
    if (bUmkehren)
        for (int i = 0; i < 2; ++i)
            dreheUm([](const CPunkt& v) { return CPunkt(v.z, v.y, -v.x); });
    satz.m_dWinkel1 = NormalizeAngle(a + kPi / 2.0);
    satz.m_dWinkel2 = NormalizeAngle(b + kPi / 2.0);
}

int CMaschinenUebergabe::HolzWenden(int k, BOOL bUmkehren)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const bool bGewendet = k != 0 || bUmkehren;
    // Taken now, since width and height are exchanged only at the end of this method.
    const double dHoeheNachher = IstUngerade(k) ? m_dBreite : m_dHoehe;
    if (pListe)
    {
        m_bBeimWenden = true;
        for (auto it = pListe->begin(); it != pListe->end();)
        {
            CMaschinenBearbeitung& satz = **it;
            // A record whose code BearbeitungMoeglich rejects stays in the list untouched. One
            // whose own Wenden returns true has been dealt with there, and the switch must not
            // turn it a second time.
            if (!BearbeitungMoeglich(satz.m_nCode) || satz.Wenden(*this, k, bUmkehren))
            {
                ++it;
                continue;
            }
            const auto position = [&] { satz.m_Position = WendePosition(satz.m_Position, k, bUmkehren); };
            const auto spiegleHoehe = [&](CPunkt& p)
            {
                if (bUmkehren)
                    p.z = dHoeheNachher - p.z;
            };
            bool bHatRegel = true;
            switch (satz.m_nCode)
            {
            case 1:
                position();
                WendeWinkel(satz, k, bUmkehren);
                // No WendeSeite is called for this record, so its z must be mirrored here for an
                // end flip.
                spiegleHoehe(satz.m_Position);
                WendeEnde(satz, bUmkehren);
                break;
            case 2:
            {
                auto& kehle = static_cast<CMaschKehlSchnitt&>(satz);
                position();
                WendeSeite(satz, kehle.m_nKehlSeite, k, bUmkehren);
                if (bUmkehren)
                {
                    std::swap(kehle.m_dWinkel1, kehle.m_dWinkel3);
                    std::swap(kehle.m_dWinkel2, kehle.m_dWinkel4);
                }
                WendeEnde(satz, bUmkehren);
                break;
            }
            case 3:
            case 4:
            {
                auto& abgratung = static_cast<CMaschinenAbgratung&>(satz);
                position();
                // In these records m_nSeite holds a long side and not an end, so WendeEnde must
                // not be applied; the end is kept in m_nEndCode.
                WendeSeite(satz, satz.m_nSeite, k, bUmkehren);
                if (bUmkehren)
                {
                    // Zero is kept out of the exchange, which knows just two values and would turn
                    // it into an end.
                    if (abgratung.m_nEndCode != 0)
                        abgratung.m_nEndCode = abgratung.m_nEndCode == CMaschinenBearbeitung::kAnfang
                                                   ? CMaschinenBearbeitung::kEnde
                                                   : CMaschinenBearbeitung::kAnfang;
                    std::swap(abgratung.m_dWinkel2, abgratung.m_dAbgratWinkel);
                }
                break;
            }
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
                position();
                // The long side sits in m_nFlaeche here, while m_nSeite holds the end and is
                // exchanged by WendeEnde.
                WendeSeite(satz, static_cast<CMaschinenKerve&>(satz).m_nFlaeche, k, bUmkehren);
                WendeEnde(satz, bUmkehren);
                break;
            case 11:
            case 16:
            case 18:
            case 19:
            case 20:
            case 43:
            {
                auto& blatt = static_cast<CMaschinenBlatt&>(satz);
                position();
                WendeSeite(satz, blatt.m_nBlattSeite, k, bUmkehren);
                blatt.m_Punkt3 = WendePosition(blatt.m_Punkt3, k, bUmkehren);
                if (IstUngerade(k))
                    blatt.m_dWinkel1 = kPi - blatt.m_dWinkel1;
                if (bUmkehren)
                {
                    // WendeSeite mirrors the height of m_Position only, so the second point needs
                    // its own mirroring or the two would no longer match.
                    spiegleHoehe(blatt.m_Punkt3);
                    // Tests the side as it is after turning. An angle of 60 degrees on side 2 with
                    // k = 1 becomes 120; the side is by now 1, so the end flip brings it back to
                    // 60.
                    if (blatt.m_nBlattSeite == 1 || blatt.m_nBlattSeite == 3)
                        blatt.m_dWinkel1 = kPi - blatt.m_dWinkel1;
                }
                WendeEnde(satz, bUmkehren);
                break;
            }
            case 12:
            case 14:
            case 15:
            case 48:
                position();
                WendeSeite(satz, static_cast<CMaschinenBlatt&>(satz).m_nBlattSeite, k, bUmkehren);
                WendeEnde(satz, bUmkehren);
                break;
            case 21:
            case 22:
                position();
                WendeSeite(satz, static_cast<CMaschinenZapfen&>(satz).m_nZapfenSeite, k, bUmkehren);
                if (bUmkehren && satz.m_nCode == 22)
                    satz.m_dWinkel1 = kPi - satz.m_dWinkel1;
                WendeEnde(satz, bUmkehren);
                break;
            case 23:
                position();
                WendeSeite(satz, satz.m_nSeite, k, bUmkehren);
                if (bUmkehren)
                    satz.m_Position.x += static_cast<CMaschinenZapfen&>(satz).m_dLaenge;
                break;
            case 24:
            case 32:
                // A mortise of code 24 is placed by its middle, so mirroring x needs no length
                // added, unlike code 23.
                position();
                WendeSeite(satz, satz.m_nSeite, k, bUmkehren);
                break;
            case 25:
            case 26:
            case 29:
                position();
                WendeSeite(satz, static_cast<CMaschinenSchwalbe&>(satz).m_nSchwalbenSeite, k, bUmkehren);
                WendeEnde(satz, bUmkehren);
                break;
            case 27:
            {
                auto& schwalbe = static_cast<CMaschinenSchwalbe&>(satz);
                position();
                WendeSeite(satz, satz.m_nSeite, k, bUmkehren);
                // The quarter turns move on m_nSeite alone here; the dovetail side changes only by
                // the exchange of top and bottom.
                if (bUmkehren)
                    schwalbe.m_nSchwalbenSeite = TauscheObenUnten(schwalbe.m_nSchwalbenSeite);
                break;
            }
            case 30:
                // A marking keeps its place across the member; along it, it is measured with its
                // length from the other end.
                WendeSeite(satz, satz.m_nSeite, k, bUmkehren);
                if (bUmkehren)
                    satz.m_Position.x =
                        m_dLaenge - satz.m_Position.x + static_cast<CMaschinenMarker&>(satz).m_dLaenge;
                break;
            case 31:
            {
                auto& marker = static_cast<CMaschinenMarker&>(satz);
                WendeSeite(satz, satz.m_nSeite, k, bUmkehren);
                if (bUmkehren)
                    marker.m_dLaenge = m_dLaenge - marker.m_dLaenge;
                break;
            }
            case 33:
                position();
                WendeEnde(satz, bUmkehren);
                break;
            case 34:
            {
                auto& hobel = static_cast<CHobelBearbeitung&>(satz);
                hobel.SetSeiten(WendeHobelSeiten(hobel.GetSeiten(), k, bUmkehren));
                if (bUmkehren)
                {
                    WendeEnde(satz, bUmkehren);
                    // Both bounds are mirrored and trade roles, so the start stays before the end:
                    // 1000 to 1500 on a member of 4000 becomes 2500 to 3000.
                    hobel.SetStrecke(m_dLaenge - hobel.GetEnde(), m_dLaenge - hobel.GetAnfang());
                }
                break;
            }
            case 35:
            case 36:
                position();
                WendeSeite(satz, static_cast<CMaschinenVersatz&>(satz).m_nVersatzSeite, k, bUmkehren);
                WendeEnde(satz, bUmkehren);
                break;
            case 37:
            case 38:
            case 39:
            case 40:
            {
                auto& profil = static_cast<CMaschinenProfil&>(satz);
                // ErzeugeZierkopf gives these records no position, so the side is moved on
                // directly and not through WendeSeite, which would also change z.
                profil.m_nProfilSeite = NaechsteSeite(profil.m_nProfilSeite, k);
                if (bUmkehren)
                {
                    profil.m_nProfilSeite = TauscheObenUnten(profil.m_nProfilSeite);
                    WendeEnde(satz, bUmkehren);
                }
                break;
            }
            case 45:
                // Needs no change, but must have a case of its own: through the default it would
                // be removed from a turned member.
                break;
            case 46:
            {
                auto& schwalbe = static_cast<CMaschinenSchwalbe&>(satz);
                WendeSeite(satz, schwalbe.m_nSchwalbenSeite, k, bUmkehren);
                if (bUmkehren)
                {
                    schwalbe.m_Position2 = WendePosition(schwalbe.m_Position2, k, bUmkehren);
                    schwalbe.m_dWinkel1 = kPi - schwalbe.m_dWinkel1;
                    WendeEnde(satz, bUmkehren);
                }
                break;
            }
            case 47:
            {
                auto& nut = static_cast<CMaschinenSaegeNut&>(satz);
                nut.m_Punkt1 = WendePosition(nut.m_Punkt1, k, bUmkehren);
                nut.m_Punkt2 = WendePosition(nut.m_Punkt2, k, bUmkehren);
                if (bUmkehren)
                {
                    if (m_nFamilie == kFamilieP10)
                        nut.m_nRichtung = !nut.m_nRichtung;
                    nut.m_nSeite = NaechsteSeite(nut.m_nSeite, 2);
                }
                break;
            }
            default:
                bHatRegel = false;
                break;
            }
            // A record the turning does not know would lie in the wrong place on the turned member:
            // it is left out and the user told.
            if (!bHatRegel && bGewendet)
            {
                SchreibeFehler(IDS_BEARBEITUNG_NICHT_GEWENDET, TRUE);
                // Erasing yields the iterator to the next record, so this branch must not advance
                // it again.
                it = pListe->erase(it);
            }
            else
                ++it;
        }
        m_bBeimWenden = false;
    }
    // An even number of quarter turns keeps width and height, and k itself is returned.
    if (!IstUngerade(k))
        return k;
    // Must come after the loop, because WendePosition and WendeSeite still calculate with the old
    // values. A member of 120 × 240 is 240 × 120 from here on.
    std::swap(m_dBreite, m_dHoehe);
    return HolzWerteSpeichern();
}
