// The notch analyses of a member piece on box members in the project store: a rafter on purlins
// (the rafter analysis), among them purlins lapped with each other under it, a filling timber on
// partners (the general analysis) and the corner notches of the intersection's groups, each
// expected record worked by hand from the boxes.
#include "cnc/analysis/KervenHilfen.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/tests/AnalyseTestHilfen.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/TraegerKante.h"
#include "model/machining/Blatten.h"
#include "model/positions/KehlBohle.h"
#include "model/positions/Pfette.h"
#include "model/roofmembers/GratSparren.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
// The pitch of the rafters and carrier planes.
const double kNeigung = kPi / 6.0;

// A member frame: its axes and origin.
struct Rahmen
{
    CPunkt x, y, z, o;
    CPunkt Bild(double u, double v, double w) const { return o + u * x + v * y + w * z; }
};

// The box [0, l] × [0, b] × [0, h] of the frame, its faces kinded along the frame's axes.
CRefPointer<CHolzMultiPlane> Quader(const Rahmen& r, double l, double b, double h)
{
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    const auto p = [&](double u, double v, double w) { return r.Bild(u * l, v * b, w * h); };
    const auto seite = [&](Ecken ecken, const CPunkt& aussen)
    { analyse_test::OrientierteFlaeche(*koerper, std::move(ecken), aussen); };
    seite({p(0, 0, 0), p(1, 0, 0), p(1, 1, 0), p(0, 1, 0)}, -r.z);
    seite({p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)}, r.z);
    seite({p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)}, -r.y);
    seite({p(0, 1, 0), p(1, 1, 0), p(1, 1, 1), p(0, 1, 1)}, r.y);
    seite({p(0, 0, 0), p(0, 1, 0), p(0, 1, 1), p(0, 0, 1)}, -r.x);
    seite({p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)}, r.x);
    BestimmeArten(*koerper, r.x, r.y, r.z);
    return koerper;
}

class KervenAnalyse : public ProjektSpeicherTest
{
protected:
    KervenAnalyse() : m_Ordner("kerven"), m_Installiert(&m_Umgebung)
    {
        m_Umgebung.m_strTitel = "Hof";
        m_Uebergabe.m_strDatenPfad = m_Ordner.Pfad();
    }

    // A stored member of the kind and pattern on the carrier plane, its body the frame's box.
    CHolz* Neues(UINT nArt, CHolzMuster* pMuster, const Rahmen& r, double l, double b, double h,
                 CTraegerFlaeche* pTraeger = nullptr)
    {
        auto* pPosition = CTestPositionen::Halte(new FPosition<CBasePosition>(nArt, pTraeger));
        pPosition->m_pMuster = pMuster;
        pPosition->SetRahmen({r.x, r.y, r.z, r.o});
        m_hoelzer.emplace_back(new CHolz(pPosition, TRUE));
        m_hoelzer.back()->SetKoerper(Quader(r, l, b, h));
        return m_hoelzer.back();
    }

    // A rafter 4 long, 0.1 wide and 0.2 high rising along world x at the pitch, on its roof plane.
    CHolz* Sparren()
    {
        const Rahmen r{{std::cos(kNeigung), 0, std::sin(kNeigung)},
                       {0, 1, 0},
                       {-std::sin(kNeigung), 0, std::cos(kNeigung)},
                       {0, 0, 0}};
        m_pDach = TraegerRechteck(0, 4, -1, 1, r.o, r.x, r.y);
        return Neues(IDS_KIND_RAFTER, new CSparren, r, 4, 0.1, 0.2, m_pDach);
    }

    // A purlin 0.12 square along the direction (level or rising by the angle), whose upper edge on
    // the downhill side runs through (2, y, zt) with zt 0.05 above the rafter's underside at x = 2,
    // from y = von to y = bis.
    CHolz* Pfette(double von, double bis, double dSteigung = 0.0)
    {
        const CPunkt x(0, std::cos(dSteigung), std::sin(dSteigung));
        const CPunkt y(-1, 0, 0);
        const CPunkt z = x.Kreuzprodukt(y);
        const double zt = 2 * std::tan(kNeigung) + kTiefe;
        // The edge is the frame's top edge at y = 0.12, run from parameter 0 to bis − von.
        const CPunkt kante(2, von * std::cos(dSteigung), zt + von * std::sin(dSteigung));
        const Rahmen r{x, y, z, kante - 0.12 * y - 0.12 * z};
        return Neues(IDS_KIND_PURLIN, new CPfette, r, bis - von, 0.12, 0.12);
    }

    // The analysis of the member as the member pass runs it, its records.
    const CMaschinenSaetze& Analyse(CHolz& holz, bool bSparren)
    {
        m_Uebergabe.SetzeAktuellesHolz(&holz);
        CMaschinenSaetze& liste = holz.NeueMaschinenListe();
        if (bSparren)
            m_Uebergabe.SparrenKervenAnalyse(m_Gruppen);
        else
            m_Uebergabe.KervenAnalyse(m_Gruppen);
        return liste;
    }

    std::string Fehlerdatei()
    {
        m_Uebergabe.SchliesseFehlerDatei();
        return m_Ordner.Lies("Fehler.TXT");
    }

    static constexpr double kTiefe = 0.05;
    const ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CTestOrdner m_Ordner;
    CTestUmgebung m_Umgebung;
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
    CTestUebergabe m_Uebergabe{kFamilieK1};
    CESchnittListe m_Gruppen;
    CRefPointer<CTraegerFlaeche> m_pDach;
    std::vector<CRefPointer<CHolz>> m_hoelzer;
};

const CMaschinenKerve& AlsKerve(const CMaschinenSaetze& liste, std::size_t i)
{
    return dynamic_cast<const CMaschinenKerve&>(*liste.at(i));
}
} // namespace

TEST_F(KervenAnalyse, ASquareLevelPurlinUnderARafterIsAPlainNotchBeforeItsSeatByThePitch)
{
    CHolz* pSparren = Sparren();
    Pfette(-0.5, 0.6);
    const CMaschinenSaetze& liste = Analyse(*pSparren, true);

    ASSERT_EQ(liste.size(), 1u);
    const CMaschinenKerve& kerve = AlsKerve(liste, 0);
    // s = 0.05 straight down from the edge to the underside, where the seat S lies at
    // x = 2 / cos a along the rafter; the notch point lies s·sin a before it.
    const double s = kTiefe;
    EXPECT_EQ(kerve.m_nCode, 5);
    EXPECT_EQ(kerve.m_nSeite, CMaschinenBearbeitung::kEnde);
    EXPECT_EQ(kerve.m_nFlaeche, CMaschinenBearbeitung::kUnten);
    EXPECT_NEAR(kerve.m_Position.x, 2 / std::cos(kNeigung) - s * std::sin(kNeigung), 1e-9);
    EXPECT_NEAR(kerve.m_Position.z, 0.0, 1e-9);
    EXPECT_NEAR(kerve.m_dTiefe, s * std::cos(kNeigung), 1e-9);
    EXPECT_NEAR(kerve.m_dWinkel1, kNeigung, 1e-9);
    EXPECT_EQ(kerve.m_dWinkel2, 0.0);
    EXPECT_TRUE(m_Uebergabe.m_Verschneidungshoelzer.GetSize() == 0) << "the purlin was taken as bearing";
}

