#include "model/exchange/GrundrissImport.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "model/exchange/AfmDatei.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissGrenzen.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/layers/Schichten.h"
#include "model/openings/Kamin.h"
#include "model/roof/Dach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <algorithm>

namespace
{
SImportWert ImportWert(const CCE_Double& wert)
{
    return SImportWert{wert.m_nStatus, wert.m_dWert};
}

CPunkt Punkt(const std::array<double, 3>& xyz)
{
    return CPunkt(xyz[0], xyz[1], xyz[2]);
}

// The side records of a ground-plan record in the order its ground plan takes them: as measured,
// or, for an outline measured clockwise, last first, each side then running from its end to its
// start. A side keeps its own values and inner walls either way.
class CSeitenFolge
{
public:
    explicit CSeitenFolge(const CCE_Hg& satz)
    {
        for (const auto& pSeite : satz.m_Seiten)
            m_Seiten.push_back(pSeite.get());
        m_bUmgekehrt = GrundrissGrenzen::IsImUhrzeigersinn(Ecken());
        if (m_bUmgekehrt)
            std::reverse(m_Seiten.begin(), m_Seiten.end());
    }

    const std::vector<const CCE_Aw*>& Seiten() const { return m_Seiten; }
    bool IsUmgekehrt() const { return m_bUmgekehrt; }
    CPunkt Anfang(const CCE_Aw& seite) const { return Punkt(m_bUmgekehrt ? seite.m_Ende : seite.m_Start); }
    CPunkt Ende(const CCE_Aw& seite) const { return Punkt(m_bUmgekehrt ? seite.m_Start : seite.m_Ende); }
    // The corners of the outline: where each side ends.
    std::vector<CPunkt> Ecken() const
    {
        std::vector<CPunkt> ecken;
        for (const CCE_Aw* pSeite : m_Seiten)
            ecken.push_back(Ende(*pSeite));
        return ecken;
    }

private:
    std::vector<const CCE_Aw*> m_Seiten;
    bool m_bUmgekehrt = false;
};

// The roof-plane values of a side record: the kind from the pitch, overhang, eaves height, pitch
// and the angle the record adds (its sixth value, the one the plane keeps without an input), and
// with a third purlin the wall plate's width, height and reference line.
void DachwerteUebernehmen(CKonstruktionsDachflaechenDialogTyp& ebene, const CCE_Aw& satz)
{
    ebene.m_Dachart =
        Int(IsZero(satz.GetNeigung().m_dWert - kPi / 2) ? CKonstruktionsDachflaechenDialogTyp::kGiebel : 0);
    ebene.m_Zusatzwinkel.Uebernehmen(ImportWert(satz.m_Werte8[5]));
    ebene.m_Ueberstand.Uebernehmen(ImportWert(satz.m_Werte8[1]));
    ebene.m_Traufhoehe.Uebernehmen(ImportWert(satz.m_Werte8[2]));
    ebene.m_Neigung.Uebernehmen(ImportWert(satz.GetNeigung()));
    const CCE_Pfette& pfette = satz.m_Pfetten[2];
    if (pfette.m_nID != 0)
    {
        ebene.m_Pfettenbreite.Uebernehmen(ImportWert(pfette.m_Breite));
        ebene.m_Pfettenstaerke.Uebernehmen(ImportWert(pfette.m_Hoehe));
        ebene.m_PfetteHoehe.Uebernehmen(ImportWert(pfette.m_Lage[0]));
        ebene.m_Obholz.Uebernehmen(ImportWert(pfette.m_Lage[1]));
        ebene.m_PfetteAbstand.Uebernehmen(ImportWert(pfette.m_Lage[2]));
    }
    ebene.PasseHUEAn();
}

// The reference corner and whether the wall runs on to its parent, by the record's joint kind.
struct SAnschluss
{
    int nBezugsecke;
    BOOL bBisZurWand;
};

SAnschluss Anschluss(int nArt)
{
    switch (nArt)
    {
    case 0:
        return {1, FALSE};
    case 1:
        return {2, TRUE};
    case 2:
        return {3, TRUE};
    case 3:
        return {4, FALSE};
    default:
        return {0, FALSE};
    }
}

// The inner walls of a chain of records, each hanging on the one before, the first on the parent;
// then the chains hanging on each.
void InnenwaendeImportieren(const std::vector<const CCE_Wand*>& kette, CWand* pParent)
{
    for (std::size_t i = 0; i < kette.size(); ++i)
    {
        const CCE_Wand& satz = *kette[i];
        const SAnschluss anschluss = Anschluss(satz.m_nArt);
        CSchichten aufbau;
        aufbau.SetStaerke(0, satz.GetStaerke());
        auto* pWand = new CInnenWand(pParent, Punkt(satz.m_Start), Punkt(satz.m_Ende), anschluss.bBisZurWand,
                                     anschluss.nBezugsecke, 0, aufbau, CString(), FALSE, i == 0 ? 0 : 1);
        for (const auto& pTeilWand : satz.m_TeilWaende)
            InnenwaendeImportieren(pTeilWand->GetKette(), pWand);
        pParent = pWand;
    }
}
} // namespace

