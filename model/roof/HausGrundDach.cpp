// The roof computation of one ground plan, which the ground plan reaches through the roof's
// services: the preconditions, the harmonised eaves heights, the planes of the house sides fed into
// the ground plan's single roof (compounds of linked planes, gables, profiles) with the phase the
// computation is in, and the error report when it stops.
#include "model/groundplan/HausGrund.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/DachFehlerBericht.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/positions/BasePosition.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Dach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/DachDienste.h"
#include "model/services/FortschrittsAnzeige.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Eaves heights closer than this are one height entered twice.
constexpr double kTraufhoehenBand = 0.001;

using Ebene = CKonstruktionsDachflaechenDialogTyp;

enum class EKette
{
    kOffen,
    kRing,
    // A link names no plane of the storey.
    kLuecke
};

// The compound from the plane through its links in the storey: the plane first, the end (the
// plane without link) last when the chain is open.
EKette VerbundKette(const CGeschoss* pGeschoss, Ebene& ebene, std::vector<Ebene*>& kette)
{
    kette.assign(1, &ebene);
    while (const int nVerbund = kette.back()->m_VMT.m_Value)
    {
        auto* pNaechste = pGeschoss ? dynamic_cast<Ebene*>(pGeschoss->GetHausseite(nVerbund)) : nullptr;
        if (!pNaechste)
            return EKette::kLuecke;
        if (std::ranges::find(kette, pNaechste) != kette.end())
            return EKette::kRing;
        kette.push_back(pNaechste);
    }
    return EKette::kOffen;
}

// Feeds the planes of the ground plan's sides into the roof, side after side; the phase follows
// along. The error and the side it stopped at; error 0 when every plane was taken.
SDachFehler FuettereEbenen(CHausGrund& hausGrund, CEinzelDach& dach, CString& phase)
{
    CFortschrittsAnzeige& fortschritt = CFortschrittsAnzeige::Get();
    const CGeschoss* pGeschoss = hausGrund.GetGeschoss();
    // The planes are built on the sides' lines and change none of them.
    const CHausGrund::CFesterUmriss umriss(hausGrund);
    std::vector<Ebene*> kette;
    for (int i = 1; i <= hausGrund.GetAnzahlHausseiten(); ++i)
    {
        Ebene* pEbene = hausGrund.GetDachflaechenTyp(i);
        if (!pEbene)
            return {IDS_HAUSSEITE_NICHT_BERECHENBAR, i, 0};
        const int nVerbund = pEbene->m_VMT.m_Value;
        CString bezeichnung;
        pEbene->GetBezeichnung(bezeichnung);
        fortschritt.SetProgress(i);
        fortschritt.SetText(LoadLanguageString(IDS_DACHAUSMITTLUNG) + bezeichnung);
        const EKette ergebnis = VerbundKette(pGeschoss, *pEbene, kette);
        if (ergebnis == EKette::kRing)
            CGrundrissUmgebung::Get().ZeigeText(LoadLanguageString(IDS_VERBUND_RINGSCHLUSS));
        if (ergebnis != EKette::kOffen)
            return {IDS_VMT_NICHT_BERUECKSICHTIGT, i, nVerbund};
        Ebene& ende = *kette.back();
        ende.SetDachflaechenGeaendert(FALSE);
        C3DProfil profil;
        if (nVerbund != 0)
        {
            phase = "Ausmittlung.AddVerbund VMT";
            ende.Erzeuge3DProfil(profil);
            // The compound moves its wall out by the overhang itself.
            if (!dach.AddVerbund(profil, pEbene->GetWandTraufpunkt(), pEbene->GetAbsolutenWinkel(),
                                 pEbene->m_Ueberstand.m_Value, pEbene, 1))
                return {IDS_VMT_NICHT_BERUECKSICHTIGT, i, nVerbund};
            pEbene->SetDachflaechenGeaendert(FALSE);
        }
        else if (pEbene->m_Dachart.m_Value == Ebene::kGiebel)
        {
            phase = "Ausmittlung.AddFlaeche Giebel";
            if (!dach.AddFlaeche(pEbene->GetC(), pEbene->GetAbsolutenWinkel(), pEbene->m_Ueberstand.m_Value,
                                 pEbene))
                return {IDS_HAUSSEITE_NICHT_BERECHENBAR, i, 0};
        }
        else
        {
            phase = "Ausmittlung.AddProfil";
            pEbene->Erzeuge3DProfil(profil);
            if (!dach.AddProfil(profil, 0.0, 0.0))
                return {IDS_HAUSSEITE_NICHT_BERECHENBAR, i, 0};
        }
    }
    return {0, 0, 0};
}

