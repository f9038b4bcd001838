// The head cuts of a member piece: its plane end faces as cut records at the ends no joint
// occupies. A face that does not bound the piece, a plane almost along the member and an end plane
// of 0.1 degree or less make no record; the writer adds the machine's square cut where an end has
// none.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"

#include <cmath>

namespace
{
// A plane nearly along the member meets its axis nowhere near the piece.
constexpr double kKleinsteAchsNormale = 0.002;
// An end cut flatter than this (degrees) is no cut the machine makes.
constexpr double kKleinsterEndWinkel = 0.1;

// The cut record of the plane of the machine frame at the end: where the plane meets the reference
// edge Y = Z = 0 (its foot point when they do not meet in one point), its horizontal and slope
// angles.
std::unique_ptr<CMaschinenBearbeitung> Kopfschnitt(const CEbene& ebene, int nEnde)
{
    auto pSatz = std::make_unique<CMaschinenBearbeitung>(1);
    pSatz->m_nSeite = nEnde;
    if (!SchnittpunktDreiEbenen(pSatz->m_Position, ebene, CEbene(CPunkt(0.0, 1.0, 0.0, FALSE), 0.0),
                                CEbene(CPunkt(0.0, 0.0, 1.0, FALSE), 0.0)))
        ebene.GetAufpunkt(pSatz->m_Position);
    pSatz->m_dWinkel1 = ebene.GetHorizontalWinkel();
    pSatz->m_dWinkel2 = ebene.GetNeigungswinkel();
    return pSatz;
}
} // namespace

void CMaschinenUebergabe::ErzeugeKopfschnitte()
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (pListe && m_pAktuellerKoerper)
    {
        // The start group: kinds 5 and 18, then the kind-8 faces looking against the member; the end
        // group likewise. Faces of kinds 17 and 14 square to the axis join the end they look to.
        std::vector<CHolzFlaeche*> gruppen[2];
        const auto achsNormale = [this](const CHolzFlaeche& f)
        { return RichtungImHolzSystem(*f.GetNormale()); };
        const auto sammle = [&](int nArt, auto&& nimm)
        {
            for (int i = 1; i <= m_pAktuellerKoerper->GetAnzahlFlaechen(); ++i)
                if (CHolzFlaeche* pFlaeche = m_pAktuellerKoerper->GetFlaeche(i);
                    pFlaeche && pFlaeche->GetEbene() && pFlaeche->GetFlaechenArt() == nArt)
                    nimm(pFlaeche);
        };
        for (const int nArt : {5, 18})
            sammle(nArt, [&](CHolzFlaeche* f) { gruppen[0].push_back(f); });
        sammle(8,
               [&](CHolzFlaeche* f)
               {
                   if (achsNormale(*f).x < 0.0)
                       gruppen[0].push_back(f);
               });
        for (const int nArt : {6, 19})
            sammle(nArt, [&](CHolzFlaeche* f) { gruppen[1].push_back(f); });
        sammle(8,
               [&](CHolzFlaeche* f)
               {
                   if (achsNormale(*f).x > 0.0)
                       gruppen[1].push_back(f);
               });
        const CPunkt x(1.0, 0.0, 0.0, FALSE);
        for (const int nArt : {17, 14})
            sammle(nArt,
                   [&](CHolzFlaeche* f)
                   {
                       const CPunkt n = achsNormale(*f);
                       if (n.IsParallelWinkel(x, 0.01))
                           gruppen[n == x ? 1 : 0].push_back(f);
                   });

        const BOOL erledigt[2] = {m_bAnfangUmgewandelt, m_bEndeUmgewandelt};
        for (int nGruppe = 0; nGruppe < 2; ++nGruppe)
        {
            if (erledigt[nGruppe])
                continue;
            const std::vector<CHolzFlaeche*>& gruppe = gruppen[nGruppe];
            const bool bEnde = nGruppe == 1;
            for (std::size_t i = 0; i < gruppe.size(); ++i)
            {
                const CEbene& ebene = *gruppe[i]->GetEbene();
                if (!IstAussenEbene(ebene))
                    continue;
                CEbene imHolz;
                EbeneInHolzsystem(imHolz, ebene);
                // Of equal planes the last is cut.
                bool bSpaeterGleich = false;
                for (std::size_t j = i + 1; j < gruppe.size() && !bSpaeterGleich; ++j)
                {
                    const CEbene& spaeter = *gruppe[j]->GetEbene();
                    CEbene spaeterImHolz;
                    bSpaeterGleich =
                        IstAussenEbene(spaeter) && EbeneInHolzsystem(spaeterImHolz, spaeter) == imHolz;
                }
                const double nx = imHolz.GetNormale().x;
                if (bSpaeterGleich || std::fabs(nx) < kKleinsteAchsNormale)
                    continue;
                // A face looking the other way (an undercut end) is a cut of the other end.
                if (bEnde ? nx < 0.0 : nx > 0.0)
                {
                    CESchnittArr einzeln(m_pAktuellerKoerper);
                    einzeln.m_Flaechen.Add(gruppe[i]);
                    KopfschnittAusFlaeche(einzeln);
                    continue;
                }
                std::unique_ptr<CMaschinenBearbeitung> pSatz = Kopfschnitt(
                    imHolz, bEnde ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang);
                if (bEnde && (RadToDeg(pSatz->m_dWinkel1) <= kKleinsterEndWinkel ||
                              RadToDeg(pSatz->m_dWinkel2) <= kKleinsterEndWinkel))
                    continue;
                pListe->push_back(std::move(pSatz));
            }
        }
    }
    m_bAnfangUmgewandelt = 0;
    m_bEndeUmgewandelt = 0;
}

BOOL CMaschinenUebergabe::EinzelSchnittErkennen(CESchnittArr& gruppe)
{
    if (gruppe.GetAnzahl() != 1)
        return FALSE;
    const CHolzFlaeche* pFlaeche = gruppe.GetFlaeche(0);
    // Only a plane that bounds the piece is cut through the whole cross-section: the plane of a
    // recess face would cut away what stands beyond the recess.
    if (!pFlaeche->GetEbene() || !pFlaeche->GetEbene()->IsValid() || !IstAussenEbene(*pFlaeche->GetEbene()))
        return FALSE;
    CEbene ebene;
    EbeneInHolzsystem(ebene, *pFlaeche->GetEbene());
    const double nx = ebene.GetNormale().x;
    CMaschinenSaetze* pListe = GetMaschinenListe();
    CPunkt punkt;
    if (!pListe || std::fabs(nx) < kKleinsteAchsNormale ||
        !SchnittpunktDreiEbenen(punkt, ebene, CEbene(CPunkt(0.0, 1.0, 0.0, FALSE), 0.0),
                                CEbene(CPunkt(0.0, 0.0, 1.0, FALSE), 0.0)))
        return FALSE;
    pListe->push_back(
        Kopfschnitt(ebene, nx > 0.0 ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang));
    return TRUE;
}