UINT GrundrissImport::ImportFehler(const CCE_Bv& gebaeude)
{
    for (const auto& pSatz : gebaeude.m_HausGruende)
    {
        if (const UINT nFehler = GrundrissGrenzen::UmrissFehler(CSeitenFolge(*pSatz).Ecken()))
            return nFehler;
        if (std::all_of(pSatz->m_Seiten.begin(), pSatz->m_Seiten.end(),
                        [](const auto& pSeite) { return IsZero(pSeite->GetNeigung().m_dWert); }))
            return IDS_GRUNDRISS_OHNE_NEIGUNG;
    }
    return 0;
}

void GrundrissImport::GrundrissImportieren(CGeschoss& geschoss, const CCE_Bv& gebaeude)
{
    if (const UINT nFehler = ImportFehler(gebaeude))
        ThrowLanguageText(nFehler);
    for (const auto& pSatz : gebaeude.m_HausGruende)
    {
        const CSeitenFolge folge(*pSatz);
        if (folge.IsUmgekehrt())
            CGrundrissUmgebung::Get().ZeigeHinweis(IDS_UMLAUFSINN_KORRIGIERT, IDS_FALSCHER_UMLAUFSINN);
        const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(&geschoss));
        geschoss.AddHausGrund(pHausGrund);
        CRefObjectArray<CObjPunkt> punkte;
        punkte.Add(new CObjPunkt(folge.Anfang(*folge.Seiten().front())));
        for (const CCE_Aw* pSeitenSatz : folge.Seiten())
        {
            const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEbene(
                new CKonstruktionsDachflaechenDialogTyp);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
            punkte.Add(new CObjPunkt(folge.Ende(*pSeitenSatz)));
        }
        pHausGrund->SetPunkte(punkte, FALSE);
        for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
        {
            const CCE_Aw& satz = *folge.Seiten()[static_cast<std::size_t>(n - 1)];
            CKonstruktionsDachflaechenDialogTyp& ebene = *pHausGrund->GetDachflaechenTyp(n);
            ebene.SetWandstaerke(satz.GetStaerke());
            DachwerteUebernehmen(ebene, satz);
            for (const auto& pTeilWand : satz.m_TeilWaende)
                InnenwaendeImportieren(pTeilWand->GetKette(), &ebene);
        }
        pHausGrund->m_bDachBerechnen = TRUE;
        for (int n = pHausGrund->GetAnzahlHausseiten(); n >= 1; --n)
        {
            pHausGrund->GetDachflaechenTyp(n)->SetDachflaechenGeaendert(TRUE);
            pHausGrund->BerechneDach();
        }
    }
    // The chimneys stand on no carrier plane yet: the planes they pass are found when computed.
    std::vector<CKamin*> kamine;
    for (const auto& pKaminSatz : gebaeude.m_Kamine)
    {
        const CCE_Kamin& satz = *pKaminSatz;
        CKamin::SWerte werte;
        werte.dX = satz.m_dX + satz.m_VersatzX.m_dWert;
        werte.dY = satz.m_dY + satz.m_VersatzY.m_dWert;
        werte.dZ = satz.m_dZ;
        werte.dBreite = satz.m_Breite.m_dWert;
        werte.dHoehe = satz.m_Hoehe.m_dWert;
        auto* pKamin = new CKamin(nullptr, TRUE, werte);
        pKamin->GetStoerung()->m_Winkel.Uebernehmen(ImportWert(satz.m_Winkel));
        kamine.push_back(pKamin);
    }
    CGesamtBerechnungsDienste::Get().BerechneKamine(kamine);
    CGrundrissUmgebung::Get().GeschossInLeisteEintragen(geschoss);
    if (geschoss.IsDachgrund())
    {
        if (IstDachVeraltet())
            geschoss.InnenwaendeAnpassen();
        geschoss.WandFlaechenLoeschen();
        geschoss.EntferneLeereHausseiten();
    }
    geschoss.SetNeuBerechnen(TRUE);
    CGesamtBerechnungsDienste::Get().Berechnen();
    VermerkeAenderung(SAenderungsVermerk::kGrundriss, geschoss);
}