// The roof computation of CHausGrund::BerechneDach.
BOOL BerechneHausGrundDach(CHausGrund& hausGrund)
{
    if (!hausGrund.m_bDachBerechnen || !hausGrund.IsDachGeaendert())
        return FALSE;
    // Trusses and floor plates share this operation but have no single roof.
    CEinzelDach* pDach = GetEinzelDach(&hausGrund);
    if (!pDach)
        return FALSE;
    CString phase = "START";
    hausGrund.m_bDachGescheitert = FALSE;
    pDach->Reset(nullptr);
    hausGrund.m_bDachAusstehend = TRUE;
    if (!hausGrund.IsBerechenbar())
        return FALSE;
    phase = "CleanUpHUE";
    hausGrund.CleanUpHUE();
    CFortschrittsAnzeige& fortschritt = CFortschrittsAnzeige::Get();
    fortschritt.StartProgress(0.0, hausGrund.GetAnzahlHausseiten() + 1);
    phase = "CAusmittlung Ausmittlung(NULL , FALSE);";
    hausGrund.m_bDachAusstehend = FALSE;
    SDachFehler fehler;
    try
    {
        fehler = FuettereEbenen(hausGrund, *pDach, phase);
    }
    catch (...)
    {
        // Any failure other than a refused plane becomes the report "unexpected error" below,
        // which tells the user; the roof is then reset, so no partial roof remains.
        DropCaughtException("CHausGrund::BerechneDach");
        fehler = SDachFehler{IDS_DACHAUSMITTLUNG_UNERWARTET, 0, 0};
    }
    if (fehler.nFehler != 0)
    {
        MeldeDachFehler(fehler, phase);
        fortschritt.EndProgress();
        pDach->Reset(nullptr);
        // The planes fed before the stop count as taken; the roof they were taken into is gone, so
        // every plane is to be fed again.
        CDachDienste::Get().DachflaechenGeaendert(hausGrund);
        hausGrund.m_bDachGescheitert = TRUE;
        return FALSE;
    }
    hausGrund.AktualisiereGaupen();
    if (CGeschoss* pDachgrund = GetDachgrundGeschoss())
        pDachgrund->WandFlaechenBerechnen(CGeschoss::kMitInnenwaenden);
    VermerkeAenderung(SAenderungsVermerk::kDach, &hausGrund);
    fortschritt.EndProgress();
    hausGrund.m_bDachBerechnen = FALSE;
    return TRUE;
}

// The ground plans reach their roof computation through the roof's services from the start: the
// first computation makes the roof object.
class CHausGrundDachDienste : public CDachDienste
{
public:
    BOOL BerechneDach(CHausGrund& hausGrund) override { return BerechneHausGrundDach(hausGrund); }
    void DachflaechenGeaendert(CHausGrund& hausGrund) override
    {
        for (int i = 1; i <= hausGrund.GetAnzahlHausseiten(); ++i)
            if (Ebene* pEbene = hausGrund.GetDachflaechenTyp(i))
                pEbene->SetDachflaechenGeaendert(TRUE);
    }
    void EntferneEinzelDach(CHausGrund* pHausGrund) override { ::EntferneEinzelDach(pHausGrund); }
    CRefPointer<CWand> NeueDachflaechenSeite() override { return CRefPointer<CWand>(new Ebene); }
    CDachflaechenDialogTyp* FindeDachflaechenTyp(const CBasePosition& position) override
    {
        CTypIter<CDachflaechenDialogTyp> seiten;
        for (CDachflaechenDialogTyp* pSeite = seiten.GetNext(); pSeite; pSeite = seiten.GetNext())
            if (static_cast<const CBasePosition*>(pSeite->GetPfettenPosition()) == &position)
                return pSeite;
        return nullptr;
    }
};
CHausGrundDachDienste s_hausGrundDachDienste;
const struct CHausGrundDachAmStart
{
    CHausGrundDachAmStart() { CDachDienste::Install(&s_hausGrundDachDienste); }
} s_hausGrundDachAmStart;
} // namespace

