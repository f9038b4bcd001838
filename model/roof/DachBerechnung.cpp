// The roof computation: every single and dormer roof intersects its planes into its own body, the
// sequences combine the bodies (side by side, or united per roof group), and the roof object
// post-processes the whole and hands it to the carriers.
#include "model/roof/Dach.h"

#include "model/roof/EbenenKnoten.h"
#include "model/roof/SchichtQuelle.h"

#include "geometry/Parameter.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/HausGrund.h"
#include "model/roofmembers/PositionsKnoten.h"
#include "values/identity/KennungsObject.h"

#include <algorithm>

namespace
{
// The roof group of the ground plan the roof belongs to; unset for a dormer roof.
Int DachGruppe(const CEinzelDach& dach)
{
    const auto* pHausGrund = dynamic_cast<const CHausGrund*>(dach.GetBesitzer());
    return pHausGrund ? pHausGrund->GetDachGruppe() : Int();
}

// Unites the bodies of one roof group; the united faces carry the identities of the faces they lie
// in. Null when the union gave no roof body.
CRefPointer<CDachKoerper> VereinigeDachKoerper(CKoerperArray& gruppe)
{
    CKoerperOperation operation(&gruppe, nullptr, nullptr, nullptr);
    CKoerperArray ergebnisse;
    operation.GetErgebnis(ergebnisse);
    CRefPointer<CDachKoerper> pErgebnis;
    for (int i = ergebnisse.m_nBase; i <= ergebnisse.GetUpperBound(); ++i)
    {
        auto* pKoerper = dynamic_cast<CDachKoerper*>(ergebnisse.GetAt(i));
        if (!pKoerper)
            continue;
        pKoerper->KennungenUebertragen(operation);
        if (!pErgebnis)
            pErgebnis = pKoerper;
        else
            pErgebnis->FlaechenUebernehmen(*pKoerper);
    }
    return pErgebnis;
}

// Unites the bodies per roof group; the groups' bodies lie side by side in the result, uncut.
CRefPointer<CDachKoerper> VerschneideDachKoerper(std::vector<CRefPointer<CDachKoerper>> koerper)
{
    CRefPointer<CDachKoerper> pErgebnis;
    while (!koerper.empty())
    {
        const Int gruppe = koerper.back()->m_Gruppe;
        CKoerperArray mitglieder;
        for (auto it = koerper.rbegin(); it != koerper.rend(); ++it)
            if ((*it)->m_Gruppe.m_Value == gruppe.m_Value)
                mitglieder.Add(*it);
        std::erase_if(koerper, [&](const CRefPointer<CDachKoerper>& p)
                      { return p->m_Gruppe.m_Value == gruppe.m_Value; });
        CRefPointer<CDachKoerper> pVereint = VereinigeDachKoerper(mitglieder);
        if (!pVereint)
            continue;
        if (!pErgebnis)
            pErgebnis = pVereint;
        else
            pErgebnis->FlaechenUebernehmen(*pVereint);
    }
    return pErgebnis;
}

// Moves the faces of the dormers' backs out of the body into the other.
void GaupenRueckenVerlegen(CDachKoerper& von, CDachKoerper& nach)
{
    const auto istRuecken = [](const CDachFlaeche* pFlaeche)
    { return pFlaeche && CDachKoerper::GetFlaechenRolle(*pFlaeche) == 3; };
    CRefPointer<CDachKoerper> pRuecken(new CDachKoerper(von.GetGeoSet()));
    pRuecken->FlaechenUebernehmen(von);
    for (int i = pRuecken->GetAnzahlFlaechen(); i >= 1; --i)
        if (!istRuecken(pRuecken->GetFlaeche(i)))
            pRuecken->RemoveFlaecheAt(i);
    for (int i = von.GetAnzahlFlaechen(); i >= 1; --i)
        if (istRuecken(von.GetFlaeche(i)))
            von.RemoveFlaecheAt(i);
    nach.FlaechenUebernehmen(*pRuecken);
}

// Sets a bit of the state word for as long as the scope lasts.
class CZustandsBit
{
public:
    CZustandsBit(CDachZustand& zustand, DWORD nBit) : m_Zustand(zustand), m_nBit(nBit)
    {
        m_Zustand.Setze(m_nBit, TRUE);
    }
    ~CZustandsBit() { m_Zustand.Setze(m_nBit, FALSE); }
    CZustandsBit(const CZustandsBit&) = delete;
    CZustandsBit& operator=(const CZustandsBit&) = delete;

private:
    CDachZustand& m_Zustand;
    DWORD m_nBit;
};
} // namespace

// ----- One roof