TEST_F(KervenAnalyse, ASlopingPurlinGetsNoNotchAndIsLeftToTheIntersection)
{
    CHolz* pSparren = Sparren();
    CHolz* pPfette = Pfette(-0.5, 0.6, 5.0 * kPi / 180.0);
    const CMaschinenSaetze& liste = Analyse(*pSparren, true);

    EXPECT_TRUE(liste.empty());
    ASSERT_EQ(m_Uebergabe.m_Verschneidungshoelzer.GetSize(), 1);
    EXPECT_EQ(m_Uebergabe.m_Verschneidungshoelzer.GetAt(1), pPfette);
    // The intersection gave the piece the purlin's contact as a cut group, on the cut body.
    ASSERT_EQ(m_Gruppen.GetSize(), 1);
    EXPECT_EQ(m_Gruppen.GetAt(0)->m_pKoerper, m_Uebergabe.m_pArbeitsKoerper);
    EXPECT_NE(m_Uebergabe.m_pArbeitsKoerper, pSparren->GetKoerper());

    // Once its contact is a group, the purlin is not intersected again.
    Analyse(*pSparren, true);
    EXPECT_EQ(m_Uebergabe.m_Verschneidungshoelzer.GetSize(), 0);
    EXPECT_EQ(m_Gruppen.GetSize(), 1);
    EXPECT_EQ(m_Uebergabe.m_pArbeitsKoerper, pSparren->GetKoerper());
}

TEST_F(KervenAnalyse, AMemberWithBodyPiecesIsIntersectedByItsFirstPieceWhichThenLeavesIt)
{
    // The sloping purlin of the case above stands for itself by a first piece that misses the
    // rafter: no contact comes of it, and its pieces are gone after the intersection.
    CHolz* pSparren = Sparren();
    CHolz* pPfette = Pfette(-0.5, 0.6, 5.0 * kPi / 180.0);
    const Rahmen abseits{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {3.5, -0.5, 0}};
    pPfette->AddKoerperZuListe(Quader(abseits, 1.1, 0.12, 0.12));
    pPfette->AddKoerperZuListe(pPfette->GetKoerper());
    const CMaschinenSaetze& liste = Analyse(*pSparren, true);

    EXPECT_TRUE(liste.empty());
    ASSERT_EQ(m_Uebergabe.m_Verschneidungshoelzer.GetSize(), 1);
    EXPECT_EQ(m_Gruppen.GetSize(), 0);
    EXPECT_EQ(pPfette->GetKoerperListenAnzahl(), 0);
}

TEST_F(KervenAnalyse, WithReplacementNotchesAPurlinEndingInsideGivesAPlainNotchItsMarkerAndALine)
{
    m_Uebergabe.m_nFamilie = kFamilieMafell;
    m_Uebergabe.m_nKervenOption = 1;
    CHolz* pSparren = Sparren();
    Pfette(-0.5, 0.05);
    const CMaschinenSaetze& liste = Analyse(*pSparren, true);

    ASSERT_EQ(liste.size(), 2u);
    // The edge clipped to the side planes y = 0 and y = 0.1, in the rafter's frame at
    // u = 2 / cos a + s·sin a along it and s·cos a above its underside.
    const double s = kTiefe;
    const double u = 2 / std::cos(kNeigung) + s * std::sin(kNeigung);
    const CMaschinenKerve& kerve = AlsKerve(liste, 0);
    EXPECT_EQ(kerve.m_nCode, 5);
    EXPECT_EQ(kerve.m_nSeite, CMaschinenBearbeitung::kEnde);
    EXPECT_EQ(kerve.m_nFlaeche, CMaschinenBearbeitung::kUnten);
    EXPECT_NEAR(kerve.m_Position.x, u, 1e-9);
    EXPECT_NEAR(kerve.m_Position.y, 0.0, 1e-9);
    EXPECT_NEAR(kerve.m_Position.z, s * std::cos(kNeigung), 1e-9);
    EXPECT_NEAR(kerve.m_dTiefe, 0.2 - s * std::cos(kNeigung), 1e-9);
    EXPECT_NEAR(kerve.m_dWinkel1, kNeigung, 1e-9);

    const auto& marker = dynamic_cast<const CMaschinenMarker&>(*liste.at(1));
    EXPECT_EQ(marker.m_nCode, CMaschinenMarker::kCode);
    EXPECT_EQ(marker.m_nSeite, CMaschinenBearbeitung::kUnten);
    EXPECT_NEAR(marker.m_Position.x, u - s * std::cos(kNeigung) * std::tan(kNeigung), 1e-9);
    EXPECT_NEAR(marker.m_Position.y, 0.1, 1e-9);
    EXPECT_NE(Fehlerdatei().find("Replacement notch on the bottom\r\n"), std::string::npos);
}

