#include "model/machining/BlattVersatz.h"

#include "core/RefObjectArray.h"
#include "core/SwallowExceptions.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/Blatten.h"

#include <cmath>
#include <vector>

namespace blatt_versatz
{
// The vector of length w from the diagonal's end `von` to the point of the circle over the diagonal
// von–gegen whose chord from `von` has that length, on the positive side of the given side's normal.
// False when the diagonal is shorter than w.
bool Schrittvektor(const CPunkt& von, const CPunkt& gegen, const CPunkt& mitte, const CPunkt& n,
                   const CPunkt& seitenNormale, double w, CPunkt& out)
{
    CPunkt a = von - gegen;
    const double E = a.Betrag() / 2.0;
    if (!a.Normiere() || !(E > 0.0))
        return false;
    CPunkt v = a.Kreuzprodukt(n);
    if (!v.Normiere())
        return false;
    const double F = E - w * w / (2.0 * E);
    const double h2 = E * E - F * F;
    if (h2 < 0.0)
        return false;
    const double h = std::sqrt(h2);
    out = F * a + h * v + mitte - von;
    if (out.Skalarprodukt(seitenNormale) < 0.0)
        out = F * a - h * v + mitte - von;
    out.SetPosition(FALSE);
    return true;
}

CPunkt AufEbene(const CEbene& ebene, const CPunkt& p)
{
    return p - ebene.Abstand(p) * ebene.GetNormale();
}
} // namespace blatt_versatz

bool BerechneVersatzPunkte(const CEbene& lap, const CPunkt& c1, const CPunkt& c2, const CPunkt& dA,
                           const CPunkt& dB, double D, double w, CBlattVersatzPunkte& out)
{
    const CPunkt& n = lap.GetNormale();
    // The corners are meant to lie in the lap plane; the crossing may hand them before its move.
    out.c1 = blatt_versatz::AufEbene(lap, c1);
    out.c2 = blatt_versatz::AufEbene(lap, c2);
    const CEbene E1 = SeiteZu(out.c1, dA, n, out.c2);
    const CEbene E2 = SeiteZu(out.c2, dA, n, out.c1);
    const CEbene E3(out.c2, dB, n);
    const CEbene E4(out.c1, dB, n);
    if (!SchnittpunktDreiEbenen(out.P3, E1, E3, lap) || !SchnittpunktDreiEbenen(out.P4, E2, E4, lap))
        return false;
    if (out.c1.Skalarprodukt(dA) > out.P3.Skalarprodukt(dA))
    {
        CPunkt::Swap(out.c1, out.P3);
        CPunkt::Swap(out.c2, out.P4);
    }
    // After the exchange c1 and P3 lie on A's side E1, c2 and P4 on E2: the sides are rebuilt on them.
    const CEbene S1 = SeiteZu(out.c1, dA, n, out.c2);
    const CEbene S2 = SeiteZu(out.c2, dA, n, out.c1);
    const CPunkt mitte = 0.5 * (out.c1 + out.c2);
    if (!blatt_versatz::Schrittvektor(out.c1, out.c2, mitte, n, S1.GetNormale(), w, out.V1) ||
        !blatt_versatz::Schrittvektor(out.P4, out.P3, mitte, n, S2.GetNormale(), w, out.V4))
        return false;
    CEbene innen1(S1), innen2(S2);
    innen1.VerschiebeNormal(D);
    innen2.VerschiebeNormal(D);
    CPunkt Q1, Q2;
    if (!SchnittpunktDreiEbenen(Q1, innen1, CEbene(out.c1, out.V1), lap) ||
        !SchnittpunktDreiEbenen(Q2, innen2, CEbene(out.P4, out.V4), lap))
        return false;
    const CEbene X(out.P3, Q1 - out.P3, n);
    const CEbene Y(out.c2, Q2 - out.c2, n);
    if (!X.IsValid() || !Y.IsValid())
        return false;
    out.p9 = X.Abstand(Q2) * X.GetNormale();
    out.q10 = Y.Abstand(Q1) * Y.GetNormale();
    out.p9.SetPosition(FALSE);
    out.q10.SetPosition(FALSE);
    return true;
}

BOOL CBlatten::ModifyKoerperMitVersatz(CBearbeitetesHolz& weichHolz)
{
    BOOL bErgebnis = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pPartner = GetPartner(weichHolz);
            CBearbeitetesHolz* pErstes = GetErstesHolz();
            CBearbeitetesHolz* pZweites = GetZweitesHolz();
            if (!pPartner || !pErstes || !pZweites || !weichHolz.GetKoerper() || !pPartner->GetKoerper())
                return;
            const bool bFuge = &weichHolz == pErstes;
            CBlattKreuzung k = BerechneKreuzung(weichHolz, *pPartner, CEbene());
            if (bFuge)
                SetzeEndeAufEbene(&weichHolz, &k.aussen, GetHolzEnde(&weichHolz));
            std::vector<CEbene> H = ErzeugeBlattEbenen(k.lap, weichHolz, *pPartner, k.c1, k.c2, k.dB);
            const CBlattKreuzung kv = BerechneKreuzung(*pErstes, *pZweites, k.lap);
            CBlattVersatzPunkte v;
            // A crossing narrower than the step leaves the plain lap: no step passes.
            const bool bStufen = kv.bEcken && !H.empty() &&
                                 BerechneVersatzPunkte(kv.lap, kv.c1, kv.c2, kv.dA, kv.dB,
                                                       m_Versatztiefe.m_Value, m_Versatzlaenge.m_Value, v);
            BOOL bUmkehren = FALSE;
            const auto schneide = [&](const std::vector<CEbene>& ebenen)
            {
                CRefObjectArray<CFlaeche> flaechen(1);
                for (const CEbene& ebene : ebenen)
                {
                    const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
                    pFlaeche->SetEbene(ebene, 0);
                    pFlaeche->SetFlaechenArt(kVersatzFlaeche);
                    flaechen.Add(pFlaeche);
                }
                if (flaechen.GetSize() > 0)
                    bErgebnis = MehrEbenenSchnittHolz(flaechen, &weichHolz, bUmkehren, TRUE, 10.0);
            };
            if (bFuge)
            {
                // The partner sides that face back to the member's middle turn round; the flag of
                // the one turned last goes with this pass and the two step passes.
                for (const int i : {0, 2})
                    if (H.size() == 3 && H[i].GetNormale().Skalarprodukt(k.dA) < -0.5)
                    {
                        H[i].Umdrehen();
                        bUmkehren = i == 0;
                    }
                schneide(H);
                if (bStufen)
                {
                    schneide({CEbene(v.c1, -v.V1), CEbene(v.P3, -v.p9)});
                    schneide({CEbene(v.c2, -v.q10), CEbene(v.P4, -v.V4)});
                }
                return;
            }
            if (H.size() != 3)
                return;
            const CEbene lap = H[1];
            if (bStufen)
            {
                H[0].VerschiebeNormal(m_Versatztiefe.m_Value);
                H[2].VerschiebeNormal(m_Versatztiefe.m_Value);
            }
            schneide(H);
            if (!bStufen)
                return;
            for (const auto& [p, s] : {std::pair{v.c1, v.V1}, std::pair{v.P3, v.p9}, std::pair{v.c2, v.q10},
                                       std::pair{v.P4, v.V4}})
                schneide({CEbene(p, s), lap, CEbene(p + s, -s)});
        },
        "Fehler in CBlatten::ModifyKoerper ");
    return bErgebnis;
}