CKonstruktionsDachflaechenDialogTyp* CHausGrund::GetDachflaechenTyp(int n) const
{
    return dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(GetHausseite(n));
}

CKonstruktionsDachflaechenDialogTyp* CHausGrund::GetAktuellenDachflaechenTyp() const
{
    return GetDachflaechenTyp(m_nAktuelleHausseite);
}

BOOL CHausGrund::IsDachGeaendert()
{
    if (IsUngueltig())
        return TRUE;
    std::vector<Ebene*> kette;
    for (int i = GetAnzahlHausseiten(); i >= 1; --i)
        if (Ebene* pEbene = GetDachflaechenTyp(i))
        {
            VerbundKette(GetGeschoss(), *pEbene, kette);
            if (pEbene->IsDachflaechenGeaendert() || kette.back()->IsDachflaechenGeaendert())
                return TRUE;
        }
    return FALSE;
}

BOOL CHausGrund::CleanUpHUE()
{
    // The sides' eaves heights in order of height, then of side: the later sides within the band
    // about a height are found by a search per height in the band, not by a walk over every later
    // side. A height that is not a number lies within no band.
    struct SHoehe
    {
        double h;
        int nSeite;
        auto operator<=>(const SHoehe&) const = default;
    };
    const int nAnzahl = GetAnzahlHausseiten();
    std::vector<Ebene*> ebenen(static_cast<size_t>(nAnzahl) + 1, nullptr);
    std::vector<SHoehe> hoehen;
    for (int i = 1; i <= nAnzahl; ++i)
        if ((ebenen[i] = GetDachflaechenTyp(i)) && !std::isnan(ebenen[i]->m_Traufhoehe.m_Value))
            hoehen.push_back({ebenen[i]->m_Traufhoehe.m_Value, i});
    std::ranges::sort(hoehen);
    // The first side after nNach whose eaves height lies inside the band about h, or 0.
    const auto naechsteImBand = [&](double h, int nNach)
    {
        int nErste = 0;
        auto it = std::ranges::upper_bound(hoehen, h - kTraufhoehenBand, {}, &SHoehe::h);
        while (it != hoehen.end() && it->h < h + kTraufhoehenBand)
        {
            const auto ende = std::upper_bound(it, hoehen.end(), SHoehe{it->h, nAnzahl});
            const auto treffer = std::lower_bound(it, ende, SHoehe{it->h, nNach + 1});
            if (treffer != ende && (nErste == 0 || treffer->nSeite < nErste))
                nErste = treffer->nSeite;
            it = ende;
        }
        return nErste;
    };
    // A side is derived afresh once per later side in its band, each time from the height the last
    // gave it; once a derivation keeps the height, every further one keeps it too.
    for (int i = 1; i <= nAnzahl; ++i)
    {
        Ebene* pEbene = ebenen[i];
        if (!pEbene)
            continue;
        double& h = pEbene->m_Traufhoehe.m_Value;
        for (int j = naechsteImBand(h, i); j != 0; j = naechsteImBand(h, j))
        {
            const double dVorher = h;
            pEbene->PasseHUEAn();
            if (h == dVorher)
                break;
        }
    }
    return TRUE;
}