TEST_F(KervenAnalyse, APurlinEndingInAHipRafterIsAHeartNotchAndItsCrossEdgeASecond)
{
    // A hip rafter 4 long, 0.1 wide, 0.2 high rising at 30 degrees along (1, 1)/√2 in plan; its
    // roof plane A holds the level lines along x. A level purlin along x runs in from large x and ends
    // at P, 0.05 into the hip's width and 0.06 above its underside.
    const double e = kPi / 6.0;
    const CPunkt x(std::cos(e) / std::sqrt(2.0), std::cos(e) / std::sqrt(2.0), std::sin(e));
    const CPunkt y(-1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0);
    const Rahmen r{x, y, x.Kreuzprodukt(y), {0, 0, 0}};
    m_pDach = TraegerRechteck(0, 4, 0, 4, r.o, CPunkt(1, 0, 0), x);
    CHolz* pGrat = Neues(IDS_KIND_HIP_RAFTER, new CGratSparren, r, 4, 0.1, 0.2, m_pDach);
    const CPunkt P = r.Bild(2, 0.05, 0.06);
    Neues(IDS_KIND_PURLIN, new CPfette, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, P - CPunkt(0, 0, 0.12)}, 1.5, 0.12,
          0.12);
    const CMaschinenSaetze& liste = Analyse(*pGrat, true);

    // Straight down from P to the underside: s = 0.06 / cos e, the seat at (2 − 0.06·tan e, 0.05, 0)
    // of the hip's frame. The purlin runs away from P along x, the end's cross edge along y: both
    // 45 degrees from the hip in plan, towards its front and its back.
    ASSERT_EQ(liste.size(), 2u);
    const CPunkt sitz(2 - 0.06 * std::tan(e), 0.05, 0);
    const int lagen[] = {CMaschinenBearbeitung::kEnde, CMaschinenBearbeitung::kAnfang};
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CMaschinenKerve& kerve = AlsKerve(liste, i);
        EXPECT_EQ(kerve.m_nCode, 8);
        EXPECT_EQ(kerve.m_nSeite, CMaschinenBearbeitung::kEnde);
        EXPECT_EQ(kerve.m_nFlaeche, CMaschinenBearbeitung::kUnten);
        EXPECT_NEAR((kerve.m_Position - sitz).Betrag(), 0.0, 1e-9);
        EXPECT_NEAR(kerve.m_dTiefe, 0.06 / std::cos(e), 1e-9);
        EXPECT_NEAR(kerve.m_dWinkel1, kPi / 4.0, 1e-9);
        EXPECT_NEAR(kerve.m_dWinkel2, e, 1e-9);
        EXPECT_EQ(kerve.m_nLage, lagen[i]);
    }
}

namespace
{
// A filling timber 3 long, 0.1 wide and 0.3 high along world x on a carrier plane of the pitch, and
// partners 0.12 square whose lower edges lie 0.2 above its bottom, their tops out above it.
class PartnerKerven : public KervenAnalyse
{
protected:
    CHolz* Fuellholz(double dNeigung)
    {
        m_pDach = TraegerRechteck(0, 4, -1, 1, CPunkt(0, 0, 0),
                                  CPunkt(std::cos(dNeigung), 0, std::sin(dNeigung)), CPunkt(0, 1, 0));
        CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
        m_pHolz = Neues(1220, pMuster, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}, 3, 0.1, 0.3, m_pDach);
        m_Uebergabe.SetzeAktuellesHolz(m_pHolz);
        m_pHolz->NeueMaschinenListe();
        return m_pHolz;
    }

    // A partner crossing at the plan angle (from the member's axis) and tilted about its own axis,
    // its lowest edge through (1.5, 0.05, z).
    CHolz* Partner(double dGrundriss, double dKipp, double dUnten = 0.2)
    {
        const CPunkt x(std::cos(dGrundriss), std::sin(dGrundriss), 0);
        const CPunkt quer(-std::sin(dGrundriss), std::cos(dGrundriss), 0);
        const CPunkt y = std::cos(dKipp) * quer + std::sin(dKipp) * CPunkt(0, 0, 1);
        const CPunkt z = x.Kreuzprodukt(y);
        CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
        pMuster->m_ZusatzAngabe = Int(1);
        return Neues(IDS_KIND_PURLIN, pMuster, {x, y, z, CPunkt(1.5, 0.05, dUnten) - 1.0 * x}, 2, 0.12, 0.12);
    }

    BOOL ZuHolz(CHolz& partner) { return m_Uebergabe.KervenZuHolz(partner, m_pDach->GetNeigung()); }
    const CMaschinenSaetze& Liste() const { return *m_pHolz->GetMaschinenListe(); }

    CHolz* m_pHolz = nullptr;
};
} // namespace

TEST_F(PartnerKerven, ASquareUntiltedPartnerIsAPlainNotchAtThePitchAsWideAsItsSeat)
{
    Fuellholz(kNeigung);
    m_Uebergabe.m_bPfettenbreiteBeiKerven = 1;
    ASSERT_TRUE(ZuHolz(*Partner(kPi / 2.0, 0.0)));

    ASSERT_EQ(Liste().size(), 1u);
    const CMaschinenKerve& kerve = AlsKerve(Liste(), 0);
    EXPECT_EQ(kerve.m_nCode, 5);
    EXPECT_NEAR(kerve.m_dTiefe, 0.2, 1e-9) << "the lower edges 0.2 above the bottom";
    EXPECT_NEAR(kerve.m_dWinkel1, kNeigung, 1e-9);
    EXPECT_EQ(kerve.m_dWinkel2, 0.0);
    EXPECT_NEAR(kerve.m_dAuflagebreite, 0.12, 1e-9) << "the two lower edges' pierce points apart";
    EXPECT_NEAR(kerve.m_Position.y, 0.0, 1e-9);
    EXPECT_NEAR(kerve.m_Position.z, 0.2, 1e-9);
}

TEST_F(PartnerKerven, APartnerTiltedExactlyByThePitchGivesNothing)
{
    Fuellholz(kNeigung);
    // Tilted by 30 degrees with its lowest edge 0.25 up, its other edges lie at 0.31, 0.354 and
    // 0.414, above the filling timber's top: one pierce point a side, and the seat angle W − 30° is
    // none.
    EXPECT_FALSE(ZuHolz(*Partner(kPi / 2.0, kNeigung, 0.25)));
    EXPECT_TRUE(Liste().empty());
}