int CEinzelDach::Reset(CKennungsObject* pBesitzer)
{
    const bool bNehmen = pBesitzer && pBesitzer != GetBesitzer() &&
                         (!GetBesitzer() || pBesitzer->GetKennungsTyp() == GetBesitzer()->GetKennungsTyp()) &&
                         !(m_pDach && m_pDach->FindeEinzelDach(pBesitzer));
    return CAusmittlung::Reset(bNehmen ? pBesitzer : nullptr);
}

void CEinzelDach::ResetProfile()
{
    CAusmittlung::ResetProfile();
    KoerperVerwerfen();
    if (m_pDach)
        m_pDach->EinzelDachGeaendert(this, 0);
}

int CEinzelDach::BrauchtKoerper(int bNurFuerEditoren) const
{
    return GetProfilAnzahl() > 0 && m_Koerper.MussBerechnetWerden(bNurFuerEditoren);
}

int CEinzelDach::Berechnen(int bVerbund, int bNurFuerEditoren)
{
    const int nModus = bVerbund ? 2 : 1;
    if (m_nGestopptImModus == nModus)
        return 0;
    if (Berechne(CAusmittlung::kMelden + nModus, nullptr))
    {
        if (GetProfilAnzahl() == 0 || !m_Koerper.MussBerechnetWerden(bNurFuerEditoren))
            return 0;
        // Building the faces starts a fresh error record; the intersection's warnings count too.
        const int nWarnung = GetFehlerCode();
        CRefPointer<CDachKoerper> pNeu(new CDachKoerper(&GetPunktMenge()));
        if (Berechne(CAusmittlung::kMelden, pNeu))
        {
            m_bFehler = nWarnung != 0 || GetFehlerCode() != 0;
            KoerperNachbearbeiten(*pNeu);
            m_Koerper.Setzen(pNeu);
            return 1;
        }
    }
    m_bFehler = 1;
    m_nGestopptImModus = nModus;
    if (!static_cast<CDachKoerper*>(m_Koerper))
        return 0;
    m_Koerper.Setzen(nullptr);
    return 1;
}

void CGaupenDach::KoerperNachbearbeiten(CDachKoerper& koerper)
{
    // The front gable: a vertical face of the dormer front's plane.
    constexpr int kFrontArt = 4;
    CDachFlaeche* pGiebel = nullptr;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen() && !pGiebel; ++i)
    {
        CDachFlaeche* pFlaeche = koerper.GetFlaeche(i);
        if (pFlaeche && pFlaeche->IstSenkrechteFlaeche() &&
            pFlaeche->GetKennung().GetKennungsTyp() == kFrontArt)
            pGiebel = pFlaeche;
    }
    if (!pGiebel)
        return;
    // Its edge at the lower bound towards a vertical face below it, and its highest point.
    CObjKante* pUnten = nullptr;
    CDachFlaeche* pNachbar = nullptr;
    double m = kHoeheUnten;
    const CKurve& aussen = *pGiebel->GetAussenKurve();
    for (int i = 1; i <= aussen.GetAnzahlKanten(); ++i)
    {
        CObjKante* pKante = aussen.GetKante(i);
        const double zA = pKante->GetAnfangsPunkt()->z;
        if (!pNachbar && zA == kHoeheUnten && pKante->GetEndPunkt()->z == kHoeheUnten)
        {
            pUnten = pKante;
            auto* pKandidat = dynamic_cast<CDachFlaeche*>(pKante->GetNachbarFlaeche(pGiebel, TRUE));
            if (pKandidat && pKandidat->IstSenkrechteFlaeche())
                pNachbar = pKandidat;
        }
        else
            m = std::max(m, zA);
    }
    if (!pNachbar || m <= kHoeheUnten + GeoEps())
        return;
    // The gable goes first, so that the edge bounds the face below alone when it moves.
    const CRefPointer<CDachFlaeche> pHalten(pGiebel);
    const CRefPointer<CObjKante> pKante(pUnten);
    koerper.RemoveFlaeche(pGiebel);
    pNachbar->VerschiebeKanteUm(pKante, CPunkt(0.0, 0.0, m - kHoeheUnten), nullptr);
}

// ----- The sequences

int CDach::CDachFolge::BrauchtBerechnung(int bNurFuerEditoren) const
{
    bool bProfile = false;
    for (CEinzelDach* pDach = m_pErstes; pDach; pDach = pDach->GetNaechstes())
    {
        if (pDach->BrauchtKoerper(bNurFuerEditoren))
            return 1;
        bProfile |= pDach->GetProfilAnzahl() > 0;
    }
    return bProfile && m_Koerper.MussBerechnetWerden(bNurFuerEditoren);
}

