// The recogniser chain: each cut group of the current member is offered to the recognisers in a
// fixed order, the first that makes its records takes it. The order decides between recognisers
// that would both accept a group, so it is part of the machine output. Groups no recogniser takes
// are broken into pieces (edge pairs, strips, corners, single faces) for a second try; what is left
// then goes to the error file as one line for the member.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/CncIds.h"

#include <cmath>

namespace
{
bool AlleFlaechenVonArt(const CESchnittArr& gruppe, int nArt)
{
    for (int i = 0; i < gruppe.GetAnzahl(); ++i)
        if (gruppe.GetFlaeche(i)->GetFlaechenArt() != nArt)
            return false;
    return true;
}

int AnzahlVonArt(const CESchnittArr& gruppe, int nArt)
{
    int n = 0;
    for (int i = 0; i < gruppe.GetAnzahl(); ++i)
        n += gruppe.GetFlaeche(i)->GetFlaechenArt() == nArt ? 1 : 0;
    return n;
}

bool IstEinheitsNormale(const CHolzFlaeche& flaeche)
{
    return flaeche.GetEbene() && flaeche.GetEbene()->IsValid() &&
           std::fabs(flaeche.GetNormale()->Betrag() - 1.0) < GeoEps();
}

// The groove shape: three faces of which two face each other and the third stands square to the
// next one; the third (the groove's floor) is moved to position 0.
bool IstNutForm(CESchnittArr& gruppe)
{
    if (gruppe.GetAnzahl() != 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!IstEinheitsNormale(*gruppe.GetFlaeche(i)))
            return false;
    const auto normale = [&gruppe](int i) { return *gruppe.GetFlaeche(i)->GetNormale(); };
    static constexpr int kPaare[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    for (const auto& paar : kPaare)
    {
        if (normale(paar[0]) != -normale(paar[1]))
            continue;
        const int v = paar[2];
        const CPunkt nv = normale(v);
        if (nv.Betrag() > 0.5 && std::fabs(nv.Skalarprodukt(normale((v + 1) % 3))) < GeoEps())
        {
            gruppe.m_Flaechen.Swap(0, v);
            return true;
        }
        return false;
    }
    return false;
}

// The eaves-boarding group: only faces of kinds 12 and 13, one or two of kind 12, which move to the
// front.
bool IstTraufschalungsGruppe(CESchnittArr& gruppe)
{
    for (int i = 0; i < gruppe.GetAnzahl(); ++i)
        if (const int nArt = gruppe.GetFlaeche(i)->GetFlaechenArt(); nArt != 12 && nArt != 13)
            return false;
    const int nZwoelf = AnzahlVonArt(gruppe, 12);
    if (nZwoelf < 1 || nZwoelf > 2)
        return false;
    int nZiel = 0;
    for (int i = 0; i < gruppe.GetAnzahl() && nZiel < nZwoelf; ++i)
        if (gruppe.GetFlaeche(i)->GetFlaechenArt() == 12)
            gruppe.m_Flaechen.Swap(nZiel++, i);
    return true;
}

// Two faces whose first edge of the kind is free in the body.
bool HatFreieErsteKante(const CESchnittArr& gruppe, const CObjKanteArray& kanten,
                        const CHolzMultiPlane* pKoerper)
{
    return gruppe.GetAnzahl() == 2 && kanten.GetSize() > 0 &&
           CESchnittArr::IstKonkav(kanten.GetAt(0), pKoerper);
}

// The chain's steps in their order; whether one took the group.
class CErkennerKette
{
public:
    explicit CErkennerKette(CMaschinenUebergabe& uebergabe) : m_Uebergabe(uebergabe) {}

    bool Erkenne(CESchnittArr& gruppe) const
    {
        CMaschinenUebergabe& u = m_Uebergabe;
        const bool bTest = CMaschinenUebergabe::IstTestModus() != FALSE;
        if (u.EinzelSchnittErkennen(gruppe))
            return true;
        if (AlleFlaechenVonArt(gruppe, 7))
        {
            // Faces another part of the program tests itself: handled, without a record.
            if (bTest)
                u.TestSaegeSchnitte(&gruppe);
            return true;
        }
        if (u.SchnittErkennen(gruppe) || u.ErkenneSeitenBlatt(&gruppe) || u.ErkenneLaengsBlatt(&gruppe))
            return true;
        if (gruppe.GetAnzahl() == 2 && AlleFlaechenVonArt(gruppe, 16) && u.ErkenneStossBlatt2(&gruppe))
            return true;
        if (gruppe.GetAnzahl() == 3 && AlleFlaechenVonArt(gruppe, 15) && u.ErkenneStossBlatt3(&gruppe))
            return true;
        if (IstNutForm(gruppe) && (u.ErkenneNut(&gruppe, AlleFlaechenVonArt(gruppe, 21)) ||
                                   u.ErkenneGratschleifkerve(&gruppe) || u.FreienSchnittErkennen(gruppe)))
            return true;
        if (gruppe.GetAnzahl() > 1 && IstTraufschalungsGruppe(gruppe) &&
            (gruppe.GetFlaeche(1)->GetFlaechenArt() == 12 ? u.ErkenneTraufschalungsKerve(&gruppe)
                                                          : u.ErkenneTraufschalungsFlaeche(&gruppe)))
            return true;
        if (IstKervenPaar(gruppe) && u.ErkenneKerve(&gruppe))
        {
            if (bTest)
                u.TestSaegeSchnitte(&gruppe);
            return true;
        }
        if (u.ErkenneEckKerve(&gruppe) || u.ErkenneDiagonalBlatt(&gruppe) ||
            u.ErkenneQuerGeneigtesBlatt(&gruppe))
            return true;
        if (u.ErkenneKehlSchnitt(&gruppe))
        {
            if (bTest && HatFreieErsteKante(gruppe, gruppe.RechtwinkligeKanten(), u.m_pArbeitsKoerper))
                u.TestSaegeSchnitte(&gruppe);
            return true;
        }
        return u.ErkenneFirstAbgratung(&gruppe, FALSE, 0, 0.0) != FALSE;
    }

private:
    // Two perpendicular faces of which one at least does not stand along the member.
    bool IstKervenPaar(const CESchnittArr& gruppe) const
    {
        if (gruppe.GetAnzahl() != 2)
            return false;
        const CPunkt n0 = m_Uebergabe.RichtungImHolzSystem(*gruppe.GetFlaeche(0)->GetNormale());
        const CPunkt n1 = m_Uebergabe.RichtungImHolzSystem(*gruppe.GetFlaeche(1)->GetNormale());
        return std::fabs(n0.Skalarprodukt(n1)) < GeoEps() &&
               (std::fabs(n0.x) > GeoEps() || std::fabs(n1.x) > GeoEps());
    }

    CMaschinenUebergabe& m_Uebergabe;
};
} // namespace

void CMaschinenUebergabe::ErkenneSchnitte(CESchnittListe& schnitte, BOOL bErsterDurchlauf)
{
    const CErkennerKette kette(*this);
    for (int i = schnitte.GetUpperBound(); i >= schnitte.m_nBase; --i)
    {
        // Held here: a recogniser may change the list's entry.
        const CRefPointer<CESchnittArr> pGruppe = schnitte.GetAt(i);
        CESchnittArr& gruppe = *pGruppe;
        bool bEntfernen = kette.Erkenne(gruppe);
        if (!bEntfernen && !bErsterDurchlauf)
        {
            if (HatFreieErsteKante(gruppe, gruppe.RechtwinkligeKanten(), m_pArbeitsKoerper) &&
                SchnittErkennenMaschine(gruppe))
                bEntfernen = true;
            else if (HatFreieErsteKante(gruppe, gruppe.GemeinsameKanten(), m_pArbeitsKoerper))
                bEntfernen = ErkenneDoppelKerve(&gruppe) || TestSaegeSchnitte(&gruppe);
        }
        if (!bEntfernen)
            bEntfernen = ErkenneLaengsFalz(&gruppe) ||
                         (gruppe.GetAnzahl() == 1 && gruppe.m_Kanten.GetSize() > 0 &&
                          SaegeSchnittAnKante(gruppe.m_Kanten.GetAt(0), gruppe.GetFlaeche(0)));
        if (bEntfernen)
            schnitte.RemoveAt(i);
    }
}

namespace
{
// A piece of a rest group and what the chain made of it.
class CStueckVersuch
{
public:
    explicit CStueckVersuch(CMaschinenUebergabe& uebergabe) : m_Uebergabe(uebergabe) {}