TEST_F(PartnerKerven, ASkewedPartnerIsANotchWithTimberAboveExceptOnTheP10AndWithoutAPitch)
{
    struct Fall
    {
        const char* name;
        int nFamilie;
        double dNeigung;
        bool bKerve;
        bool bGemeldet;
    };
    const Fall faelle[] = {
        {"K1 on a 30 degree plane: the notch", kFamilieK1, kNeigung, true, false},
        {"P10: the machine cuts none", kFamilieP10, kNeigung, false, false},
        {"K1 on a level plane: no seat, told", kFamilieK1, 0.0, false, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        GetDataBase()->Clear();
        m_hoelzer.clear();
        m_Uebergabe.m_nFamilie = f.nFamilie;
        Fuellholz(f.dNeigung);
        const BOOL bErgebnis = ZuHolz(*Partner(kPi / 3.0, 0.0));
        EXPECT_EQ(bErgebnis != FALSE, f.bKerve || f.bGemeldet);
        ASSERT_EQ(Liste().size(), f.bKerve ? 1u : 0u);
        if (f.bKerve)
        {
            const CMaschinenKerve& kerve = AlsKerve(Liste(), 0);
            EXPECT_EQ(kerve.m_nCode, 9);
            // The timber above o = 0.2 at the pitch W: the depth o / cos W.
            EXPECT_NEAR(kerve.m_dTiefe, 0.2 / std::cos(kNeigung), 1e-9);
            EXPECT_NEAR(kerve.m_dWinkel2, kNeigung, 1e-9);
        }
        EXPECT_EQ(Fehlerdatei().find("Notch not transferred: its depth or seat is undefined at this roof "
                                     "pitch.\r\n") != std::string::npos,
                  f.bGemeldet);
    }
}

namespace
{
// A corner notch cut into a level rafter 4 long, 0.1 wide and 0.2 high: its seat 0.05 above the
// underside and its wall and cheek square to each other, the wall's normal (into the notch) turned
// by the angle in plan from the member's axis; the corner at (2, 0.04, 0.05).
class EckKerven : public KervenAnalyse
{
protected:
    const CMaschinenSaetze* Ecke(double dWandGrad)
    {
        CHolz* pSparren =
            Neues(IDS_KIND_RAFTER, new CSparren, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}, 4, 0.1, 0.2);
        m_Uebergabe.SetzeAktuellesHolz(pSparren);
        CMaschinenSaetze& liste = pSparren->NeueMaschinenListe();
        const double w = dWandGrad * kPi / 180.0;
        const CPunkt n(std::cos(w), std::sin(w), 0);
        const CPunkt q(-n.y, n.x, 0);
        const CPunkt c(2, 0.04, 0.05);
        const CPunkt oben(0, 0, 0.05);
        CHolzMultiPlane& k = *m_pEcke;
        CRefPointer<CESchnittArr> pGruppe(new CESchnittArr(m_pEcke));
        pGruppe->m_Flaechen.Add(analyse_test::OrientierteFlaeche(
            k, {c, c - 0.03 * n, c - 0.03 * n + 0.03 * q, c + 0.03 * q}, CPunkt(0, 0, -1)));
        pGruppe->m_Flaechen.Add(
            analyse_test::OrientierteFlaeche(k, {c, c + 0.03 * q, c + 0.03 * q - oben, c - oben}, n));
        pGruppe->m_Flaechen.Add(
            analyse_test::OrientierteFlaeche(k, {c, c - 0.03 * n, c - 0.03 * n - oben, c - oben}, q));
        m_bErgebnis = m_Uebergabe.EckKerve(*pGruppe, c);
        return &liste;
    }

    CRefPointer<CHolzMultiPlane> m_pEcke{new CHolzMultiPlane};
    BOOL m_bErgebnis = FALSE;
};
} // namespace

TEST_F(EckKerven, AnObliqueCornerIsANotchFromTheUndersideAndASquareOneIsNone)
{
    struct Fall
    {
        double dWandGrad;
        int nCode;
        double dWinkel1Grad;
        int nLage;
    };
    // The seat's direction is the wall's normal reversed; its angle to the member's axis decides
    // the code (6 beyond 90 degrees, else 8) and its x the position (6 forward, else 5). Square
    // to the member or along it there is no corner notch.
    const Fall faelle[] = {{30, 6, 150, CMaschinenBearbeitung::kEnde},
                           {-30, 6, 150, CMaschinenBearbeitung::kEnde},
                           {150, 8, 30, CMaschinenBearbeitung::kAnfang},
                           {0, 0, 0, 0},
                           {90, 0, 0, 0},
                           {180, 0, 0, 0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.dWandGrad);
        GetDataBase()->Clear();
        m_hoelzer.clear();
        const CMaschinenSaetze& liste = *Ecke(f.dWandGrad);
        EXPECT_EQ(m_bErgebnis != FALSE, f.nCode != 0);
        ASSERT_EQ(liste.size(), f.nCode != 0 ? 1u : 0u);
        if (f.nCode == 0)
            continue;
        const CMaschinenKerve& kerve = AlsKerve(liste, 0);
        EXPECT_EQ(kerve.m_nCode, f.nCode);
        EXPECT_EQ(kerve.m_nSeite, CMaschinenBearbeitung::kEnde);
        EXPECT_EQ(kerve.m_nFlaeche, CMaschinenBearbeitung::kUnten);
        EXPECT_EQ(kerve.m_nLage, f.nLage);
        // The seat's corner dropped along its normal onto the underside.
        EXPECT_NEAR((kerve.m_Position - CPunkt(2, 0.04, 0)).Betrag(), 0.0, 1e-9);
        EXPECT_NEAR(kerve.m_dTiefe, 0.05, 1e-9);
        EXPECT_NEAR(kerve.m_dWinkel1, f.dWinkel1Grad * kPi / 180.0, 1e-9);
        EXPECT_NEAR(kerve.m_dWinkel2, kPi / 2.0, 1e-9) << "the wall square to the seat";
    }
}

TEST_F(EckKerven, AFiveFaceGroupAroundOneCornerIsTheCornersNotchThroughTheGeneralRecogniser)
{
    // A recess with the corner of the 30-degree case, every face looking out of the timber: its
    // seat and wall each with one more face folding into the recess along a part of a free rim, so
    // that only the corner is a meeting point of common edges. The two further faces stand square to
    // their neighbours, or lean off square; or the wall's further face starts at the seat's corner
    // of the wall, a second meeting point.
    struct Fall
    {
        const char* pszWas;
        double dNeigung;
        bool bZweiteEcke;
        bool bKerve;
    };
    const Fall faelle[] = {{"square further faces", 0.0, false, true},
                           {"only the corner's three folds square", 0.5, false, false},
                           {"a second meeting point", 0.0, true, false}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.pszWas);
        GetDataBase()->Clear();
        m_hoelzer.clear();
        CHolz* pSparren =
            Neues(IDS_KIND_RAFTER, new CSparren, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}, 4, 0.1, 0.2);
        m_Uebergabe.SetzeAktuellesHolz(pSparren);
        const CMaschinenSaetze& liste = pSparren->NeueMaschinenListe();
        const double w = 30.0 * kPi / 180.0;
        const CPunkt n(std::cos(w), std::sin(w), 0);
        const CPunkt q(-n.y, n.x, 0);
        const CPunkt c(2, 0.04, 0.05);
        const CPunkt oben(0, 0, 0.05);
        const CPunkt unten(0, 0, -1);
        const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        CHolzMultiPlane& k = *pKoerper;
        // The further faces' edges bend the seat's and the wall's rims, so that no corner of theirs
        // lies on a straight run.
        const CPunkt s1 = c - 0.03 * n + 0.01 * q;
        const CPunkt s2 = c - 0.04 * n + 0.03 * q;
        const CPunkt w1 = c + 0.03 * q - oben;
        const CPunkt w2 = c + 0.01 * q - 0.8 * oben;
        CRefPointer<CESchnittArr> pGruppe(new CESchnittArr(pKoerper));
        const auto flaeche = [&](Ecken ecken, const CPunkt& aussen)
        { pGruppe->m_Flaechen.Add(analyse_test::OrientierteFlaeche(k, std::move(ecken), aussen)); };
        flaeche({c, c - 0.03 * n, s1, s2, c + 0.03 * q}, unten);
        flaeche(f.bZweiteEcke ? Ecken{c, c + 0.03 * q, w1, c - oben}
                              : Ecken{c, c + 0.03 * q, w1, w2, c - oben},
                -n);
        flaeche({c, c - 0.03 * n, c - 0.03 * n - oben, c - oben}, q);
        const CPunkt aufD = oben + f.dNeigung * 0.05 * n;
        flaeche({s1, s2, s2 - aufD, s1 - aufD}, n);
        const CPunkt e1 = f.bZweiteEcke ? c + 0.03 * q : w1;
        const CPunkt e2 = f.bZweiteEcke ? w1 : w2;
        const CPunkt querE = -0.02 * n + f.dNeigung * 0.02 * CPunkt(0, 0, 1);
        flaeche({e1, e2, e2 + querE, e1 + querE}, f.bZweiteEcke ? -q : -unten);
        // Each further face meets its neighbour in a fold into the recess, a common edge.
        ASSERT_EQ(pGruppe->GemeinsameKanten().GetSize(), 5);

        EXPECT_EQ(m_Uebergabe.SchnittErkennen(*pGruppe) != FALSE, f.bKerve);
        ASSERT_EQ(liste.size(), f.bKerve ? 1u : 0u);
        if (!f.bKerve)
            continue;
        // The wall looks out of the timber into the recess, so the seat runs along its inward
        // normal, 30 degrees from the member's axis: a heart notch opening to the start.
        const CMaschinenKerve& kerve = AlsKerve(liste, 0);
        EXPECT_EQ(kerve.m_nCode, 8);
        EXPECT_EQ(kerve.m_nLage, CMaschinenBearbeitung::kAnfang);
        EXPECT_NEAR((kerve.m_Position - CPunkt(2, 0.04, 0)).Betrag(), 0.0, 1e-9);
        EXPECT_NEAR(kerve.m_dTiefe, 0.05, 1e-9);
        EXPECT_NEAR(kerve.m_dWinkel1, 30.0 * kPi / 180.0, 1e-9);
    }
}