int CDach::CDachFolge::Berechnen(int bVerbund, int bNurFuerEditoren)
{
    if (static_cast<CDachKoerper*>(m_Koerper))
        return 0;
    const BOOL bGewollt = m_Koerper.MussBerechnetWerden(bNurFuerEditoren);
    m_bVerbund = bVerbund;
    int nErgebnis = 0;
    CRefPointer<CDachKoerper> pNeu;
    std::vector<CRefPointer<CDachKoerper>> verbund;
    for (CEinzelDach* pDach = m_pErstes; pDach;)
    {
        const Int gruppe = DachGruppe(*pDach);
        nErgebnis |= pDach->Berechnen(m_bVerbund, !bGewollt);
        CDachKoerper* pKoerper = pDach->m_Koerper;
        if (bGewollt && pKoerper)
        {
            if (!m_bVerbund)
            {
                if (!pNeu)
                    pNeu = new CDachKoerper(pKoerper->GetGeoSet());
                pNeu->FlaechenUebernehmen(*pKoerper);
            }
            else if (pDach->m_bFehler)
            {
                // One roof that fails jointly: every roof of the sequence is computed on its own.
                KoerperVerwerfen();
                verbund.clear();
                pDach = m_pErstes;
                continue;
            }
            else
            {
                pKoerper->m_Gruppe = gruppe;
                verbund.emplace_back(pKoerper);
            }
        }
        pDach = pDach->GetNaechstes();
    }
    if (!bGewollt)
        return nErgebnis;
    if (m_bVerbund)
        pNeu = VerschneideDachKoerper(std::move(verbund));
    m_Koerper.Setzen(pNeu);
    return 1;
}

int CDach::CDachFolge::BerechneMitOptionen(const CSchichtQuelle& schichten, int& bVerbund,
                                           CDachKoerper& koerper)
{
    int bAlleGeloest = 1;
    std::vector<CRefPointer<CDachKoerper>> verbund;
    // A dormer's back lies in the main roof's plane and takes no part in the union.
    CRefPointer<CDachKoerper> pRuecken(new CDachKoerper(koerper.GetGeoSet()));
    const bool bGemeinsam = bVerbund && m_bVerbund && m_nAnzahl >= 2;
    for (CEinzelDach* pDach = m_pErstes; pDach;)
    {
        CRefPointer<CDachKoerper> pNeu(new CDachKoerper(koerper.GetGeoSet()));
        // A joint solve builds the walls and gables too, whose faces carry the eaves marks.
        const int bGeloest = pDach->BerechneInKoerper(schichten, bVerbund, *pNeu);
        if (bGemeinsam && bVerbund && !bGeloest)
        {
            // One roof that fails jointly: every roof is solved on its own.
            bVerbund = 0;
            verbund.clear();
            pRuecken->RemoveAll();
            bAlleGeloest = 1;
            pDach = m_pErstes;
            continue;
        }
        bAlleGeloest &= bGeloest;
        if (pNeu->GetAnzahlFlaechen() > 0)
        {
            if (bGemeinsam && bVerbund)
            {
                pNeu->m_Gruppe = DachGruppe(*pDach);
                GaupenRueckenVerlegen(*pNeu, *pRuecken);
                verbund.push_back(pNeu);
            }
            else
                koerper.FlaechenUebernehmen(*pNeu);
        }
        pDach = pDach->GetNaechstes();
    }
    if (!verbund.empty())
        if (CRefPointer<CDachKoerper> pVerschnitten = VerschneideDachKoerper(std::move(verbund)))
            koerper.FlaechenUebernehmen(*pVerschnitten);
    koerper.FlaechenUebernehmen(*pRuecken);
    return bAlleGeloest;
}

// ----- The roof object

int CDach::IstGaupenVerschneidung() const
{
    return m_GaupenDaecher.m_nAnzahl >= 2 && m_Zustand.GetSchnittModus() == 3 &&
           (m_EinzelDaecher.m_bVerbund || m_EinzelDaecher.m_nAnzahl == 1);
}

BOOL CDach::HatGestopptesDach() const
{
    for (const CDachFolge* pFolge : {&m_EinzelDaecher, &m_GaupenDaecher})
        for (const CEinzelDach* pDach = pFolge->m_pErstes; pDach; pDach = pDach->GetNaechstes())
            if (pDach->m_nGestopptImModus != 0)
                return TRUE;
    return FALSE;
}

int CDach::NachbearbeiteKoerper(CDachKoerper* pKoerper, int bAnschmiegen, int nBereinigung)
{
    if (!pKoerper)
        return 0;
    int bGeaendert = bAnschmiegen ? pKoerper->BearbeiteTraufketten() : 0;
    if (nBereinigung & 3)
        bGeaendert |= pKoerper->Bereinigen(nBereinigung);
    if (bGeaendert)
        pKoerper->FlaechenVerschmelzen();
    return bGeaendert;
}