    // Whether the chain in its second-pass form took the piece, or every piece of the list, which
    // keeps those it did not take.
    bool Nimmt(CESchnittArr* pStueck)
    {
        CESchnittListe stuecke;
        if (pStueck)
            stuecke.Add(pStueck);
        return pStueck && NimmtAlle(stuecke);
    }
    bool NimmtAlle(CESchnittListe& stuecke)
    {
        m_Uebergabe.ErkenneSchnitte(stuecke, FALSE);
        return stuecke.GetSize() == 0;
    }

private:
    CMaschinenUebergabe& m_Uebergabe;
};

void NimmKanten(CObjKanteArray& liste, const CObjKanteArray& kanten)
{
    for (int i = 0; i < kanten.GetSize(); ++i)
        liste.AddUnique(kanten.GetAt(i));
}
} // namespace

void CMaschinenUebergabe::ZerlegeRestSchnitte(CESchnittListe& schnitte)
{
    CStueckVersuch versuch(*this);
    CHolzMultiPlane* pKoerper = m_pArbeitsKoerper;
    for (int g = schnitte.GetUpperBound(); g >= schnitte.m_nBase; --g)
    {
        const CRefPointer<CESchnittArr> pGruppe = schnitte.GetAt(g);
        CESchnittArr& gruppe = *pGruppe;
        // The edges still to be tried one face at a time.
        CObjKanteArray kanten = gruppe.GemeinsameKanten();

        // The free folds, each with its two faces.
        for (int i = kanten.GetUpperBound(); i >= kanten.m_nBase; --i)
        {
            CObjKante* pKante = kanten.GetAt(i);
            if (CESchnittArr::IstKonkav(pKante, pKoerper) && versuch.Nimmt(gruppe.AusKante(*pKante)))
            {
                gruppe.OhneKante(*pKante);
                kanten.RemoveAt(i);
            }
        }

        // Strips: a shared face with two parallel folds. A piece the chain leaves would come
        // again unchanged, so the first one left ends the step.
        for (int n = gruppe.GetAnzahl(); n > 0; --n)
        {
            CRefPointer<CESchnittArr> pStueck;
            if (!gruppe.ZerlegeInGruppen(pStueck, pKoerper))
                break;
            const CObjKanteArray paar = pStueck->m_Kanten;
            if (!versuch.Nimmt(pStueck))
            {
                NimmKanten(kanten, pStueck->GemeinsameKanten());
                break;
            }
            gruppe.OhneKanten(paar);
            for (int i = 0; i < paar.GetSize(); ++i)
                kanten.Remove(paar.GetAt(i));
        }

        // Corners: the faces around each meeting point of folds.
        for (const CPunkt& knoten : gruppe.Eckpunkte())
        {
            CRefPointer<CESchnittArr> pStueck = gruppe.AusKantenAn(knoten);
            const CObjKanteArray stueckKanten = pStueck->GemeinsameKanten();
            if (versuch.Nimmt(pStueck))
            {
                gruppe.OhneKanten(stueckKanten);
                for (int i = 0; i < stueckKanten.GetSize(); ++i)
                    kanten.Remove(stueckKanten.GetAt(i));
            }
            else
                NimmKanten(kanten, stueckKanten);
        }

        // Single faces along an edge open on their side, the forward face first.
        for (int i = kanten.GetUpperBound(); i >= kanten.m_nBase; --i)
        {
            CObjKante* pKante = kanten.GetAt(i);
            for (CFlaeche* pSeite : {pKante->GetFlaecheVorwaerts(TRUE), pKante->GetFlaecheRueckwaerts(TRUE)})
            {
                auto* pFlaeche = KindCast<CHolzFlaeche>(pSeite);
                if (!pFlaeche || !gruppe.Enthaelt(pFlaeche) ||
                    !CESchnittArr::IstKonvex(pKante, pFlaeche, pKoerper))
                    continue;
                if (versuch.Nimmt(gruppe.AusKanteUndFlaeche(*pKante, *pFlaeche)))
                {
                    gruppe.m_Flaechen.Remove(pFlaeche);
                    kanten.RemoveAt(i);
                    break;
                }
            }
        }

        // Every face left, by the pieces it splits into.
        for (int i = gruppe.GetAnzahl() - 1; i >= 0; --i)
        {
            CHolzFlaeche* pFlaeche = gruppe.GetFlaeche(i);
            CESchnittListe stuecke;
            gruppe.StueckeAusFlaeche(*pFlaeche, pKoerper, stuecke);
            if (versuch.NimmtAlle(stuecke))
                gruppe.m_Flaechen.RemoveAt(i);
        }

        if (gruppe.GetAnzahl() == 0)
            schnitte.RemoveAt(g);
    }
}

void CMaschinenUebergabe::AnalysiereHolz()
{
    ErkenneAbgratungen();
    CESchnittListe schnitte;
    SammleSchnitte(schnitte, TRUE);
    SammleSchnitte(schnitte, FALSE);
    AnalysiereNachHolzart(schnitte);
    ErkenneSchnitte(schnitte, TRUE);
    ErkenneSchnitte(schnitte, FALSE);
    ZerlegeRestSchnitte(schnitte);
    if (schnitte.GetSize() > 0)
        SchreibeFehler(IDS_SCHNITTE_NICHT_BEHANDELT, TRUE);
}