namespace
{
// Level purlins lapped with each other under the rafter: one across it along y with its downhill
// side at x = x0, one along x starting there; both 0.12 high, their tops flush 0.05 above the
// rafter's underside at x0, so that the lap's joint corner is (x0, y0, top) of the second.
class BlattKerven : public KervenAnalyse
{
protected:
    static double Oberkante(double x0) { return x0 * std::tan(kNeigung) + kTiefe; }

    CHolz* QuerPfette(double x0, double von, double bis)
    {
        const Rahmen r{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {x0 + 0.12, von, Oberkante(x0) - 0.12}};
        return Neues(IDS_KIND_PURLIN, new CPfette, r, bis - von, 0.12, 0.12);
    }
    CHolz* LaengsPfette(double x0, double l, double y0, double b)
    {
        const Rahmen r{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {x0, y0, Oberkante(x0) - 0.12}};
        return Neues(IDS_KIND_PURLIN, new CPfette, r, l, b, 0.12);
    }
    // The lap of the two at the ends given (5 the start, 6 the end), held by the fixture.
    template <class T = CBlatten> T* Blatt(CHolz& a, CHolz& b, int nEndeA, int nEndeB)
    {
        m_Blaetter.emplace_back(new T(a, b, nEndeA, nEndeB, 0));
        return static_cast<T*>(m_Blaetter.back().operator CBlatten*());
    }
    // The rafter current, with an empty record list.
    const CMaschinenSaetze& Aktuell(CHolz& sparren)
    {
        m_Uebergabe.SetzeAktuellesHolz(&sparren);
        return sparren.NeueMaschinenListe();
    }
    static CRefObjectArray<CHolz> Liste(std::initializer_list<CHolz*> hoelzer)
    {
        CRefObjectArray<CHolz> liste(1);
        for (CHolz* pHolz : hoelzer)
            liste.Add(pHolz);
        return liste;
    }
    static std::vector<CHolz*> Inhalt(const CRefObjectArray<CHolz>& liste)
    {
        std::vector<CHolz*> inhalt;
        for (int i = liste.m_nBase; i <= liste.GetUpperBound(); ++i)
            inhalt.push_back(liste.GetAt(i));
        return inhalt;
    }

    std::vector<CRefPointer<CBlatten>> m_Blaetter;
};

// A lap whose member named has no direction towards its lap end.
class FBlattOhneRichtung : public CBlatten
{
public:
    FBlattOhneRichtung(CHolz& a, CHolz& b, int nEndeA, int nEndeB, int nEck)
        : CBlatten(a, b, nEndeA, nEndeB, nEck)
    {
    }
    CRefPointer<CObjPunkt> GetVerbindungsPunkt(const CBearbeitetesHolz& holz) const override
    {
        return &holz == m_pOhne ? nullptr : CBlatten::GetVerbindungsPunkt(holz);
    }
    const CBearbeitetesHolz* m_pOhne = nullptr;
};
} // namespace