int CDach::Aktualisieren(int bNurFuerEditoren)
{
    if (!m_Zustand.Ist(CDachZustand::kVeraltet))
        return 0;
    const BOOL bGewollt = m_Koerper.MussBerechnetWerden(bNurFuerEditoren);
    CRefPointer<CDachKoerper> pNeu;
    int nErgebnis = 0;
    {
        const CZustandsBit laeuft(m_Zustand, CDachZustand::kLaeuft);
        const int bNurEinzelFuerEditoren = !bGewollt && !m_GaupenDaecher.BrauchtBerechnung(bNurFuerEditoren);
        nErgebnis =
            m_EinzelDaecher.Berechnen(m_EinzelDaecher.m_nAnzahl > 1 && m_Zustand.GetSchnittModus() != 0,
                                      bNurEinzelFuerEditoren) |
            m_Zustand.Ist(CDachZustand::kEntferntWaehrendVeraltet);
        if (CDachKoerper* pEinzel = m_EinzelDaecher.m_Koerper)
        {
            nErgebnis |= m_GaupenDaecher.Berechnen(IstGaupenVerschneidung(), !bGewollt);
            if (bGewollt)
            {
                pNeu = new CDachKoerper(m_pKanten);
                pNeu->FlaechenUebernehmen(*pEinzel);
                if (CDachKoerper* pGaupen = m_GaupenDaecher.m_Koerper)
                    pNeu->FlaechenUebernehmen(*pGaupen);
            }
        }
        if (bGewollt)
            m_Zustand.Setze(CDachZustand::kVeraltet | CDachZustand::kEntferntWaehrendVeraltet, FALSE);
    }
    const int bNachbearbeitet =
        NachbearbeiteKoerper(pNeu, m_Zustand.Ist(CDachZustand::kAnschmiegen) && m_EinzelDaecher.m_bVerbund,
                             m_Zustand.GetBereinigung());
    if (bNachbearbeitet || !static_cast<CDachKoerper*>(m_Koerper))
        nErgebnis = 1;
    m_Koerper.Setzen(pNeu);
    if (nErgebnis)
        m_bTraegerAusstehend = TRUE;
    return nErgebnis;
}

int CDach::BerechneDachKoerper(const CSchichtQuelle& schichten, CMultiPlane& ziel, int bAlle)
{
    const unsigned nOptionen = schichten.GetOptionen();
    const BOOL bVerbundErzwungen = (nOptionen & CSchichtQuelle::OptionVerbund) != 0;
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper(m_pKanten));
    int bEinzelVerbund =
        (m_EinzelDaecher.m_nAnzahl > 1 && m_Zustand.GetSchnittModus() != 0) || bVerbundErzwungen;
    int bGeloest = m_EinzelDaecher.BerechneMitOptionen(schichten, bEinzelVerbund, *pKoerper);
    if (pKoerper->GetAnzahlFlaechen() == 0)
        return 0;
    int bGaupenVerbund = IstGaupenVerschneidung() || bVerbundErzwungen;
    bGeloest &= m_GaupenDaecher.BerechneMitOptionen(schichten, bGaupenVerbund, *pKoerper);
    NachbearbeiteKoerper(pKoerper, bEinzelVerbund && !bVerbundErzwungen,
                         static_cast<int>(nOptionen & CSchichtQuelle::OptionBereinigung));
    const int bUebergeben = pKoerper->AnTraegerUebergeben(ziel, bAlle);
    return bGeloest && bUebergeben;
}

// ----- The free functions

int AktualisiereDach()
{
    CDach* pDach = GetDachObjekt();
    return pDach ? pDach->Aktualisieren(TRUE) : 0;
}

int BerechneDachTraegerFlaechen(CTraegerMultiPlane& traeger, const CSchichtQuelle* pSchichten)
{
    CDach* pDach = GetDachObjekt();
    if (pDach && pSchichten)
    {
        traeger.BeginneAktualisierung(TRUE);
        pDach->BerechneDachKoerper(*pSchichten, traeger, FALSE);
        return traeger.AktualisiereKennungen(FALSE, FALSE);
    }
    if (!pDach || (!pDach->Aktualisieren(FALSE) && !pDach->m_bTraegerAusstehend))
        return 0;
    int bGeaendert = 0;
    // The members on the roof's edges follow their edges across the rebuild.
    CPositionsKette kantenPositionen;
    kantenPositionen.SammlePositionen();
    traeger.BeginneAktualisierung(TRUE);
    const CDachKoerper* pKoerper = pDach->m_Koerper;
    const int bUebergeben = pKoerper && pKoerper->AnTraegerUebergeben(traeger, FALSE);
    bGeaendert = traeger.AktualisiereKennungen(FALSE, FALSE) || bUebergeben;
    // On the planes the identities kept, before the members find their edges again.
    if (pKoerper)
        pKoerper->SchneideGaupenOeffnungenEin(traeger);
    pDach->m_bTraegerAusstehend = FALSE;
    kantenPositionen.AktualisierePositionen();
    return bGeaendert;
}