TEST_F(BlattKerven, TwoPurlinsLappedUnderTheRafterGiveTheirNotchesFromTheLapOnTheK1AndP10Only)
{
    // The joint corner (2, 0.02, top) lies within the rafter's width: straight below it the seat
    // at 2 / cos a along the rafter, 0.05 deep. The cross purlin runs square to the rafter in plan
    // (90 degrees: a heart notch); the other along it towards its lap end at its start (0
    // degrees, 8) or at its end (180 degrees, 6).
    struct Fall
    {
        const char* pszWas;
        int nFamilie;
        int bPfettenbreite;
        int nEndeLaengs;
        int nCodeLaengs;
        double dBreiteQuer;
        double dBreiteLaengs;
    };
    const Fall faelle[] = {
        {"K1, the lap at the start", kFamilieK1, 0, 5, 8, 0.0, 0.0},
        {"K1 with the purlin's width", kFamilieK1, 1, 6, 6, 0.12, 0.06},
        {"P10", kFamilieP10, 0, 6, 6, 0.12, 0.06},
        {"Mafell", kFamilieMafell, 0, 6, 0, 0.0, 0.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.pszWas);
        m_Uebergabe.m_nFamilie = f.nFamilie;
        m_Uebergabe.m_bPfettenbreiteBeiKerven = f.bPfettenbreite;
        CHolz* pSparren = Sparren();
        CHolz* pQuer = QuerPfette(2.0, -0.5, 0.6);
        CHolz* pLaengs = LaengsPfette(2.0, 1.0, 0.02, 0.06);
        CHolz* pAnderes = Pfette(-0.5, 0.6);
        Blatt(*pQuer, *pLaengs, 6, f.nEndeLaengs);
        const CMaschinenSaetze& liste = Aktuell(*pSparren);
        CRefObjectArray<CHolz> traeger = Liste({pQuer, pLaengs, pAnderes});
        m_Uebergabe.m_Verschneidungshoelzer.RemoveAll();
        m_Uebergabe.m_Verschneidungshoelzer.Add(pLaengs);

        m_Uebergabe.KervenAusBearbeitungen(traeger);
        if (f.nCodeLaengs == 0)
        {
            EXPECT_TRUE(liste.empty());
            EXPECT_EQ(traeger.GetSize(), 3) << "the bearing members unchanged";
            EXPECT_EQ(m_Uebergabe.m_Verschneidungshoelzer.GetSize(), 1);
            continue;
        }
        ASSERT_EQ(liste.size(), 2u);
        EXPECT_EQ(Inhalt(traeger), std::vector<CHolz*>{pAnderes}) << "the pair leaves the bearing members";
        EXPECT_EQ(m_Uebergabe.m_Verschneidungshoelzer.GetSize(), 0) << "and the intersection";
        const struct
        {
            int nCode;
            double dWinkel1;
            int nLage;
            double dBreite;
        } erwartet[] = {
            {8, kPi / 2.0, CMaschinenBearbeitung::kEnde, f.dBreiteQuer},
            {f.nCodeLaengs, f.nCodeLaengs == 8 ? 0.0 : kPi, CMaschinenBearbeitung::kAnfang, f.dBreiteLaengs}};
        for (std::size_t i = 0; i < 2; ++i)
        {
            SCOPED_TRACE(i);
            const CMaschinenKerve& kerve = AlsKerve(liste, i);
            EXPECT_EQ(kerve.m_nCode, erwartet[i].nCode);
            EXPECT_EQ(kerve.m_nSeite, CMaschinenBearbeitung::kEnde);
            EXPECT_EQ(kerve.m_nFlaeche, CMaschinenBearbeitung::kUnten);
            EXPECT_EQ(kerve.m_nLage, erwartet[i].nLage);
            EXPECT_NEAR((kerve.m_Position - CPunkt(2 / std::cos(kNeigung), 0.02, 0)).Betrag(), 0.0, 1e-9);
            EXPECT_NEAR(kerve.m_dTiefe, kTiefe, 1e-9);
            EXPECT_NEAR(kerve.m_dWinkel1, erwartet[i].dWinkel1, 1e-9);
            EXPECT_NEAR(kerve.m_dWinkel2, kNeigung, 1e-9);
            EXPECT_NEAR(kerve.m_dAuflagebreite, erwartet[i].dBreite, 1e-9);
        }
    }
}

TEST_F(BlattKerven, AJointBesideTheRafterCutsACopyOfOneMemberAndTheWalkGoesOnAtTheNextPosition)
{
    // The pair at x = 2 crosses at the rafter's front side, its joint corner beside the rafter
    // (y = −0.08): the member along x has its corner there, the cross purlin none, so a copy of the
    // first is cut. A second pair at x = 1 meets within the
    // rafter.
    CHolz* pSparren = Sparren();
    CHolz* pQuer = QuerPfette(2.0, -0.5, 0.6);
    CHolz* pLaengs = LaengsPfette(2.0, 3.5, -0.08, 0.06);
    CHolz* pQuer2 = QuerPfette(1.0, -0.5, 0.6);
    CHolz* pLaengs2 = LaengsPfette(1.0, 0.8, 0.02, 0.06);
    Blatt(*pQuer, *pLaengs, 6, 5);
    Blatt(*pQuer2, *pLaengs2, 6, 5);

    // The member that moves up into the position of the pair is passed over; the one after it is
    // treated, and its pair's notches restart the walk.
    const struct
    {
        std::vector<CHolz*> traeger;
        std::size_t nKerven;
        std::vector<CHolz*> bleiben;
    } faelle[] = {{{pQuer, pLaengs, pQuer2}, 0, {pQuer2}}, {{pQuer, pLaengs, pQuer2, pLaengs2}, 2, {}}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.traeger.size());
        const CMaschinenSaetze& liste = Aktuell(*pSparren);
        CRefObjectArray<CHolz> traeger(1);
        for (CHolz* pHolz : fall.traeger)
            traeger.Add(pHolz);
        m_Uebergabe.m_Verschneidungshoelzer.RemoveAll();
        m_Uebergabe.m_Verschneidungshoelzer.Add(pQuer);

        m_Uebergabe.KervenAusBearbeitungen(traeger);
        EXPECT_EQ(Inhalt(traeger), fall.bleiben);
        ASSERT_EQ(liste.size(), fall.nKerven);
        if (fall.nKerven)
        {
            EXPECT_EQ(AlsKerve(liste, 0).m_nCode, 8) << "the member along x, at its start";
            EXPECT_NEAR(AlsKerve(liste, 0).m_Position.y, 0.02, 1e-9);
        }
        EXPECT_EQ(m_Uebergabe.m_Verschneidungshoelzer.GetSize(), 0) << "the member left whole leaves it";
        EXPECT_EQ(pQuer->GetKoerperListenAnzahl(), 0);
        ASSERT_EQ(pLaengs->GetKoerperListenAnzahl(), 1);
        // The block of 1, 2 and 3 from the corner's faces takes at least the first metre of it.
        const CHolzMultiPlane* pKopie = pLaengs->GetKoerperAusListe(1);
        CHolzMultiPlane& kopie = const_cast<CHolzMultiPlane&>(*pKopie);
        EXPECT_GE(kopie.GetAusdehnungX().m_anfang, 3.0 - 1e-9);
        EXPECT_NEAR(kopie.GetAusdehnungX().m_ende, 5.5, 1e-9);
        EXPECT_NE(pKopie, pLaengs->GetKoerper());

        // The copy stands for the member in this piece's intersection only.
        m_Uebergabe.VerwerfeEckkopien();
        EXPECT_EQ(pLaengs->GetKoerperListenAnzahl(), 0);
    }
}

TEST_F(BlattKerven, ASecondNotchThatCannotBeMadeKeepsTheFirstAndThePairInBothLists)
{
    CHolz* pSparren = Sparren();
    CHolz* pQuer = QuerPfette(2.0, -0.5, 0.6);
    CHolz* pLaengs = LaengsPfette(2.0, 1.0, 0.02, 0.06);
    Blatt<FBlattOhneRichtung>(*pQuer, *pLaengs, 6, 5)->m_pOhne = pLaengs;
    const CMaschinenSaetze& liste = Aktuell(*pSparren);
    CRefObjectArray<CHolz> traeger = Liste({pQuer, pLaengs});
    m_Uebergabe.m_Verschneidungshoelzer.RemoveAll();
    m_Uebergabe.m_Verschneidungshoelzer.Add(pQuer);
    m_Uebergabe.m_Verschneidungshoelzer.Add(pLaengs);

    m_Uebergabe.KervenAusBearbeitungen(traeger);
    ASSERT_EQ(liste.size(), 1u) << "the cross purlin's; the other's second turn fails at its own";
    EXPECT_NEAR(AlsKerve(liste, 0).m_dWinkel1, kPi / 2.0, 1e-9);
    EXPECT_EQ(Inhalt(traeger), (std::vector<CHolz*>{pQuer, pLaengs}));
    EXPECT_EQ(Inhalt(m_Uebergabe.m_Verschneidungshoelzer), (std::vector<CHolz*>{pQuer, pLaengs}));
}

TEST_F(BlattKerven, ACornerAboveAnUprightUndersideMakesNoNotchAndIsTold)
{
    // A rafter standing on its side: its Z axis horizontal, so the vertical through the joint corner
    // runs along its underside.
    CHolz* pSparren =
        Neues(IDS_KIND_RAFTER, new CSparren, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0.1, 0}}, 4, 0.2, 0.1);
    CHolz* pQuer = QuerPfette(2.0, -0.5, 0.6);
    CHolz* pLaengs = LaengsPfette(2.0, 1.0, 0.02, 0.06);
    CBlatten* pBlatt = Blatt(*pQuer, *pLaengs, 6, 5);
    const CMaschinenSaetze& liste = Aktuell(*pSparren);

    EXPECT_FALSE(m_Uebergabe.KerveAusBearbeitung(pQuer, pBlatt));
    EXPECT_TRUE(liste.empty());
    EXPECT_NE(
        Fehlerdatei().find("Notch not transferred: its depth or seat is undefined at this roof pitch.\r\n"),
        std::string::npos);
}

TEST_F(BlattKerven, TheRafterAnalysisTakesLappedPurlinsWhoseEdgesMissItAsBearingAndNotchesThemFromTheLap)
{
    // A stub of the cross purlin within the rafter's width, its edges reaching no face of the
    // rafter, lapped with a purlin along it: neither has an edge the analysis can measure.
    for (const int nFamilie : {kFamilieK1, kFamilieMafell})
    {
        SCOPED_TRACE(nFamilie);
        GetDataBase()->Clear();
        m_hoelzer.clear();
        m_Uebergabe.m_nFamilie = nFamilie;
        CHolz* pSparren = Sparren();
        CHolz* pQuer = QuerPfette(2.0, 0.03, 0.07);
        CHolz* pLaengs = LaengsPfette(2.0, 1.0, 0.02, 0.06);
        Blatt(*pQuer, *pLaengs, 6, 5);
        const CMaschinenSaetze& liste = Analyse(*pSparren, true);

        EXPECT_EQ(m_Uebergabe.m_Verschneidungshoelzer.GetSize(), 0) << "both rest in the lap";
        EXPECT_EQ(m_Gruppen.GetSize(), 0);
        if (nFamilie != kFamilieK1)
        {
            EXPECT_TRUE(liste.empty()) << "nor are they measured by their edges";
            continue;
        }
        // One notch of each, in the order the store holds them: the cross purlin's square to the
        // rafter, the other's along it.
        ASSERT_EQ(liste.size(), 2u);
        const double a = AlsKerve(liste, 0).m_dWinkel1;
        const double b = AlsKerve(liste, 1).m_dWinkel1;
        EXPECT_NEAR(std::min(a, b), 0.0, 1e-9);
        EXPECT_NEAR(std::max(a, b), kPi / 2.0, 1e-9);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_NEAR(AlsKerve(liste, i).m_dTiefe, kTiefe, 1e-9);
    }
}

TEST(ErsatzKerven, TheSeatLineIsClippedToTheMemberItsMarkerSetOnTheFaceAndTheLineTold)
{
    // A member 4 long, 0.1 wide and 0.2 high in the identity frame; the given angle 30 degrees.
    enum Art
    {
        kUnten,
        kHinten,
        kVorne
    };
    struct Fall
    {
        const char* name;
        Art nArt;
        CPunkt a, b;
        int nEnde;
        // The notch's point, depth and angle, the marker's point; no record when bKeine.
        CPunkt punkt;
        double dTiefe;
        double dWinkelGrad;
        CPunkt marke;
        bool bKeine;
    };
    const double t = std::tan(kPi / 6.0);
    const double k2 = 0.001 / 0.099;
    const double k5 = 0.001 / 0.049;
    const Fall faelle[] = {
        {"bottom, already on both sides",
         kUnten,
         {1, 0, 0.1},
         {1.1, 0.1, 0.15},
         6,
         {1, 0, 0.1},
         0.1,
         30,
         {1.1 - 0.15 * t, 0.1, 0.15},
         false},
        {"bottom, the lower point at the underside",
         kUnten,
         {1, 0, 0.001},
         {1.1, 0.1, 0.1},
         6,
         {1 - 0.1 * k2, -0.1 * k2, 0},
         0.198,
         45,
         {1.1 - 0.1 * t, 0.1, 0.1},
         false},
        {"back, start end: the marker towards the far end",
         kHinten,
         {1, 0.05, 0},
         {1.2, 0.09, 0.2},
         5,
         {1.2, 0.09, 0.2},
         0.09,
         30,
         {1 + 0.05 * t, 0.05, 0},
         false},
        {"back, far end: the marker towards the start",
         kHinten,
         {1, 0.05, 0},
         {1.2, 0.09, 0.2},
         6,
         {1.2, 0.09, 0.2},
         0.09,
         30,
         {1 - 0.05 * t, 0.05, 0},
         false},
        {"front, the inner point at the front face",
         kVorne,
         {1, 0.001, 0},
         {1.2, 0.05, 0.2},
         6,
         {1 - 0.2 * k5, 0, -0.2 * k5},
         0.098,
         45,
         {1.2 - 0.05 * t, 0.05, 0.2},
         false},
        {"bottom, a line along the sides cannot be clipped",
         kUnten,
         {1, 0.05, 0.1},
         {1.2, 0.05, 0.15},
         6,
         {},
         0,
         0,
         {},
         true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        const CTestOrdner ordner("ersatz");
        CTestUmgebung umgebung;
        const CScopedInstall<CUebergabeUmgebung> installiert(&umgebung);
        const ScopedLanguageLibrary englisch("SpracheE.DLL");
        CTestUebergabe uebergabe(kFamilieMafell);
        uebergabe.m_strDatenPfad = ordner.Pfad();
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        const CMaschinenSaetze& liste = uebergabe.SetzeHolz(*pHolz, 4, 0.1, 0.2);
        const double w = kPi / 6.0;
        if (f.nArt == kUnten)
            uebergabe.ErsatzkerveUnten(f.a, f.b, w);
        else if (f.nArt == kHinten)
            uebergabe.ErsatzkerveHinten(f.a, f.b, w, f.nEnde);
        else
            uebergabe.ErsatzkerveVorne(f.a, f.b, w, f.nEnde);
        uebergabe.SchliesseFehlerDatei();
        const std::string text = ordner.Lies("Fehler.TXT");
        if (f.bKeine)
        {
            EXPECT_TRUE(liste.empty());
            EXPECT_EQ(text, "");
            continue;
        }
        ASSERT_EQ(liste.size(), 2u);
        const CMaschinenKerve& kerve = AlsKerve(liste, 0);
        const int nFlaeche = f.nArt == kUnten ? 3 : f.nArt == kHinten ? 4 : 2;
        EXPECT_EQ(kerve.m_nCode, 5);
        EXPECT_EQ(kerve.m_nSeite, f.nEnde);
        EXPECT_EQ(kerve.m_nFlaeche, nFlaeche);
        EXPECT_NEAR((kerve.m_Position - f.punkt).Betrag(), 0.0, 1e-9);
        EXPECT_NEAR(kerve.m_dTiefe, f.dTiefe, 1e-9);
        EXPECT_NEAR(kerve.m_dWinkel1, f.dWinkelGrad * kPi / 180.0, 1e-9);
        EXPECT_EQ(kerve.m_dWinkel2, 0.0);
        const auto& marker = dynamic_cast<const CMaschinenMarker&>(*liste.at(1));
        EXPECT_EQ(marker.m_nSeite, nFlaeche);
        EXPECT_NEAR((marker.m_Position - f.marke).Betrag(), 0.0, 1e-9);
        const char* zeile = f.nArt == kUnten    ? "Replacement notch on the bottom"
                            : f.nArt == kHinten ? "Replacement notch at the back"
                                                : "Replacement notch at the front";
        EXPECT_NE(text.find(std::string(zeile) + "\r\n"), std::string::npos);
        EXPECT_EQ(uebergabe.m_bFehlerZeigen, 0) << "the lines do not ask for the file to be shown";
    }
}

namespace
{
// A valley board 3 long, 0.1 wide and 0.2 high along world x, its valley line along x; a partner
// 0.08 square rising at 30 degrees and running at 45 degrees in plan from near the board's front
// far out over its back, its Y axis level or tilted.
class KehlbohlenKerven : public KervenAnalyse
{
protected:
    class FKehlPosition : public FPosition<CBasePosition>
    {
    public:
        using FPosition<CBasePosition>::FPosition;
        CTraegerKante* GetTraegerKante() const override { return m_pKehle; }
        CRefPointer<CTraegerKante> m_pKehle{new CTraegerKante(CPunkt(0, 0, 0), CPunkt(3, 0, 0), 0)};
    };

    BOOL Kerve(double dKipp)
    {
        auto* pPosition = CTestPositionen::Halte(new FKehlPosition(IDS_KIND_HIP_RAFTER));
        pPosition->m_pMuster = new CKehlBohle;
        pPosition->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
        m_hoelzer.emplace_back(new CHolz(pPosition, TRUE));
        CHolz* pBohle = m_hoelzer.back();
        pBohle->SetKoerper(Quader({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}, 3, 0.1, 0.2));
        m_Uebergabe.SetzeAktuellesHolz(pBohle);
        m_pListe = &pBohle->NeueMaschinenListe();

        const double b = kPi / 6.0;
        const CPunkt x(std::cos(b) * std::cos(kPi / 4.0), std::cos(b) * std::sin(kPi / 4.0), std::sin(b));
        const CPunkt quer(-std::sin(kPi / 4.0), std::cos(kPi / 4.0), 0);
        const CPunkt y = std::cos(dKipp) * quer + std::sin(dKipp) * x.Kreuzprodukt(quer);
        const CPunkt z = x.Kreuzprodukt(y);
        CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
        pMuster->m_ZusatzAngabe = Int(1);
        CHolz* pPartner =
            Neues(IDS_KIND_RAFTER, pMuster, {x, y, z, CPunkt(1.0, 0.05, 0.1) - 0.3 * x - 0.04 * y - 0.04 * z},
                  2.3, 0.08, 0.08);
        return m_Uebergabe.KehlbohlenKerven(*pPartner);
    }

    CMaschinenSaetze* m_pListe = nullptr;
};
} // namespace

TEST_F(KehlbohlenKerven, ARafterMeetingTheBoardObliquelyIsANotchInItsFrontFace)
{
    ASSERT_TRUE(Kerve(0.0));
    ASSERT_EQ(m_pListe->size(), 1u);
    const CMaschinenKerve& kerve = AlsKerve(*m_pListe, 0);
    // Its edge runs towards the board's front: horizontally (−1, −1, 0)/√2, 135 degrees from the
    // valley line; against that line's direction once it is taken square to the level normal of the
    // edge, so code 6. The board's back is no side plane flush with it: the front face.
    EXPECT_EQ(kerve.m_nCode, 6);
    EXPECT_EQ(kerve.m_nSeite, CMaschinenBearbeitung::kAnfang);
    EXPECT_EQ(kerve.m_nFlaeche, CMaschinenBearbeitung::kRechts);
    EXPECT_NEAR(kerve.m_dWinkel1, kPi / 6.0, 1e-9) << "the rafter's rise";
    EXPECT_NEAR(kerve.m_dWinkel2, 3.0 * kPi / 4.0, 1e-9);
    EXPECT_GT(kerve.m_dTiefe, 0.0);
}

TEST_F(KehlbohlenKerven, ATiltedRafterIsHandledWithoutANotchAndReplacementNotchesGoToTheFrontFace)
{
    // Its Y axis turned by 2 degrees about its length: 0.866 · sin 2° = 0.030 of it along the board's
    // Z axis, above 0.026.
    EXPECT_TRUE(Kerve(2.0 * kPi / 180.0));
    EXPECT_TRUE(m_pListe->empty());

    m_Uebergabe.m_nFamilie = kFamilieMafell;
    m_Uebergabe.m_nKervenOption = 1;
    ASSERT_TRUE(Kerve(0.0));
    ASSERT_EQ(m_pListe->size(), 2u);
    EXPECT_EQ(AlsKerve(*m_pListe, 0).m_nFlaeche, CMaschinenBearbeitung::kRechts);
    EXPECT_EQ(dynamic_cast<const CMaschinenMarker&>(*m_pListe->at(1)).m_nSeite,
              CMaschinenBearbeitung::kRechts);
    EXPECT_NE(Fehlerdatei().find("Replacement notch at the front\r\n"), std::string::npos);
}
